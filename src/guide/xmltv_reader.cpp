#include "guide/xmltv_reader.h"
#include <expat.h>
#include <cstring>

namespace nv::guide {

namespace {

enum class Field { None, DisplayName, Title, SubTitle, Desc, Category, Episode };

constexpr qsizetype kMaxText = 4096;
constexpr qsizetype kMaxDescription = 16384;

// Appends at most up to `limit` bytes, never cutting a UTF-8 sequence.
void appendCapped(QByteArray& out, const char* s, int len, qsizetype limit)
{
    qsizetype room = limit - out.size();
    if (room <= 0)
        return;
    if (len > room) {
        qsizetype cut = room;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        len = int(cut);
    }
    out.append(s, len);
}

const char* attribute(const XML_Char** atts, const char* name)
{
    for (int i = 0; atts[i]; i += 2)
        if (std::strcmp(atts[i], name) == 0)
            return atts[i + 1];
    return nullptr;
}

}  // namespace

struct XmltvReader::Impl {
    XML_Parser parser = nullptr;
    XmltvReader* owner = nullptr;
    XmltvTimeReader times;
    int depth = 0;
    enum class Record { None, Channel, Programme } record = Record::None;
    bool skipProgramme = false;
    Field field = Field::None;
    int fieldDepth = 0;
    QByteArray text;
    XmltvChannel channel;
    XmltvProgramme programme;
    bool haveTitle = false, haveSubTitle = false, haveDesc = false, haveCategory = false, haveEpisode = false;
    qint64 fed = 0;        // bytes handed to expat
    qint64 lastEvent = 0;  // where the last event was
    ~Impl()
    {
        if (parser)
            XML_ParserFree(parser);
    }
};

struct ExpatCallbacks {
    static void XMLCALL start(void* ud, const XML_Char* name, const XML_Char** atts)
    {
        auto* d = static_cast<XmltvReader::Impl*>(ud);
        d->lastEvent = XML_GetCurrentByteIndex(d->parser);
        ++d->depth;
        if (d->depth == 2) {
            if (std::strcmp(name, "programme") == 0) {
                d->record = XmltvReader::Impl::Record::Programme;
                d->programme = XmltvProgramme();
                d->haveTitle = d->haveSubTitle = d->haveDesc = d->haveCategory = d->haveEpisode = false;
                d->skipProgramme = false;
                const char* ch = attribute(atts, "channel");
                const char* st = attribute(atts, "start");
                const char* sp = attribute(atts, "stop");
                d->programme.channel = ch ? QByteArray(ch) : QByteArray();
                const auto s = st ? d->times.read(QByteArrayView(st, qsizetype(std::strlen(st)))) : std::nullopt;
                if (!s) {
                    d->skipProgramme = true;
                } else {
                    d->programme.start = s->epochSeconds;
                    if (s->unknownZone)
                        ++d->owner->m_stats.unknownZones;
                }
                if (sp) {
                    if (const auto e = d->times.read(QByteArrayView(sp, qsizetype(std::strlen(sp))))) {
                        d->programme.stop = e->epochSeconds;
                        if (e->unknownZone)
                            ++d->owner->m_stats.unknownZones;
                    }
                }
            } else if (std::strcmp(name, "channel") == 0) {
                d->record = XmltvReader::Impl::Record::Channel;
                d->channel = XmltvChannel();
                const char* id = attribute(atts, "id");
                d->channel.id = id ? QByteArray(id) : QByteArray();
            }
            return;
        }
        if (d->depth != 3 || d->record == XmltvReader::Impl::Record::None)
            return;
        Field f = Field::None;
        if (d->record == XmltvReader::Impl::Record::Channel) {
            if (std::strcmp(name, "display-name") == 0)
                f = Field::DisplayName;
            else if (std::strcmp(name, "icon") == 0 && d->channel.icon.isEmpty())
                if (const char* src = attribute(atts, "src"))
                    d->channel.icon = src;
        } else {
            if (std::strcmp(name, "title") == 0)
                f = d->haveTitle ? Field::None : Field::Title;
            else if (std::strcmp(name, "sub-title") == 0)
                f = d->haveSubTitle ? Field::None : Field::SubTitle;
            else if (std::strcmp(name, "desc") == 0)
                f = d->haveDesc ? Field::None : Field::Desc;
            else if (std::strcmp(name, "category") == 0)
                f = d->haveCategory ? Field::None : Field::Category;
            else if (std::strcmp(name, "episode-num") == 0)
                f = d->haveEpisode ? Field::None : Field::Episode;
            else if (std::strcmp(name, "icon") == 0 && d->programme.icon.isEmpty())
                if (const char* src = attribute(atts, "src"))
                    d->programme.icon = src;
        }
        d->field = f;
        d->fieldDepth = d->depth;
        d->text.clear();
    }

    static void XMLCALL end(void* ud, const XML_Char*)
    {
        auto* d = static_cast<XmltvReader::Impl*>(ud);
        d->lastEvent = XML_GetCurrentByteIndex(d->parser);
        if (d->field != Field::None && d->depth == d->fieldDepth) {
            QByteArray value = d->text.trimmed();
            switch (d->field) {
            case Field::DisplayName:
                if (!value.isEmpty())
                    d->channel.displayNames.append(value);
                break;
            case Field::Title: d->programme.title = value; d->haveTitle = true; break;
            case Field::SubTitle: d->programme.subTitle = value; d->haveSubTitle = true; break;
            case Field::Desc: d->programme.description = value; d->haveDesc = true; break;
            case Field::Category: d->programme.category = value; d->haveCategory = true; break;
            case Field::Episode: d->programme.episode = value; d->haveEpisode = true; break;
            case Field::None: break;
            }
            d->field = Field::None;
        }
        if (d->depth == 2) {
            XmltvReader* r = d->owner;
            if (d->record == XmltvReader::Impl::Record::Channel) {
                ++r->m_stats.channels;
                if (!d->channel.id.isEmpty() && r->m_handlers.channel && !r->m_handlers.channel(d->channel))
                    r->stop(r->m_error.isEmpty() ? QStringLiteral("stopped") : r->m_error);
            } else if (d->record == XmltvReader::Impl::Record::Programme) {
                ++r->m_stats.programmes;
                if (d->skipProgramme) {
                    ++r->m_stats.badTimes;
                } else if (r->m_handlers.programme && !r->m_handlers.programme(d->programme)) {
                    r->stop(r->m_error.isEmpty() ? QStringLiteral("stopped") : r->m_error);
                }
            }
            d->record = XmltvReader::Impl::Record::None;
        }
        --d->depth;
    }

    static void XMLCALL text(void* ud, const XML_Char* s, int len)
    {
        auto* d = static_cast<XmltvReader::Impl*>(ud);
        if (d->field == Field::None || d->depth != d->fieldDepth)
            return;
        d->lastEvent = XML_GetCurrentByteIndex(d->parser);
        appendCapped(d->text, s, len, d->field == Field::Desc ? kMaxDescription : kMaxText);
    }

    // Only there to turn off the expansion of declared entities in content:
    // their references (and comments, declarations) land here and are dropped.
    static void XMLCALL ignore(void*, const XML_Char*, int) {}
};

XmltvReader::XmltvReader(Handlers handlers)
    : m_handlers(std::move(handlers)),
      m_cleaner([this](QByteArrayView utf8) { return parse(utf8, false); }),
      m_impl(std::make_unique<Impl>())
{
    // The cleaner hands over UTF-8 whatever the document declared.
    m_impl->parser = XML_ParserCreate("UTF-8");
    m_impl->owner = this;
    XML_SetUserData(m_impl->parser, m_impl.get());
    XML_SetElementHandler(m_impl->parser, &ExpatCallbacks::start, &ExpatCallbacks::end);
    XML_SetCharacterDataHandler(m_impl->parser, &ExpatCallbacks::text);
    XML_SetDefaultHandler(m_impl->parser, &ExpatCallbacks::ignore);
    XML_SetParamEntityParsing(m_impl->parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmltvReader::~XmltvReader() = default;

void XmltvReader::stop(const QString& reason)
{
    if (!m_failed)
        m_error = reason;
    m_failed = true;
    XML_StopParser(m_impl->parser, XML_FALSE);
}

bool XmltvReader::parse(QByteArrayView utf8, bool last)
{
    if (m_failed)
        return false;
    Impl& d = *m_impl;
    // expat takes an int length: hand over large pieces in parts.
    do {
        const int n = int(std::min<qsizetype>(utf8.size(), 1 << 24));
        const bool final = last && n == utf8.size();
        if (XML_Parse(d.parser, utf8.data(), n, final ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
            if (!m_failed) {
                m_failed = true;
                m_error = QStringLiteral("the guide is not valid XML: %1 (line %2)")
                              .arg(QString::fromLatin1(XML_ErrorString(XML_GetErrorCode(d.parser))))
                              .arg(XML_GetCurrentLineNumber(d.parser));
            }
            return false;
        }
        d.fed += n;
        utf8 = utf8.sliced(n);
        if (d.fed - d.lastEvent > kMaxMarkupBytes) {
            stop(QStringLiteral("the guide holds a single piece of markup larger than %1 MB")
                     .arg(kMaxMarkupBytes >> 20));
            return false;
        }
    } while (!utf8.isEmpty());
    return true;
}

bool XmltvReader::push(QByteArrayView bytes) { return !m_failed && m_cleaner.push(bytes); }

bool XmltvReader::finish()
{
    if (m_failed)
        return false;
    if (!m_cleaner.finish())
        return false;
    return parse({}, true);
}

}  // namespace nv::guide

/*
 * Holds what detail screens share: the shown item, its provider values, the favourite flag, and
 * the opening of pages on top. Context, content and component completion may arrive in any order;
 * each step ends in startWhenReady(), which calls the subclass's load() once per item when all
 * three are present. A changed item raises the generation, so that a running load can tell that
 * its results are out of date. Texts fall back to the item's own fields where the provider values
 * are empty.
 */
#include "views/content_detail/detail_screen_base.h"
#include "blocs/content/content_bloc.h"
#include "shared/platform/desktop_links.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include <QMetaProperty>

namespace nv {

DetailScreenBase::DetailScreenBase(ContentsType type, QObject* parent)
    : QObject(parent)
    , m_type(type)
{
}

DetailScreenBase::~DetailScreenBase() = default;

AppContext* DetailScreenBase::context() const
{
    return m_context;
}

void DetailScreenBase::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
    // Content given as an id before the context came could not be looked up, so the remembered
    // argument is tried again now.
    if (!m_content && m_argument.isValid())
        setContent(m_argument);
    startWhenReady();
}

ContentPtr DetailScreenBase::resolve(const QVariant& content, const ContentState& state, ContentsType type)
{
    // A ContentPtr is taken as it is, without a lookup, so it need not be in the state's lists.
    // The other forms only supply an id to search for.
    if (content.metaType() == QMetaType::fromType<ContentPtr>())
        return content.value<ContentPtr>();
    QString id;
    const QMetaType meta = content.metaType();
    // The id may come from a QObject's property, a map entry, a gadget's property or a plain text.
    // A null object or an absent id leaves it empty, and the result is null.
    if (meta.flags().testFlag(QMetaType::PointerToQObject)) {
        if (QObject* o = content.value<QObject*>())
            id = o->property("id").toString();
    } else if (meta.id() == QMetaType::QVariantMap) {
        id = content.toMap().value(QStringLiteral("id")).toString();
    } else if (meta.flags().testFlag(QMetaType::IsGadget) && meta.metaObject()) {
        const QMetaObject* mo = meta.metaObject();
        const int p = mo->indexOfProperty("id");
        if (p >= 0)
            id = mo->property(p).readOnGadget(content.constData()).toString();
    } else if (content.canConvert<QString>()) {
        id = content.toString();
    }
    if (id.isEmpty())
        return nullptr;
    // Types other than series are looked up among the movies.
    const ContentList& list = type == ContentsType::series ? state.series : state.movies;
    for (const ContentPtr& c : list) {
        if (c && c->id() == id)
            return c;
    }
    return nullptr;
}

void DetailScreenBase::setContent(const QVariant& content)
{
    // Kept even when the lookup fails, since setContext() may need it later.
    m_argument = content;
    ContentPtr next;
    if (content.metaType() == QMetaType::fromType<ContentPtr>())
        next = content.value<ContentPtr>();
    else if (m_context && m_context->contentBloc())
        next = resolve(content, m_context->contentBloc()->state(), m_type);
    if (next == m_content)
        return;
    m_content = std::move(next);
    // The generation, the started flag and the values must all be reset before startWhenReady(),
    // or load() would be skipped or the new item would show the old one's details.
    ++m_generation;  // whatever was loading belongs to the item before
    m_started = false;
    m_values = {};
    m_liked = m_content && m_content->liked();
    emit contentChanged();
    emit detailsChanged();
    emit likedChanged();
    startWhenReady();
}

void DetailScreenBase::setCovered(bool on)
{
    if (on == m_covered)
        return;
    m_covered = on;
    emit coveredChanged();
}

QString DetailScreenBase::contentId() const
{
    return m_content ? m_content->id().toString() : QString();
}

QString DetailScreenBase::title() const
{
    return m_content ? m_content->title().toString() : QString();
}

QString DetailScreenBase::poster() const
{
    return m_content ? m_content->icon().toString() : QString();
}

QString DetailScreenBase::background() const
{
    return m_values.background.isEmpty() ? poster() : m_values.background;
}

QString DetailScreenBase::trailer() const
{
    if (!m_values.trailer.isEmpty())
        return m_values.trailer;
    return m_content ? m_content->trailer().toString() : QString();
}

void DetailScreenBase::toggleFavourite()
{
    if (!m_content || !m_context)
        return;
    // Flipped first, so the signal, the bloc and the toast all use the new state; the button
    // changes without waiting for the bloc.
    m_liked = !m_liked;
    emit likedChanged();
    if (ContentBloc* bloc = m_context->contentBloc())
        bloc->liked(m_type, m_content->id().toString(), m_liked);
    Dialogs::instance()->showToast(qtTrId(m_liked ? "added_to_favorite" : "removed_from_favorite"), 50);
}

bool DetailScreenBase::openTrailer()
{
    const QString id = trailer();
    if (id.isEmpty() || !m_context || !m_context->desktopLinks())
        return false;
    return m_context->desktopLinks()->openYoutubeVideo(id);
}

void DetailScreenBase::close()
{
    if (m_context && m_context->navigator())
        m_context->navigator()->pop();
}

void DetailScreenBase::componentComplete()
{
    m_complete = true;
    startWhenReady();
}

void DetailScreenBase::startWhenReady()
{
    if (!m_complete || m_started || !m_context || !m_content)
        return;
    // Set before load(), so a nested call from inside it cannot start the same item twice.
    m_started = true;
    load();
}

void DetailScreenBase::pushOver(int page, const QVariantMap& arguments)
{
    // A second request is dropped while the screen does not accept input.
    if (!acceptsInput() || !m_context || !m_context->navigator())
        return;
    emit pageRequested(page, arguments);
    // The callback can run after this screen is gone, hence the guarded pointer. It frees
    // navigation again when the pushed page reports back.
    QPointer<DetailScreenBase> self(this);
    QQuickItem* item = m_context->navigator()->push(Navigator::Page(page), arguments, [self](const QVariant&) {
        if (!self)
            return;
        self->m_navigationFree = true;
        emit self->navigationFreeChanged();
    });
    // Navigation is marked as taken only if a page was really created; with a null item the flag
    // stays as it was and the screen keeps its state.
    if (item) {
        m_navigationFree = false;
        emit navigationFreeChanged();
    }
}

void DetailScreenBase::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

void DetailScreenBase::setValues(const DetailValues& values)
{
    // Signals without comparing, so background and trailer are read again after each call.
    m_values = values;
    emit detailsChanged();
}

void DetailScreenBase::showToast(const char* textId) const
{
    Dialogs::instance()->showToast(qtTrId(textId));
}

}  // namespace nv

#pragma once
#include "guide/text_cleaner.h"
#include "guide/xmltv_time.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace nv::guide {

// One <channel> of a guide. Texts are UTF-8 with entities decoded.
struct XmltvChannel {
    QByteArray id;
    QList<QByteArray> displayNames;
    QByteArray icon;
};

// One <programme>; times are epoch seconds as the guide gives them (its own
// offsets applied), `stop` absent when the guide has none.
struct XmltvProgramme {
    QByteArray channel;
    qint64 start = 0;
    std::optional<qint64> stop;
    QByteArray title, subTitle, description, category, icon, episode;
};

// A streaming XMLTV reader (expat): push the document's bytes in pieces of
// any size and it calls back for each channel and programme as soon as its
// end tag arrives. Nothing but the record being read is held.
//
// Entity declarations are never expanded into text (an "XML bomb" gives
// empty texts, and expat's amplification guard stops one in attributes),
// no external DTD is loaded, and a single piece of markup larger than
// kMaxMarkupBytes fails the read instead of growing memory. Each text is
// cut (at a character boundary) at a fixed length.
class XmltvReader {
public:
    struct Handlers {
        // false stops the read (it then fails with the handler's reason).
        std::function<bool(XmltvChannel&)> channel;
        std::function<bool(XmltvProgramme&)> programme;
    };
    struct Stats {
        qint64 channels = 0;
        qint64 programmes = 0;
        qint64 badTimes = 0;      // programmes skipped: no or unreadable start
        qint64 unknownZones = 0;  // times whose zone was unknown (read as UTC)
    };
    static constexpr qint64 kMaxMarkupBytes = 16 * 1024 * 1024;

    explicit XmltvReader(Handlers handlers);
    ~XmltvReader();
    XmltvReader(const XmltvReader&) = delete;
    XmltvReader& operator=(const XmltvReader&) = delete;

    bool push(QByteArrayView bytes);
    // The document ended: false when it is not complete XML.
    bool finish();
    // Stops the read from a handler or the outside, with a reason.
    void stop(const QString& reason);

    QString error() const { return m_error; }
    const Stats& stats() const { return m_stats; }
    qint64 repairedBytes() const { return m_cleaner.repairedBytes(); }

private:
    struct Impl;
    bool parse(QByteArrayView utf8, bool last);

    Handlers m_handlers;
    TextCleaner m_cleaner;
    std::unique_ptr<Impl> m_impl;
    QString m_error;
    Stats m_stats;
    bool m_failed = false;
    friend struct ExpatCallbacks;
};

}  // namespace nv::guide

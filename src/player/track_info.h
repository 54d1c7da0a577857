#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

namespace nv {

// One entry of the engine's track list. The audio and subtitle lists start
// with the two pseudo tracks "auto" (the engine's choice) and "no" (off).
struct TrackInfo {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString codec MEMBER codec)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool external MEMBER external)

public:
    QString id;        // the engine's track id, or "auto" / "no"
    QString type;      // "video", "audio" or "sub"
    QString title;
    QString language;
    QString codec;
    bool selected = false;
    bool external = false;

    bool isPseudo() const { return id == QLatin1String("auto") || id == QLatin1String("no"); }
    bool operator==(const TrackInfo&) const = default;
};

using TrackList = QList<TrackInfo>;

}  // namespace nv

Q_DECLARE_METATYPE(nv::TrackInfo)

#pragma once
#include "models/channel_model.h"
#include <QMetaType>
#include <QObject>
#include <QString>

namespace nv {

// A live channel as QML passes it around: the screen hands it to its player
// and the player to the control overlay. Holds the shared record, so the
// programmes the screen caches on it are seen by all of them.
class ChannelRef {
    Q_GADGET
    Q_PROPERTY(bool valid READ isValid)
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString icon READ icon)
    Q_PROPERTY(QString categoryId READ categoryId)
    Q_PROPERTY(bool archived READ archived)
    Q_PROPERTY(bool liked READ liked)

public:
    ChannelRef() = default;
    explicit ChannelRef(ChannelPtr channel) : m_channel(std::move(channel)) {}

    const ChannelPtr& channel() const { return m_channel; }
    bool isValid() const { return m_channel != nullptr; }
    QString id() const { return m_channel ? m_channel->id().toString() : QString(); }
    QString name() const { return m_channel ? m_channel->name().toString() : QString(); }
    QString icon() const { return m_channel ? m_channel->icon().toString() : QString(); }
    QString categoryId() const { return m_channel ? m_channel->categoryId().toString() : QString(); }
    bool archived() const { return m_channel && m_channel->tvArchived(); }
    bool liked() const { return m_channel && m_channel->liked(); }

    friend bool operator==(const ChannelRef& a, const ChannelRef& b) { return a.m_channel == b.m_channel; }

private:
    ChannelPtr m_channel;
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::ChannelRef)

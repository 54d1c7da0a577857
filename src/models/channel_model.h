#pragma once
#include "models/channel_streams.h"
#include "models/program_model.h"
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <cmath>
#include <memory>
#include <optional>

class QJsonObject;

namespace nv {

class JsonFields;

// One live channel. Texts never change; liked, watched, programs and
// currentProgram are changed in place on the UI thread.
//
// The guide keys: epgChannelId is the provider's "epg_channel_id" or an M3U
// entry's tvg-id, tvgName an M3U entry's tvg-name, tvgShift its tvg-shift in
// hours. Catalogues hold hundreds of thousands of channels, so the shift is a
// float beside the flags (NaN when the entry has none) rather than a text.
class ChannelModel {
public:
    struct Fields {
        Text id, name, icon, extension, categoryId, m3uUrl, epgChannelId, tvgName;
        float tvgShiftHours = NAN;
        bool tvArchived = false;
        bool liked = false;
        bool watched = false;
    };
    explicit ChannelModel(const Fields& f) : m_f(f) {}

    // Null when a value has the wrong JSON type.
    static std::shared_ptr<ChannelModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<ChannelModel> fromJson(const QJsonObject& json);
    struct Values {
        QString id, name, icon, extension = QStringLiteral("ts"), categoryId, m3uUrl, epgChannelId, tvgName;
        std::optional<double> tvgShiftHours;
        bool tvArchived = false;
        bool liked = false;
        bool watched = false;
    };
    static std::shared_ptr<ChannelModel> create(const Values& v);

    Text id() const { return m_f.id; }
    Text name() const { return m_f.name; }
    Text icon() const { return m_f.icon; }
    Text extension() const { return m_f.extension; }
    Text categoryId() const { return m_f.categoryId; }
    Text m3uUrl() const { return m_f.m3uUrl; }
    bool tvArchived() const { return m_f.tvArchived; }
    Text epgChannelId() const { return m_f.epgChannelId; }
    Text tvgName() const { return m_f.tvgName; }
    // Hours to move this channel's guide times by; none when the entry names no shift.
    std::optional<double> tvgShiftHours() const
    {
        return std::isnan(m_f.tvgShiftHours) ? std::nullopt : std::optional<double>(m_f.tvgShiftHours);
    }

    // M3U channels: the playlist's channel number (0: none) and the channel's
    // addresses with their request headers, the own address first.
    uint32_t channelNumber() const { return m_streams ? m_streams->number : 0; }
    int sourceCount() const { return m_streams && m_streams->count > 0 ? int(m_streams->count) : 1; }
    // Source i (0 <= i < sourceCount()); 0 is m3uUrl() with its headers.
    StreamSource source(int i) const
    {
        if (m_streams && i >= 0 && uint32_t(i) < m_streams->count)
            return m_streams->sources[i];
        return {m_f.m3uUrl, {}};
    }
    // An M3U channel's catch-up attributes; null when it has none.
    const ChannelCatchup* catchup() const { return m_streams ? m_streams->catchup : nullptr; }
    // Set once by the builder, before the record is handed out; the streams
    // live in the record's arena.
    void setStreams(const ChannelStreams* streams) { m_streams = streams; }

    bool liked() const { return m_f.liked; }
    void setLiked(bool v) { m_f.liked = v; }
    bool watched() const { return m_f.watched; }
    void setWatched(bool v) { m_f.watched = v; }

    // Filled by the live channels screen; empty and null until then.
    const QList<ProgramPtr>& programs() const { return m_programs; }
    void setPrograms(QList<ProgramPtr> p) { m_programs = std::move(p); }
    const ProgramPtr& currentProgram() const { return m_currentProgram; }
    void setCurrentProgram(ProgramPtr p) { m_currentProgram = std::move(p); }

private:
    Fields m_f;
    const ChannelStreams* m_streams = nullptr;
    QList<ProgramPtr> m_programs;
    ProgramPtr m_currentProgram;
};

using ChannelPtr = std::shared_ptr<ChannelModel>;
using ChannelList = QList<ChannelPtr>;

}  // namespace nv

#pragma once
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "player/media_item.h"
#include "shared/utils/enums.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace nv {

class AppContext;

// What one player plays and how it moves on, without the engine: the item's
// title and artwork, its addresses, where previous and next go, what the end
// of the item means and whether a saved position is offered and kept.
//
// A player kind is one implementation of this interface; the player page,
// the watchdog, the background pause, the media controls and the overlay
// are the same for all of them (PlaybackSession). Four kinds exist: a live
// channel, a catch-up programme, a movie and an episode. UI thread only.
class PlayQueue {
public:
    // What the end of an item means.
    enum class End {
        Reopen,  // a stream has no end: the watchdog re-opens it
        Rest,    // the item stays at its end, paused
        Next,    // the next item plays; after the last one the player rests
    };
    // What a step did.
    enum class Step {
        Moved,        // the queue is on another item now: open it
        Nowhere,      // past an end, or the current item is not in the list
        Unavailable,  // the item there cannot be played (no archive)
        Asked,        // the owner moves (a live channel's screen chooses the channel)
    };

    virtual ~PlayQueue() = default;

    virtual ContentsType kind() const = 0;
    virtual bool isEmpty() const = 0;
    virtual QString itemId() const = 0;
    virtual QString title() const = 0;
    virtual QString artUrl() const = 0;
    // The addresses of the current item with their request headers, in the
    // order a failover tries them; empty when there is nothing to play.
    virtual QList<MediaItem> sources() const = 0;
    // Whether step(next, index) would move (or ask the owner to).
    virtual bool canStep(bool next, int index = -1) const = 0;
    // The next or previous item, or the one at `index` (0 or more) of a
    // list that has an order the user picks from (the episode strip).
    virtual Step step(bool next, int index = -1) = 0;
    virtual End end() const = 0;

    // The resume policy. A saved fraction (0..1, 0: none) is offered once
    // playback runs; leaving or stepping keeps the new position.
    virtual double savedProgress() const { return 0; }
    virtual void keepPosition(qint64 /*positionSec*/, qint64 /*durationSec*/) {}
    // A stream that breaks off mid-item is re-opened at the position it
    // reached (recorded items); a live stream is re-opened at its live edge.
    virtual bool reopensAtPosition() const { return false; }
    // The item was opened: it counts as watched.
    virtual void opened() {}

    QString address() const;
};

// A live channel. Its screen chooses the next channel (category order,
// PIN): a step asks it through `ask`.
class LiveChannelQueue : public PlayQueue {
public:
    LiveChannelQueue(AppContext* context, ChannelPtr channel, std::function<void(bool)> ask = {});
    ContentsType kind() const override { return ContentsType::channel; }
    bool isEmpty() const override { return !m_channel; }
    QString itemId() const override;
    QString title() const override;
    QString artUrl() const override;
    QList<MediaItem> sources() const override;
    bool canStep(bool, int = -1) const override { return true; }
    Step step(bool next, int index = -1) override;
    End end() const override { return End::Reopen; }
    const ChannelPtr& channel() const { return m_channel; }

protected:
    QPointer<AppContext> m_context;
    ChannelPtr m_channel;
    std::function<void(bool)> m_ask;
};

// One past programme of a channel: the selected programme of the content
// state. Steps go through the same day's programmes, no wrap-around, and
// stop at a programme without archive.
class CatchUpQueue : public LiveChannelQueue {
public:
    CatchUpQueue(AppContext* context, ChannelPtr channel);
    ContentsType kind() const override { return ContentsType::program; }
    QString itemId() const override;
    QString title() const override;
    QList<MediaItem> sources() const override;
    bool canStep(bool next, int index = -1) const override;
    Step step(bool next, int index = -1) override;
    End end() const override { return End::Rest; }
    bool reopensAtPosition() const override { return true; }

private:
    int target(bool next) const;
};

// A movie, stepping through the movies of its category.
class MovieQueue : public PlayQueue {
public:
    MovieQueue(AppContext* context, ContentPtr movie);
    ContentsType kind() const override { return ContentsType::movie; }
    bool isEmpty() const override { return !m_movie; }
    QString itemId() const override;
    QString title() const override;
    QString artUrl() const override;
    QList<MediaItem> sources() const override;
    bool canStep(bool next, int index = -1) const override;
    Step step(bool next, int index = -1) override;
    End end() const override { return End::Rest; }
    double savedProgress() const override;
    void keepPosition(qint64 positionSec, qint64 durationSec) override;
    bool reopensAtPosition() const override { return true; }
    void opened() override;
    const ContentPtr& movie() const { return m_movie; }
    // Takes the movie off the resume list (near or at its end).
    void forget();

private:
    ContentList category() const;
    QPointer<AppContext> m_context;
    ContentPtr m_movie;
};

// An episode, stepping through its season (the selected season of the
// episode state); the end of one plays the next.
class EpisodeQueue : public PlayQueue {
public:
    EpisodeQueue(AppContext* context, EpisodPtr episode);
    ContentsType kind() const override { return ContentsType::episod; }
    bool isEmpty() const override { return !m_episode; }
    QString itemId() const override;
    QString title() const override;
    QString artUrl() const override;
    QList<MediaItem> sources() const override;
    bool canStep(bool next, int index = -1) const override;
    Step step(bool next, int index = -1) override;
    End end() const override { return End::Next; }
    double savedProgress() const override;
    void keepPosition(qint64 positionSec, qint64 durationSec) override;
    bool reopensAtPosition() const override { return true; }
    void opened() override;
    const EpisodPtr& episode() const { return m_episode; }

private:
    EpisodList season() const;
    QPointer<AppContext> m_context;
    EpisodPtr m_episode;
};

}  // namespace nv

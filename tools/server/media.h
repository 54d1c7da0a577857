#pragma once
#include "control.h"
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace nvs {

// The generated media (scripts/make-media.sh) and how it is served: files
// with byte ranges, MPEG-TS loops as endless real-time live streams, a
// sliding HLS window, and the generated pictures. Stream fault switches
// (stall / drop after N seconds, truncate) are applied here.
class MediaLibrary {
public:
    explicit MediaLibrary(std::string dir);

    bool available() const;
    const std::string& dir() const { return m_dir; }

    // A file below the media folder, by a name we chose (never a request path).
    void serveFile(const httplib::Request& req, httplib::Response& res, const std::string& name) const;
    // live-a.ts / live-b.ts looped for ever (or for limitSeconds), paced at real time.
    void serveLive(httplib::Response& res, const std::string& name, int limitSeconds = 0) const;
    // A live HLS playlist over the five segments, advancing with the clock.
    std::string hlsPlaylist(const std::string& segmentPrefix) const;
    // Segment `index` (0-4) as the playlist's sequence number `sequence` names
    // it: later passes over the five segments carry later time stamps, so the
    // window plays as one continuous stream.
    void serveHlsSegment(httplib::Response& res, int index, int64_t sequence) const;

    // The file a movie plays: mp4 or mkv by its extension; every fourth mkv
    // movie (ids divisible by 4) plays the long cut, which is long enough to
    // leave with a resume position (more than 10 s played, more than 30 s left).
    std::string movieFile(int64_t id, const std::string& ext) const;

    // The generated picture for a kind (poster, backdrop, episode, logo, face)
    // and any key, e.g. "images/poster-3.jpg".
    static std::string pictureFor(const std::string& kind, const std::string& key);

private:
    struct Loop;
    std::shared_ptr<const Loop> loop(const std::string& name) const;

    std::string m_dir;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, std::shared_ptr<const Loop>> m_loops;
};

}  // namespace nvs

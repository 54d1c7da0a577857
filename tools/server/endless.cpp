// Addresses whose answer never ends, as fast as the client reads: what a
// player meets when a live stream is given where a playlist belongs.
//   /endless/playlist.m3u   a playlist text that grows for ever
//   /endless/stream.ts      binary transport-stream packets for ever
#include "endless.h"
#include "http_util.h"
#include <memory>
#include <string>

namespace nvs {

namespace {

constexpr size_t kChunk = 64 * 1024;

std::string playlistChunk(int64_t& entry)
{
    std::string chunk;
    chunk.reserve(kChunk + 256);
    while (chunk.size() < kChunk) {
        const std::string n = std::to_string(entry++);
        chunk += "#EXTINF:-1 tvg-name=\"Loop " + n + "\" group-title=\"Loop\",Loop " + n +
                 "\nhttp://127.0.0.1/stream/live/" + n + ".ts\n";
    }
    return chunk;
}

std::string packetChunk()
{
    std::string chunk(kChunk - kChunk % 188, '\0');
    for (size_t at = 0; at < chunk.size(); at += 188) {
        chunk[at] = 0x47;
        chunk[at + 1] = 0x1f;
        chunk[at + 2] = char(0xff);
        chunk[at + 3] = 0x10;
    }
    return chunk;
}

}  // namespace

void registerEndlessRoutes(httplib::Server& server)
{
    server.Get("/endless/playlist.m3u", [](const httplib::Request&, httplib::Response& res) {
        auto entry = std::make_shared<int64_t>(0);
        res.set_chunked_content_provider("audio/x-mpegurl", [entry](size_t offset, httplib::DataSink& sink) {
            if (stopping())
                return false;
            std::string chunk = offset == 0 ? "#EXTM3U\n" : "";
            chunk += playlistChunk(*entry);
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.Get("/endless/stream.ts", [](const httplib::Request&, httplib::Response& res) {
        auto chunk = std::make_shared<const std::string>(packetChunk());
        res.set_chunked_content_provider("video/mp2t", [chunk](size_t, httplib::DataSink& sink) {
            if (stopping())
                return false;
            return sink.write(chunk->data(), chunk->size());
        });
    });
}

}  // namespace nvs

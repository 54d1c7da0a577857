/*
 * Serves media from a folder in three ways: plain files, an endless paced transport stream, and a
 * live HLS window over five segments. Both live forms take their data from loop(), which reads the
 * files once, measures their duration and caches the result. Each repetition then has its time
 * stamps moved by whole durations through retime, so the stream appears to go on without a break.
 * serveLive keeps its position per connection, while the HLS methods keep none and derive
 * everything from the clock or the sequence number.
 */
#include "media.h"
#include "http_util.h"
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace nvs {

namespace {

using Clock = std::chrono::steady_clock;
// MPEG transport stream packets have this fixed size; the parsing here relies on the data starting
// on a packet boundary.
constexpr size_t kPacket = 188;
// Time stamps have 33 bits, so at 90 kHz they wrap after about 26.5 hours.
constexpr int64_t kPtsWrap = int64_t(1) << 33;

const char* contentTypeOf(const std::string& name)
{
    auto ends = [&](const char* ext) {
        const std::string e = ext;
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".ts"))
        return "video/mp2t";
    if (ends(".mkv"))
        return "video/x-matroska";
    if (ends(".mp4"))
        return "video/mp4";
    if (ends(".jpg"))
        return "image/jpeg";
    if (ends(".png"))
        return "image/png";
    return "application/octet-stream";
}

// The 33 bits are spread over five bytes as 3, 15 and 15 bits, each group followed by a marker bit
// that the masks and the last shift drop.
int64_t readTimestamp(const unsigned char* p)
{
    return (int64_t(p[0] & 0x0e) << 29) | (int64_t(p[1]) << 22) | (int64_t(p[2] & 0xfe) << 14)
        | (int64_t(p[3]) << 7) | (int64_t(p[4]) >> 1);
}

// Wraps the value to 33 bits, keeps the prefix and marker bits of the first byte and sets the
// other two markers. With an empty top group, 90000 is stored as 00 05 BF 21 after the first
// byte's kept bits, and readTimestamp turns that back into 90000.
void writeTimestamp(unsigned char* p, int64_t ts)
{
    ts &= kPtsWrap - 1;
    p[0] = static_cast<unsigned char>((p[0] & 0xf1) | ((ts >> 29) & 0x0e));
    p[1] = static_cast<unsigned char>(ts >> 22);
    p[2] = static_cast<unsigned char>(((ts >> 14) & 0xfe) | 1);
    p[3] = static_cast<unsigned char>(ts >> 7);
    p[4] = static_cast<unsigned char>(((ts << 1) & 0xfe) | 1);
}

// Offset of the PES header inside a packet that starts one, or 0.
size_t pesOffset(const unsigned char* p)
{
    // This bit marks a packet in which a new payload unit starts; others carry no header to look
    // for.
    if (!(p[1] & 0x40))
        return 0;
    // 1 means payload only, 2 an adaptation field only, 3 both.
    const int afc = (p[3] >> 4) & 3;
    size_t at = 4;
    // The length byte does not count itself: a length of 7 puts the payload at offset 12.
    if (afc & 2)
        at += 1 + size_t(p[4]);
    // The 14 bytes reach to the end of a PTS, which occupies bytes 9 to 13 of the header.
    if (!(afc & 1) || at + 14 > kPacket)
        return 0;
    // Tables such as PAT and PMT also set the start bit but lack the 00 00 01 prefix.
    if (p[at] != 0 || p[at + 1] != 0 || p[at + 2] != 1)
        return 0;
    return at;
}

// Shifts PCR, PTS and DTS of one packet by `shift` (90 kHz) and, given the
// per-PID counters, renumbers its continuity counter.
void retime(unsigned char* p, int64_t shift, std::map<int, int>* counters)
{
    const int pid = ((p[1] & 0x1f) << 8) | p[2];
    const int afc = (p[3] >> 4) & 3;
    // The counter advances only on packets with payload. A PID seen for the first time starts at
    // 0. This runs before the test for a zero shift, so the first pass is numbered too and the
    // second can follow on from it.
    if (counters && (afc & 1)) {
        int& cc = (*counters)[pid];
        p[3] = static_cast<unsigned char>((p[3] & 0xf0) | (cc & 0x0f));
        cc = (cc + 1) & 0x0f;
    }
    if (!shift)
        return;
    // A PCR needs seven bytes of adaptation field: the flags and six bytes of clock.
    if ((afc & 2) && p[4] >= 7 && (p[5] & 0x10)) {
        // PCR: a 33-bit base in the leading bits of six bytes.
        int64_t base = (int64_t(p[6]) << 25) | (int64_t(p[7]) << 17) | (int64_t(p[8]) << 9) | (int64_t(p[9]) << 1)
            | (p[10] >> 7);
        base = (base + shift) & (kPtsWrap - 1);
        p[6] = static_cast<unsigned char>(base >> 25);
        p[7] = static_cast<unsigned char>(base >> 17);
        p[8] = static_cast<unsigned char>(base >> 9);
        p[9] = static_cast<unsigned char>(base >> 1);
        // The low seven bits belong to reserved bits and the clock's extension; a shift in whole
        // 90 kHz ticks leaves them alone.
        p[10] = static_cast<unsigned char>((p[10] & 0x7f) | ((base & 1) << 7));
    }
    if (const size_t pes = pesOffset(p)) {
        // 2 means a PTS alone, 3 a PTS followed by a DTS. Both must move by the same amount as the
        // PCR, or decoding and display would drift from the clock.
        const int flags = p[pes + 7] >> 6;
        if (flags & 2)
            writeTimestamp(p + pes + 9, readTimestamp(p + pes + 9) + shift);
        if (flags == 3)
            writeTimestamp(p + pes + 14, readTimestamp(p + pes + 14) + shift);
    }
}

}  // namespace

// A TS file in memory with what it takes to loop it seamlessly: each pass
// shifts PCR/PTS/DTS by the file's duration and continues the continuity
// counters, so players see one endless stream rather than a reset.
struct MediaLibrary::Loop {
    // Whole packets only, so a reader that advances by kPacket lands exactly on the end.
    std::string data;
    std::vector<size_t> starts;  // where each file begins in data, and the end
    std::map<int, int64_t> payloadPackets;  // per PID: packets that advance its continuity counter
    int64_t durationTicks = 0;  // 90 kHz
    // The average rate, with which serveLive paces its output.
    double bytesPerSecond = 0;
};

MediaLibrary::MediaLibrary(std::string dir)
    : m_dir(std::move(dir))
{
}

bool MediaLibrary::available() const
{
    // The error code overload makes an unreadable folder count as absent instead of throwing.
    std::error_code ec;
    return !m_dir.empty() && std::filesystem::exists(std::filesystem::path(m_dir) / "movie.mkv", ec);
}

std::shared_ptr<const MediaLibrary::Loop> MediaLibrary::loop(const std::string& name) const
{
    // Held while the files are read, so simultaneous first requests for a name build it once. A
    // file that cannot be read adds no data, and that result is cached as well; callers recognise
    // it by a duration of 0.
    std::lock_guard lock(m_mutex);
    if (auto it = m_loops.find(name); it != m_loops.end())
        return it->second;
    auto loop = std::make_shared<Loop>();
    // "hls" is the five segments back to back; anything else one file.
    std::vector<std::string> files;
    if (name == "hls") {
        for (int i = 0; i < 5; ++i)
            files.push_back("hls/seg" + std::to_string(i) + ".ts");
    } else {
        files.push_back(name);
    }
    for (const std::string& file : files) {
        std::ifstream in(std::filesystem::path(m_dir) / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string part = text.str();
        // Cuts off a partial last packet, which would shift all packets of the next file off their
        // boundary.
        part.resize(part.size() / kPacket * kPacket);
        loop->starts.push_back(loop->data.size());
        loop->data += part;
    }
    // The closing entry lets segment i be cut as starts[i] to starts[i + 1], the last one
    // included.
    loop->starts.push_back(loop->data.size());
    // The loop lasts from the first time stamp of any stream to the end of
    // the stream that ends last (its last time stamp plus one step).
    struct Span {
        int64_t first = -1, last = -1, count = 0;
    };
    std::map<int, Span> spans;
    int64_t start = -1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(loop->data.data());
    for (size_t at = 0; at + kPacket <= loop->data.size(); at += kPacket) {
        const unsigned char* p = bytes + at;
        const int pid = ((p[1] & 0x1f) << 8) | p[2];
        if ((p[3] >> 4) & 1)
            ++loop->payloadPackets[pid];
        const size_t pes = pesOffset(p);
        // The top bit says that a PTS is present.
        if (!pes || !(p[pes + 7] & 0x80))
            continue;
        const int64_t pts = readTimestamp(p + pes + 9);
        Span& sp = spans[pid];
        // Frames may be stored in decoding order, so the first and last stamps are found by
        // comparison, not by position. This presumes that the stamps do not wrap within the
        // material.
        sp.first = sp.first < 0 ? pts : std::min(sp.first, pts);
        sp.last = std::max(sp.last, pts);
        ++sp.count;
        start = start < 0 ? pts : std::min(start, pts);
    }
    for (const auto& [pid, sp] : spans) {
        // The step is the stream's average spacing. Stamps 0 to 176400 over 50 frames give 176400
        // / 49 = 3600, so the stream ends at 180000 ticks, or 2 seconds. Measuring from the common
        // start gives all streams one shift and keeps sound and picture together.
        if (sp.count > 1 && sp.last > sp.first)
            loop->durationTicks = std::max(loop->durationTicks, sp.last - start + (sp.last - sp.first) / (sp.count - 1));
    }
    if (loop->durationTicks > 0)
        loop->bytesPerSecond = double(loop->data.size()) / (double(loop->durationTicks) / 90000.0);
    m_loops[name] = loop;
    return loop;
}

void MediaLibrary::serveFile(const httplib::Request& req, httplib::Response& res, const std::string& name) const
{
    const std::filesystem::path path = std::filesystem::path(m_dir) / name;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // An empty folder setting would otherwise resolve the name against the working directory.
    if (ec || m_dir.empty())
        return sendText(res, "media not generated (scripts/make-media.sh)", 404);
    // The provider runs after this method returns and shares ownership of the handle. The deleter
    // tests for null because shared_ptr calls it even for a null pointer.
    auto file = std::shared_ptr<FILE>(std::fopen(path.c_str(), "rb"), [](FILE* f) {
        if (f)
            std::fclose(f);
    });
    if (!file)
        return sendText(res, "cannot open media", 500);
    const FaultRule* stall = currentFault(FaultRule::Mode::Stall);
    const FaultRule* drop = currentFault(FaultRule::Mode::Drop);
    const FaultRule* truncate = currentFault(FaultRule::Mode::Truncate);
    // Copied into plain numbers for the later callback; -1 means no such fault, and 0 fires on the
    // first call.
    const int stallAfter = stall ? stall->after : -1;
    const int dropAfter = drop ? drop->after : -1;
    // The full size is still announced below, so a truncated answer breaks off halfway.
    const size_t cut = truncate ? size / 2 : size;
    const auto start = Clock::now();
    (void)req;
    res.set_content_provider(size, contentTypeOf(name),
        [file, start, stallAfter, dropAfter, cut](size_t offset, size_t length, httplib::DataSink& sink) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
            if (dropAfter >= 0 && elapsed >= dropAfter)
                return false;
            if (stallAfter >= 0 && elapsed >= stallAfter) {
                // Keeps the connection open without data for up to two minutes, then ends it.
                sleepUnlessStopping(120 * 1000);
                return false;
            }
            if (offset >= cut)
                return false;
            // One call sends at most this much; with the 50 ms pause below, that limits a pending
            // stall or drop to about 1.25 MiB per second.
            char buf[64 * 1024];
            // The check above guarantees offset < cut; otherwise this unsigned difference would
            // wrap to a huge number.
            const size_t want = std::min({length, sizeof buf, cut - offset});
            // Positions by the offset httplib passes in, which for a range request need not begin
            // at 0.
            if (std::fseek(file.get(), long(offset), SEEK_SET) != 0)
                return false;
            const size_t got = std::fread(buf, 1, want, file.get());
            if (got == 0)
                return false;
            // While a stall or drop is pending, trickle so that the switch
            // fires after the set time and not after the whole file went out.
            if (stallAfter >= 0 || dropAfter >= 0)
                sleepUnlessStopping(50);
            return sink.write(buf, got);
        });
}

void MediaLibrary::serveLive(httplib::Response& res, const std::string& name, int limitSeconds) const
{
    auto source = loop(name);
    // Without a duration there is neither a rate to pace by nor a shift for the next pass.
    if (source->data.empty() || source->durationTicks <= 0)
        return sendText(res, "media not generated (scripts/make-media.sh)", 404);
    const FaultRule* stall = currentFault(FaultRule::Mode::Stall);
    const FaultRule* drop = currentFault(FaultRule::Mode::Drop);
    // Belongs to one connection, so each client begins at the start of the material with its own
    // counters.
    struct State {
        size_t pos = 0;
        int64_t pass = 0;
        double sent = 0;
        std::map<int, int> cc;
        Clock::time_point start = Clock::now();
    };
    auto state = std::make_shared<State>();
    const int stallAfter = stall ? stall->after : -1;
    const int dropAfter = drop ? drop->after : -1;
    res.status = 200;
    res.set_header("Cache-Control", "no-cache");
    res.set_chunked_content_provider("video/mp2t",
        [source, state, stallAfter, dropAfter, limitSeconds](size_t, httplib::DataSink& sink) {
            if (stopping())
                return false;
            const double elapsed = std::chrono::duration<double>(Clock::now() - state->start).count();
            if (dropAfter >= 0 && elapsed >= dropAfter)
                return false;
            if (stallAfter >= 0 && elapsed >= stallAfter) {
                sleepUnlessStopping(120 * 1000);
                return false;
            }
            if (limitSeconds > 0 && elapsed >= limitSeconds) {
                // Ends the chunked body properly, whereas returning false breaks the connection
                // off.
                sink.done();
                return true;
            }
            // Two seconds up front so that players start at once, then real time.
            const double due = source->bytesPerSecond * (elapsed + 2.0) - state->sent;
            // Less than seven packets are due: wait briefly and return true without data, so that
            // httplib calls again.
            if (due < double(kPacket) * 7) {
                sleepUnlessStopping(40);
                return true;
            }
            // The cap spreads the initial burst over several calls. At 250000 bytes per second,
            // 500000 bytes or 2659 packets are due at first, which takes four calls.
            const size_t packets = std::min<size_t>(size_t(due) / kPacket, 700);
            std::string chunk;
            chunk.reserve(packets * kPacket);
            const std::string& data = source->data;
            for (size_t i = 0; i < packets; ++i) {
                if (state->pos >= data.size()) {
                    state->pos = 0;
                    ++state->pass;
                }
                unsigned char p[kPacket];
                // Works on a copy because retime writes in place and the cached loop is shared
                // between clients.
                std::memcpy(p, data.data() + state->pos, kPacket);
                state->pos += kPacket;
                retime(p, state->pass * source->durationTicks, &state->cc);
                chunk.append(reinterpret_cast<const char*>(p), kPacket);
            }
            state->sent += double(chunk.size());
            return sink.write(chunk.data(), chunk.size());
        });
}

std::string MediaLibrary::hlsPlaylist(const std::string& segmentPrefix) const
{
    constexpr int kSegments = 5;
    constexpr int kWindow = 3;
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    // The window moves on by one segment every two seconds. At second 1001 it covers 498 to 500,
    // which are files 3, 4 and 0; the sequence number in the query tells repetitions of a file
    // apart.
    const int64_t first = now / 2 - kWindow + 1;
    std::string out = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n";
    out += "#EXT-X-MEDIA-SEQUENCE:" + std::to_string(first) + "\n";
    for (int64_t seq = first; seq < first + kWindow; ++seq) {
        out += "#EXTINF:2.000,\n" + segmentPrefix + std::to_string(seq % kSegments) + ".ts?n=" + std::to_string(seq)
            + "\n";
    }
    return out;
}

// The pass follows from the sequence number alone: sequence 502 for index 2 is pass 100. A
// negative or mismatched number falls back to pass 0, which keeps the file's own stamps.
void MediaLibrary::serveHlsSegment(httplib::Response& res, int index, int64_t sequence) const
{
    auto source = loop("hls");
    if (source->starts.size() != 6 || source->durationTicks <= 0 || index < 0 || index > 4)
        return sendText(res, "media not generated (scripts/make-media.sh)", 404);
    // Time stamps grow with the pass and wrap at 33 bits like any long-running channel.
    const int64_t pass = sequence >= 0 && sequence % 5 == index ? sequence / 5 : 0;
    std::string body = source->data.substr(source->starts[size_t(index)],
        source->starts[size_t(index) + 1] - source->starts[size_t(index)]);
    auto* bytes = reinterpret_cast<unsigned char*>(body.data());
    for (size_t at = 0; at + kPacket <= body.size(); at += kPacket) {
        unsigned char* p = bytes + at;
        // No counters are passed, since a segment can be requested on its own and a count from 0
        // would not join its neighbours.
        retime(p, pass * source->durationTicks, nullptr);
        // Segments are read back to back: continue the counters across passes.
        const int pid = ((p[1] & 0x1f) << 8) | p[2];
        if ((p[3] >> 4) & 1) {
            const auto it = source->payloadPackets.find(pid);
            const int64_t step = it == source->payloadPackets.end() ? 0 : it->second;
            // Adds the payload packets of all earlier passes, modulo 16. With 37 packets per pass,
            // pass 3 adds 111, so a counter of 4 becomes 3. The final mask also removes the upper
            // bits of p[3].
            p[3] = static_cast<unsigned char>((p[3] & 0xf0) | ((p[3] + pass * step) & 0x0f));
        }
    }
    sendBody(res, std::move(body), 200, "video/mp2t");
}

std::string MediaLibrary::movieFile(int64_t id, const std::string& ext) const
{
    if (ext == "mp4")
        return "movie.mp4";
    std::error_code ec;
    // Every fourth id gets the long film if that file exists, so id 8 does and id 9 does not.
    // Extensions other than "mp4" get Matroska files.
    if (id % 4 == 0 && std::filesystem::exists(std::filesystem::path(m_dir) / "movie-long.mkv", ec))
        return "movie-long.mkv";
    return "movie.mkv";
}

// Hashes the key to one of eight pictures, so a key keeps its picture across requests without
// anything being stored. Unknown kinds get a poster.
std::string MediaLibrary::pictureFor(const std::string& kind, const std::string& key)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : key)
        h = (h ^ c) * 1099511628211ULL;
    const std::string index = std::to_string(h % 8);
    if (kind == "logo")
        return "images/logo-" + index + ".png";
    if (kind == "backdrop" || kind == "face" || kind == "episode")
        return "images/" + kind + "-" + index + ".jpg";
    return "images/poster-" + index + ".jpg";
}

}  // namespace nvs

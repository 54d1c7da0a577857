/*
 * Builds one-colour PNG pictures in memory, so that a picture can be recognised by its colour
 * without any image file. The key picks one of 64 colours, the w and h parameters give the size,
 * and zlib packs the pixels. sendSwatch serves both the route registered here and the /images/
 * routes in swatch mode.
 */
#include "swatch.h"
#include "http_util.h"
#include <zlib.h>
#include <vector>

namespace nvs {

namespace {

constexpr int kMaxSide = 8192;

// Most significant byte first, as PNG requires: 120 becomes 00 00 00 78.
void put32(std::string& out, uint32_t v)
{
    out += char(v >> 24);
    out += char(v >> 16);
    out += char(v >> 8);
    out += char(v);
}

void chunk(std::string& out, const char* type, const std::string& data)
{
    put32(out, uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* p = reinterpret_cast<const Bytef*>(out.data() + start);
    put32(out, uint32_t(crc32(0, p, uInt(out.size() - start))));
}

int sideParam(const httplib::Request& req, const char* name, int fallback)
{
    const std::string v = param(req, name);
    // Five digits at most, so stoi cannot overflow; "0" and "9000" then miss the range and give
    // the fallback.
    if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    const int n = std::stoi(v);
    return n >= 1 && n <= kMaxSide ? n : fallback;
}

}  // namespace

uint32_t swatchColour(const std::string& key)
{
    uint64_t n = 0;
    bool digits = false;
    // All digits of the key run together into one number, wherever they stand; a key without
    // digits is hashed instead.
    for (unsigned char c : key) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            digits = true;
        }
    }
    if (!digits) {
        n = 1469598103934665603ULL;
        for (unsigned char c : key)
            n = (n ^ c) * 1099511628211ULL;
    }
    // Two bits per channel, each giving 32, 96, 160 or 224. "12.png" has n = 12, binary 001100, so
    // green is 224 and the others 32: 0x20e020. 76 gives the same, as 76 % 64 is 12.
    const uint32_t index = uint32_t(n % 64);
    auto level = [](uint32_t v) { return 32 + 64 * (v & 3); };
    return (level(index >> 4) << 16) | (level(index >> 2) << 8) | level(index);
}

std::string swatchPng(int width, int height, uint32_t rgb)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(png, "IHDR", header);

    std::vector<unsigned char> row(size_t(width) * 3 + 1);
    row[0] = 0;  // no filter
    for (int x = 0; x < width; ++x) {
        row[1 + x * 3] = (rgb >> 16) & 0xff;
        row[2 + x * 3] = (rgb >> 8) & 0xff;
        row[3 + x * 3] = rgb & 0xff;
    }
    z_stream z{};
    deflateInit(&z, 6);
    std::string packed;
    unsigned char out[64 * 1024];
    // The rows are identical, so one buffer is fed height times. Z_FINISH goes with the last row,
    // so height must be at least 1 for the stream to be ended.
    for (int y = 0; y < height; ++y) {
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = out;
            z.avail_out = sizeof out;
            deflate(&z, flush);
            packed.append(reinterpret_cast<const char*>(out), sizeof out - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

void sendSwatch(const httplib::Request& req, httplib::Response& res, const std::string& key)
{
    const int w = sideParam(req, "w", 120);
    const int h = sideParam(req, "h", 180);
    sendBody(res, swatchPng(w, h, swatchColour(key)), 200, "image/png");
}

void registerSwatchRoutes(httplib::Server& server)
{
    server.Get(R"(/images/swatch/([^/]+))", [](const httplib::Request& req, httplib::Response& res) {
        sendSwatch(req, res, req.matches[1]);
    });
}

}  // namespace nvs

#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nvs {

// Command-line settings of the server. Account passwords and the TMDB key
// are settings (with demo defaults) rather than constants in the code.
struct Options {
    int port = 0;                  // 0: any free port
    std::string dataDir;           // SQLite database of devices and playlists
    std::string mediaDir;          // generated media and pictures (scripts/make-media.sh)
    std::string fixturesDir;       // captured provider answers, M3U files, TMDB answers
    int catalogueSize = 0;         // 0: the small demo catalogue
    unsigned seed = 1;
    std::string timeZone;          // provider wall clock; empty: the system zone
    int64_t providerNow = -1;      // the login answer's moment (seconds since 1970); -1: the real clock
    std::string latestVersion = "1.0.0";
    std::string tmdbKey = "local-demo-key";  // what the TMDB stand-in accepts
    bool sendTmdbKey = false;      // also hand the key out in the authentication answer
    std::string demoUser = "demo";
    std::string demoPassword = "demo1234";
    std::vector<std::string> faults;  // control-endpoint query strings
    bool control = false;          // enables /_control/*
    bool verbose = false;          // one stderr line per request (credentials redacted)
    bool exitWithParent = false;   // stop when the starting process ends (tests)
    int threads = 64;
    // What one client may hold (see GuardedServer).
    int maxClientConnections = 32;
    int readTimeoutMs = 5000;      // silence within a request
    int requestReadMs = 15000;     // reading one request, however it trickles
    bool swatchPictures = false;   // catalogue pictures as solid colours, one per name (/images/swatch)
    bool markupNames = false;      // names that carry HTML markup and an <img> back to this server
    // Further playlists a new device gets after the built-in demo ones
    // (name, address; "{base}" stands for the server's own address).
    std::vector<std::pair<std::string, std::string>> extraDemoPlaylists;
};

// Parses argv; on an error prints usage to stderr and returns false.
bool parseOptions(int argc, char** argv, Options& out);

}  // namespace nvs

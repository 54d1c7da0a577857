/*
 * Turns argv into an Options value in one left-to-right pass, then fills the folders that the
 * command line left empty. Switches set a bool, other options take the next argument, and an
 * unknown name or a missing or bad value ends the pass with the usage text and false. Fields set
 * before a failure keep their new values, so the struct is meant for use only after true. The
 * folder defaults come last, so that an explicit folder wins wherever it stands.
 */
#include "options.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace nvs {

namespace {

// Goes to stderr for --help too, which leaves stdout to the port line. The text is kept by hand: a
// new option, range or default in parseOptions needs its line here.
void usage()
{
    std::fprintf(stderr,
        "usage: nuvarro-server [options]\n"
        "  --port N              listen on 127.0.0.1:N (0: any free port; printed on the first stdout line)\n"
        "  --data DIR            folder of the device database (created when missing)\n"
        "  --media DIR           generated media and pictures (scripts/make-media.sh DIR)\n"
        "  --fixtures DIR        captured provider answers, M3U files and TMDB answers\n"
        "  --catalogue-size N    items per catalogue list (0: small demo catalogue)\n"
        "  --seed N              seed of the generated catalogue and guide\n"
        "  --tz ZONE             provider time zone (IANA id), default: the system zone\n"
        "  --provider-now SECS   the moment the provider's login answer reports (seconds since 1970)\n"
        "  --latest-version V    version announced by the backend\n"
        "  --tmdb-key KEY        key the TMDB stand-in accepts\n"
        "  --send-tmdb-key       hand that key out in the authentication answer\n"
        "  --account USER:PASS   credentials of the generated demo account\n"
        "  --fault QUERY         a fault switch, same form as POST /_control/fault?QUERY\n"
        "  --control             enable the test control endpoints under /_control/\n"
        "  --max-client-connections N  connections one client address may hold at once (default 32)\n"
        "  --read-timeout MS     longest silence while a request is read (default 5000)\n"
        "  --request-read-limit MS  longest time to read one request, head and body (default 15000)\n"
        "  --verbose             log every request to stderr (credentials redacted)\n"
        "  --exit-with-parent    stop when the process that started the server ends\n"
        "  --swatch-pictures     serve every catalogue picture as a solid colour chosen by its name\n"
        "  --markup-names        channel, category, movie and cast names carry HTML markup (tests)\n"
        "  --demo-playlist N=URL one more playlist for new devices ({base}: this server)\n");
}

// Accepts a base 10 number only when strtol stops at the terminating zero, so "80x" is refused,
// and only from lo to hi, both included. out is written on success alone. s must not be null,
// which is why callers run value() first.
bool toInt(const char* s, long lo, long hi, long& out)
{
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (!end || *end || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// The installed server's own data: <prefix>/share/nuvarro-iptv-player/server/<what>
// beside <prefix>/bin/nuvarro-server. Empty when it is not there (a build tree).
std::string installedData(const char* what)
{
    std::error_code ec;
    // The kernel's link to the running binary, so the result depends neither on the working
    // directory nor on argv[0]. The error_code overload gives an empty result on failure instead
    // of an exception.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    // Two parent_path steps drop the file name and bin: /usr/bin/nuvarro-server gives /usr, under
    // which the share folder is looked up.
    const std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "nuvarro-iptv-player" / "server" / what;
    return std::filesystem::is_directory(dir, ec) ? dir.string() : std::string();
}

}  // namespace

// When an option is repeated the last one wins, except --fault and --demo-playlist, which add to
// their lists.
bool parseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves i onto the next argument, so the loop's ++i then skips it. That argument is taken
        // whatever it looks like: after --data, even "--verbose" is a folder name. At the end of
        // argv v stays null, so this must come before any use of v.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc)
                return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        long n = 0;
        if (a == "--port") {
            if (!value(v) || !toInt(v, 0, 65535, n))
                return usage(), false;
            o.port = int(n);
        } else if (a == "--data") {
            if (!value(v))
                return usage(), false;
            o.dataDir = v;
        } else if (a == "--media") {
            if (!value(v))
                return usage(), false;
            o.mediaDir = v;
        } else if (a == "--fixtures") {
            if (!value(v))
                return usage(), false;
            o.fixturesDir = v;
        } else if (a == "--swatch-pictures") {
            o.swatchPictures = true;
        } else if (a == "--markup-names") {
            o.markupNames = true;
        } else if (a == "--catalogue-size") {
            if (!value(v) || !toInt(v, 0, 5000000, n))
                return usage(), false;
            o.catalogueSize = int(n);
        } else if (a == "--seed") {
            if (!value(v) || !toInt(v, 0, 0x7fffffff, n))
                return usage(), false;
            o.seed = unsigned(n);
        } else if (a == "--tz") {
            if (!value(v))
                return usage(), false;
            o.timeZone = v;
        } else if (a == "--provider-now") {
            char* end = nullptr;
            if (!value(v))
                return usage(), false;
            const long long secs = std::strtoll(v, &end, 10);
            // Negative moments are refused, which keeps the default -1 free to mean the real
            // clock.
            if (!end || *end || secs < 0)
                return usage(), false;
            o.providerNow = secs;
        } else if (a == "--latest-version") {
            if (!value(v))
                return usage(), false;
            o.latestVersion = v;
        } else if (a == "--tmdb-key") {
            if (!value(v))
                return usage(), false;
            o.tmdbKey = v;
        } else if (a == "--send-tmdb-key") {
            o.sendTmdbKey = true;
        } else if (a == "--demo-playlist") {
            if (!value(v))
                return usage(), false;
            const std::string_view s = v;
            const size_t eq = s.find('=');
            if (eq == std::string_view::npos || eq == 0 || eq + 1 == s.size())
                return usage(), false;
            o.extraDemoPlaylists.emplace_back(std::string(s.substr(0, eq)), std::string(s.substr(eq + 1)));
        } else if (a == "--account") {
            if (!value(v))
                return usage(), false;
            const std::string_view s = v;
            // Split at the first colon: "demo:a:b" means user "demo" with password "a:b", and a
            // user name cannot hold a colon.
            const auto colon = s.find(':');
            if (colon == std::string_view::npos || colon == 0 || colon + 1 == s.size())
                return usage(), false;
            o.demoUser = std::string(s.substr(0, colon));
            o.demoPassword = std::string(s.substr(colon + 1));
        } else if (a == "--fault") {
            if (!value(v))
                return usage(), false;
            o.faults.emplace_back(v);
        } else if (a == "--max-client-connections") {
            if (!value(v) || !toInt(v, 1, 100000, n))
                return usage(), false;
            o.maxClientConnections = int(n);
        } else if (a == "--read-timeout") {
            if (!value(v) || !toInt(v, 1, 3600000, n))
                return usage(), false;
            o.readTimeoutMs = int(n);
        } else if (a == "--request-read-limit") {
            if (!value(v) || !toInt(v, 1, 3600000, n))
                return usage(), false;
            o.requestReadMs = int(n);
        } else if (a == "--control") {
            o.control = true;
        } else if (a == "--exit-with-parent") {
            o.exitWithParent = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            // Ends the process here, so the caller never has to tell a request for help from an
            // error.
            std::exit(0);
        } else {
            std::fprintf(stderr, "nuvarro-server: unknown option %s\n", argv[i]);
            usage();
            return false;
        }
    }
    // Tried in order: the option, the installed folder, then the path compiled in as
    // NV_DEFAULT_FIXTURES.
    if (o.fixturesDir.empty())
        o.fixturesDir = installedData("fixtures");
    if (o.fixturesDir.empty())
        o.fixturesDir = NV_DEFAULT_FIXTURES;
    // Media has no compiled-in fallback, so the folder may stay empty; prepareContext warns when
    // it finds no media, but does not fail.
    if (o.mediaDir.empty())
        o.mediaDir = installedData("media");
    return true;
}

}  // namespace nvs

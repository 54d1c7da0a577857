/*
 * Reads captured files into memory and then answers lookups by their path below the fixture
 * directory. load has to run before the other methods, which only read. They hand out pointers
 * into m_files that the caller does not own, or null when there is no such file.
 */
#include "fixtures.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nvs {

namespace fs = std::filesystem;

void Fixtures::load(const std::string& dir)
{
    std::error_code ec;
    for (const char* sub : {"provider", "m3u", "tmdb"}) {
        const fs::path root = fs::path(dir) / sub;
        // A missing folder is skipped; the error_code overloads report failures without throwing.
        if (!fs::is_directory(root, ec))
            continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec || !it->is_regular_file(ec))
                continue;
            const std::string ext = it->path().extension().string();
            if (ext != ".json" && ext != ".m3u" && ext != ".m3u8")
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // generic_string uses forward slashes on every platform, so keys look like
            // "m3u/list.m3u", as the lookups expect.
            m_files[fs::relative(it->path(), dir, ec).generic_string()] = text.str();
        }
    }
    const fs::path real = fs::path(dir) / "provider" / "real";
    if (fs::is_directory(real, ec)) {
        for (const auto& entry : fs::directory_iterator(real, ec)) {
            // Relies on the loop above having filled m_files: a folder counts as a panel only if
            // its auth.json was loaded.
            if (entry.is_directory(ec) && m_files.count("provider/real/" + entry.path().filename().string() + "/auth.json"))
                m_panels.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(m_panels.begin(), m_panels.end());
    if (m_files.empty())
        std::fprintf(stderr, "nuvarro-server: no fixtures found in %s (captured panels and M3U files are off)\n",
            dir.c_str());
}

const std::string* Fixtures::file(const std::string& path) const
{
    const auto it = m_files.find(path);
    return it == m_files.end() ? nullptr : &it->second;
}

const std::string* Fixtures::m3u(const std::string& name) const
{
    if (name.find("..") != std::string::npos)
        return nullptr;
    return file("m3u/" + name);
}

std::vector<std::string> Fixtures::m3uNames() const
{
    std::vector<std::string> out;
    for (const auto& [path, text] : m_files) {
        // Strips "m3u/", so each name can be passed back to m3u().
        if (path.rfind("m3u/", 0) == 0)
            out.push_back(path.substr(4));
    }
    return out;
}

const std::string* Fixtures::tmdbMovieCredits(const std::string& movieId) const
{
    // Prefers the full capture: for id 12 it tries movie_12_credits.json, then
    // movie_12_credits.trimmed.json.
    for (const char* form : {"", ".trimmed"}) {
        if (const std::string* f = file("tmdb/movie_" + movieId + "_credits" + form + ".json"))
            return f;
    }
    return nullptr;
}

const std::string* Fixtures::tmdbPersonCredits(const std::string& personId) const
{
    for (const char* form : {"", ".trimmed"}) {
        if (const std::string* f = file("tmdb/person_" + personId + "_movie_credits" + form + ".json"))
            return f;
    }
    return nullptr;
}

}  // namespace nvs

#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nvs {

// Captured and shaped outside answers, read once at start from the fixtures
// folder (provider/real/<panel>/*.json, provider/shaped/*.json, m3u/**,
// tmdb/*.json). Requests can only name files that were loaded, never a path.
class Fixtures {
public:
    void load(const std::string& dir);

    // "provider/real/iris/auth.json" and the like.
    const std::string* file(const std::string& relativePath) const;
    // Panel names under provider/real ("eternal", "iris" ...).
    const std::vector<std::string>& panels() const { return m_panels; }
    // M3U files by their name below m3u/ ("real-small.m3u", "cases/x.m3u").
    const std::string* m3u(const std::string& name) const;
    std::vector<std::string> m3uNames() const;
    // A recorded TMDB answer: movie credits or a person's movie credits.
    const std::string* tmdbMovieCredits(const std::string& movieId) const;
    const std::string* tmdbPersonCredits(const std::string& personId) const;

private:
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_panels;
};

}  // namespace nvs

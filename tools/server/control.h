#pragma once
#include <httplib.h>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace nvs {

// One fault switch. A request matches when every non-empty selector matches:
// `path` (exact after collapsing "//", or a suffix of it, or a prefix when it
// ends with "*"), `action` (the player API action) and `stream` (the stream id
// of a stream path, catch-up or guide request, or vod_id / series_id).
struct FaultRule {
    enum class Mode { Delay, Hang, Status, Truncate, Types, Stall, Drop, Body, Trickle };
    int id = 0;
    std::string path;
    std::string action;
    std::string stream;
    Mode mode = Mode::Delay;
    int ms = 0;       // delay; trickle: pause between bytes (10000 when not given)
    int code = 500;   // status
    int after = 0;    // stall / drop: seconds of data first
    int times = -1;   // remaining uses; -1 unlimited
    std::string body;  // body: the answer's text (status `code`, 200 unless given)
    std::string type;  // body: its content type (text/html unless given)
};

const char* modeName(FaultRule::Mode mode);

// What a request is matched against.
struct RequestKey {
    std::string path;    // normalised
    std::string action;
    std::string stream;
};
RequestKey requestKey(const httplib::Request& req);

// Fault switches, the record of recent requests and the authentication
// answer overrides. Shared by every worker thread; all members lock.
class Control {
public:
    // Parses "mode=hang&path=/api/authenticate&..." (URL query form).
    bool addFault(const std::string& query, std::string* error);
    bool addFault(const httplib::Params& params, std::string* error);
    void clearFaults();
    // Every rule that matches, each use counted.
    std::vector<FaultRule> takeFaults(const RequestKey& key);
    std::string faultsJson() const;

    void record(const httplib::Request& req);
    std::string requestsJson(const std::string& pathFilter, long since) const;
    void clearRequests();

    // Members forced into (or removed from) every authentication answer.
    void setAuthMember(const std::string& name, const std::string& jsonText);
    void removeAuthMember(const std::string& name);
    void clearAuthOverrides();
    // name -> JSON text, or nullopt for "remove".
    std::map<std::string, std::optional<std::string>> authOverrides() const;

    void registerRoutes(httplib::Server& server);

private:
    mutable std::mutex m_mutex;
    std::vector<FaultRule> m_faults;
    int m_nextFaultId = 1;
    struct Entry {
        long seq;
        long long timeMs;
        std::string method;
        std::string target;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    std::deque<Entry> m_requests;
    long m_nextSeq = 1;
    std::map<std::string, std::optional<std::string>> m_auth;
};

// The faults matched by the request being handled on this thread (set by the
// pre-routing hook, read by handlers and the post-routing hook).
std::vector<FaultRule>& currentFaults();
const FaultRule* currentFault(FaultRule::Mode mode);

// Rewrites a JSON body so that every scalar has the wrong type: numbers become
// texts, texts become numbers (0 when not numeric), booleans become 0/1.
std::string scrambleJsonTypes(const std::string& body);

}  // namespace nvs

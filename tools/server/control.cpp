/*
 * Keeps three things that tests can change while the server runs: fault rules, a log of recent
 * requests and overrides of account members, all guarded by one mutex and reachable under
 * /_control/. For faults, requestKey reduces a request to path, action and stream, takeFaults
 * returns copies of the matching rules and uses up their counts, and currentFault searches a
 * per-thread list by mode. scrambleJsonTypes stands apart and rewrites a JSON body so that its
 * values change type.
 */
#include "control.h"
#include "http_util.h"
#include "json_writer.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <regex>
#include <strings.h>

namespace nvs {

namespace {

// Bounds the log's memory; beyond this the oldest entries are dropped.
constexpr size_t kMaxRecorded = 500;

// Accepts plain digits only, so a sign or a space fails. Nine digits reach 999999999, which fits
// in an int, so stoi cannot throw. On failure out keeps its value.
bool toInt(const std::string& s, int& out)
{
    if (s.empty() || s.size() > 9)
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    out = std::stoi(s);
    return true;
}

// The reverse of modeName. A new mode needs an entry in both and in the error text of addFault.
std::optional<FaultRule::Mode> parseMode(const std::string& s)
{
    using M = FaultRule::Mode;
    static const std::map<std::string, M> modes = {{"delay", M::Delay}, {"hang", M::Hang}, {"status", M::Status},
        {"truncate", M::Truncate}, {"types", M::Types}, {"stall", M::Stall}, {"drop", M::Drop}, {"body", M::Body}, {"trickle", M::Trickle}};
    const auto it = modes.find(s);
    if (it == modes.end())
        return std::nullopt;
    return it->second;
}

// Used for fault rules and for the filter of the request log. An empty rule matches every path.
bool pathMatches(const std::string& rule, const std::string& path)
{
    if (rule.empty())
        return true;
    if (rule.back() == '*')
        return path.compare(0, rule.size() - 1, rule, 0, rule.size() - 1) == 0;
    if (path == rule)
        return true;
    // A rule with a leading slash also matches as an ending, so "/get.php" covers "/panel/get.php"
    // but not "/forget.php".
    return rule.front() == '/' && path.size() > rule.size()
        && path.compare(path.size() - rule.size(), rule.size(), rule) == 0;
}

long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Gives each value another JSON type and keeps the structure: 5 becomes "5", "7.5" becomes 7.5,
// "abc" becomes 0 and true becomes 1. Null stays as it is.
QJsonValue scramble(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Object: {
        // A copy, so the value passed in is untouched; only values are replaced, never keys.
        QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            it.value() = scramble(it.value());
        return o;
    }
    case QJsonValue::Array: {
        QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            a[i] = scramble(a.at(i));
        return a;
    }
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers go through qint64 because QString::number on a double keeps six
        // significant digits: 1700000000 would turn into "1.7e+09".
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    case QJsonValue::String: {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? d : 0.0;
    }
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

}  // namespace

const char* modeName(FaultRule::Mode mode)
{
    switch (mode) {
    case FaultRule::Mode::Delay: return "delay";
    case FaultRule::Mode::Hang: return "hang";
    case FaultRule::Mode::Status: return "status";
    case FaultRule::Mode::Truncate: return "truncate";
    case FaultRule::Mode::Types: return "types";
    case FaultRule::Mode::Stall: return "stall";
    case FaultRule::Mode::Drop: return "drop";
    case FaultRule::Mode::Body: return "body";
    case FaultRule::Mode::Trickle: return "trickle";
    }
    return "?";
}

RequestKey requestKey(const httplib::Request& req)
{
    RequestKey key;
    key.path = normalisePath(req.path);
    key.action = param(req, "action");
    // The two segments before the id are optional, so "/live/u/p/42.ts" and "/stream/live/42.ts"
    // both give "42". Being static, the pattern is compiled once.
    static const std::regex streamPath(R"(/(?:live|movie|series)/(?:[^/]+/[^/]+/)?(\d+)(?:\.[A-Za-z0-9]+)?$)");
    std::smatch m;
    if (std::regex_search(key.path, m, streamPath)) {
        key.stream = m[1];
    } else {
        // Reached only when the path holds no stream id. The first parameter present wins, even if
        // its value is empty.
        for (const char* name : {"stream_id", "stream", "vod_id", "series_id"}) {
            if (req.has_param(name)) {
                key.stream = req.get_param_value(name);
                break;
            }
        }
    }
    return key;
}

// Takes the rule as query text and hands it on, so both ways of adding a fault share the same
// checks.
bool Control::addFault(const std::string& query, std::string* error)
{
    httplib::Params params;
    httplib::detail::parse_query_text(query, params);
    return addFault(params, error);
}

bool Control::addFault(const httplib::Params& params, std::string* error)
{
    // An absent parameter and an empty one look the same to the checks below.
    auto get = [&](const char* k) {
        const auto it = params.find(k);
        return it == params.end() ? std::string() : it->second;
    };
    FaultRule rule;
    const auto mode = parseMode(get("mode"));
    if (!mode) {
        if (error)
            *error = "mode must be one of delay, hang, status, truncate, types, stall, drop, body, trickle";
        return false;
    }
    rule.mode = *mode;
    rule.path = get("path");
    rule.action = get("action");
    rule.stream = get("stream");
    int n = 0;
    // A number that is malformed or out of range is ignored here, not reported, and the rule keeps
    // its default.
    if (!get("ms").empty() && toInt(get("ms"), n))
        rule.ms = n;
    if (!get("code").empty() && toInt(get("code"), n) && n >= 100 && n <= 599)
        rule.code = n;
    if (!get("after").empty() && toInt(get("after"), n))
        rule.after = n;
    if (!get("times").empty() && toInt(get("times"), n) && n > 0)
        rule.times = n;
    // Only this mode reads body and type. The code becomes 200 only when none was given.
    if (rule.mode == FaultRule::Mode::Body) {
        if (get("code").empty())
            rule.code = 200;
        rule.body = get("body");
        rule.type = get("type").empty() ? std::string("text/html") : get("type");
    }
    // A trickle without a usable time gets ten seconds, whereas a delay without one is refused
    // below.
    if (rule.mode == FaultRule::Mode::Trickle && rule.ms <= 0)
        rule.ms = 10000;
    if (rule.mode == FaultRule::Mode::Delay && rule.ms <= 0) {
        if (error)
            *error = "delay needs ms=N";
        return false;
    }
    // The lock is taken only once the rule is complete, so a refused one uses up no id. Ids go on
    // counting after clearFaults.
    std::lock_guard lock(m_mutex);
    rule.id = m_nextFaultId++;
    m_faults.push_back(rule);
    return true;
}

void Control::clearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

// Returns every matching rule in the order added, so one request can meet several faults and uses
// up one count of each.
std::vector<FaultRule> Control::takeFaults(const RequestKey& key)
{
    std::vector<FaultRule> out;
    std::lock_guard lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end();) {
        // All three conditions must hold; an empty action or stream in the rule accepts any.
        const bool match = pathMatches(it->path, key.path) && (it->action.empty() || it->action == key.action)
            && (it->stream.empty() || it->stream == key.stream);
        if (match) {
            out.push_back(*it);
            // The copy is taken before the count drops: a rule with times = 2 is returned with 2,
            // then with 1, and is then erased. A count of zero or less never runs out. erase
            // already yields the next element, hence the continue.
            if (it->times > 0 && --it->times == 0) {
                it = m_faults.erase(it);
                continue;
            }
        }
        ++it;
    }
    return out;
}

// "times" shows the uses left, not the number first asked for. Body and type are not listed.
std::string Control::faultsJson() const
{
    std::lock_guard lock(m_mutex);
    JsonWriter w;
    w.beginArray();
    for (const FaultRule& r : m_faults) {
        w.beginObject()
            .member("id", r.id)
            .member("mode", modeName(r.mode))
            .member("path", r.path)
            .member("action", r.action)
            .member("stream", r.stream)
            .member("ms", r.ms)
            .member("code", r.code)
            .member("after", r.after)
            .member("times", r.times)
            .endObject();
    }
    w.endArray();
    return w.take();
}

// Builds the entry before locking, so other threads wait only for the append. Target and path are
// stored redacted.
void Control::record(const httplib::Request& req)
{
    Entry e;
    e.timeMs = nowMs();
    e.method = req.method;
    e.target = redactTarget(req);
    e.path = redactText(normalisePath(req.path));
    for (const auto& [k, v] : req.headers) {
        // These are entries the HTTP library adds about the connection, not headers the client
        // sent.
        if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT")
            continue;
        // Header names ignore case, so "authorization" is caught too. The name stays in the log
        // and only the value is masked.
        const bool secret = strcasecmp(k.c_str(), "Authorization") == 0 || strcasecmp(k.c_str(), "Cookie") == 0;
        e.headers.emplace_back(k, secret ? "***" : v);
    }
    std::lock_guard lock(m_mutex);
    // Numbered under the lock, so the order in the list is the order of the numbers.
    e.seq = m_nextSeq++;
    m_requests.push_back(std::move(e));
    while (m_requests.size() > kMaxRecorded)
        m_requests.pop_front();
}

std::string Control::requestsJson(const std::string& pathFilter, long since) const
{
    std::lock_guard lock(m_mutex);
    JsonWriter w;
    w.beginArray();
    for (const Entry& e : m_requests) {
        // since is exclusive: a caller passes the last seq it has seen and gets only newer
        // entries. The filter is compared with the redacted path.
        if (e.seq <= since || !pathMatches(pathFilter, e.path))
            continue;
        w.beginObject()
            .member("seq", int64_t(e.seq))
            .member("time_ms", int64_t(e.timeMs))
            .member("method", e.method)
            .member("path", e.path)
            .member("target", e.target);
        w.key("headers").beginObject();
        for (const auto& [k, v] : e.headers)
            w.member(k, v);
        w.endObject().endObject();
    }
    w.endArray();
    return w.take();
}

// The numbering is not restarted, so a since value from before the clearing still works.
void Control::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Stores the text unchecked; the /_control/auth handler makes sure first that it is one JSON
// value.
void Control::setAuthMember(const std::string& name, const std::string& jsonText)
{
    std::lock_guard lock(m_mutex);
    m_auth[name] = jsonText;
}

// Keeps the name with no value, which marks the member as removed; erasing the entry would only
// end the override.
void Control::removeAuthMember(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_auth[name] = std::nullopt;
}

void Control::clearAuthOverrides()
{
    std::lock_guard lock(m_mutex);
    m_auth.clear();
}

// Returns a copy so that the caller can read it without holding the lock.
std::map<std::string, std::optional<std::string>> Control::authOverrides() const
{
    std::lock_guard lock(m_mutex);
    return m_auth;
}

// The handlers capture this, so the object must outlive the server.
void Control::registerRoutes(httplib::Server& server)
{
    server.Post("/_control/fault", [this](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        if (!addFault(req.params, &error))
            return sendJson(res, JsonWriter().beginObject().member("error", error).endObject().take(), 400);
        sendJson(res, faultsJson());
    });
    server.Get("/_control/faults", [this](const httplib::Request&, httplib::Response& res) {
        sendJson(res, faultsJson());
    });
    server.Delete("/_control/fault", [this](const httplib::Request&, httplib::Response& res) {
        clearFaults();
        sendJson(res, "[]");
    });
    server.Get("/_control/requests", [this](const httplib::Request& req, httplib::Response& res) {
        long since = 0;
        // Text that is no number gives 0 through strtol rather than an error.
        if (req.has_param("since"))
            since = std::strtol(req.get_param_value("since").c_str(), nullptr, 10);
        sendJson(res, requestsJson(param(req, "path"), since));
    });
    server.Delete("/_control/requests", [this](const httplib::Request&, httplib::Response& res) {
        clearRequests();
        sendJson(res, "[]");
    });
    // POST /_control/auth?set=NAME&value=JSON | ?remove=NAME ; DELETE clears.
    server.Post("/_control/auth", [this](const httplib::Request& req, httplib::Response& res) {
        if (req.has_param("set")) {
            const std::string value = param(req, "value");
            // The brackets let a bare value such as 5 parse, and make the count testable: "1,2"
            // gives two elements and an empty value gives none, so both are refused.
            const QJsonDocument probe = QJsonDocument::fromJson(QByteArray::fromStdString("[" + value + "]"));
            if (!probe.isArray() || probe.array().size() != 1)
                return sendJson(res, R"({"error":"value must be one JSON value"})", 400);
            setAuthMember(param(req, "set"), value);
        } else if (req.has_param("remove")) {
            removeAuthMember(param(req, "remove"));
        } else {
            return sendJson(res, R"({"error":"set=NAME&value=JSON or remove=NAME"})", 400);
        }
        sendJson(res, R"({"status":true})");
    });
    server.Delete("/_control/auth", [this](const httplib::Request&, httplib::Response& res) {
        clearAuthOverrides();
        sendJson(res, R"({"status":true})");
    });
    // Each call locks on its own, so a request arriving in between can still be recorded or meet
    // an old override.
    server.Post("/_control/reset", [this](const httplib::Request&, httplib::Response& res) {
        clearFaults();
        clearRequests();
        clearAuthOverrides();
        sendJson(res, R"({"status":true})");
    });
}

// Each thread has its own list, so no lock is needed. It keeps its contents between requests on
// the same thread until they are replaced.
std::vector<FaultRule>& currentFaults()
{
    thread_local std::vector<FaultRule> faults;
    return faults;
}

// With several rules of one mode the first in the list wins. The pointer leads into that list and
// is valid only until the list changes.
const FaultRule* currentFault(FaultRule::Mode mode)
{
    for (const FaultRule& r : currentFaults()) {
        if (r.mode == mode)
            return &r;
    }
    return nullptr;
}

// A body that does not parse is returned unchanged. Otherwise the result is compact JSON, with
// object keys in the sorted order QJsonObject keeps.
std::string scrambleJsonTypes(const std::string& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(body), &error);
    if (error.error != QJsonParseError::NoError)
        return body;
    const QJsonValue root = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    const QJsonValue out = scramble(root);
    // scramble turns arrays into arrays and objects into objects, so the root fits a document
    // again.
    const QJsonDocument res = out.isArray() ? QJsonDocument(out.toArray()) : QJsonDocument(out.toObject());
    return res.toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace nvs

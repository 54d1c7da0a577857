/*
 * Request handlers share these helpers: a process-wide stop flag with an interruptible sleep, Host
 * header checks, redaction for logs, and the senders for answer bodies. sendJson and sendText both
 * end in sendBody, which looks up the faults of the current request and chooses a trickled, a
 * cut-off or a plain answer. sendSharedJson streams a shared string and falls back to sendJson
 * when one of those faults is active. Content providers run after the handler has returned, so
 * each holds its body through a shared pointer.
 */
#include "http_util.h"
#include "control.h"
#include <QByteArray>
#include <atomic>
#include <chrono>
#include <regex>
#include <thread>

namespace nvs {

namespace {
std::atomic<bool> g_stopping{false};
}

// Relaxed order is enough: the flag guards no other data, so pollers only need to see it
// eventually.
bool stopping() { return g_stopping.load(std::memory_order_relaxed); }
void requestStop() { g_stopping.store(true); }

bool sleepUnlessStopping(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return true;
        // Slices of at most 20 ms bound how late a stop is noticed; the last one is shortened, so
        // 50 ms sleeps about 20, 20 and 10.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(20)));
    }
    return false;
}

namespace {

// Drops the port: "[::1]:8080" gives "::1" and "localhost:8080" gives "localhost". A bracket that
// is never closed leaves the text as it is, which then matches no allowed name.
std::string hostName(const std::string& host)
{
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        return close == std::string::npos ? host : host.substr(1, close - 1);
    }
    const auto colon = host.find(':');
    return colon == std::string::npos ? host : host.substr(0, colon);
}

bool plainHost(const std::string& host)
{
    if (host.empty() || host.size() > 100)
        return false;
    for (char c : host) {
        // baseUrl copies the host into addresses, so quotes, slashes, blanks and line breaks must
        // not pass. The cast matters because isalnum is undefined for negative char values.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-' || c == '['
                || c == ']'))
            return false;
    }
    return true;
}

}  // namespace

bool hostAllowed(const httplib::Request& req)
{
    const std::string host = req.get_header_value("Host");
    if (host.empty())
        return true;  // HTTP/1.0 clients; the socket is loopback-only anyway
    if (!plainHost(host))
        return false;
    const std::string name = hostName(host);
    return name == "127.0.0.1" || name == "localhost" || name == "::1";
}

std::string baseUrl(const httplib::Request& req)
{
    // Only the characters are checked here; that the name is a loopback one is hostAllowed's job,
    // which runs before routing.
    std::string host = req.get_header_value("Host");
    if (host.empty() || !plainHost(host))
        host = "127.0.0.1:" + std::to_string(req.local_port);
    return "http://" + host;
}

std::string redactText(const std::string& text)
{
    // Group 1 keeps the separator and the name, so "?username=bob&x=1" becomes
    // "?username=***&x=1".
    static const std::regex query(R"(([?&](?:username|password|api_key|apikey|token|key)=)[^&#]*)",
        std::regex::icase);
    static const std::regex streamPath(R"((/(?:live|movie|series|timeshift|playlist)/)[^/]+/[^/]+/)");
    std::string out = std::regex_replace(text, query, "$1***");
    out = std::regex_replace(out, streamPath, "$1***/***/");
    return out;
}

std::string redactTarget(const httplib::Request& req)
{
    return redactText(req.target.empty() ? req.path : req.target);
}

std::string normalisePath(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        // Comparing with the last character written collapses a run of any length: "//a///b" gives
        // "/a/b".
        if (c == '/' && !out.empty() && out.back() == '/')
            continue;
        out += c;
    }
    return out;
}

namespace {

// The whole body announced, then one byte at a time with `ms` between them:
// a server that never goes silent long enough for a read time-out, yet
// would take for ever to finish.
void trickle(httplib::Response& res, std::shared_ptr<const std::string> body, int ms, const char* type)
{
    // httplib calls the provider again with the advanced offset until the announced size is
    // reached. The first byte goes out without a wait, and false on a stop ends the transfer.
    res.set_content_provider(body->size(), type, [body, ms](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0 && !sleepUnlessStopping(ms))
            return false;
        return sink.write(body->data() + offset, 1);
    });
}

}  // namespace

void sendBody(httplib::Response& res, std::string body, int status, const char* type)
{
    res.status = status;
    // Trickle wins when both faults are active.
    if (const FaultRule* f = currentFault(FaultRule::Mode::Trickle); f && !body.empty())
        return trickle(res, std::make_shared<const std::string>(std::move(body)), f->ms, type);
    // Two bytes are the least that can be cut: a body of 5 announces 5 and sends 2.
    if (const FaultRule* f = currentFault(FaultRule::Mode::Truncate); f && body.size() > 1) {
        // Announce the full length, send half of it and close the connection.
        auto full = std::make_shared<std::string>(std::move(body));
        const size_t half = full->size() / 2;
        res.set_content_provider(full->size(), type, [full, half](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset >= half)
                return false;
            sink.write(full->data() + offset, half - offset);
            return true;
        });
        return;
    }
    res.set_content(std::move(body), type);
}

void sendJson(httplib::Response& res, std::string body, int status)
{
    // Scrambled before sendBody, so that the announced length fits the changed text.
    if (currentFault(FaultRule::Mode::Types))
        body = scrambleJsonTypes(body);
    sendBody(res, std::move(body), status, "application/json");
}

void sendText(httplib::Response& res, const std::string& body, int status, const char* type)
{
    sendBody(res, body, status, type);
}

void sendSharedJson(httplib::Response& res, std::shared_ptr<const std::string> body)
{
    if (currentFault(FaultRule::Mode::Types) || currentFault(FaultRule::Mode::Truncate)
        || currentFault(FaultRule::Mode::Trickle))
        return sendJson(res, *body);
    res.status = 200;
    // Read before the capture below moves the pointer away.
    const size_t size = body->size();
    res.set_content_provider(size, "application/json",
        [body = std::move(body)](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(body->data() + offset, std::min<size_t>(length, 1 << 20));
        });
}

std::string param(const httplib::Request& req, const char* name)
{
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

std::string base64(const std::string& bytes)
{
    // fromRawData only wraps the bytes; they outlive the encoding, which finishes within this
    // expression.
    return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64().toStdString();
}

}  // namespace nvs

#pragma once
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>

namespace nvs {

// The HTTP server with bounds on what one client can hold: at most
// `perClient` connections at a time from one address (more are answered 503
// and closed at once), every read of a request waits at most `readTimeoutMs`
// for data, and reading one request (head and body) ends after
// `requestReadMs` however slowly its bytes come. Without these, a few dozen
// connections that send nothing, or one byte now and then, hold every worker
// and nobody else is served.
class GuardedServer : public httplib::Server {
public:
    struct Limits {
        int perClient = 32;
        int readTimeoutMs = 5000;
        int requestReadMs = 15000;
    };
    explicit GuardedServer(Limits limits);

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string& client);
    void release(const std::string& client);

    Limits m_limits;
    std::mutex m_mutex;
    std::map<std::string, int> m_open;  // connections per client address
};

}  // namespace nvs

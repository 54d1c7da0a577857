#include "guarded_server.h"
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nvs {

namespace {

using Clock = std::chrono::steady_clock;

void addressOf(int sock, bool peer, std::string& ip, int& port)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
                        : ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    ip.clear();
    port = 0;
    if (rc != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
        ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        port = ntohs(a->sin6_port);
    }
    ip = text;
}

// poll() for one event; >0 ready, 0 timed out, <0 error.
int waitFor(int sock, short events, int timeoutMs)
{
    pollfd p{sock, events, 0};
    for (;;) {
        const int rc = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc > 0 && (p.revents & POLLNVAL))
            return -1;
        return rc;
    }
}

// One connection: a buffered reader whose reads wait at most the read
// time-out and, within one request, never past the request's deadline.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(int sock, int readTimeoutMs, int writeTimeoutMs)
        : m_sock(sock), m_readTimeoutMs(readTimeoutMs), m_writeTimeoutMs(writeTimeoutMs)
    {
        addressOf(sock, true, m_remoteIp, m_remotePort);
        addressOf(sock, false, m_localIp, m_localPort);
    }

    // Each request reads afresh, as the library's own stream does: bytes a
    // handler left unread (the body of a request answered before it was
    // read) are dropped rather than taken for the next request.
    void startRequest(Clock::time_point deadline)
    {
        m_deadline = deadline;
        m_begin = m_end = 0;
    }
    bool hasBuffered() const { return m_begin < m_end; }

    bool is_readable() const override { return hasBuffered() || waitFor(m_sock, POLLIN, readWaitMs()) > 0; }

    bool is_writable() const override
    {
        if (waitFor(m_sock, POLLOUT, m_writeTimeoutMs) <= 0)
            return false;
        // Still connected: nothing to read, or data rather than the end.
        if (waitFor(m_sock, POLLIN, 0) == 0)
            return true;
        char c;
        return ::recv(m_sock, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    ssize_t read(char* ptr, size_t size) override
    {
        if (!hasBuffered()) {
            if (waitFor(m_sock, POLLIN, readWaitMs()) <= 0)
                return -1;
            ssize_t n;
            do {
                n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0)
                return n;
            m_begin = 0;
            m_end = size_t(n);
        }
        const size_t n = std::min(size, m_end - m_begin);
        std::memcpy(ptr, m_buffer + m_begin, n);
        m_begin += n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        ssize_t n;
        do {
            n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_remoteIp;
        port = m_remotePort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_localIp;
        port = m_localPort;
    }
    socket_t socket() const override { return m_sock; }

    const std::string& remoteIp() const { return m_remoteIp; }

private:
    int readWaitMs() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        return int(std::max<long long>(0, std::min<long long>(left, m_readTimeoutMs)));
    }

    int m_sock;
    int m_readTimeoutMs;
    int m_writeTimeoutMs;
    Clock::time_point m_deadline = Clock::time_point::max();
    std::string m_remoteIp, m_localIp;
    int m_remotePort = 0, m_localPort = 0;
    char m_buffer[4096];
    size_t m_begin = 0, m_end = 0;
};

}  // namespace

GuardedServer::GuardedServer(Limits limits) : m_limits(limits)
{
    set_read_timeout(std::chrono::milliseconds(limits.readTimeoutMs));
}

bool GuardedServer::admit(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    int& open = m_open[client];
    if (open >= m_limits.perClient) {
        if (open == 0)
            m_open.erase(client);
        return false;
    }
    ++open;
    return true;
}

void GuardedServer::release(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_open.find(client);
    if (it != m_open.end() && --it->second <= 0)
        m_open.erase(it);
}

// The keep-alive loop of the library's own connection handling, over the
// guarded stream.
bool GuardedServer::process_and_close_socket(socket_t sock)
{
    GuardedStream stream(sock, m_limits.readTimeoutMs, int(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
    const std::string client = stream.remoteIp();
    bool ok = false;
    if (!admit(client)) {
        static const char busy[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::send(sock, busy, sizeof busy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        // What already came is read away, so that closing sends an end
        // rather than a reset that would discard the answer.
        char sink[4096];
        for (int i = 0; i < 16 && ::recv(sock, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
        }
    } else {
        size_t left = keep_alive_max_count_;
        const int idleMs = int(keep_alive_timeout_sec_ * 1000);
        while (svr_sock_ != INVALID_SOCKET && left > 0) {
            // Idle until the next request begins, in short steps so that a stop is seen.
            bool ready = false;
            for (int waited = 0; !ready && waited < idleMs && svr_sock_ != INVALID_SOCKET; waited += 50) {
                const int rc = waitFor(sock, POLLIN, 50);
                if (rc < 0)
                    break;
                ready = rc > 0;
            }
            if (!ready)
                break;
            stream.startRequest(Clock::now() + std::chrono::milliseconds(m_limits.requestReadMs));
            bool closed = false;
            ok = process_request(stream, left == 1, closed, nullptr);
            if (!ok || closed)
                break;
            --left;
        }
        release(client);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace nvs

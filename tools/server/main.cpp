// nuvarro-server: the bundled local server. One process plays the maker's
// backend, an IPTV provider (player API, guide, catch-up, streams), plain M3U
// hosting, a TMDB stand-in and a media host, on the loopback interface only.
// It prints "listening 127.0.0.1:PORT" as its first stdout line; everything
// else goes to stderr.
#include "backend_api.h"
#include "context.h"
#include "guarded_server.h"
#include "http_util.h"
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace nvs {
void registerServerRoutes(httplib::Server& server, Context& ctx);
bool prepareContext(Context& ctx, std::string* error);
}

namespace {

void installHooks(httplib::Server& server, nvs::Context& ctx)
{
    using httplib::Server;
    server.set_pre_routing_handler([&ctx](const httplib::Request& req, httplib::Response& res) {
        nvs::currentFaults().clear();
        if (!nvs::hostAllowed(req)) {
            res.status = 403;
            res.set_content("forbidden host", "text/plain");
            return Server::HandlerResponse::Handled;
        }
        if (req.path.rfind("/_control/", 0) == 0) {
            if (ctx.options.control)
                return Server::HandlerResponse::Unhandled;
            res.status = 404;
            return Server::HandlerResponse::Handled;
        }
        ctx.control.record(req);
        if (ctx.options.verbose)
            std::fprintf(stderr, "%s %s\n", req.method.c_str(), nvs::redactTarget(req).c_str());
        nvs::currentFaults() = ctx.control.takeFaults(nvs::requestKey(req));
        for (const nvs::FaultRule& f : nvs::currentFaults()) {
            switch (f.mode) {
            case nvs::FaultRule::Mode::Delay:
                nvs::sleepUnlessStopping(f.ms);
                break;
            case nvs::FaultRule::Mode::Hang:
                // Longer than any client time-out; ends early when the server stops.
                nvs::sleepUnlessStopping(15 * 60 * 1000);
                res.status = 503;
                return Server::HandlerResponse::Handled;
            case nvs::FaultRule::Mode::Status:
                nvs::sendJson(res, R"({"error":"injected fault"})", f.code);
                return Server::HandlerResponse::Handled;
            case nvs::FaultRule::Mode::Body:
                res.status = f.code;
                res.set_content(f.body, f.type);
                return Server::HandlerResponse::Handled;
            default:
                break;
            }
        }
        return Server::HandlerResponse::Unhandled;
    });
    server.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "nuvarro-server: %s failed: %s\n", nvs::redactTarget(req).c_str(), what.c_str());
        res.status = 500;
        res.set_content(R"({"error":"server error"})", "application/json");
    });
}

}  // namespace

int main(int argc, char** argv)
{
    nvs::Context ctx;
    if (!nvs::parseOptions(argc, argv, ctx.options))
        return 2;
    if (ctx.options.exitWithParent)
        prctl(PR_SET_PDEATHSIG, SIGTERM);

    // Signals are taken by one thread that stops the server; workers never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::string error;
    if (!ctx.store.open(ctx.options.dataDir, &error)) {
        std::fprintf(stderr, "nuvarro-server: cannot open the database in %s: %s\n", ctx.options.dataDir.c_str(),
            error.c_str());
        return 1;
    }
    if (!nvs::prepareContext(ctx, &error)) {
        std::fprintf(stderr, "nuvarro-server: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& fault : ctx.options.faults) {
        if (!ctx.control.addFault(fault, &error)) {
            std::fprintf(stderr, "nuvarro-server: --fault %s: %s\n", fault.c_str(), error.c_str());
            return 2;
        }
    }

    nvs::GuardedServer server({ctx.options.maxClientConnections, ctx.options.readTimeoutMs, ctx.options.requestReadMs});
    const int threads = ctx.options.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    server.set_keep_alive_timeout(3);
    server.set_payload_max_length(1 << 20);
    installHooks(server, ctx);
    if (ctx.options.control)
        ctx.control.registerRoutes(server);
    nvs::registerBackendRoutes(server, ctx);
    nvs::registerServerRoutes(server, ctx);

    int port = ctx.options.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "nuvarro-server: cannot listen on 127.0.0.1:%d\n", ctx.options.port);
        return 1;
    }
    std::printf("listening 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    // A benchmark-sized catalogue takes seconds to write out: do it before the first request asks.
    if (ctx.options.catalogueSize > 0) {
        std::thread([&ctx, port] {
            using L = nvs::Catalogue::List;
            for (L list : {L::VodStreams, L::LiveStreams, L::Series})
                ctx.catalogue->listJson(list, "http://127.0.0.1:" + std::to_string(port));
        }).detach();
    }

    std::thread([&server, stopSignals] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        nvs::requestStop();
        server.stop();
        // Idle keep-alive connections may hold workers for a few seconds; the
        // database commits every change at once, so leaving early is safe.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        std::fflush(stderr);
        _exit(0);
    }).detach();

    server.listen_after_bind();
    return 0;
}

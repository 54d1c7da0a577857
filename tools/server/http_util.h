#pragma once
#include <httplib.h>
#include <memory>
#include <string>

namespace nvs {

// Set once when the server begins to shut down; long-running handlers (live
// streams, hangs, delays) poll it so that the worker threads can be joined.
bool stopping();
void requestStop();
// Sleeps in small steps; false when the server began to stop meanwhile.
bool sleepUnlessStopping(int ms);

// "http://<host>:<port>" as the client addressed us, for addresses we hand
// out (playlists, pictures, streams). Only loopback names are accepted.
std::string baseUrl(const httplib::Request& req);
// False for a Host header that names something other than this machine's
// loopback interface (a page that rebinds a foreign name to 127.0.0.1).
bool hostAllowed(const httplib::Request& req);

// Path and query fit for a log line or the request record: user names,
// passwords, keys and the credential segments of stream paths replaced.
std::string redactTarget(const httplib::Request& req);
std::string redactText(const std::string& text);

// Collapses repeated slashes (the sub-folder provider form produces "//").
std::string normalisePath(const std::string& path);

// Every answer body goes through these two, which apply the "types" and
// "truncate" fault switches matched by the request being handled.
void sendJson(httplib::Response& res, std::string body, int status = 200);
void sendText(httplib::Response& res, const std::string& body, int status = 200, const char* type = "text/plain");
// A large shared body (catalogue lists), sent without copying it.
void sendSharedJson(httplib::Response& res, std::shared_ptr<const std::string> body);
void sendBody(httplib::Response& res, std::string body, int status, const char* type);

std::string param(const httplib::Request& req, const char* name);

// Base64 of arbitrary bytes (standard alphabet, padded).
std::string base64(const std::string& bytes);

}  // namespace nvs

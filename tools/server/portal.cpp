/*
 * Serves the portal as plain HTML forms: one adds a playlist to a device, the other lets a
 * reinstalled player take its device back. A GET draws the form, with a MAC from the query if
 * there is one; a POST goes to submit or reattach. Both check field lengths first, then prove the
 * device through checkMacAndKey, and write to the store only after that. Failures redraw the form
 * with a message and a matching status.
 */
#include "portal.h"
#include "context.h"
#include "device_proof.h"
#include "http_util.h"
#include <QUrl>
#include <QUrlQuery>

namespace nvs {

namespace {

// Bytes per form field, checked before a value is compared, stored or echoed. A longer one answers
// 413 with a blank form.
constexpr size_t kMaxField = 4096;

// Escapes the title but inserts body as raw HTML, so the caller must already have escaped any
// outside text in it.
std::string page(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + htmlEscape(title)
           + "</title><style>body{font-family:sans-serif;background:#141414;color:#eee;max-width:40em;margin:2em auto}"
             "input{width:100%;padding:.4em;margin:.2em 0 .8em}fieldset{margin:1em 0}.error{color:#f66}"
             ".ok{color:#6c6}</style></head><body><h1>"
           + htmlEscape(title) + "</h1>\n" + body + "</body></html>\n";
}

// Only value is escaped. name, label and type go in as they are and must stay literals from the
// code.
std::string field(const char* name, const char* label, const std::string& value, const char* type = "text")
{
    return std::string("<label>") + label + "<input type=\"" + type + "\" name=\"" + name + "\" value=\""
           + htmlEscape(value) + "\"></label>\n";
}

struct Form {
    std::string mac, key, name, url, server, user, password;
};

// An empty message leaves the paragraph out; otherwise error picks its class. The message is
// escaped here, so it may quote user input such as a playlist name and must not be escaped
// beforehand.
std::string formPage(const Form& f, const std::string& message, bool error)
{
    std::string body;
    if (!message.empty())
        body += std::string("<p class=\"") + (error ? "error" : "ok") + "\" id=\"message\">" + htmlEscape(message)
                + "</p>\n";
    body += "<form method=\"post\" action=\"/portal/playlists/\">\n<fieldset><legend>Device</legend>\n"
            + field("mac_address", "MAC address", f.mac) + field("device_key", "Device key", f.key)
            + "</fieldset>\n<fieldset><legend>Playlist</legend>\n" + field("playlist_name", "Name", f.name)
            + field("playlist_url", "M3U address", f.url)
            + "<p>or a provider account:</p>\n" + field("server", "Server (http://host:port)", f.server)
            + field("username", "User name", f.user) + field("password", "Password", std::string(), "password")
            + "</fieldset>\n<button type=\"submit\">Add playlist</button>\n</form>\n"
            + "<p><a href=\"/portal/reattach/\">Attach a device again</a> (a new installation of the player)</p>\n";
    return page("Playlists", body);
}

// Unlike formPage, this page never writes the device key back, so it has to be typed again after a
// failure.
std::string reattachPage(const std::string& mac, const std::string& message, bool error)
{
    std::string body;
    if (!message.empty())
        body += std::string("<p class=\"") + (error ? "error" : "ok") + "\" id=\"message\">" + htmlEscape(message)
                + "</p>\n";
    body += "<p>A player that was installed again, or whose data was lost, is not let in under its old device. "
            "Enter the device's MAC address and device key; then start the player, or press Reload in it, within "
            "10 minutes. The installation that held the device before is let in no more.</p>\n"
            "<form method=\"post\" action=\"/portal/reattach/\">\n<fieldset><legend>Device</legend>\n"
            + field("mac_address", "MAC address", mac) + field("device_key", "Device key", std::string())
            + "</fieldset>\n<button type=\"submit\">Attach again</button>\n</form>\n";
    return page("Attach a device again", body);
}

// 600,000 ms. The page text above and the success message in reattach give the same ten minutes in
// words, so all three must change together.
constexpr long long kReattachWindowMs = 10 * 60 * 1000;
constexpr const char* kHtml = "text/html; charset=utf-8";

// Sends the page for a MAC and key that did not prove a device; false when they did.
bool keyRefused(const ProofResult& proof, httplib::Response& res, const std::string& refusedPage,
                const std::string& waitPage)
{
    // Both pages arrive already built, even for a proved device. On true the response is filled
    // and the caller must return at once.
    if (proof.outcome == ProofResult::Outcome::Proved)
        return false;
    // Too many wrong keys: 429, with Retry-After holding the same seconds that waitMessage shows.
    // Any other outcome short of Proved gets the 403 page.
    if (proof.outcome == ProofResult::Outcome::Waiting) {
        res.set_header("Retry-After", std::to_string(retryAfterSeconds(proof.waitMs)));
        sendBody(res, waitPage, 429, kHtml);
    } else {
        sendBody(res, refusedPage, 403, kHtml);
    }
    return true;
}

std::string waitMessage(const ProofResult& proof)
{
    return "Too many wrong device keys. Try again in " + std::to_string(retryAfterSeconds(proof.waitMs))
           + " seconds.";
}

bool isWebAddress(const std::string& text)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

// The provider account as a playlist address ("get.php" form).
std::string providerAddress(const std::string& server, const std::string& user, const std::string& password)
{
    std::string base = server;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("username"), QString::fromStdString(user));
    q.addQueryItem(QStringLiteral("password"), QString::fromStdString(password));
    q.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    q.addQueryItem(QStringLiteral("output"), QStringLiteral("ts"));
    // FullyEncoded keeps a user name such as "a&b" in one piece, as a%26b, instead of letting it
    // start a new parameter.
    return base + "/get.php?" + q.toString(QUrl::FullyEncoded).toStdString();
}

void submit(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    Form f;
    f.mac = req.get_param_value("mac_address");
    f.key = req.get_param_value("device_key");
    f.name = req.get_param_value("playlist_name");
    f.url = req.get_param_value("playlist_url");
    f.server = req.get_param_value("server");
    f.user = req.get_param_value("username");
    f.password = req.get_param_value("password");
    for (const std::string* s : {&f.mac, &f.key, &f.name, &f.url, &f.server, &f.user, &f.password})
        if (s->size() > kMaxField)
            return sendBody(res, formPage({}, "A value is too long.", true), 413, "text/html; charset=utf-8");
    f.password.clear();  // never echoed back
    // f is handed to the pages below, so from here on the password lives only in this local.
    const std::string password = req.get_param_value("password");

    // The device must be named by both its MAC identity and its key: the
    // MAC alone is shown on screens and is not a secret. Wrong keys are
    // counted, so that the six digits cannot be tried one after another.
    std::optional<Device> device;
    // device has to be set whenever the outcome is Proved: the code after keyRefused dereferences
    // it without another check.
    const ProofResult proof = checkMacAndKey(ctx, f.mac, f.key, req.remote_addr, &device);
    if (keyRefused(proof, res, formPage(f, "Unknown device: check the MAC address and the device key.", true),
            formPage(f, waitMessage(proof), true)))
        return;
    // A given playlist address wins and the account fields are then ignored. An address is built
    // from the account only when there is none but a server is named. With both empty, url stays
    // empty and the check further down answers 422.
    std::string url = f.url;
    if (url.empty() && !f.server.empty()) {
        if (f.user.empty() || password.empty() || !isWebAddress(f.server))
            return sendBody(res, formPage(f, "A provider account needs a server address, a user name and a password.",
                                          true), 422, "text/html; charset=utf-8");
        url = providerAddress(f.server, f.user, password);
    }
    if (f.name.empty() || !isWebAddress(url))
        return sendBody(res, formPage(f, "Enter a name and an http or https address.", true), 422,
                        "text/html; charset=utf-8");
    const auto saved = ctx.store.savePlaylist(device->deviceId, std::nullopt, f.name, url);
    if (!saved)
        return sendBody(res, formPage(f, "The playlist could not be saved.", true), 500, "text/html; charset=utf-8");
    // Only the device fields carry over, so a second playlist can be added without typing the MAC
    // and key again.
    Form next;
    next.mac = f.mac;
    next.key = f.key;
    sendBody(res, formPage(next, "Playlist \"" + f.name + "\" added. Reload the player to see it.", false), 200,
             "text/html; charset=utf-8");
}

// Forgets the device's secret, so that its next authentication within the
// window is issued a new one: how a reinstalled player gets its device back.
void reattach(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const std::string mac = req.get_param_value("mac_address");
    const std::string key = req.get_param_value("device_key");
    if (mac.size() > kMaxField || key.size() > kMaxField)
        return sendBody(res, reattachPage({}, "A value is too long.", true), 413, kHtml);
    std::optional<Device> device;
    const ProofResult proof = checkMacAndKey(ctx, mac, key, req.remote_addr, &device);
    if (keyRefused(proof, res, reattachPage(mac, "Unknown device: check the MAC address and the device key.", true),
            reattachPage(mac, waitMessage(proof), true)))
        return;
    // The deadline is an absolute time on ctx.clock, which tests can move: opened at 1,000,000 ms,
    // the window ends at 1,600,000. The device is named by the MAC in its record, not by the text
    // that was typed.
    if (!ctx.store.openReattach(device->macAddress, ctx.clock.nowMs() + kReattachWindowMs))
        return sendBody(res, reattachPage(mac, "The device could not be changed.", true), 500, kHtml);
    sendBody(res,
        reattachPage(mac, "Device " + mac + " can sign in again: start the player, or press Reload in it, within 10 minutes.",
            false),
        200, kHtml);
}

}  // namespace

// Works byte by byte in a single pass, so the & of an entity just written is not escaped again and
// UTF-8 sequences pass through unchanged. Quotes are covered because field() puts values inside a
// quoted attribute.
std::string htmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The POST handlers hold ctx by reference, so it must outlive the server. The GET handlers need no
// context and change nothing.
void registerPortalRoutes(httplib::Server& server, Context& ctx)
{
    server.Get("/portal/", [](const httplib::Request&, httplib::Response& res) {
        sendBody(res, page("Nuvarro portal", "<p><a href=\"/portal/playlists/\">Manage playlists</a></p>\n"), 200,
                 "text/html; charset=utf-8");
    });
    server.Get("/portal/playlists/", [](const httplib::Request& req, httplib::Response& res) {
        Form f;
        f.mac = req.get_param_value("mac_address");
        sendBody(res, formPage(f, "", false), 200, "text/html; charset=utf-8");
    });
    server.Post("/portal/playlists/",
                [&ctx](const httplib::Request& q, httplib::Response& r) { submit(ctx, q, r); });
    server.Get("/portal/reattach/", [](const httplib::Request& req, httplib::Response& res) {
        sendBody(res, reattachPage(req.get_param_value("mac_address"), "", false), 200, kHtml);
    });
    server.Post("/portal/reattach/",
                [&ctx](const httplib::Request& q, httplib::Response& r) { reattach(ctx, q, r); });
}

}  // namespace nvs

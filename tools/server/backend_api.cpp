/*
 * Serves the backend's device and playlist requests as HTTP routes on a shared Context that holds
 * the store, options and clock. A POST body is unscrambled into a parameter object, the device is
 * looked up and its proof checked, and only then is the store changed and a JSON answer sent.
 * Authentication is the step that creates a device and hands out its secret, so it has to precede
 * the playlist and PIN requests, which refuse a device the store does not know. Helpers that can
 * refuse a request write the response themselves, and their callers just return. Further control
 * routes are added only when the options ask for them.
 */
#include "backend_api.h"
#include "context.h"
#include "device_proof.h"
#include "http_util.h"
#include "json_writer.h"
#include "repositories/data_encode/data_encode_repository.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

namespace nvs {

namespace {

// Longest playlist name or address accepted, counted in UTF-8 bytes: 4096 passes, 4097 is refused.
constexpr size_t kMaxField = 4096;

std::string errorJson(const std::string& message)
{
    return JsonWriter().beginObject().member("status", false).member("message", message).endObject().take();
}

// The parameter object of a backend request, or nothing when the body is
// not {"data": <scrambled JSON object>}.
std::optional<QJsonObject> decodeParams(const httplib::Request& req)
{
    // Malformed JSON yields a null document, so the isObject() test below covers broken text as
    // well as a top-level array.
    const QJsonDocument body = QJsonDocument::fromJson(QByteArray::fromStdString(req.body));
    if (!body.isObject() || !body.object().value(QLatin1String("data")).isString())
        return std::nullopt;
    const auto value = nv::DataEncodeRepository().customDecode(body.object().value(QLatin1String("data")).toString());
    if (!value || !value->isObject())
        return std::nullopt;
    return value->toObject();
}

// A member as text: texts unchanged, numbers in decimal, anything else empty.
std::string text(const QJsonObject& o, const char* name)
{
    // A missing member reads as Undefined and falls through to the empty string, so callers cannot
    // tell absent, null and boolean members from an empty text.
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isString())
        return v.toString().toStdString();
    // Seventeen significant digits keep a double exact, and ordinary whole numbers come out plain:
    // 5 becomes "5". A huge id such as 1e20 becomes "1e+20", which the id parsers below reject at
    // the "e".
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17).toStdString();
    return {};
}

// Placeholders are filled at the moment of answering, so {base} follows the request being served.
// An entry that is not a template is returned untouched, even if its address happens to contain
// "{user}".
std::string fillTemplate(const StoredPlaylist& p, const httplib::Request& req, const Options& o)
{
    if (!p.isTemplate)
        return p.url;
    std::string url = p.url;
    auto replace = [&](const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text; a value that contains its own placeholder
        // would otherwise be replaced without end.
        for (size_t pos = url.find(from); pos != std::string::npos; pos = url.find(from, pos + to.size()))
            url.replace(pos, from.size(), to);
    };
    replace("{base}", baseUrl(req));
    replace("{user}", o.demoUser);
    replace("{pass}", o.demoPassword);
    return url;
}

// Appends one complete object to w, so it works both as an array element and as a whole answer.
void writePlaylist(JsonWriter& w, const StoredPlaylist& p, const httplib::Request& req, const Options& o)
{
    w.beginObject()
        .member("id", p.id)
        .member("name", p.name)
        .member("url", fillTemplate(p, req, o))
        .member("is_protected", p.isProtected)
        .endObject();
}

std::vector<StoredPlaylist> demoPlaylists(const Options& o)
{
    std::vector<StoredPlaylist> out = {
        {0, "Nuvarro Demo", "{base}/get.php?username={user}&password={pass}&type=m3u_plus&output=ts", 0, true},
        {1, "Demo M3U", "{base}/m3u/demo.m3u", 0, true},
    };
    // Ids go on from the two fixed entries: the size is read before the append, so the first
    // further playlist gets 2 and the next 3. Id 0 stays with the first entry, which the save and
    // delete requests refuse to touch.
    for (const auto& [name, url] : o.extraDemoPlaylists)
        out.push_back({int(out.size()), name, url, 0, true});
    return out;
}

// Sends the refusal of a request whose proof failed; false when it did not fail.
bool refused(const ProofResult& proof, httplib::Response& res)
{
    // True means the response is already written and the caller must stop. Refused leaves the
    // switch for the 403 at the end, with the same message as a device that does not exist.
    switch (proof.outcome) {
    case ProofResult::Outcome::Proved:
        return false;
    case ProofResult::Outcome::Waiting:
        res.set_header("Retry-After", std::to_string(retryAfterSeconds(proof.waitMs)));
        sendJson(res, errorJson("too many wrong device keys: try again later"), 429);
        return true;
    case ProofResult::Outcome::Refused:
        break;
    }
    sendJson(res, errorJson("unknown device"), 403);
    return true;
}

// The device named by app_device_id, which must also carry the MAC identity
// the backend gave it (a request naming one device with another's MAC is
// refused) and prove that it comes from the installation holding the device.
std::optional<Device> checkedDevice(Context& ctx, const QJsonObject& params, const httplib::Request& req,
                                    httplib::Response& res)
{
    const auto device = ctx.store.findDevice(text(params, "app_device_id"));
    // An unknown id and a wrong MAC get the same answer, and neither reaches the proof check
    // below.
    if (!device || device->macAddress != text(params, "mac_address")) {
        sendJson(res, errorJson("unknown device"), 403);
        return std::nullopt;
    }
    if (refused(checkDeviceProof(ctx, *device, text(params, "device_secret"), text(params, "device_key"),
                    req.remote_addr, true),
            res))
        return std::nullopt;
    return device;
}

void authenticate(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto params = decodeParams(req);
    if (!params)
        return sendJson(res, errorJson("bad request"), 400);
    const std::string deviceId = text(*params, "app_device_id");
    // The strict option matters because the decoder otherwise skips characters outside the
    // alphabet. The decoded bytes serve only this check; the store is keyed by the text as
    // received.
    const auto raw = QByteArray::fromBase64Encoding(QByteArray::fromStdString(deviceId),
        QByteArray::AbortOnBase64DecodingErrors);
    if (deviceId.empty() || deviceId.size() > 512 || !raw || raw.decoded.isEmpty() || text(*params, "app_type").empty())
        return sendJson(res, errorJson("unknown device"), 400);

    // A device id is no secret (it is the adapter's address in base64): a
    // known device answers only the installation that holds its secret. The
    // first authentication of a device is issued one; so is the next
    // authentication after the portal re-attached the device, and one that
    // proves itself with the device key while no secret is issued yet.
    std::string issued;
    auto device = ctx.store.findDevice(deviceId);
    if (!device) {
        // The store receives only the hash, so the plain secret exists just in this variable until
        // the answer carries it out.
        issued = newDeviceSecret();
        device = ctx.store.createDevice(deviceId, demoPlaylists(ctx.options), deviceSecretHash(issued));
        if (!device)
            return sendJson(res, errorJson("server error"), 500);
    } else {
        // The window closes at its deadline: with a limit of 5000, a clock at 4999 is still inside
        // and one at 5000 is not.
        const bool reattaching = device->reattachUntilMs > ctx.clock.nowMs();
        // During the window the left operand is false, so the proof is not evaluated and no
        // refusal can be written to the response.
        if (!reattaching
            && refused(checkDeviceProof(ctx, *device, text(*params, "device_secret"), text(*params, "device_key"),
                           req.remote_addr, device->secretHash.empty()),
                res))
            return;
        if (reattaching || device->secretHash.empty()) {
            issued = newDeviceSecret();
            // The hash is stored before the answer is built, so a failed write ends in a 500
            // instead of handing out a secret the store does not hold.
            if (!ctx.store.setSecret(deviceId, deviceSecretHash(issued)))
                return sendJson(res, errorJson("server error"), 500);
        }
        if (!ctx.options.extraDemoPlaylists.empty()) {
            // A device from an earlier run gets the further demo playlists too
            // (looked up by name), with this server's address filled in.
            const std::vector<StoredPlaylist> stored = ctx.store.playlists(deviceId);
            for (const auto& [name, url] : ctx.options.extraDemoPlaylists) {
                // The init-capture gives the lambda an ordinary reference, since C++17 does not
                // allow a structured binding to be captured directly.
                const bool present = std::any_of(stored.begin(), stored.end(),
                    [&name = name](const StoredPlaylist& p) { return p.name == name; });
                if (!present)
                    ctx.store.savePlaylist(deviceId, std::nullopt, name,
                        fillTemplate(StoredPlaylist{0, name, url, 0, true}, req, ctx.options));
            }
        }
    }

    JsonWriter w;
    // parent_synced goes out as the number 1 or 0 here, while the control routes below write it as
    // a boolean.
    w.beginObject()
        .member("device_key", device->deviceKey)
        .member("mac_address", device->macAddress)
        .member("parent_synced", device->parentSynced ? 1 : 0)
        .member("is_trial", 0)
        .member("expire_date", "2099-12-31");
    // Left out when nothing was issued, which is the case for a device that proved itself and
    // already had a secret.
    if (!issued.empty())
        w.member("device_secret", issued);
    w.key("windows").beginObject().member("version", ctx.options.latestVersion).endObject();
    if (ctx.options.sendTmdbKey)
        w.member("tmdbKey", ctx.options.tmdbKey);
    else
        w.key("tmdbKey").null();
    w.key("urls").beginArray();
    // The list is read from the store again, so playlists added a few lines above are already in
    // this answer.
    for (const StoredPlaylist& p : ctx.store.playlists(deviceId))
        writePlaylist(w, p, req, ctx.options);
    w.endArray().endObject();

    std::string answer = w.take();
    // Overrides are applied last and can therefore replace or remove any member written above. An
    // entry without a value removes its member.
    const auto overrides = ctx.control.authOverrides();
    if (!overrides.empty()) {
        QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(answer)).object();
        for (const auto& [name, value] : overrides) {
            if (!value) {
                o.remove(QString::fromStdString(name));
                continue;
            }
            // The brackets make a bare value parseable as a document: 5 becomes [5], and element 0
            // is 5 again. Text that does not parse gives an empty array, whose element 0 is
            // Undefined, and inserting that removes the member.
            const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString("[" + *value + "]"));
            o.insert(QString::fromStdString(name), doc.array().at(0));
        }
        answer = QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    }
    // Only this successful answer is scrambled and wrapped in "data"; the error answers and the
    // other routes send plain JSON.
    const QString encoded = nv::DataEncodeRepository().customEncode(QString::fromStdString(answer));
    sendJson(res, JsonWriter().beginObject().member("data", encoded.toStdString()).endObject().take());
}

void savePlaylist(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto params = decodeParams(req);
    if (!params)
        return sendJson(res, errorJson("bad request"), 400);
    const auto device = checkedDevice(ctx, *params, req, res);
    if (!device)
        return;
    const std::string name = text(*params, "playlist_name");
    const std::string url = text(*params, "playlist_url");
    const std::string idText = text(*params, "playlist_id");
    if (url.empty() || url.size() > kMaxField || name.size() > kMaxField)
        return sendJson(res, errorJson("playlist_url is required"), 422);
    // Stays empty when the request names no id, which asks the store for a new playlist instead of
    // a change to an existing one.
    std::optional<int> id;
    if (!idText.empty()) {
        char* end = nullptr;
        const long n = std::strtol(idText.c_str(), &end, 10);
        // Any leftover character refuses the id, so "12x" fails at the "x". Digits too long for a
        // long are clamped by strtol and then exceed the limit, which also keeps the cast to int
        // below in range.
        if (*end || n < 0 || n > 1000000000)
            return sendJson(res, errorJson("no such playlist"), 404);
        if (n == 0)  // the demo account is not editable
            return sendJson(res, errorJson("the demo playlist cannot be changed"), 403);
        id = int(n);
    }
    const auto saved = ctx.store.savePlaylist(device->deviceId, id, name, url);
    if (!saved)
        return sendJson(res, errorJson("no such playlist"), 404);
    JsonWriter w;
    writePlaylist(w, *saved, req, ctx.options);
    sendJson(res, w.take());
}

void deletePlaylist(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto params = decodeParams(req);
    if (!params)
        return sendJson(res, errorJson("bad request"), 400);
    const auto device = checkedDevice(ctx, *params, req, res);
    if (!device)
        return;
    const std::string idText = text(*params, "playlist_id");
    char* end = nullptr;
    const long n = std::strtol(idText.c_str(), &end, 10);
    // The empty text needs its own test, because strtol then leaves end on the terminator and *end
    // alone would look like a full parse. An invalid id short-circuits the store call, and the
    // answer is status false instead of an error code.
    const bool valid = !idText.empty() && !*end && n > 0 && n <= 1000000000;  // 0: the demo account stays
    const bool deleted = valid && ctx.store.deletePlaylist(device->deviceId, int(n));
    sendJson(res, JsonWriter().beginObject().member("status", deleted).endObject().take());
}

void updatePin(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto params = decodeParams(req);
    if (!params)
        return sendJson(res, errorJson("bad request"), 400);
    const std::string pin = text(*params, "parent_control");
    // Checked before the device is looked up, so an unusable PIN never gets as far as the proof. A
    // PIN sent as the JSON number 1234 arrives here as "1234".
    if (pin.empty() || pin.size() > 32)
        return sendJson(res, errorJson("parent_control is required"), 422);
    // The MAC identity is shown on screens: it names the device, the secret
    // (or the key) proves the request comes from it.
    const auto device = ctx.store.findByMac(text(*params, "mac_address"));
    if (!device)
        return sendJson(res, errorJson("unknown device"), 404);
    if (refused(checkDeviceProof(ctx, *device, text(*params, "device_secret"), text(*params, "device_key"),
                    req.remote_addr, true),
            res))
        return;
    if (!ctx.store.setPin(device->macAddress, pin))
        return sendJson(res, errorJson("unknown device"), 404);
    sendJson(res, R"({"status":true})");
}

}  // namespace

// The handlers keep a reference to ctx, not a copy, so it must outlive the server.
void registerBackendRoutes(httplib::Server& server, Context& ctx)
{
    server.Post("/api/authenticate", [&ctx](const httplib::Request& q, httplib::Response& r) { authenticate(ctx, q, r); });
    server.Post("/api/playlists", [&ctx](const httplib::Request& q, httplib::Response& r) { savePlaylist(ctx, q, r); });
    server.Post("/api/playlists/delete",
        [&ctx](const httplib::Request& q, httplib::Response& r) { deletePlaylist(ctx, q, r); });
    server.Post("/api/parent-control/update",
        [&ctx](const httplib::Request& q, httplib::Response& r) { updatePin(ctx, q, r); });

    // Without this option the routes below are never registered.
    if (!ctx.options.control)
        return;
    // Lets tests check what reached the backend without it keeping PINs readable.
    server.Get("/_control/pin", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const auto device = ctx.store.findByMac(param(req, "mac"));
        JsonWriter w;
        // For an unknown MAC the && stops before the empty optional is dereferenced, and
        // parent_synced is false.
        w.beginObject()
            .member("known", device.has_value())
            .member("parent_synced", device && device->parentSynced)
            .member("match", ctx.store.pinMatches(param(req, "mac"), param(req, "pin")))
            .endObject();
        sendJson(res, w.take());
    });
    // Moves the server's clock forward (wrong-key waits, the re-attach window).
    server.Post("/_control/clock", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const std::string ms = param(req, "advance_ms");
        char* end = nullptr;
        const long long n = std::strtoll(ms.c_str(), &end, 10);
        // Empty text, trailing characters and negative numbers are refused: "1500" advances the
        // clock, "15s" does not. Time can therefore not be moved backwards here.
        if (ms.empty() || *end || n < 0)
            return sendJson(res, errorJson("advance_ms must be a whole number of milliseconds"), 400);
        ctx.clock.advance(n);
        sendJson(res, JsonWriter().beginObject().member("now_ms", int64_t(ctx.clock.nowMs())).endObject().take());
    });
    server.Get("/_control/device", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const auto device = ctx.store.findDevice(param(req, "id"));
        if (!device)
            return sendJson(res, R"({"known":false})", 404);
        JsonWriter w;
        // Reports only whether a secret hash is stored, not the hash. reattach_open uses the same
        // comparison as authenticate, so it tells whether the next authentication would skip the
        // proof.
        w.beginObject()
            .member("known", true)
            .member("device_id", device->deviceId)
            .member("mac_address", device->macAddress)
            .member("device_key", device->deviceKey)
            .member("parent_synced", device->parentSynced)
            .member("has_secret", !device->secretHash.empty())
            .member("reattach_open", device->reattachUntilMs > ctx.clock.nowMs());
        w.key("playlists").beginArray();
        for (const StoredPlaylist& p : ctx.store.playlists(device->deviceId))
            writePlaylist(w, p, req, ctx.options);
        w.endArray().endObject();
        sendJson(res, w.take());
    });
}

}  // namespace nvs

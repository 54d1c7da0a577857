// provider-check URL: reads a playlist address by the provider rules, logs
// in and prints what the provider reported. The password is never printed.
#include "cli_commands.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// Catches the expiry the login reports through the session context. The seen flag separates a
// login that reported nothing from one that reported an empty text.
struct ExpiryCapture : nv::ExpiryHolder {
    QString value;
    bool seen = false;
    void updateExpired(const QString& expireAt) override
    {
        value = expireAt;
        seen = true;
    }
};

int providerCheck(const QStringList& args)
{
    using namespace nv;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nuvarro-cli provider-check URL\n");
        return 1;
    }
    const QString address = args.first();
    // Split before anything touches the network, so a malformed address fails at the "address"
    // step without a login attempt. The parts are also needed later for the output.
    const auto account = PlaylistRepository::splitProviderAddress(address);
    if (!account)
        return cli::fail(QStringLiteral("provider-check"), QStringLiteral("address"),
                         QStringLiteral("not a playlist address: %1").arg(redactUrl(address)));
    MyHttpOverrides::install();
    StorageRepository storage;  // never opened: a login needs no store
    UtilRepository util(storage);
    DataEncodeRepository codec;
    PlaylistRepository repository(storage, util, codec);
    // The context keeps a pointer to this object, so it is declared first and outlives the
    // context.
    ExpiryCapture expiry;
    SessionContext context(nullptr, &expiry, nullptr);
    // waitFor runs the login to its end, so expiry and the unreachable flag are settled before
    // they are read below.
    const bool provider = QCoro::waitFor(repository.checkIsXtreme(&context, address));
    // A provider that cannot be reached has not said whether this is an
    // account: that is a failure, not "m3u".
    if (!provider && repository.lastLoginUnreachable())
        return cli::fail(QStringLiteral("provider-check"), QStringLiteral("login"),
                         QStringLiteral("the server %1 cannot be reached").arg(redactUrl(account->server)));

    // These members come from the address itself, so they are filled in for "m3u" too. For the
    // password only its presence is told.
    QJsonObject out{{QStringLiteral("server"), redactUrl(account->server)},
                    {QStringLiteral("username"), account->username},
                    {QStringLiteral("has_password"), !account->password.isEmpty()},
                    {QStringLiteral("provider"), provider},
                    {QStringLiteral("kind"), provider ? QStringLiteral("provider") : QStringLiteral("m3u")}};
    // Offset and expiry mean something only after a successful login, so "m3u" output lacks both
    // members.
    if (provider) {
        out.insert(QStringLiteral("time_offset"), double(appValues().providerTimeOffset));
        // An expiry that was never reported becomes JSON null, while an empty one stays an empty
        // string.
        out.insert(QStringLiteral("expire_at"), expiry.seen ? QJsonValue(expiry.value) : QJsonValue());
    }
    cli::printJson(QJsonDocument(out).toJson(QJsonDocument::Compact));
    // "m3u" also ends with 0: a server that was reached and gave no account is a result, not a
    // failure.
    return 0;
}

nv::cli::Register providerCmd("provider-check",
                              QStringLiteral("provider-check URL  split a playlist address by the provider rules, "
                                             "log in; print server, user, offset, expiry"),
                              providerCheck);

}  // namespace

/*
 * Builds requests for the server tests and reads their replies. An identity becomes a Base64
 * device id, the id goes into the authenticate parameters, and provider calls get a login query
 * with the demo account as default.
 */
#pragma once
#include "support/local_server.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QRegularExpression>
#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace nv::test {

// A body that does not parse gives a null document, whose array() and object() are empty.
inline QJsonDocument jsonOf(const LocalServer::Reply& r) { return QJsonDocument::fromJson(r.body); }

inline QString deviceIdOf(const char* identity) { return QString::fromLatin1(QByteArray(identity).toBase64()); }

inline QJsonObject authParams(const QString& deviceId)
{
    return {{"app_device_id", deviceId}, {"app_type", "windows"}, {"version", "1.0.0+1"}};
}

inline QString playerApi(const QString& action = {}, const QString& user = LocalServer::kDemoUser,
                         const QString& password = LocalServer::kDemoPassword)
{
    // Both values go in as they are, so a caller must percent-encode reserved characters itself.
    QString path = QStringLiteral("/player_api.php?username=%1&password=%2").arg(user, password);
    if (!action.isEmpty())
        path += QStringLiteral("&action=") + action;
    return path;
}

}  // namespace nv::test

#pragma once
#include <QLoggingCategory>
#include <QString>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcPlaylist)
Q_DECLARE_LOGGING_CATEGORY(lcContent)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcRecording)

namespace nv {

// An address fit for a log line: user names, passwords, api keys and tokens
// are replaced, in the query, in the user-info part and in the
// "/live|movie|series|timeshift/<user>/<password>/" and
// "/playlist/<user>/<password>" path forms.
QString redactUrl(const QString& url);
inline QString redactUrl(const QUrl& url) { return redactUrl(url.toString()); }

}  // namespace nv

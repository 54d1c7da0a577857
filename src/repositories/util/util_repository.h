#pragma once
#include "shared/utils/clock_format.h"
#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <functional>

namespace nv {

class StorageRepository;

// Small helpers shared by several screens and repositories. The device
// identity lives here: computed once, kept in the core store under
// "device-id" so that it survives adapter changes.
class UtilRepository {
public:
    // Where a fresh identity comes from; the platform's by default, a test's own otherwise.
    struct IdentitySources {
        std::function<QString()> adapterAddress;    // "" when no connected adapter
        std::function<QString()> deviceIdentifier;  // "" when the system has none
    };
    static IdentitySources platformSources();

    explicit UtilRepository(StorageRepository& storage, IdentitySources sources = platformSources());
    // Where fresh identities come from from now on (tests swap them in a running application).
    void setIdentitySources(IdentitySources sources) { m_sources = std::move(sources); }

    static inline const QString DEVICE_ID_KEY = QStringLiteral("device-id");

    // Sets appValues().deviceId: the stored identity, or a fresh one that is
    // then stored. Completes with false only when no identity can be found at
    // all; start-up cannot go on then (see noIdentityMessage()).
    QCoro::Task<bool> getDeviceId();
    static QString noIdentityMessage();

    // Adult content sits behind the PIN: the text contains "adult", "xxx" or
    // "porn" in any case, also inside a longer word.
    static bool isAdult(QStringView text);

    // --- guide times and texts ---------------------------------------------
    static inline const QString TIME_FORMAT_KEY = QStringLiteral("time-format");
    // "HH:mm" with the stored "24-hour" clock, else "hh:mm a"; with the date
    // "MMM dd . " in front. Reads the setting on every call.
    DateTimePattern getTimeFormat(bool visiableDate = false) const;
    // Epoch seconds as decimal text, shown as a local time without the date;
    // "" when the text is not a number.
    QString getProgramTime(const QString& epochSeconds) const;
    // "00 : 59", "01 : 02 : 05": minutes and seconds, hours only when there are any.
    static QString getTimeStrFromSeconds(qint64 seconds);
    // Standard base64 holding UTF-8. A text that is not both (a provider's
    // plain title, the fallback "Unknown") is shown as it is.
    static QString decodeBase64(const QString& text);

private:
    StorageRepository& m_storage;
    IdentitySources m_sources;
};

}  // namespace nv

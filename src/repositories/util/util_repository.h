#pragma once
#include <QCoroTask>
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

    static inline const QString DEVICE_ID_KEY = QStringLiteral("device-id");
    static inline const QString LOCK_CODE_KEY = QStringLiteral("lock-code");
    // PIN in force until the user sets one.
    static inline const QString DEFAULT_LOCK_CODE = QStringLiteral("6394");

    // Sets appValues().deviceId: the stored identity, or a fresh one that is
    // then stored. Completes with false only when no identity can be found at
    // all; start-up cannot go on then (see noIdentityMessage()).
    QCoro::Task<bool> getDeviceId();
    static QString noIdentityMessage();

    // The parental PIN: the stored one or the default.
    QString getLockCode() const;

private:
    StorageRepository& m_storage;
    IdentitySources m_sources;
};

}  // namespace nv

#pragma once
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace nv {

class StorageRepository;

// What proves to the backend that a request comes from this installation and
// not from anyone who knows the device id (the adapter's address in base64)
// or the MAC identity (shown on screens). The backend issues a secret at the
// device's first authentication; it is kept in the core store and sent with
// every backend request, together with the device key, which stands in for
// it while the backend has issued none (a store from before secrets, or a
// device the portal re-attached). A backend that knows neither ignores both.
// The secret is never logged or shown.
class DeviceProof {
public:
    explicit DeviceProof(StorageRepository& storage) : m_storage(storage) {}

    // Appends "device_secret" and "device_key", where known, to a backend
    // request's parameters (after the documented members).
    void appendTo(QList<QPair<QString, QString>>& params) const;
    // Keeps the secret an authentication answer issued ("device_secret").
    void keepIssued(const QJsonObject& answer);

    static inline const QString SECRET_KEY = QStringLiteral("device-secret");

private:
    StorageRepository& m_storage;
};

}  // namespace nv

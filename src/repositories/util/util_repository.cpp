/*
 * Settles the device's identity and puts it in appValues(): the stored one first, then the adapter
 * address, then the system's identifier. A fresh identity is saved through the storage repository,
 * so the core store has to be open beforehand for it to last.
 */
#include "repositories/util/util_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/platform/device_identity.h"
#include "shared/utils/adult_text.h"
#include "shared/utils/logging.h"

namespace nv {

UtilRepository::IdentitySources UtilRepository::platformSources()
{
    return {&platform::adapterAddress, &platform::deviceIdentifier};
}

UtilRepository::UtilRepository(StorageRepository& storage, IdentitySources sources)
    : m_storage(storage), m_sources(std::move(sources))
{
}

QCoro::Task<bool> UtilRepository::getDeviceId()
{
    const QString stored = m_storage.getCoreData(DEVICE_ID_KEY);
    if (!stored.isEmpty()) {
        appValues().deviceId = stored;
        co_return true;
    }
    QString id;
    if (m_sources.adapterAddress)
        id = m_sources.adapterAddress();
    // The fallback runs only when the adapter gave nothing. Each source is tested before use
    // because calling an empty std::function throws. Braces are dropped, so "{ab-12}" is kept as
    // "ab-12".
    if (id.isEmpty() && m_sources.deviceIdentifier) {
        id = m_sources.deviceIdentifier();
        id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    }
    if (id.isEmpty()) {
        qCCritical(lcApp).noquote() << noIdentityMessage();
        co_return false;
    }
    appValues().deviceId = id;
    m_storage.saveCoreData(DEVICE_ID_KEY, id);
    co_return true;
}

QString UtilRepository::noIdentityMessage()
{
    return QStringLiteral(
        "This device has no identity to present to the service: no connected network adapter "
        "was found and the system has no machine id (/etc/machine-id). Connect a network "
        "adapter or create a machine id (systemd-machine-id-setup), then start the player again.");
}

bool UtilRepository::isAdult(QStringView text) { return isAdultText(text); }

}  // namespace nv

#include "repositories/playlist/device_proof.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include <QJsonValue>

namespace nv {

void DeviceProof::appendTo(QList<QPair<QString, QString>>& params) const
{
    const QString secret = m_storage.getCoreData(SECRET_KEY);
    if (!secret.isEmpty())
        params.append({QStringLiteral("device_secret"), secret});
    const QString key = m_storage.getCoreData(PlaylistRepository::DEVICE_KEY_KEY);
    if (!key.isEmpty())
        params.append({QStringLiteral("device_key"), key});
}

void DeviceProof::keepIssued(const QJsonObject& answer)
{
    const QJsonValue issued = answer.value(QLatin1String("device_secret"));
    if (issued.isString() && !issued.toString().isEmpty())
        m_storage.saveCoreData(SECRET_KEY, issued.toString());
}

}  // namespace nv

#pragma once
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtGlobal>

class QNetworkReply;

namespace nv {

// How big a network picture may be. Outside addresses can name anything: a
// live stream's body never ends and a few kilobytes of PNG can claim a
// picture of gigabytes. A picture past either limit is not a picture we show.
struct ImageLimits {
    qint64 maxBytes = 20ll * 1024 * 1024;
    // Largest decoded picture, in pixels (4096 × 4096 is 64 MiB at 4 bytes a pixel).
    qint64 maxPixels = 4096ll * 4096;
};

// Watches one picture download and aborts it as soon as it passes a limit:
// the announced or received length above maxBytes, or a header (read from the
// first bytes, before anything is decoded) that declares more than maxPixels.
// The reply then ends with OperationCanceledError, the loader reports an
// error and the screen shows its placeholder. Lives on the reply's thread and
// goes with the reply.
class ImageDownloadLimits : public QObject {
    Q_OBJECT
public:
    ImageDownloadLimits(QNetworkReply* reply, ImageLimits limits);

    // The dimensions `header` (the first bytes of a picture) declares; invalid
    // while they cannot be read from it yet.
    static QSize declaredSize(const QByteArray& header);

private:
    void checkLength();
    void checkReceived(qint64 received);
    void checkHeader();
    void refuse(const char* why, qint64 value);

    QPointer<QNetworkReply> m_reply;
    ImageLimits m_limits;
    bool m_headerDone = false;
    qint64 m_nextTry = 0;
};

}  // namespace nv

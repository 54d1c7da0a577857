#include "image_download_limits.h"
#include "shared/utils/logging.h"
#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>

namespace nv {

namespace {
// Headers that state the dimensions sit in the first bytes (PNG, GIF, BMP,
// WebP) or after the metadata segments of a JPEG, which rarely pass 256 KiB.
constexpr qint64 kHeaderWindow = 256 * 1024;
}  // namespace

ImageDownloadLimits::ImageDownloadLimits(QNetworkReply* reply, ImageLimits limits)
    : QObject(reply), m_reply(reply), m_limits(limits)
{
    // The loader reads the body only at the end: a bounded buffer makes the
    // download wait just past the limit, where the checks below drop it,
    // instead of racing tens of megabytes ahead of them on a fast link.
    reply->setReadBufferSize(limits.maxBytes + kHeaderWindow);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ImageDownloadLimits::checkLength);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { checkReceived(received); });
    connect(reply, &QNetworkReply::readyRead, this, &ImageDownloadLimits::checkHeader);
}

QSize ImageDownloadLimits::declaredSize(const QByteArray& header)
{
    QBuffer buffer;
    buffer.setData(header);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

void ImageDownloadLimits::checkLength()
{
    if (!m_reply)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
        refuse("announces", length.toLongLong());
}

void ImageDownloadLimits::checkReceived(qint64 received)
{
    if (received > m_limits.maxBytes)
        refuse("passed", received);
}

void ImageDownloadLimits::checkHeader()
{
    if (!m_reply)
        return;
    // Progress signals come at most every few tenths of a second, which on a
    // fast link is tens of megabytes; what waits unread counts as well.
    checkReceived(m_reply->bytesAvailable());
    if (m_headerDone || !m_reply->isRunning())
        return;
    // Nothing is read off the reply here: the picture loader reads it whole
    // when it ends, so peek() sees everything received so far.
    if (m_reply->bytesAvailable() < m_nextTry)
        return;
    const QByteArray head = m_reply->peek(kHeaderWindow);
    // A header cut short makes the decoders complain: try again only once
    // twice as much has come.
    m_nextTry = qMax<qint64>(4096, 2 * head.size());
    const QSize size = declaredSize(head);
    if (size.isValid()) {
        m_headerDone = true;
        if (qint64(size.width()) * size.height() > m_limits.maxPixels)
            refuse("declares a picture of pixels", qint64(size.width()) * size.height());
    } else if (head.size() >= kHeaderWindow) {
        m_headerDone = true;  // not a header we know: the byte limit still holds
    }
}

void ImageDownloadLimits::refuse(const char* why, qint64 value)
{
    if (!m_reply || !m_reply->isRunning())
        return;
    qCWarning(lcNet).noquote() << "picture dropped:" << redactUrl(m_reply->url())
                               << why << value << "(limits" << m_limits.maxBytes << "bytes,"
                               << m_limits.maxPixels << "pixels)";
    m_reply->abort();
}

}  // namespace nv

#pragma once
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The playlist editor: checks the name and the address, sends the playlist
// to the backend behind the progress indicator and reports the outcome.
// Adding when `playlistId` is empty, else editing that playlist.
//
// Taken are http and https addresses with a host, and playlist files of this
// device (an absolute path or a "file:" address of a readable file that
// starts like an M3U playlist, kept as a "file:" address): the address is fetched by the player and passed on to
// the engine, and any other scheme (ftp, a bare host name) would fail later
// without a word. UI thread only.
class EditPlaylistController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY contextChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY contextChanged)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
    Q_PROPERTY(bool urlValid READ urlValid NOTIFY validityChanged)
    Q_PROPERTY(QString message READ message NOTIFY validityChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    explicit EditPlaylistController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    QString playlistId() const { return m_id; }
    void setPlaylistId(const QString& id);
    bool adding() const { return m_id.isEmpty(); }
    bool nameValid() const { return m_nameValid; }
    bool urlValid() const { return m_urlValid; }
    QString message() const { return m_message; }
    bool sending() const { return m_sending; }

    // The address rule of the editor: http or https with a host, or a
    // readable local playlist file.
    static bool isAcceptedAddress(const QString& typed);
    // The form an accepted address is saved in: a local file as a "file:"
    // address, anything else as typed (trimmed).
    static QString storedAddress(const QString& typed);
    // The address of a file picked in the file chooser ("" for a non-local one).
    Q_INVOKABLE static QString addressOfFile(const QUrl& chosen);

    // Checks the inputs (as typed); true when they may be sent. A failed
    // check sets the flags and the message and shows the message.
    Q_INVOKABLE bool validate(const QString& name, const QString& url);
    // validate, then the backend request; `saved` or `failed` follows.
    Q_INVOKABLE void submit(const QString& name, const QString& url);

signals:
    void contextChanged();
    void validityChanged();
    void sendingChanged();
    // Saved: the editor closes (or the application restarts, see restartsApplication).
    void saved(bool restartsApplication);
    void failed();

private:
    QCoro::Task<> send(QString name, QString url);

    QPointer<AppContext> m_context;
    QString m_id;
    bool m_nameValid = true;
    bool m_urlValid = true;
    bool m_sending = false;
    QString m_message;
};

}  // namespace nv

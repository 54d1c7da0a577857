#pragma once
#include "playlist_tiles_model.h"
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The playlist screen: the device's playlists with the active one marked,
// switching (with a busy overlay of fixed length), deleting through the
// backend, the portal page and the device's MAC identity and key.
//
// Tiles 0 .. N-1 are the playlists in the state's order, N is the "add"
// tile; -1 selects none. The list follows the playlist state at once, so
// what add, edit and delete change shows without further action.
// UI thread only.
class PlaylistController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(nv::PlaylistTilesModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY tilesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY contextChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY contextChanged)
    Q_PROPERTY(QString portalPageUrl READ portalPageUrl NOTIFY contextChanged)
    // How long the busy overlay of a switch lasts (a test hook; 10 s otherwise).
    Q_PROPERTY(int switchBusyMs READ switchBusyMs WRITE setSwitchBusyMs)

public:
    explicit PlaylistController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    PlaylistTilesModel* tiles() { return &m_tiles; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    int tileCount() const { return m_tiles.rowCount(); }
    bool busy() const { return m_busy; }
    QString macAddress() const;
    QString deviceKey() const;
    QString portalPageUrl() const;
    int switchBusyMs() const { return m_busyTimer.interval(); }
    void setSwitchBusyMs(int ms) { m_busyTimer.setInterval(ms); }

    // Down/Right/Tab (+1) and Up/Left (-1): stops at the first tile and at the add tile.
    Q_INVOKABLE void moveSelection(int delta);
    Q_INVOKABLE bool isAddTile(int index) const { return index == m_tiles.playlistCount(); }
    // The record of a tile as a map for the editor (empty for the add tile).
    Q_INVOKABLE QVariantMap playlistAt(int index) const;

    // "connect": nothing for the active playlist; otherwise the busy overlay
    // while the playlist state selects it.
    Q_INVOKABLE void connectTo(int index);
    // Whether the editor may open for the tile; shows why not (demo,
    // protected) as a notice. The add tile may always be edited.
    Q_INVOKABLE bool mayEdit(int index);
    // "delete": the confirmation, then the backend request behind the
    // progress indicator, and the outcome as a notice. With nothing left the
    // application starts again at the splash screen.
    Q_INVOKABLE void askDelete(int index);
    Q_INVOKABLE void openPortal();
    // Puts `text` on the clipboard and shows `message` (when not empty).
    Q_INVOKABLE void copy(const QString& text, const QString& message);

signals:
    void contextChanged();
    void selectedIndexChanged();
    void tilesChanged();
    void busyChanged();
    // A delete finished (true: removed), after its notice.
    void deleteFinished(bool removed);

private:
    void refresh();
    void setBusy(bool on);
    QCoro::Task<> removePlaylist(PlayListModel playlist);

    QPointer<AppContext> m_context;
    PlaylistTilesModel m_tiles;
    int m_selected = -1;
    bool m_busy = false;
    QTimer m_busyTimer;
};

}  // namespace nv

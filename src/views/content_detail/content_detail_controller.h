#pragma once
#include "views/content_detail/detail_models.h"
#include "views/content_detail/detail_screen_base.h"
#include <QCoroTask>

namespace nv {

// The movie detail screen: the provider's details, the cast row from TMDB,
// play, trailer, favourite, and the keys of the screen.
//
// Keys: Escape closes; Down (and Tab outside the cast row) selects the cast
// member at the current index; Up and Tab leave the cast row; Left and Right
// walk it without wrapping; Enter opens the selected member, or plays. With
// no cast the cast keys do nothing and Enter plays. While a page opened from
// here is shown, every key is ignored.
class ContentDetailController : public nv::DetailScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nv::CastListModel* cast READ cast CONSTANT)
    Q_PROPERTY(int castIndex READ castIndex NOTIFY castSelectionChanged)
    Q_PROPERTY(bool castMode READ castMode NOTIFY castSelectionChanged)

public:
    explicit ContentDetailController(QObject* parent = nullptr);

    CastListModel* cast() { return &m_cast; }
    int castIndex() const { return m_castIndex; }
    bool castMode() const { return m_castMode; }

    // A physical key (Keyboard.PhysicalKey); true when it was used.
    Q_INVOKABLE bool handleKey(int key);
    Q_INVOKABLE void play();
    Q_INVOKABLE void selectCast(int index);
    Q_INVOKABLE void openCast(int index);

signals:
    void castSelectionChanged();

protected:
    void load() override;

private:
    QCoro::Task<> loadDetails(int generation);
    void leaveCast();

    CastListModel m_cast;
    int m_castIndex = -1;
    bool m_castMode = false;
};

}  // namespace nv

#pragma once
#include "views/content_detail/detail_models.h"
#include "views/content_detail/detail_screen_base.h"
#include <QCoroTask>

namespace nv {

// The movie detail screen: the provider's details, the cast row from TMDB,
// play, trailer, favourite, and the keys of the screen.
//
// Keys: Escape closes. Outside the cast row, Left and Right walk the buttons
// (Watch Now, Trailer when there is one, Favourite) without wrapping, and
// Enter presses the selected one. Down selects the cast member at the current
// index; Up leaves the cast row for the buttons; Tab goes forwards through
// the buttons and then the cast row, Shift+Tab backwards; in the cast row
// Left and Right walk it without wrapping and Enter opens the member. With no
// cast the cast keys do nothing. While a page opened from here is shown,
// every key is ignored.
class ContentDetailController : public nv::DetailScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nv::CastListModel* cast READ cast CONSTANT)
    Q_PROPERTY(int castIndex READ castIndex NOTIFY castSelectionChanged)
    Q_PROPERTY(bool castMode READ castMode NOTIFY castSelectionChanged)
    // The button the keys are on (Button); shown while not in the cast row.
    Q_PROPERTY(int buttonIndex READ buttonIndex NOTIFY buttonChanged)

public:
    enum Button { WatchNow = 0, Trailer, Favourite };
    Q_ENUM(Button)

    explicit ContentDetailController(QObject* parent = nullptr);
    int buttonIndex() const { return m_button; }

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
    void buttonChanged();

protected:
    void load() override;

private:
    QCoro::Task<> loadDetails(int generation);
    void leaveCast();
    // The next button in `step`'s direction (Trailer only when there is
    // one); the same one at either end.
    int nextButton(int step) const;
    void setButton(int button);
    void pressButton();

    CastListModel m_cast;
    int m_castIndex = -1;
    bool m_castMode = false;
    int m_button = WatchNow;
};

}  // namespace nv

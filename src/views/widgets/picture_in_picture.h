#pragma once
#include <QObject>
#include <QPointer>
#include <QSize>

namespace nv {

class SettingsRepository;
class WindowShell;

// Picture-in-picture: the window shrinks into a small always-on-top frame in
// the chosen corner, and comes back maximised. The corner is a stored
// setting ("pip-position"); bottom-left (3) is honoured when stored but not
// offered. UI thread only; the shell outlives every overlay.
class PictureInPicture : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kNormalWindow{1300, 800};
    static constexpr QSize kPictureMinimum{200, 150};
    static constexpr QSize kPictureSize{350, 220};
    static constexpr QSize kPictureMaximum{1200, 800};

    explicit PictureInPicture(QObject* parent = nullptr);

    void setShell(WindowShell* shell) { m_shell = shell; }
    WindowShell* shell() const { return m_shell; }
    void setSettings(SettingsRepository* settings);

    bool isOn() const { return m_on; }
    // Switches the window once its root is ready.
    void setOn(bool on);
    // 0 bottom-right, 1 top-right, 2 top-left, 3 bottom-left.
    int corner() const { return m_corner; }
    // Stores the corner; false when it is the current one.
    bool chooseCorner(int corner);
    // The corners offered in the side panel: [{value, textKey}].
    static QVariantList cornerChoices();

signals:
    void onChanged();
    void cornerChanged();

private:
    void apply(bool on);
    void readCorner();

    WindowShell* m_shell = nullptr;
    QPointer<SettingsRepository> m_settings;
    bool m_on = false;
    int m_corner = 0;
};

}  // namespace nv

#pragma once
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The subtitle panel's state: on/off, size, text and background colour,
// read when the panel opens and written together on accept(). The preview
// binds to these values; nothing is stored before accept().
//
// A size stored by the player's own slider (any value from 20 up) opens as
// it is; only a size below the slider's range is raised to 20. A colour
// picker that is cancelled gives back the colour it opened with
// (beginPick / cancelPick). UI thread only.
class SubtitleSettingsController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY changed)

public:
    static constexpr double kMinimumSize = 20;
    static constexpr double kMaximumSize = 100;

    explicit SubtitleSettingsController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    double size() const { return m_size; }
    void setSize(double size);
    QColor textColor() const { return m_text; }
    void setTextColor(const QColor& c);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& c);

    // The colour picker opens for the text (false) or the background (true);
    // its changes are previewed at once, and cancelPick restores the colour
    // it opened with.
    Q_INVOKABLE void beginPick(bool background);
    Q_INVOKABLE void cancelPick();
    // Writes the background colour, the text colour, on/off and the size.
    Q_INVOKABLE void accept();
    // The size as the label shows it ("40px").
    Q_INVOKABLE static QString sizeLabel(double size);

signals:
    void changed();

private:
    void load();

    QPointer<AppContext> m_context;
    bool m_enabled = true;
    double m_size = 40;
    QColor m_text;
    QColor m_background;
    bool m_pickBackground = false;
    QColor m_pickStart;
};

}  // namespace nv

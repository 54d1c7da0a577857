/*
 * Keeps the open dialogs in a list, newest last, and announces changes through signals. The show
 * functions for dialogs pack their arguments into a map for open(), which returns an id; a toast
 * is only a signal and never enters the list. Closing and answering both remove the entry through
 * take(), and the answer functions decide whether a callback runs before or after that.
 */
#include "dialogs.h"
#include "shared/theme/app_colors.h"
#include "shared/theme/app_fonts.h"
#include "shared/utils/logging.h"
#include <QQmlEngine>

namespace nv {

namespace {
// A QPointer turns null when its object is destroyed, so instance() then builds a new one instead
// of returning a dangling pointer.
QPointer<Dialogs> g_instance;
}

Dialogs::Dialogs(QObject* parent) : QObject(parent) {}

Dialogs* Dialogs::instance()
{
    if (!g_instance)
        g_instance = new Dialogs;
    return g_instance;
}

Dialogs* Dialogs::create(QQmlEngine*, QJSEngine*)
{
    Dialogs* d = instance();
    // Without this the QML engine could delete an object that C++ callers still use.
    QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
    return d;
}

bool Dialogs::isOpen(int id) const
{
    for (const Entry& e : m_open)
        if (e.id == id)
            return true;
    return false;
}

Dialogs::Kind Dialogs::kindOf(int id) const
{
    for (const Entry& e : m_open)
        if (e.id == id)
            return e.kind;
    // An unknown id also reads as Alert; only isOpen() tells the two apart.
    return Alert;
}

QVariantMap Dialogs::params(int id) const
{
    for (const Entry& e : m_open)
        if (e.id == id)
            return e.params;
    return {};
}

int Dialogs::open(Kind kind, QVariantMap params, Callback onConfirm, Callback onCancel)
{
    Entry e;
    e.id = m_nextId++;
    e.kind = kind;
    e.params = std::move(params);
    e.onConfirm = std::move(onConfirm);
    e.onCancel = std::move(onCancel);
    m_open.append(e);
    emit openCountChanged();
    emit opened(e.id, kind, m_open.constLast().params);
    return e.id;
}

Dialogs::Entry Dialogs::take(int id, bool* found)
{
    for (int i = 0; i < m_open.size(); ++i) {
        if (m_open[i].id == id) {
            // Removed before the signals go out, so their handlers already find the id closed.
            Entry e = m_open.takeAt(i);
            *found = true;
            emit openCountChanged();
            emit closed(id);
            return e;
        }
    }
    *found = false;
    return {};
}

Dialogs::Callback Dialogs::wrap(const QJSValue& fn)
{
    // An undefined or non-function value becomes an empty callback, which the answer functions
    // test for and skip.
    if (!fn.isCallable())
        return {};
    return [fn]() mutable {
        const QJSValue result = fn.call();
        if (result.isError())
            qCWarning(lcUi) << "dialog callback failed:" << result.toString();
    };
}

int Dialogs::showAlertDialog(QQmlComponent* content, const QString& title, qreal height, qreal width,
                             const QVariantMap& options)
{
    QVariantMap p;
    p[QStringLiteral("content")] = QVariant::fromValue(content);
    p[QStringLiteral("title")] = title;
    p[QStringLiteral("height")] = height;
    p[QStringLiteral("width")] = width;
    p[QStringLiteral("bgColor")] = options.value(QStringLiteral("bgColor"), AppColors::dialog());
    // A missing map reads as an empty one and each side falls back alone: {top: 5} yields left 15,
    // top 5, right 15, bottom 10.
    const QVariantMap pad = options.value(QStringLiteral("contentPadding")).toMap();
    p[QStringLiteral("padLeft")] = pad.value(QStringLiteral("left"), 15);
    p[QStringLiteral("padTop")] = pad.value(QStringLiteral("top"), 30);
    p[QStringLiteral("padRight")] = pad.value(QStringLiteral("right"), 15);
    p[QStringLiteral("padBottom")] = pad.value(QStringLiteral("bottom"), 10);
    p[QStringLiteral("titleFont")] =
        options.value(QStringLiteral("titleFont"), AppFonts::sized(AppFonts::Style::TitleMedium, 20));
    return open(Alert, p);
}

int Dialogs::showYesNo(const QString& description, const QString& title, qreal height, Callback onConfirm,
                       Callback onCancel, const QString& yesText, const QString& noText)
{
    QVariantMap p;
    if (!yesText.isEmpty())
        p[QStringLiteral("yesText")] = yesText;
    if (!noText.isEmpty())
        p[QStringLiteral("noText")] = noText;
    p[QStringLiteral("title")] = title;
    p[QStringLiteral("description")] = description;
    p[QStringLiteral("height")] = height;
    p[QStringLiteral("width")] = 600;
    return open(YesNo, p, std::move(onConfirm), std::move(onCancel));
}

int Dialogs::showYesNoAlertDialog(const QJSValue& onConfirm, const QString& description, const QString& title,
                                  qreal height, const QJSValue& onCancel)
{
    return showYesNo(description, title, height, wrap(onConfirm), wrap(onCancel));
}

void Dialogs::showToast(const QString& message, qreal bottomPadding, qreal width)
{
    emit toastRequested(message, bottomPadding, width > 0 ? width : 300);
}

int Dialogs::showProgressing() { return open(Progress, {}); }

int Dialogs::showLock(Callback onUnlock)
{
    QVariantMap p;
    p[QStringLiteral("height")] = 350;
    p[QStringLiteral("width")] = 400;
    return open(Lock, p, std::move(onUnlock));
}

int Dialogs::showLockAlert(const QJSValue& onUnlock) { return showLock(wrap(onUnlock)); }

void Dialogs::closeTop()
{
    if (!m_open.isEmpty())
        close(m_open.constLast().id);
}

void Dialogs::close(int id)
{
    bool found = false;
    take(id, &found);
}

void Dialogs::answerYes(int id)
{
    bool found = false;
    // Taken out first, so a repeated answer finds nothing and onConfirm runs at most once per
    // dialog.
    Entry e = take(id, &found);
    if (found && e.onConfirm)
        e.onConfirm();
}

void Dialogs::answerNo(int id)
{
    if (!isOpen(id))
        return;
    // Copied out of the entry because the callback may open or close dialogs, which changes m_open
    // while it runs.
    Callback cancel;
    for (const Entry& e : m_open)
        if (e.id == id)
            cancel = e.onCancel;
    if (cancel)
        cancel();
    // By id, not by position: the callback may have opened another dialog on top or already closed
    // this one.
    close(id);
}

void Dialogs::dismiss(int id) { close(id); }

// showLock() stores its callback as onConfirm, so answerYes() runs it.
void Dialogs::unlock(int id) { answerYes(id); }

}  // namespace nv

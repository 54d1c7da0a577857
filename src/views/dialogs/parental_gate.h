#pragma once
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

class Dialogs;

// The parental lock in one place: which titles count as adult, when opening
// something asks for the PIN, and the PIN prompt itself (through the dialog
// service). Every screen asks here instead of spelling the rule again.
//
// "Is this adult": the item's own title or the title of its category holds
// one of the adult words (UtilRepository::isAdult). A category counts as
// unlocked only when the user opened it through the PIN prompt on this
// screen; being the selected category is not enough (a selection may come
// from a default, a kept index or a drag). UI thread only.
class ParentalGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application context owns the parental gate")

public:
    // The category a screen shows, as far as the PIN goes.
    struct OpenCategory {
        QString title;
        bool unlocked = false;  // opened through the PIN prompt
    };

    // `lockCode` answers the PIN in force (the stored one or the default).
    ParentalGate(std::function<QString()> lockCode, Dialogs* dialogs, QObject* parent = nullptr);

    // The title test of the parental lock.
    Q_INVOKABLE static bool isAdult(const QString& title);
    // An item is adult when its title or its category's title is.
    Q_INVOKABLE static bool isAdultItem(const QString& title, const QString& categoryTitle);

    // Opening a category asks for the PIN when its title is adult.
    static bool categoryNeedsPin(const QString& categoryTitle) { return isAdult(categoryTitle); }
    // Opening an item from inside a category: no PIN inside an adult category
    // that was unlocked through the prompt; otherwise the item's own category
    // and its title decide.
    static bool itemNeedsPin(const OpenCategory& open, const QString& itemTitle, const QString& ownCategoryTitle);
    // Whether the item may enter the recently watched list: never when the
    // open category, its own category or its title is adult.
    static bool mayBeRemembered(const QString& openCategoryTitle, const QString& itemTitle,
                                const QString& ownCategoryTitle);

    // The PIN in force, read when a prompt opens.
    QString lockCode() const;

    // Runs `action` at once when `locked` is false, else after the right PIN
    // in the prompt (never after Cancel), and only while `owner` still lives.
    void guard(bool locked, QObject* owner, std::function<void()> action);
    // guard() through the gate of a screen that may have none yet: without a
    // gate nothing can unlock, so only an action that needs no PIN runs.
    static void guardWith(ParentalGate* gate, bool locked, QObject* owner, std::function<void()> action);
    // The open category of a screen showing the category `selectedId` /
    // `selectedTitle`, after the user unlocked `unlockedId` through the
    // prompt ("" when none).
    static OpenCategory openCategoryOf(const QString& selectedId, const QString& selectedTitle,
                                       const QString& unlockedId);
    // QML: the prompt in front of `onUnlock` (a function).
    Q_INVOKABLE void ask(const QJSValue& onUnlock);

    // An item unlocked through the prompt on one screen and handed to
    // another that opens it (a channel found by search, played on the live
    // screen): the receiving screen takes the pass once, for that item only.
    void passOn(const QString& itemId) { m_passed = itemId; }
    bool takePass(const QString& itemId)
    {
        if (itemId.isEmpty() || itemId != m_passed)
            return false;
        m_passed.clear();
        return true;
    }

private:
    QString m_passed;
    std::function<QString()> m_lockCode;
    Dialogs* m_dialogs;
};

}  // namespace nv

/*
 * Decides by title whether something needs the PIN and runs the guarded action, at once or from
 * the lock prompt's callback. Screens enter through guardWith(), which copes with a missing gate,
 * or through guard() directly; openCategoryOf() and itemNeedsPin() supply the decision that they
 * pass as locked.
 */
#include "parental_gate.h"
#include "repositories/util/util_repository.h"
#include "shared/widgets/dialogs.h"
#include <QPointer>

namespace nv {

ParentalGate::ParentalGate(std::function<QString()> lockCode, Dialogs* dialogs, QObject* parent)
    : QObject(parent), m_lockCode(std::move(lockCode)), m_dialogs(dialogs)
{
}

bool ParentalGate::isAdult(const QString& title) { return UtilRepository::isAdult(title); }

bool ParentalGate::isAdultItem(const QString& title, const QString& categoryTitle)
{
    return isAdult(title) || isAdult(categoryTitle);
}

bool ParentalGate::itemNeedsPin(const OpenCategory& open, const QString& itemTitle, const QString& ownCategoryTitle)
{
    // Both parts count: an unlocked category with an ordinary title does not exempt an adult item
    // inside it.
    if (open.unlocked && isAdult(open.title))
        return false;
    return isAdultItem(itemTitle, ownCategoryTitle);
}

bool ParentalGate::mayBeRemembered(const QString& openCategoryTitle, const QString& itemTitle,
                                   const QString& ownCategoryTitle)
{
    return !isAdult(openCategoryTitle) && !isAdultItem(itemTitle, ownCategoryTitle);
}

QString ParentalGate::lockCode() const { return m_lockCode ? m_lockCode() : QString(); }

void ParentalGate::guard(bool locked, QObject* owner, std::function<void()> action)
{
    if (!locked) {
        action();
        return;
    }
    // The owner can die while the prompt is open. The flag tells that case from a null owner, as
    // ask() passes, where the action runs regardless.
    QPointer<QObject> alive(owner);
    const bool owned = owner != nullptr;
    m_dialogs->showLock([alive, owned, action = std::move(action)] {
        if (!owned || alive)
            action();
    });
}

void ParentalGate::guardWith(ParentalGate* gate, bool locked, QObject* owner, std::function<void()> action)
{
    if (gate)
        gate->guard(locked, owner, std::move(action));
    else if (!locked)
        action();
}

ParentalGate::OpenCategory ParentalGate::openCategoryOf(const QString& selectedId, const QString& selectedTitle,
                                                        const QString& unlockedId)
{
    // An empty unlocked id means none, so it must not match an empty selected id.
    return {selectedTitle, !unlockedId.isEmpty() && selectedId == unlockedId};
}

void ParentalGate::ask(const QJSValue& onUnlock)
{
    guard(true, nullptr, [onUnlock] {
        QJSValue fn = onUnlock;
        if (fn.isCallable())
            fn.call();
    });
}

}  // namespace nv

/*
 * Keeps a list of open pages in step with a QML StackView, whose own push, pop and replace are
 * called through the JavaScript engine. start() has to come first, because it supplies the view
 * and the route table and shows the first root. From then on push() appends an entry, pop() takes
 * the last one off and replaceRoot() swaps the whole list for a single entry. A push or replace is
 * recorded only once the view has returned an item, so a failed one leaves the list as it was.
 * Depth, current page and covering are read from this list, not from the view.
 */
#include "navigator.h"
#include "shared/utils/logging.h"
#include <QMetaEnum>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace nv {

namespace {
constexpr int kImmediate = 0;  // StackView.Immediate

const char* pageName(int page)
{
    // valueToKey gives null for a number that is no enumerator, such as -1, the page of a route
    // whose page was never set; the log then shows "?".
    const char* name = QMetaEnum::fromType<Navigator::Page>().valueToKey(page);
    return name ? name : "?";
}
}  // namespace

// --- route table ---------------------------------------------------------------

void PageRoute::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit changed();
}

void PageRoute::setComponent(QQmlComponent* component)
{
    if (component == m_component)
        return;
    m_component = component;
    emit changed();
}

// The property works directly on m_routes, so routes declared in QML land in the list that
// component() and missingPages() search.
QQmlListProperty<PageRoute> PageTable::routes() { return QQmlListProperty<PageRoute>(this, &m_routes); }

// --- navigator -------------------------------------------------------------------

Navigator::Navigator(QObject* parent) : QObject(parent) {}

Navigator::~Navigator() = default;

void Navigator::start(QQuickItem* stackView, PageTable* routes, int root)
{
    m_stack = stackView;
    m_routes = routes;
    // Gaps are logged but do not stop the start, so pages that have a route still work. With a
    // null table all twelve pages are reported.
    for (Page missing : missingPages())
        qCCritical(lcUi) << "no route for page" << pageName(missing);
    replaceRoot(root);
}

QQmlComponent* Navigator::component(int page) const
{
    if (m_routes) {
        // The first route with both this page and a component wins; a route whose component is
        // unset or already destroyed is passed over, and a later duplicate can still match.
        for (PageRoute* route : m_routes->list()) {
            if (route->page() == page && route->component())
                return route->component();
        }
    }
    qCCritical(lcUi) << "no route for page" << pageName(page);
    return nullptr;
}

QList<Navigator::Page> Navigator::missingPages() const
{
    QList<Page> out;
    // Counts on the enumerators running from 0 without gaps, with PageCount last, so a new page
    // has to be added before PageCount to be checked.
    for (int p = 0; p < PageCount; ++p) {
        bool found = false;
        if (m_routes) {
            for (PageRoute* route : m_routes->list())
                found = found || (route->page() == p && route->component());
        }
        if (!found)
            out << Page(p);
    }
    return out;
}

QQuickItem* Navigator::currentItem() const { return m_entries.isEmpty() ? nullptr : m_entries.constLast().item.data(); }

bool Navigator::isCovered(QQuickItem* item) const
{
    // Stops one short of the end because the last entry is the top page: with three entries only 0
    // and 1 are compared.
    for (qsizetype i = 0; i + 1 < m_entries.size(); ++i) {
        if (m_entries[i].item == item)
            return true;
    }
    return false;
}

QJSValueList Navigator::pageArguments(int page, const QVariantMap& arguments, bool* ok) const
{
    QQmlComponent* c = component(page);
    QJSEngine* engine = m_stack ? qjsEngine(m_stack) : nullptr;
    *ok = c && engine;
    if (!*ok)
        return {};
    // Component first, then its initial properties: the argument order StackView's push takes.
    // replaceRoot() adds its own arguments around this pair.
    return {engine->toScriptValue(static_cast<QObject*>(c)), engine->toScriptValue(arguments)};
}

// StackView's push/pop/replace take JavaScript arguments; they are called the
// way QML would call them.
QQuickItem* Navigator::callStack(QQuickItem* stackView, const char* method, const QJSValueList& args) const
{
    QJSEngine* engine = stackView ? qjsEngine(stackView) : nullptr;
    if (!engine) {
        qCCritical(lcUi) << "the navigator has no stack view to" << method;
        return nullptr;
    }
    QJSValue view = engine->toScriptValue(static_cast<QObject*>(stackView));
    // The method is looked up by name on the view, which is also passed as `this`. A JavaScript
    // exception comes back as an error value, not as a C++ exception, hence the check below.
    const QJSValue result = view.property(QString::fromLatin1(method)).callWithInstance(view, args);
    if (result.isError()) {
        qCCritical(lcUi) << "stack view" << method << "failed:" << result.toString();
        return nullptr;
    }
    return qobject_cast<QQuickItem*>(result.toQObject());
}

void Navigator::setCovered(QQuickItem* item, bool covered)
{
    if (!item)
        return;
    QQmlProperty property(item, QStringLiteral("covered"));
    // Declaring `covered` is optional, so a page without it is skipped here, yet the signal below
    // is still emitted for it.
    if (property.isValid() && property.isWritable())
        property.write(covered);
    emit coveredChanged(item, covered);
}

QQuickItem* Navigator::push(Page page, const QVariantMap& arguments, Closed onClosed)
{
    bool ok = false;
    QJSValueList args = pageArguments(page, arguments, &ok);
    if (!ok)
        return nullptr;
    QQuickWindow* window = m_stack->window();
    // Read before the view's push, since the new page may take the focus while it is being
    // created. The QPointer turns null if that item is destroyed meanwhile.
    QPointer<QQuickItem> focused = window ? window->activeFocusItem() : nullptr;
    // Has to be fetched before the append below; afterwards currentItem() would be the new page
    // itself.
    QPointer<QQuickItem> below = currentItem();
    QQuickItem* item = callStack(m_stack, "push", args);
    if (!item)
        return nullptr;
    m_entries.append(Entry{page, item, focused, std::move(onClosed)});
    setCovered(below, true);
    item->forceActiveFocus(Qt::OtherFocusReason);
    emit depthChanged();
    return item;
}

QQuickItem* Navigator::push(int page, const QVariantMap& arguments, const QJSValue& onClosed)
{
    Closed closed;
    if (onClosed.isCallable()) {
        // The callback may run long after this call, so the view is held weakly. If it is gone,
        // the function is called with undefined instead of the result.
        QPointer<QQuickItem> stack = m_stack;
        closed = [onClosed, stack](const QVariant& result) {
            QJSValue fn = onClosed;
            QJSEngine* engine = stack ? qjsEngine(stack) : nullptr;
            const QJSValue r = fn.call({engine ? engine->toScriptValue(result) : QJSValue()});
            if (r.isError())
                qCWarning(lcUi) << "page closed callback failed:" << r.toString();
        };
    }
    return push(Page(page), arguments, std::move(closed));
}

bool Navigator::pop(const QVariant& result)
{
    // The root is never popped: with one entry, or none before start(), nothing changes and the
    // caller gets false.
    if (m_entries.size() < 2)
        return false;
    // Taken off before currentItem() is asked, so that it names the page underneath. The local
    // copy also keeps the callback alive until the end of this method.
    Entry top = m_entries.takeLast();
    callStack(m_stack, "pop", {});
    QQuickItem* now = currentItem();
    setCovered(now, false);
    // Back to what had the focus before the page was pushed, when it still
    // exists inside the page now on top; else into that page.
    if (top.focusBefore && now && (top.focusBefore == now || now->isAncestorOf(top.focusBefore)))
        top.focusBefore->forceActiveFocus(Qt::OtherFocusReason);
    else if (now)
        now->forceActiveFocus(Qt::OtherFocusReason);
    emit depthChanged();
    // Signal and callback come last, when list, covering and focus are settled, so the callback
    // can itself push or pop.
    emit pageClosed(top.page, result);
    if (top.onClosed)
        top.onClosed(result);
    return true;
}

QQuickItem* Navigator::replaceRoot(int page, const QVariantMap& arguments)
{
    bool ok = false;
    QJSValueList args = pageArguments(page, arguments, &ok);
    if (!ok)
        return nullptr;
    args.prepend(QJSValue(QJSValue::NullValue));  // null target: replace every page
    // Only the very first root skips the transition; later calls leave the choice of transition to
    // the view. The full argument order is null, component, properties, operation.
    if (m_entries.isEmpty())
        args.append(QJSValue(kImmediate));  // the first screen shows at once
    QQuickItem* item = callStack(m_stack, "replace", args);
    if (!item)
        return nullptr;
    // The new root is in the list before any signal goes out, so listeners already see depth 1 and
    // the new page.
    const QList<Entry> dropped = std::exchange(m_entries, {Entry{page, item, nullptr, {}}});
    // Says from outside the process which screen the application is on.
    qCDebug(lcUi) << "root page" << QMetaEnum::fromType<Page>().valueToKey(page);
    item->forceActiveFocus(Qt::OtherFocusReason);
    emit depthChanged();
    // Reported from the top down: a stack of HomeScreen, SeriesDetailScreen, PlayerScreen closes
    // as player, series, home. The first start drops nothing and reports nothing.
    for (auto it = dropped.crbegin(); it != dropped.crend(); ++it)
        emit pageClosed(it->page, QVariant());
    return item;
}

QQuickItem* Navigator::showIn(QQuickItem* stackView, int page, const QVariantMap& arguments)
{
    QQmlComponent* c = component(page);
    QJSEngine* engine = stackView ? qjsEngine(stackView) : nullptr;
    if (!c || !engine)
        return nullptr;
    // The engine comes from the given view, but the component still comes from the route table, so
    // start() must have run. m_entries stays untouched.
    return callStack(stackView, "replace",
                     {QJSValue(QJSValue::NullValue), engine->toScriptValue(static_cast<QObject*>(c)),
                      engine->toScriptValue(arguments), QJSValue(kImmediate)});
}

}  // namespace nv

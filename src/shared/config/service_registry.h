#pragma once
#include <QCoroTask>
#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace nv {

// Process-wide table from a service type to its instance. Lazy services are
// built on first lookup; asynchronous services are built at registration and
// `allReady()` completes once every asynchronous initialisation has.
// UI thread only; instances live until the process ends.
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    template <class T>
    void registerLazy(std::function<std::shared_ptr<T>()> factory)
    {
        Entry& e = m_entries[std::type_index(typeid(T))];
        e.instance.reset();
        e.factory = [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); };
    }

    template <class T>
    void registerAsync(std::function<QCoro::Task<std::shared_ptr<T>>()> factory)
    {
        m_pending.push_back([this, f = std::move(factory)]() -> QCoro::Task<> {
            std::shared_ptr<T> obj = co_await f();
            m_entries[std::type_index(typeid(T))].instance = obj;
        });
    }

    // Completes when every asynchronous service is ready.
    QCoro::Task<> allReady();

    template <class T>
    T& get()
    {
        auto it = m_entries.find(std::type_index(typeid(T)));
        if (it == m_entries.end())
            fatalMissing(typeid(T).name());
        Entry& e = it->second;
        if (!e.instance)
            e.instance = e.factory();
        return *static_cast<T*>(e.instance.get());
    }

    template <class T>
    bool isRegistered() const { return m_entries.count(std::type_index(typeid(T))) != 0; }

    // Drops every instance and factory (tests only).
    void reset();

private:
    [[noreturn]] static void fatalMissing(const char* name);
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };
    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::function<QCoro::Task<>()>> m_pending;
};

template <class T>
T& service() { return ServiceRegistry::instance().get<T>(); }

}  // namespace nv

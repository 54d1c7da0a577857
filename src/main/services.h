#pragma once

class QQmlApplicationEngine;

namespace nv {
class WindowShell;

// Registers every repository with the service registry (lazy unless noted).
void registerServices();

class AppContext;

// Builds the application context from the registered services, installs it
// on the QML engine and hands over the process-wide objects (network
// factory, window shell, translations). The context belongs to the engine.
AppContext& setupQmlEngine(QQmlApplicationEngine& engine, WindowShell& shell);
}  // namespace nv

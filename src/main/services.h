#pragma once

class QQmlApplicationEngine;

namespace nv {
class WindowShell;

// Registers every repository with the service registry (lazy unless noted).
void registerServices();

// Hands the process-wide objects to the QML engine (network factory,
// window shell, translations).
void setupQmlEngine(QQmlApplicationEngine& engine, WindowShell& shell);
}  // namespace nv

#pragma once
#include <QCoroTask>

class QQmlApplicationEngine;

namespace nv {

class WindowShell;

// Prepares the process before the QGuiApplication exists: OpenGL graphics API
// (the video item renders through it).
void prepareProcess();

// What startApplication returns when another program runs with the same
// profile and was asked to show its window: this process ends with status 0.
inline constexpr int kHandedOverStatus = -1;

// The application's start sequence. Runs on the UI thread after the
// QGuiApplication was created; returns 0 once the root screen is running,
// kHandedOverStatus, or a positive exit status after printing why start-up stopped.
QCoro::Task<int> startApplication(WindowShell& shell);

// The QML engine of the running application (null before start).
QQmlApplicationEngine* qmlEngine();

}  // namespace nv

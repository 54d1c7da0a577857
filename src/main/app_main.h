#pragma once
#include <QCoroTask>

class QQmlApplicationEngine;

namespace nv {

class WindowShell;

// Prepares the process before the QGuiApplication exists: OpenGL graphics API
// (the video item renders through it).
void prepareProcess();

// The application's start sequence. Runs on the UI thread after the
// QGuiApplication was created; returns 0 once the root screen is running, or
// a non-zero exit status after printing why start-up stopped.
QCoro::Task<int> startApplication(WindowShell& shell);

// The QML engine of the running application (null before start).
QQmlApplicationEngine* qmlEngine();

}  // namespace nv

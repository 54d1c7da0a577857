#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

// The clock text of the player's top bar, in the 12- or 24-hour form the
// user chose ("time-format" in the core store, read on every call).
class TimeFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static TimeFormat* create(QQmlEngine*, QJSEngine*) { return new TimeFormat; }

    // The pattern of getTimeFormat: "HH:mm" or "hh:mm AP", with the date first when asked.
    static QString pattern(const QString& setting, bool withDate);
    // `tick` only makes bindings re-evaluate.
    Q_INVOKABLE static QString now(int tick = 0);
};

}  // namespace nv

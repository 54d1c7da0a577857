#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

// Small helpers the shared controls use from QML.
class UiUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static UiUtil* create(QQmlEngine*, QJSEngine*) { return new UiUtil; }

    // True when the name's extension, in lower case, is ".svg".
    Q_INVOKABLE static bool isSvgFile(const QString& name);
    // True when the text parses as an address with a scheme and a host.
    Q_INVOKABLE static bool isValidURL(const QString& text);
    // Adult content: the text, lower-cased, contains "adult", "xxx" or "porn".
    Q_INVOKABLE static bool isAdult(const QString& text);
    // The text of a category entry: the special categories by their text id.
    Q_INVOKABLE static QString categoryTextId(const QString& categoryId);
    // Text ids of the sort menu of movie and series lists, in menu order
    // (the position is the sort order's index, ContentOrder's value).
    Q_INVOKABLE static QStringList contentOrderTextIds();
    // Order and repetitions ignored.
    static bool isEqualLists(const QStringList& a, const QStringList& b);
    // The address of a picture of the application ("logo.png").
    Q_INVOKABLE static QUrl asset(const QString& name);
};

}  // namespace nv

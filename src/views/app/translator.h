#pragma once
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

class QQmlEngine;
class QJSEngine;
class QTranslator;

namespace nv {

class LocalizationBloc;
struct LocalizationState;

// Puts the interface into a language at run time: installs the application's
// catalogues (English underneath, then the language; Brazilian Portuguese over
// European Portuguese) and Qt's own texts for the same locale, sets the default
// locale and layout direction, and re-evaluates every qsTrId binding of the
// attached QML engines, so a change shows at once without a restart.
// One process-wide instance, also the QML singleton `Translator`. UI thread only.
class Translator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ isRightToLeft NOTIFY languageChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY languageChanged)
    Q_PROPERTY(QStringList languageCodes READ languageCodes CONSTANT)

public:
    static Translator* instance();
    static Translator* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    ~Translator() override;

    // Re-evaluates this engine's translated bindings on every change.
    void attachEngine(QQmlEngine* engine);

    // Switches to a language code of the table, in any case ("pt_br").
    // A code outside the table shows English; returns false then.
    Q_INVOKABLE bool setLanguage(const QString& code);

    // Keeps the interface in the language of the bloc's state: its choice of
    // this run, else `initialCode` (the code chosen at start).
    void follow(LocalizationBloc& bloc, const QString& initialCode);
    // The same with the code chosen at start by installInterfaceLanguage.
    void follow(LocalizationBloc& bloc) { follow(bloc, m_startLanguage); }

    // The code chosen at start (stored or from the system), as stored.
    QString startLanguage() const { return m_startLanguage; }
    void setStartLanguage(const QString& code) { m_startLanguage = code; }

    // The shown language, lower case ("pt_br"); empty before the first setLanguage.
    QString languageCode() const { return m_code; }
    QString localeName() const { return m_locale.name(); }
    QLocale locale() const { return m_locale; }
    bool isRightToLeft() const;
    Qt::LayoutDirection layoutDirection() const;
    QStringList languageCodes() const;

signals:
    void languageChanged();

private:
    explicit Translator(QObject* parent = nullptr);
    void removeTranslators();
    void applyState(const LocalizationState& state, const QString& initialCode);

    QString m_code;
    QString m_startLanguage;
    QLocale m_locale;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    QList<QPointer<QQmlEngine>> m_engines;
};

class StorageRepository;

// Chooses the language of this start (stored choice or system locale, stored
// for later starts), applies it and attaches the engine. Returns the code.
QString installInterfaceLanguage(QQmlEngine& engine, StorageRepository& storage);

}  // namespace nv

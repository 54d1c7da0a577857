/*
 * Switches the running program between languages, with setLanguage as the one place where
 * translators, locale, fonts and layout direction change. At start installInterfaceLanguage
 * attaches the engine and makes the first switch; follow then feeds in the bloc's states, and
 * applyState drops those that keep the current code. The installed QTranslator objects are owned
 * here, while engines are held weakly and may go at any time.
 */
#include "translator.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/localization/start_language.h"
#include "repositories/storage/storage_repository.h"
#include "shared/theme/app_fonts.h"
#include "shared/utils/languages.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QTranslator>

namespace nv {

namespace {
const QString kCatalogDir = QStringLiteral(":/i18n");
}

Translator::Translator(QObject* parent) : QObject(parent) {}

Translator::~Translator()
{
    // Usually destroyed with the application object, whose translator list
    // is already gone by then.
    if (QCoreApplication::instance())
        removeTranslators();
}

Translator* Translator::instance()
{
    // Owned by the application object: it must outlive every engine but not
    // the QCoreApplication its translators are installed on.
    static QPointer<Translator> s_instance;
    // The QPointer turns null when the application object deletes the translator, so a later
    // QCoreApplication in the same process gets a new one.
    if (!s_instance)
        s_instance = new Translator(QCoreApplication::instance());
    return s_instance;
}

Translator* Translator::create(QQmlEngine* engine, QJSEngine*)
{
    Translator* translator = instance();
    // Without this the QML engine would own the singleton and delete it with itself, although
    // other engines and C++ code share it.
    QJSEngine::setObjectOwnership(translator, QJSEngine::CppOwnership);
    translator->attachEngine(engine);
    return translator;
}

void Translator::attachEngine(QQmlEngine* engine)
{
    if (!engine)
        return;
    m_engines.removeAll(nullptr);
    for (const auto& e : std::as_const(m_engines)) {
        if (e == engine)
            return;
    }
    m_engines.append(engine);
    // An engine attached after the first switch takes over the language at once; before that there
    // is no code yet, and setLanguage will reach the engine through the list.
    if (!m_code.isEmpty())
        engine->setUiLanguage(m_locale.bcp47Name());
}

void Translator::removeTranslators()
{
    // QCoreApplication keeps plain pointers, so each translator is taken off its list before
    // clear() deletes it.
    for (auto& t : m_installed)
        QCoreApplication::removeTranslator(t.get());
    m_installed.clear();
}

bool Translator::setLanguage(const QString& code)
{
    const QString canonical = l10n::canonicalLanguageCode(code);
    const bool known = !canonical.isEmpty();
    if (!known)
        qCWarning(lcUi) << "no texts for language" << code << "- showing English";
    // A code outside the table has an empty canonical form, so m_code becomes "en" and the method
    // returns false, yet the whole switch below still runs.
    const QString lower = known ? canonical.toLower() : QStringLiteral("en");

    removeTranslators();
    m_code = lower;
    m_locale = l10n::localeForLanguage(lower);

    // Qt's own texts (standard dialogs, context menus) first, so that the
    // application's catalogues, installed later, are searched before them.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(m_locale, QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts.get());
        m_installed.push_back(std::move(qtTexts));
    }
    // Installed later means searched earlier: English at the bottom, the
    // chosen language on top.
    for (const QString& catalog : l10n::catalogsForLanguage(canonical)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(catalog, kCatalogDir)) {
            qCWarning(lcUi) << "missing translation catalogue" << catalog;
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        // Moving the unique_ptr keeps the translator's address, so the pointer just installed
        // stays valid when the vector grows.
        m_installed.push_back(std::move(translator));
    }

    // Locale, fonts and direction are set before the engines re-evaluate, so that bindings run by
    // retranslate() already see the new values.
    QLocale::setDefault(m_locale);
    AppFonts::instance()->followLocale(m_locale);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        gui->setLayoutDirection(layoutDirection());
    m_engines.removeAll(nullptr);
    for (const auto& engine : std::as_const(m_engines)) {
        engine->setUiLanguage(m_locale.bcp47Name());
        engine->retranslate();
    }
    emit languageChanged();
    return known;
}

void Translator::follow(LocalizationBloc& bloc, const QString& initialCode)
{
    // stateChanged reports only later changes, so the present state is applied first.
    applyState(bloc.state(), initialCode);
    connect(&bloc, &LocalizationBloc::stateChanged, this,
            [this, initialCode](const LocalizationState& state) { applyState(state, initialCode); });
}

void Translator::applyState(const LocalizationState& state, const QString& initialCode)
{
    const QString code = l10n::interfaceLanguage(state.selectedCode, initialCode);
    if (code != m_code)
        setLanguage(code);
}

bool Translator::isRightToLeft() const
{
    return l10n::isRightToLeft(m_code);
}

Qt::LayoutDirection Translator::layoutDirection() const
{
    return isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QStringList Translator::languageCodes() const
{
    return l10n::languageCodes();
}

QString installInterfaceLanguage(QQmlEngine& engine, StorageRepository& storage)
{
    const QString code = determineStartLanguage(storage);
    Translator* translator = Translator::instance();
    translator->setStartLanguage(code);
    // Attached before the switch so that setLanguage also retranslates this engine. The code
    // returned below is the start choice, not the result of interfaceLanguage.
    translator->attachEngine(&engine);
    translator->setLanguage(l10n::interfaceLanguage(QString(), code));
    return code;
}

}  // namespace nv

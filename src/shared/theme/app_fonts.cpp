/*
 * Makes Roboto the application's typeface and builds the theme's text styles from one table.
 * loadRoboto registers font files if the system does not list the family, then sets the default
 * font. Each style is built anew on request from its table row and the shared spacing flag, which
 * followLocale sets from the language's script; stylesChanged then makes bindings fetch their
 * fonts again.
 */
#include "app_fonts.h"
#include "shared/utils/logging.h"
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace nv {

namespace {
struct StyleValues {
    int weight;
    qreal size;
    qreal letterSpacing;
};

// display large .. body small, in the order of AppFonts::Style.
constexpr StyleValues kStyles[] = {
    {200, 16, 0.8}, {200, 14, -0.4}, {700, 32, 0.4}, {500, 22, 1.0}, {500, 18, 0.4}, {500, 20, 0.8},
    {500, 16, 0.8}, {500, 14, 0.8},  {300, 16, 0.8}, {300, 14, -0.4}, {300, 12, -0.4},
};

const QString kFamily = QStringLiteral("Roboto");
// Faces for the scripts Roboto lacks, tried in this order (fonts-noto-core).
const QStringList kScriptFallbacks = {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans Hebrew")};

// Static because the style functions are; letter spacing applies until followLocale says
// otherwise.
bool s_noSpacing = false;

// Asks the font database afresh, so a second call sees files registered since the first.
bool hasRoboto() { return QFontDatabase::families().contains(kFamily); }
}  // namespace

AppFonts* AppFonts::instance()
{
    // Owned by the application object, so that it outlives every engine.
    static QPointer<AppFonts> s_instance;
    // The QPointer becomes null when the application object deletes the instance, so no dangling
    // pointer is returned.
    if (!s_instance)
        s_instance = new AppFonts(QCoreApplication::instance());
    return s_instance;
}

AppFonts* AppFonts::create(QQmlEngine*, QJSEngine*)
{
    AppFonts* fonts = instance();
    // Without this an engine could take ownership and delete the object that other engines still
    // use.
    QJSEngine::setObjectOwnership(fonts, QJSEngine::CppOwnership);
    return fonts;
}

// Hebrew letters do not join, so Hebrew keeps its letter spacing.
bool AppFonts::joiningScript(QLocale::Script script)
{
    return script == QLocale::ArabicScript || script == QLocale::DevanagariScript;
}

bool AppFonts::spacingSuppressed() { return s_noSpacing; }

void AppFonts::followLocale(const QLocale& locale)
{
    const bool noSpacing = joiningScript(locale.script());
    if (noSpacing == s_noSpacing)
        return;
    // Set before the signal, because listeners call the style getters, which read this flag.
    s_noSpacing = noSpacing;
    emit stylesChanged();
}

QString AppFonts::family() { return kFamily; }

bool AppFonts::loadRoboto()
{
    if (!hasRoboto()) {
        const QStringList dirs = {QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"),
                                  QStringLiteral("/usr/share/fonts/truetype/roboto/hinted"),
                                  QStringLiteral("/usr/share/fonts/truetype/roboto")};
        for (const QString& dir : dirs) {
            const QStringList files = QDir(dir).entryList({QStringLiteral("Roboto-*.ttf")}, QDir::Files);
            for (const QString& f : files)
                QFontDatabase::addApplicationFont(QDir(dir).filePath(f));
            // Stops at the first folder that has matching files, so the same faces are not
            // registered from several folders.
            if (!files.isEmpty())
                break;
        }
    }
    QFont::insertSubstitutions(kFamily, kScriptFallbacks);
    // Checked again because the results of addApplicationFont are not looked at above.
    if (!hasRoboto()) {
        qCWarning(lcUi) << "Roboto is not installed; the system's default typeface is used";
        return false;
    }
    QFont base(kFamily);
    base.setFamilies(QStringList{kFamily} + kScriptFallbacks);
    base.setPixelSize(14);
    base.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(base);
    return true;
}

QFont AppFonts::style(Style s)
{
    // The enum value is the row number: HeadlineLarge is 2, which gives weight 700, 32 pixels and
    // spacing 0.4.
    const StyleValues& values = kStyles[static_cast<int>(s)];
    QFont f(kFamily);
    f.setFamilies(QStringList{kFamily} + kScriptFallbacks);
    f.setPixelSize(qRound(values.size));
    f.setWeight(static_cast<QFont::Weight>(values.weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, s_noSpacing ? 0.0 : values.letterSpacing);
    f.setStyle(QFont::StyleNormal);
    return f;
}

QFont AppFonts::sized(Style s, qreal pixelSize)
{
    QFont f = style(s);
    // Rounds to whole pixels, so 14.5 becomes 15. Letter spacing is absolute and does not grow
    // with the size. QFont refuses a size of 0 or less, which leaves the style's own.
    f.setPixelSize(qRound(pixelSize));
    return f;
}

QFont AppFonts::withWeight(const QFont& font, int weight)
{
    // Works on a copy, so the caller's font keeps its weight.
    QFont f(font);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

}  // namespace nv

// Every language defines every text, in the compiled catalogues the program
// loads and in the Linguist sources they are built from.
#include "shared/utils/languages.h"
#include "shared/utils/text_keys.h"
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace nv;

namespace {

// Checks the translations against the key table kTextKeys. The EveryLanguage suite runs two tests
// for each code in kLanguageCodes: one looks every key up through loaded QTranslator catalogues,
// the other parses the .ts file with readTs and compares each message with the table. placeholders
// and isUntranslated supply the rules for that comparison. The plain tests at the end keep pt_BR
// down to real differences from pt and hold the key table to strict order and a fixed size.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool isUntranslated(const QString& id)
{
    for (std::string_view k : kUntranslatedTextKeys) {
        if (qs(k) == id)
            return true;
    }
    return false;
}

// Returns the markers sorted, so a translation may reorder them but not drop, add or repeat one:
// "%2 of %1" and "%1 of %2" both give %1, %2, while "%1 %1" gives two entries and does not match
// "%1". A braced marker counts with its content, so a name translated inside the braces is a
// mismatch.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(%(?:\d+|n|L\d+)|\{[^}]*\})"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

struct TsMessage {
    QString source;
    QString translation;
    bool unfinished = false;
};

// id -> message of one .ts file; fails the test on malformed XML.
QHash<QString, TsMessage> readTs(const QString& code)
{
    QHash<QString, TsMessage> messages;
    QFile file(QStringLiteral(NV_L10N_DIR "/app_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        // A function that returns a value cannot use ASSERT_*, so the failure is recorded here and
        // the caller goes on with an empty hash.
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString id;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"message") {
                id = xml.attributes().value(QStringLiteral("id")).toString();
                // Without this reset a message lacking a translation element would keep the text
                // of the one before it.
                current = {};
            } else if (xml.name() == u"source") {
                current.source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QStringLiteral("type"));
                current.unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
                // readElementText fails on a child element by default, so a plural form inside a
                // translation ends the loop and is reported by the hasError check below.
                current.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Not fatal: the insert below still runs, and the later message replaces the earlier
            // one.
            EXPECT_FALSE(messages.contains(id)) << code.toStdString() << ": " << id.toStdString() << " twice";
            messages.insert(id, current);
        }
    }
    // atEnd is also true after a parse error, so a broken file would otherwise pass as a shorter
    // one.
    EXPECT_FALSE(xml.hasError()) << code.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

class EveryLanguage : public ::testing::TestWithParam<std::string_view> {};

// The compiled catalogues in the program's resources, layered the way the
// program layers them but WITHOUT English underneath: a key a language lacks
// shows up as an empty lookup instead of being hidden by the English text.
TEST_P(EveryLanguage, CompiledCataloguesDefineEveryKey)
{
    const QString code = qs(GetParam());
    std::vector<std::unique_ptr<QTranslator>> layers;
    for (const QString& catalog : l10n::catalogsForLanguage(code)) {
        if (catalog == u"app_en" && code != u"en")
            continue;
        auto t = std::make_unique<QTranslator>();
        ASSERT_TRUE(t->load(catalog, QStringLiteral(":/i18n"))) << catalog.toStdString() << " is not in the resources";
        layers.push_back(std::move(t));
    }
    ASSERT_FALSE(layers.empty());
    for (const TextKey& key : kTextKeys) {
        QString text;
        // Searches from the last loaded layer back to the first and stops at the first text found,
        // so a later catalogue overrides an earlier one. data() passes no length, so every id must
        // be null-terminated.
        for (auto it = layers.rbegin(); it != layers.rend() && text.isEmpty(); ++it)
            text = (*it)->translate(nullptr, key.id.data());
        EXPECT_FALSE(text.isEmpty()) << code.toStdString() << " lacks " << key.id;
        EXPECT_NE(text, qs(key.id)) << code.toStdString() << " shows the raw id " << key.id;
    }
}

TEST_P(EveryLanguage, SourcesDefineEveryKeyWithConsistentPlaceholders)
{
    const QString code = qs(GetParam());
    QHash<QString, TsMessage> messages = readTs(code);
    // Brazilian Portuguese only lists what differs from European Portuguese.
    const bool layered = code == u"pt_BR";
    if (layered) {
        const auto base = readTs(QStringLiteral("pt"));
        for (auto it = base.cbegin(); it != base.cend(); ++it) {
            // Only missing ids are copied, so the language's own entry wins over the base.
            if (!messages.contains(it.key()))
                messages.insert(it.key(), it.value());
        }
    }
    QSet<QString> known;
    for (const TextKey& key : kTextKeys) {
        const QString id = qs(key.id);
        const QString english = qs(key.english);
        known.insert(id);
        // Fatal, because operator[] on this non-const hash would insert an empty message for a
        // missing id.
        ASSERT_TRUE(messages.contains(id)) << code.toStdString() << " lacks " << key.id;
        const TsMessage& m = messages[id];
        EXPECT_FALSE(m.unfinished) << code.toStdString() << ": " << key.id << " is not finished";
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << code.toStdString() << ": " << key.id << " is empty";
        EXPECT_EQ(m.translation, m.translation.trimmed()) << code.toStdString() << ": " << key.id;
        // Catches an English text changed in the table but not in the .ts file.
        EXPECT_EQ(m.source, english) << code.toStdString() << ": the English source of " << key.id << " differs";
        EXPECT_EQ(placeholders(m.translation), placeholders(english))
            << code.toStdString() << ": placeholders of " << key.id;
        if (code == u"en" || isUntranslated(id)) {
            EXPECT_EQ(m.translation, english) << code.toStdString() << ": " << key.id;
        }
    }
    // The reverse direction: an id dropped from the table must leave the .ts files too, including
    // entries inherited from the base.
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        EXPECT_TRUE(known.contains(it.key())) << code.toStdString() << " has an unknown id " << it.key().toStdString();
    // The notices about what the product is name it in every language.
    EXPECT_TRUE(messages[QStringLiteral("notification_title")].translation.contains(u"Nuvarro IPTV Player"));
    EXPECT_TRUE(messages[QStringLiteral("notification_body")].translation.contains(u"Nuvarro IPTV Player"));
}

// The code becomes part of the test name, where gtest accepts only letters, digits and
// underscores: "pt_BR" works, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(l10n::kLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

TEST(Catalogues, BrazilianPortugueseOnlyListsWhatDiffers)
{
    const auto br = readTs(QStringLiteral("pt_BR"));
    const auto pt = readTs(QStringLiteral("pt"));
    // An exact count: adding or removing a pt_BR entry means changing this number.
    EXPECT_EQ(br.size(), 74);
    for (auto it = br.cbegin(); it != br.cend(); ++it) {
        // Without this check an id unknown to pt would be compared with an empty text and pass as
        // different.
        ASSERT_TRUE(pt.contains(it.key()));
        EXPECT_NE(it.value().translation, pt[it.key()].translation) << it.key().toStdString();
    }
}

TEST(Catalogues, KeyTableIsSortedAndUnique)
{
    // Strictly less between neighbours proves order and uniqueness at once, since two equal ids
    // fail as well.
    for (size_t i = 1; i < kTextKeys.size(); ++i)
        EXPECT_LT(kTextKeys[i - 1].id, kTextKeys[i].id);
    EXPECT_EQ(kTextKeys.size(), 184u);
}

}  // namespace

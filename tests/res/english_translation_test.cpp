// The English translation file: every entry finished and faithful to its French (the same
// placeholders, mnemonic, shortcut and lines), every text of the application's tables covered,
// and the translated menus still reachable by keyboard.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "AboutDialog.h"
#include "CalibrationDialog.h"
#include "CommandLineUsage.h"
#include "MainFrameResources.h"
#include "PolarScopeDialog.h"
#include "StringTable.h"
#include "menu_bar_test_support.h"

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // the translation's "type" attribute: "unfinished", "vanished", ...
    qint64 line;
};

std::vector<Entry> ReadTs(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry{};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entry = {context, {}, {}, {}, xml.lineNumber()};
        } else if (xml.name() == u"source") {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

const std::vector<Entry>& English()
{
    static const std::vector<Entry> entries = [] {
        QString error;
        std::vector<Entry> read = ReadTs(QStringLiteral(QUARNEL_ENGLISH_TS), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return read;
    }();
    return entries;
}

QString Translation(const char* context, const char* source)
{
    for (const Entry& entry : English())
        if (entry.context == QLatin1String(context) && entry.source == QString::fromUtf8(source))
            return entry.translation;
    return {};
}

// The placeholders %1, %2... of a text, in order of appearance sorted.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

QString Shortcut(const QString& text)
{
    const qsizetype tab = text.indexOf('\t');
    return tab < 0 ? QString() : text.mid(tab);
}

TEST(EnglishTranslation, EveryEntryIsFinishedAndFaithful)
{
    ASSERT_FALSE(English().empty());
    for (const Entry& entry : English()) {
        const std::string where = "line " + std::to_string(entry.line) + ": " + entry.source.toStdString();
        EXPECT_TRUE(entry.type.isEmpty()) << where << " is " << entry.type.toStdString();
        EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(Placeholders(entry.translation), Placeholders(entry.source)) << where;
        EXPECT_EQ(MnemonicOf(entry.translation).isNull(), MnemonicOf(entry.source).isNull()) << where;
        EXPECT_EQ(Shortcut(entry.translation), Shortcut(entry.source)) << where;
        EXPECT_EQ(entry.translation.count('\n'), entry.source.count('\n')) << where;
    }
}

TEST(EnglishTranslation, NoTextTwiceInOneContext)
{
    QSet<QString> seen;
    for (const Entry& entry : English()) {
        const QString key = entry.context + QChar(0x1f) + entry.source;
        EXPECT_FALSE(seen.contains(key)) << entry.context.toStdString() << ": " << entry.source.toStdString();
        seen.insert(key);
    }
}

// Every text the tables hold, under the context of the table's header.
TEST(EnglishTranslation, CoversTheApplicationTables)
{
    std::vector<std::pair<const char*, const char*>> texts;
    for (const MenuEntry& entry : kMainMenu)
        if (*entry.text)
            texts.emplace_back("MainFrameResources", entry.text);
    for (const StringEntry& entry : kStringTable)
        if (!QString::fromUtf8(entry.text).trimmed().isEmpty())
            texts.emplace_back("StringTable", entry.text);
    for (const MenuEntry& entry : kPolarScopeMenu)
        texts.emplace_back("PolarScopeDialog", entry.text);
    texts.emplace_back("PolarScopeDialog", kPolarScopeDialog.caption);
    for (const DialogControl& control : kPolarScopeControls)
        if (*control.text)
            texts.emplace_back("PolarScopeDialog", control.text);
    texts.emplace_back("CalibrationDialog", kCalibrationDialog.caption);
    for (const DialogControl& control : kCalibrationControls)
        if (*control.text)
            texts.emplace_back("CalibrationDialog", control.text);
    texts.emplace_back("AboutDialog", kAboutDialog.caption);
    for (const DialogControl& control : kAboutControls)
        if (control.kind != ControlKind::Icon)
            texts.emplace_back("AboutDialog", control.text);
    for (const char* form : UsageForms())
        texts.emplace_back("CommandLineUsage", form);
    texts.emplace_back("CommandLineUsage", UsageSummary());
    for (const UsageOption& option : UsageOptions()) {
        if (*option.value)
            texts.emplace_back("CommandLineUsage", option.value);
        texts.emplace_back("CommandLineUsage", option.text);
    }
    for (const UsageExitCode& exit : UsageExitCodes())
        texts.emplace_back("CommandLineUsage", exit.text);
    for (const auto& [context, text] : texts)
        EXPECT_FALSE(Translation(context, text).isEmpty()) << context << ": " << text;
}

// In English as in French, each menu's mnemonics (and the bar's) are one letter each.
TEST(EnglishTranslation, MenuMnemonicsStayUnique)
{
    std::vector<QSet<QChar>> open(1);  // the bar, then each pop-up being read
    for (const MenuEntry& entry : kMainMenu) {
        if (entry.kind == MenuEntryKind::EndPopup) {
            open.pop_back();
            continue;
        }
        if (entry.kind == MenuEntryKind::Separator)
            continue;
        const QString english = Translation("MainFrameResources", entry.text);
        const QChar mnemonic = MnemonicOf(english);
        if (!mnemonic.isNull()) {
            EXPECT_FALSE(open.back().contains(mnemonic)) << english.toStdString();
            open.back().insert(mnemonic);
        }
        if (entry.kind == MenuEntryKind::Popup)
            open.emplace_back();
    }
    QSet<QChar> dialogBar;
    for (const MenuEntry& entry : kPolarScopeMenu) {
        const QChar mnemonic = MnemonicOf(Translation("PolarScopeDialog", entry.text));
        EXPECT_TRUE(mnemonic.isNull() || !dialogBar.contains(mnemonic)) << entry.text;
        dialogBar.insert(mnemonic);
    }
}

// The checks above read the file as lrelease does: a broken file is caught here too.
TEST(EnglishTranslation, ReaderSeesUnfinishedAndEmptyEntries)
{
    const QString path = QStringLiteral(QUARNEL_TEST_DATA "/unfinished_en.ts");
    QString error;
    const std::vector<Entry> entries = ReadTs(path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, QStringLiteral("unfinished"));
    EXPECT_TRUE(entries[1].translation.isEmpty());
}

}  // namespace

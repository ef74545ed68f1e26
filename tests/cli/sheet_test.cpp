// The command line's sheets: --years and repeated --params on --export FILE.pdf, each set
// checked and named; one set gives the single export's file; SVG and PNG sheets refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Each test runs the executable on Qt's offscreen platform and judges it by its exit code, its
// error lines and whether the output file exists. Undated() makes two PDFs comparable, so that a
// sheet of one set can be held against a plain export. The refusals share a single output path
// that must stay absent after each run, and their exit codes tell a failed check (1), a usage
// error (2) and an unreadable file (3) apart.
struct Outcome {
    int exitCode;
    QStringList errorLines;
};

Outcome Quarnel(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUARNEL1_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

// A PDF's bytes less its creation date.
QByteArray Undated(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character and back, so the PDF's binary streams come through
    // unchanged. The pattern runs to the first closing bracket, which ends the date.
    return QString::fromLatin1(file.readAll()).remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)"))).toLatin1();
}

TEST(CliSheet, OneSetIsTheSingleExportAndRefusalsWriteNothing)
{
    QTemporaryDir folder;
    const QString single = folder.filePath(QStringLiteral("single.pdf")), sheet = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(Quarnel({"--export", single, "--year", "2030", "--focal", "300"}).exitCode, 0);
    ASSERT_EQ(Quarnel({"--export", sheet, "--years", "2030-2030", "--focal", "300"}).exitCode, 0);
    // Undated() gives an empty array for a file it cannot open, and two of those would compare
    // equal below.
    EXPECT_FALSE(Undated(single).isEmpty());
    EXPECT_EQ(Undated(sheet), Undated(single));

    const QString ten = folder.filePath(QStringLiteral("ten.pdf"));
    const Outcome run = Quarnel({"--export", ten, "--years", "2026-2035", "--focal", "300"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QFile::exists(ten));
    // A run that succeeds can still write to standard error: here a line for the first of 2035 -
    // 2026 + 1 = 10 sets, with exit 0.
    EXPECT_TRUE(run.errorLines.first().startsWith(QStringLiteral("quarnel1: jeu 1 sur 10 (année 2026)\u00a0: ")));

    // A set that fails its checks, a broken file, a range backwards: nothing written.
    QFile broken(folder.filePath(QStringLiteral("broken.qnl")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file is later given twice, because one --params alone would not make the two sets that
    // the message counts.
    broken.write("pas un fichier de paramètres");
    broken.close();
    const QString refused = folder.filePath(QStringLiteral("refused.pdf"));
    const struct {
        QStringList args;
        int exitCode;
        // Only the start of the first line is compared; what follows it is left open.
        const char* first;
    } cases[] = {
        {{"--years", "2026-2027", "--focal", "50"}, 1, "quarnel1: jeu 1 sur 2 (année 2026)\u00a0: refusé par les contrôles"},
        {{"--params", broken.fileName(), "--params", broken.fileName()}, 3, "quarnel1: jeu 1 sur 2 ("},
        {{"--years", "2035-2026"}, 2, "quarnel1: --years\u00a0: la suite d'années «\u00a02035-2026\u00a0» va à rebours"},
        {{"--years", "1899-1901"}, 2, "quarnel1: --years\u00a0: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome bad = Quarnel(QStringList{QStringLiteral("--export"), refused} + c.args);
        EXPECT_EQ(bad.exitCode, c.exitCode);
        // first() needs a list that is not empty, hence the ASSERT before it.
        ASSERT_FALSE(bad.errorLines.isEmpty());
        EXPECT_TRUE(bad.errorLines.first().startsWith(QString::fromUtf8(c.first))) << bad.errorLines.first().toStdString();
        EXPECT_FALSE(QFile::exists(refused));
    }
    for (const char* name : {"s.svg", "s.png"}) {
        const Outcome bad = Quarnel({"--export", folder.filePath(QString::fromLatin1(name)), "--years", "2026-2027"});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_EQ(bad.errorLines, QStringList{QStringLiteral("quarnel1: une planche de réticules ne s'exporte qu'en PDF ou en Gerber (--export FICHIER.pdf ou FICHIER.gbr)")});
    }
}

// Every run of years refused is the one French line that says why, and nothing before it:
// each sentence is given the values it has places for, however the run was mistyped.
TEST(CliSheet, ARefusedRunOfYearsIsOneLine)
{
    QTemporaryDir folder;
    const QString refused = folder.filePath(QStringLiteral("s.pdf"));
    const QString notARun = QStringLiteral(" n'est pas une suite d'années\u00a0: écrivez la première et la dernière, par exemple 2026-2035");
    // "%2-%3" looks like QString's own place markers and must come back as typed, not filled in
    // with another value. "-2026" begins like an option but must be read as the value of --years,
    // and the empty string counts as no value at all.
    const struct {
        const char* years;
        QString line;
    } cases[] = {
        {"2026", QStringLiteral("quarnel1: --years\u00a0: «\u00a02026\u00a0»") + notARun},
        {"2026-", QStringLiteral("quarnel1: --years\u00a0: «\u00a02026-\u00a0»") + notARun},
        {"-2026", QStringLiteral("quarnel1: --years\u00a0: «\u00a0-2026\u00a0»") + notARun},
        {"2026-2030-2035", QStringLiteral("quarnel1: --years\u00a0: «\u00a02026-2030-2035\u00a0»") + notARun},
        {"2026..2030", QStringLiteral("quarnel1: --years\u00a0: «\u00a02026..2030\u00a0»") + notARun},
        {"%2-%3", QStringLiteral("quarnel1: --years\u00a0: «\u00a0%2-%3\u00a0»") + notARun},
        {"", QStringLiteral("quarnel1: l'option --years attend une valeur")},
        {"2035-2026", QStringLiteral("quarnel1: --years\u00a0: la suite d'années «\u00a02035-2026\u00a0» va à rebours\u00a0: écrivez d'abord la "
                                     "première, 2026-2035")},
        {"1899-1901", QStringLiteral("quarnel1: --years\u00a0: la suite d'années «\u00a01899-1901\u00a0» sort des années 1900 à 2050")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        const Outcome run = Quarnel({QStringLiteral("--export"), refused, QStringLiteral("--years"), QString::fromUtf8(c.years)});
        EXPECT_EQ(run.exitCode, 2);
        // The whole list is compared, so an extra line before or after the message fails too.
        EXPECT_EQ(run.errorLines, QStringList{c.line});
        EXPECT_FALSE(QFile::exists(refused));
    }
}

}  // namespace

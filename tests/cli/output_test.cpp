// The real executable's streams and echoes: output that cannot be written is said, never
// reported as success; a reader that went away is no one to tell; values quoted in a message
// cannot break its line or drive the terminal; a name that is not UTF-8 is refused rather than
// changed; "--" ends the options and "-h" is "--help"; every reason from the system is French.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "FileFailure.h"
#include "cli_test_support.h"

using cli_test::Outcome;
using cli_test::Quarnel;

namespace {

const QStringList kSky = {QStringLiteral("--sky"), QStringLiteral("--longitude"), QStringLiteral("2.35"),
                          QStringLiteral("--latitude"), QStringLiteral("48.85"), QStringLiteral("--at"),
                          QStringLiteral("2026-12-22T21:30Z")};

// Runs quarnel1 through /bin/sh: script is the shell's text, with "$Q" the program.
Outcome Shell(const QString& script, const QString& folder = QDir::tempPath())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("Q", QStringLiteral(QUARNEL1_PATH));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    EXPECT_TRUE(process.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return {process.exitCode(), process.readAllStandardOutput(), lines};
}

// Standard output on a full disk or closed: the line that says so, exit 3.
TEST(CliOutput, WriteErrorsOnStandardOutputAreSaid)
{
    const QString full = QStringLiteral("quarnel1: erreur d'écriture sur la sortie standard\u00a0: plus de place sur le disque");
    const QString closed = QStringLiteral("quarnel1: erreur d'écriture sur la sortie standard\u00a0: elle est fermée");
    const QStringList requests[] = {
        {QStringLiteral("--stars")}, kSky, {QStringLiteral("--help")}, {QStringLiteral("-h")}, {QStringLiteral("--version")},
    };
    for (const QStringList& request : requests) {
        const QString args = QStringLiteral(" '") + request.join(QStringLiteral("' '")) + '\'';
        for (const auto& [redirection, line] : {std::pair{QStringLiteral(">/dev/full"), full}, std::pair{QStringLiteral(">&-"), closed}}) {
            SCOPED_TRACE((request.join(' ') + ' ' + redirection).toStdString());
            const Outcome run = Shell(QStringLiteral("\"$Q\"") + args + ' ' + redirection);
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.errLines, QStringList{line});
        }
    }
}

// A reader that has gone away: ended by SIGPIPE as any filter is, or, when the signal is
// ignored, exit 3; silent either way.
TEST(CliOutput, AReaderThatHasGoneIsNotTold)
{
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as by default");
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        process.setProcessEnvironment(env);
        const int writeEnd = ends[1];
        process.setChildProcessModifier([writeEnd, ignored] {
            ::dup2(writeEnd, STDOUT_FILENO);
            std::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
        });
        process.start(QStringLiteral(QUARNEL1_PATH), {QStringLiteral("--help")});
        ASSERT_TRUE(process.waitForFinished(30000));
        ::close(writeEnd);
        EXPECT_TRUE(process.readAllStandardError().isEmpty());
        if (ignored) {
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 3);
        } else {
            EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
        }
    }
}

// A newline, a carriage return, a tab, ESC and the other control characters of a value are
// shown escaped: one line, no escape sequence reaches the terminal.
TEST(CliOutput, ControlCharactersInEchoedValuesAreEscaped)
{
    const struct {
        QStringList args;
        QString line;
    } cases[] = {
        {{QStringLiteral("--year"), QStringLiteral("20\n30")}, QStringLiteral("quarnel1: --year\u00a0: «\u00a020\\n30\u00a0» n'est pas un nombre")},
        {{QStringLiteral("--focal"), QStringLiteral("\x1b[31m150")},
         QStringLiteral("quarnel1: --focal\u00a0: «\u00a0\\x1B[31m150\u00a0» n'est pas un nombre")},
        {{QStringLiteral("--stars"), QStringLiteral("--bad\r\toption")},
         QStringLiteral("quarnel1: option inconnue\u00a0: --bad\\r\\toption (voir --help)")},
        {{QStringLiteral("--export"), QStringLiteral("a\x7f\u0085.txt")},
         QStringLiteral("quarnel1: --export\u00a0: «\u00a0a\\x7F\\x85.txt\u00a0»\u00a0: l'extension doit être .pdf, .svg, .png ou .gbr")},
        {{QStringLiteral("--sky"), QStringLiteral("--longitude"), QStringLiteral("0"), QStringLiteral("--latitude"),
          QStringLiteral("45"), QStringLiteral("--at"), QStringLiteral("2026\x1b]0;x\x07")},
         QStringLiteral("quarnel1: --at\u00a0: «\u00a02026\\x1B]0;x\\x07\u00a0»\u00a0: ce n'est pas une date et heure ISO 8601 (par exemple "
                        "2026-12-22T21:30, 2026-12-22T20:30Z ou 2026-12-22T21:30+01:00)")},
        {{QStringLiteral("--stars"), QStringLiteral("--params"), QStringLiteral("/no/such\nfolder.qnl")},
         QStringLiteral("quarnel1: /no/such\\nfolder.qnl\u00a0: le fichier n'existe pas")},
        // What reorders the rest of the line (a right-to-left override, an isolate, a mark) or
        // starts a new one (the line and paragraph separators) is escaped too.
        {{QStringLiteral("--year"), QStringLiteral("20\u202E62")}, QStringLiteral("quarnel1: --year\u00a0: «\u00a020\\u202E62\u00a0» n'est pas un nombre")},
        {{QStringLiteral("--focal"), QStringLiteral("1\u2028" "50\u2029")},
         QStringLiteral("quarnel1: --focal\u00a0: «\u00a01\\u2028" "50\\u2029\u00a0» n'est pas un nombre")},
        {{QStringLiteral("--export"), QStringLiteral("\u2067fdp.\u2069\u200Fpdf\u061C")},
         QStringLiteral("quarnel1: --export\u00a0: «\u00a0\\u2067fdp.\\u2069\\u200Fpdf\\u061C\u00a0»\u00a0: l'extension doit être .pdf, .svg, .png ou .gbr")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Quarnel(c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.errLines, QStringList{c.line});
    }
}

// A name holding bytes that are not UTF-8 is refused, shown with those bytes as \xHH, and no
// other name is read, written or opened: nothing appears in the folder, the file of that very
// name stays as it was.
TEST(CliOutput, NamesThatAreNotUtf8AreRefusedNotChanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A parameter file whose name holds the byte 0xE9 (é in Latin-1).
    ASSERT_EQ(Shell(QStringLiteral("printf '%s' 0123456789012345678901234567890 > \"$(printf 'p\\351.qnl')\""), folder.path())
                  .exitCode,
              0);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    const QString refusal = QStringLiteral(" n'est pas écrit en UTF-8\u00a0: le programme ne le prend pas, plutôt que d'agir sous un autre nom");
    const struct {
        const char* script;
        QString line;
    } cases[] = {
        {"\"$Q\" --export \"$(printf 'n\\377.svg')\"", QStringLiteral("quarnel1: --export\u00a0: «\u00a0n\\xFF.svg\u00a0»") + refusal},
        {"\"$Q\" --stars --params \"$(printf 'p\\351.qnl')\"", QStringLiteral("quarnel1: --params\u00a0: «\u00a0p\\xE9.qnl\u00a0»") + refusal},
        {"\"$Q\" --print --printer \"$(printf 'bureau\\300')\"", QStringLiteral("quarnel1: --printer\u00a0: «\u00a0bureau\\xC0\u00a0»") + refusal},
        // A sequence cut short, and an overlong form of "/", are no UTF-8 either.
        {"\"$Q\" --export \"$(printf 'x\\342\\230.pdf')\"", QStringLiteral("quarnel1: --export\u00a0: «\u00a0x\\xE2\\x98.pdf\u00a0»") + refusal},
        {"\"$Q\" --export=\"$(printf 'a\\300\\257b.pdf')\"", QStringLiteral("quarnel1: --export\u00a0: «\u00a0a\\xC0\\xAFb.pdf\u00a0»") + refusal},
        {"\"$Q\" --params \"$(printf 'p\\351.qnl')\"", QStringLiteral("quarnel1: «\u00a0p\\xE9.qnl\u00a0» n'est pas écrit en UTF-8\u00a0: "
                                                                  "la fenêtre ne le prend pas, plutôt que d'agir sous un autre nom")},
        {"\"$Q\" \"$(printf 'p\\351.qnl')\"", QStringLiteral("quarnel1: «\u00a0p\\xE9.qnl\u00a0» n'est pas écrit en UTF-8\u00a0: "
                                                        "la fenêtre ne le prend pas, plutôt que d'agir sous un autre nom")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome run = Shell(QString::fromUtf8(c.script), folder.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errLines, QStringList{c.line});
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    }
    // Qt cannot name the file to remove it either: the shell does, so that the folder goes.
    EXPECT_EQ(Shell(QStringLiteral("rm \"$(printf 'p\\351.qnl')\""), folder.path()).exitCode, 0);
    // A name that is UTF-8 is taken as it is.
    const Outcome accented = Shell(QStringLiteral("\"$Q\" --export 'réticule ☆ 🔭.svg'"), folder.path());
    EXPECT_EQ(accented.exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("réticule ☆ 🔭.svg"))));
}

// "--" ends the options, "-h" is "--help", and a line that refuses an argument points at --help.
TEST(CliOutput, CommandLineHabits)
{
    const Outcome help = Quarnel({QStringLiteral("--help")});
    const Outcome shortHelp = Quarnel({QStringLiteral("-h")});
    EXPECT_EQ(shortHelp.exitCode, 0);
    EXPECT_EQ(shortHelp.out, help.out);
    EXPECT_TRUE(shortHelp.errLines.isEmpty());

    const struct {
        QStringList args;
        QString line;
    } refused[] = {
        {{QStringLiteral("--stars"), QStringLiteral("--yaer"), QStringLiteral("2030")},
         QStringLiteral("quarnel1: option inconnue\u00a0: --yaer (voir --help)")},
        {{QStringLiteral("--stars"), QStringLiteral("-x")}, QStringLiteral("quarnel1: option inconnue\u00a0: -x (voir --help)")},
        {{QStringLiteral("--stars"), QStringLiteral("--"), QStringLiteral("--year")},
         QStringLiteral("quarnel1: argument de trop\u00a0: --year (voir --help)")},
        {{QStringLiteral("-h"), QStringLiteral("--"), QStringLiteral("x.qnl")},
         QStringLiteral("quarnel1: argument de trop\u00a0: x.qnl (voir --help)")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Quarnel(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.errLines, QStringList{c.line});
    }

    // Options end at "--": the rest asks for the window, which without a screen says so.
    const Outcome options = Quarnel({QStringLiteral("--stars"), QStringLiteral("--")});
    EXPECT_EQ(options.exitCode, 0);
    EXPECT_TRUE(options.out.startsWith("{\"year\":"));
    for (const QStringList& window : {QStringList{QStringLiteral("--"), QStringLiteral("--stars")},
                                      QStringList{QStringLiteral("--"), QStringLiteral("-h")}}) {
        SCOPED_TRACE(window.join(' ').toStdString());
        const Outcome run = Quarnel(window);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// --params FILE alone asks for the window, which applies it, and so does --params last with no
// file, as the desktop entry's "--params %f" gives it when no file is opened; beside another
// option of the command line it is the command line's.
TEST(CliOutput, ParamsAloneAsksForTheWindow)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("viseur.qnl"));
    for (const QStringList& window : {QStringList{QStringLiteral("--params"), file},
                                      QStringList{QStringLiteral("--params=") + file, QStringLiteral("-Embedding")},
                                      QStringList{QStringLiteral("--params")}}) {
        SCOPED_TRACE(window.join(' ').toStdString());
        const Outcome run = Quarnel(window);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 2) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    const Outcome stars = Quarnel({QStringLiteral("--params"), file, QStringLiteral("--stars")});
    EXPECT_EQ(stars.exitCode, 3);
    EXPECT_EQ(stars.errLines, QStringList{QStringLiteral("quarnel1: %1\u00a0: le fichier n'existe pas").arg(file)});
    const Outcome empty = Quarnel({QStringLiteral("--params=")});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_EQ(empty.errLines, QStringList{QStringLiteral("quarnel1: l'option --params attend une valeur")});
}

// Every error number the system can give reads as French, never as the system's English.
TEST(CliOutput, SystemReasonsAreFrench)
{
    for (int error = 1; error < 134; ++error) {
        SCOPED_TRACE(error);
        const QString reason = SystemReason(error);
        const QString english = QString::fromUtf8(::strerrordesc_np(error) ? ::strerrordesc_np(error) : "");
        EXPECT_FALSE(reason.isEmpty());
        if (!english.isEmpty()) {
            EXPECT_FALSE(reason.contains(english, Qt::CaseInsensitive)) << reason.toStdString();
        }
    }
    EXPECT_EQ(SystemReason(ENOSPC), QStringLiteral("plus de place sur le disque"));
    EXPECT_EQ(SystemReason(EIO), QStringLiteral("erreur du disque"));
    EXPECT_EQ(SystemReason(9999), QStringLiteral("erreur du système n° 9999"));
}

}  // namespace

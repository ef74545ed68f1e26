#pragma once

// Running the built executable as the headless command line: no display, the output and the
// lines of standard error kept apart.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <string>

namespace cli_test {

struct Outcome {
    int exitCode;
    QByteArray out;
    QStringList errLines;
};

// Runs quarnel1 with args, without a display, with extra variables set over the environment.
inline Outcome Quarnel(const QStringList& args, const QProcessEnvironment& extra = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(QUARNEL1_PATH, args);
    EXPECT_TRUE(process.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(process.readAllStandardError()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {process.exitCode(), process.readAllStandardOutput(), lines};
}

// A usage error: exit 2, nothing on standard output and one line on standard error, the
// program's, that says says. what names the case in the failures.
inline void ExpectUsageError(const Outcome& run, const char* says, const std::string& what)
{
    EXPECT_EQ(run.exitCode, 2) << what;
    EXPECT_TRUE(run.out.isEmpty()) << what;
    ASSERT_EQ(run.errLines.size(), 1) << what << "\n" << run.errLines.join('\n').toStdString();
    EXPECT_TRUE(run.errLines[0].startsWith("quarnel1: ")) << run.errLines[0].toStdString();
    EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8(says))) << run.errLines[0].toStdString();
}

inline QJsonObject Json(const Outcome& run)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.constData();
    return doc.object();
}

}  // namespace cli_test

#pragma once

// Running the built program, or an installed copy of it, as a desktop session starts it: its
// own configuration folder, the window system named or none at all, and its window seen to
// keep running.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace executable_test {

// The environment of this process on the window system platform (none when empty, nor any
// display to reach), with the configuration folder config.
inline QProcessEnvironment Environment(const QString& platform, const QString& config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Starts program, its environment already set, as the program at path with arguments, and
// expects it still running past the splash screen's two seconds; stopping it is the caller's.
inline void ExpectStartsAndKeepsRunning(QProcess& program, const QString& path, const QStringList& arguments = {})
{
    program.start(path, arguments);
    ASSERT_TRUE(program.waitForStarted(5000));
    EXPECT_FALSE(program.waitForFinished(2600)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Starts the window of the program at path and expects it still running past the splash
// screen's two seconds.
inline void ExpectWindowKeepsRunning(const QString& path, const QStringList& arguments)
{
    SCOPED_TRACE((path + ' ' + arguments.join(' ')).toStdString());
    QTemporaryDir config;
    QProcess program;
    program.setProcessEnvironment(Environment(QStringLiteral("offscreen"), config.path()));
    ExpectStartsAndKeepsRunning(program, path, arguments);
    program.kill();
    program.waitForFinished(5000);
}

}  // namespace executable_test

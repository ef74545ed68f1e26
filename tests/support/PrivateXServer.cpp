#include "PrivateXServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

XServerRun RunOnPrivateXServer(const char* childVariable, const QString& testName)
{
    XServerRun run;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        run.skipped = true;
        return run;
    }

    // The server takes a display number nobody has and says which on its standard output,
    // once it is ready for clients.
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    if (!server.waitForStarted(5000)) {
        run.output = server.errorString().toUtf8();
        return run;
    }
    for (int i = 0; i < 100 && !server.canReadLine() && server.state() == QProcess::Running; ++i)
        server.waitForReadyRead(100);
    bool numbered = false;
    const int number = server.readLine().trimmed().toInt(&numbered);
    if (!numbered) {
        run.output = server.readAllStandardError();
        return run;
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.start(QString::fromLocal8Bit(::testing::internal::GetArgvs().front().c_str()),
                {QStringLiteral("--gtest_filter=") + testName});
    run.finished = child.waitForFinished(30000);
    run.exitCode = child.exitCode();
    run.output = child.readAllStandardOutput() + child.readAllStandardError();
    if (!run.finished)
        child.kill();
    server.terminate();
    server.waitForFinished(5000);
    return run;
}

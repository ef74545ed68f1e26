#pragma once

#include <QByteArray>
#include <QString>

// One test of this program run again in a child process on a real X server of its own: a
// private Xvfb on a display number nobody has, no network port, stopped once the child ends.
// The child finds childVariable set and QT_QPA_PLATFORM=xcb. For what needs the real
// platform: the keyboard's indicators, the properties the window manager reads.
struct XServerRun {
    bool skipped = false;  // Xvfb is not installed
    bool finished = false;
    int exitCode = -1;
    QByteArray output;  // the child's standard output and error, or why the server did not start
};

// testName is the child's --gtest_filter, "Suite.Test".
XServerRun RunOnPrivateXServer(const char* childVariable, const QString& testName);

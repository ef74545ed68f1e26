#pragma once

// The one QApplication of a test program (on the offscreen platform, as CTest runs it).

#include <QApplication>

#include <functional>

// Made on first use, with prepare run once right after; later calls get the same object.
// Never destroyed: at exit, Qt's own globals may already be gone, and a QApplication
// destroyed after them crashes the program.
inline QApplication& TestApplication(const std::function<void(QApplication&)>& prepare = {})
{
    static int argc = 1;
    static char name[] = "quarnel_test";
    static char* argv[] = {name, nullptr};
    static QApplication* const application = [&] {
        auto* made = new QApplication(argc, argv);
        if (prepare)
            prepare(*made);
        return made;
    }();
    return *application;
}

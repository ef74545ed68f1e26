#pragma once

// The one QApplication of a test program (on the offscreen platform, as CTest runs it), and
// acting on the modal windows it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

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

// Runs action on the next modal window once it is shown (the action must close it). When
// none comes within a few seconds the test fails.
inline void OnNextModal(std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
            return;
        }
        if (started->elapsed() > 8000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal window to act on";
        }
    });
    poll->start(20);
}

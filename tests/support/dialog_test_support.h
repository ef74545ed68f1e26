#pragma once

// What the dialog tests share: one QApplication speaking French (Qt's texts and locale), a recorder for message
// boxes, and a script that drives modal windows one after the other.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

#include "message_recorder.h"
#include "test_application.h"
#include "ApplicationTables.h"
#include "CWinApp.h"
#include "MessageBox.h"
#include "ResourceTables.h"

// The application of the test executable, speaking French as the program makes it speak,
// with the program's tables handed to the framework as its application object hands them.
inline QApplication& TestApp()
{
    return TestApplication([](QApplication&) {
        UseFrenchLanguage();
        AfxSetResourceTables(kApplicationTables);
    });
}


// Drives modal dialogs: each step runs on the next dialog window that is shown, once its
// modal loop runs and it is active, and must close it. A dialog shown when no step is left
// is recorded and rejected, and a watchdog rejects whatever is still open after a while, so
// a faulty test fails instead of hanging.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QDialog*)>;

    ModalScript()
    {
        TestApp().installEventFilter(this);
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(20000);
        QObject::connect(&m_watchdog, &QTimer::timeout, this, [] {
            ADD_FAILURE() << "a modal dialog was still open when the watchdog ran out";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog != nullptr && dialog->isVisible())
                    dialog->reject();
        });
        m_watchdog.start();
    }
    ~ModalScript() override { TestApp().removeEventFilter(this); }

    ModalScript& Then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }

    // Dialogs that appeared with no step left for them (window titles).
    QStringList unexpected;
    bool Finished() const { return m_steps.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isWindow())
            return false;
        if (m_steps.empty()) {
            unexpected << dialog->windowTitle();
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            return false;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        QTimer::singleShot(0, dialog, [dialog, step = std::move(step)] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            step(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the step left its dialog open: " << dialog->windowTitle().toStdString();
                dialog->reject();
            }
        });
        return false;
    }

private:
    std::deque<Step> m_steps;
    QTimer m_watchdog;
};

// Clicks the item of the dialog's menu bar that has this text.
inline void ClickMenuItem(QDialog* window, const QString& text)
{
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* action : bar->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
            return;
        }
    }
    FAIL() << "no menu item " << text.toStdString();
}

// Replaces a field's text as the user would: select it all and type over it.
inline void TypeInto(QWidget* field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

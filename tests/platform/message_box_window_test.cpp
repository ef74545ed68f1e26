// Message boxes: the window's presenter shows a modal QMessageBox over its owner, survives an
// owner that goes while the box is up, and without it every message is a "caption: text" line
// on standard error.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "MessageBoxWindow.h"
#include "dialog_test_support.h"

namespace {

class MessageBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        m_owner = std::make_unique<QWidget>();
        m_owner->setWindowTitle(QStringLiteral("propriétaire"));
        m_owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_owner.get()));
    }

    std::unique_ptr<QWidget> m_owner;
};

TEST_F(MessageBoxWindowTest, ModalBoxOverItsOwnerWithTheIconAndOneOkButton)
{
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon shown;
    };
    for (const Case& c : {Case{MessageIcon::Error, QMessageBox::Critical},
                          Case{MessageIcon::Warning, QMessageBox::Warning},
                          Case{MessageIcon::Information, QMessageBox::Information},
                          Case{MessageIcon::Question, QMessageBox::Question}}) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        bool seen = false;
        ModalScript script;
        script.Then([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->parentWidget(), m_owner.get());
            EXPECT_TRUE(box->isModal());
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Réticule"));
            EXPECT_EQ(box->text(), QStringLiteral("L'année doit être comprise entre 1900 et 2050 !"));
            EXPECT_EQ(box->icon(), c.shown);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        });
        ShowMessageBoxWindow(m_owner.get(), QStringLiteral("L'année doit être comprise entre 1900 et 2050 !"),
                             QStringLiteral("Réticule"), c.icon);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(script.unexpected.isEmpty());
    }
}

// The splash screen is such an owner: it closes by itself after two seconds. The box goes with
// it; the call returns and nothing is freed twice.
TEST_F(MessageBoxWindowTest, OwnerThatGoesWhileTheBoxIsUpEndsTheBox)
{
    QPointer<QWidget> owner = m_owner.release();
    QPointer<QMessageBox> shown;
    QTimer::singleShot(200, owner, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(shown.isNull()) << "no box was up";
        delete owner.data();
    });
    // Should the box outlive its owner, the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the box outlived its owner";
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    watchdog.start(10000);

    ShowMessageBoxWindow(owner, QStringLiteral("Impossible d'ouvrir le document."), QStringLiteral(" "),
                         MessageIcon::Error);
    EXPECT_TRUE(owner.isNull());
    EXPECT_TRUE(shown.isNull()) << "the box was not deleted with its owner";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageBoxDefault, WithoutTheWindowEachMessageIsACaptionAndTextLine)
{
    const MessagePresenter previous = SetMessagePresenter({});
    testing::internal::CaptureStderr();
    ShowMessageBox(nullptr, QStringLiteral("Les données correctes n'ont pas été saisies !"), QStringLiteral("Réticule"));
    ShowMessageBox(nullptr, QStringLiteral("Le cercle intérieur a été agrandi."), QStringLiteral("Zudidire"),
                   MessageIcon::Information);
    const std::string printed = testing::internal::GetCapturedStderr();
    SetMessagePresenter(previous);
    EXPECT_EQ(printed, "Réticule: Les données correctes n'ont pas été saisies !\n"
                       "Zudidire: Le cercle intérieur a été agrandi.\n");
}

}  // namespace

// Which window a box without a given parent belongs to.
#include <gtest/gtest.h>

#include <QWidget>

#include "SafeOwner.h"
#include "test_application.h"

namespace {

TEST(SafeOwner, ASplashScreenIsNeverTheOwner)
{
    TestApplication();
    QWidget frame;
    frame.show();
    auto* splash = new QWidget(&frame, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->show();

    QApplication::setActiveWindow(splash);
    ASSERT_EQ(QApplication::activeWindow(), splash);
    EXPECT_EQ(GetSafeOwner(nullptr), &frame);

    // Without an owner of its own, the box has none rather than the splash.
    QWidget lone(nullptr, Qt::SplashScreen);
    lone.show();
    QApplication::setActiveWindow(&lone);
    EXPECT_EQ(GetSafeOwner(nullptr), nullptr);

    QApplication::setActiveWindow(&frame);
    EXPECT_EQ(GetSafeOwner(nullptr), &frame);
    EXPECT_EQ(GetSafeOwner(splash), splash);
}

}  // namespace

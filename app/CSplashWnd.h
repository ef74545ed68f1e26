#pragma once

#include <QPixmap>
#include <QWidget>

// The title picture shown over the main window at start-up, for two seconds or until the
// first key or mouse-button press anywhere in the program (the press still acts). At most one
// exists; it deletes itself once closed.
class CSplashWnd : public QWidget {
public:
    ~CSplashWnd() override;

    static void SetEnabled(bool enabled);
    // Opens the splash screen over parent when it is enabled and none is open.
    static void Open(QWidget* parent);
    // Closes the open splash screen when event is a key press or a mouse-button press; never
    // uses the event up.
    static void FilterMessage(QEvent* event);

    static bool s_enabled;
    static CSplashWnd* s_instance;

    // How long the picture stays up when nobody presses anything.
    static constexpr int kDisplayMs = 2000;

    void Close();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit CSplashWnd(QWidget* parent);
    bool CreateSplash();

    QPixmap m_picture;
    bool m_closing = false;
};

#pragma once

#include <memory>

class QGuiApplication;

// The GUI application object that the command line's drawing needs (fonts, painting, printing)
// on the offscreen platform, so that no display is needed; made only when the process has
// none, destroyed with this object. Qt's own notes (a missing runtime folder, a font
// substitution) are not the command line's output, which is one line per failure: while it
// lives only Qt's critical and fatal messages pass.
class OffscreenApplication {
public:
    OffscreenApplication();
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_application;
};

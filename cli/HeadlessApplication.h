#pragma once

#include <QCoreApplication>

#include <variant>

#include "CommandLineWords.h"
#include "LanguageChoice.h"
#include "OffscreenApplication.h"

// The one application object of a run of the command line, made once, before anything is said
// or drawn, for the whole run:
// - Qt's GUI application on the offscreen platform when the options given draw, print or
//   reach a printer (--export, --print, --calibrate), which the drawing, the print module and
//   the settings file's name need; for an export, the fonts start loading first, beside it;
// - else a bare core application when the run speaks English, for its translation;
// - else none: the texts are written in French, and --stars starts as fast as without one.
// The language's translators are installed in it.
class HeadlessApplication {
public:
    HeadlessApplication(Language language, const CommandLineWords& words);
    HeadlessApplication(const HeadlessApplication&) = delete;
    HeadlessApplication& operator=(const HeadlessApplication&) = delete;

private:
    std::variant<std::monostate, QCoreApplication, OffscreenApplication> m_application;
};

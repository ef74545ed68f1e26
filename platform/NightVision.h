#pragma once

#include <QIcon>
#include <QPalette>

#include "NightPictures.h"

class QWidget;

// Night vision: everything the program shows on screen in deep red on black, so that the eyes
// stay used to the dark at the telescope: every window, menu, bar, picture and dialog, Qt's
// own file, print and message dialogs included. Printing and the exports draw as always. The
// choice is kept in the settings file.

// In night vision no pixel the program shows has a green or a blue above this (of 255).
inline constexpr int kNightGreenBlueBound = 8;

// Makes night vision reach every window of the program and takes the kept choice, or turns it
// on when asked; called once, before the first window.
void StartNightVision(bool asked);

bool NightVisionOn();
// Sets the choice, keeps it in the settings file and repaints every window in its colours.
void SetNightVision(bool on);

// An icon whose pictures are shown in night vision's colours while it is on.
QIcon NightIcon(const QIcon& icon);

// Shows widget, which paints a sheet of paper (black on white), red on black while night vision
// is on.
void ShowPaperInNightVision(QWidget* widget);

// The palette of the program in night vision: black grounds, deep red texts.
QPalette NightVisionPalette();

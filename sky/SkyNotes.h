#pragma once

#include <QString>

// The notes that go with the sky at an instant, in the program's language; the window shows
// them under its figures and the command line writes them on standard error.

// The instant's year has no known leap seconds: terrestrial time is extrapolated.
QString DubiousYearText();

// The pole star stays below the horizon even through the air (near the equator, at its lower
// culmination): its observed place cannot be seen.
QString PoleStarBelowHorizonText();

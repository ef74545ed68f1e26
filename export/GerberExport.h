#pragma once

#include <QString>

class QIODevice;

#include <span>

#include "ScopeSettings.h"

// The reticle as a film for a photoplotter: a Gerber file at 1:1 in millimetres.
//
// One record: the paper drawing with its centre at the film's (0, 0), in a 60 mm square (the
// SVG's and the PNG's) whose corners are marked outside it, so that the image's extent is
// centred on the reticle too. Several: the sheet of the PDF, laid out across an A4 width on one
// film as long as it needs, each reticle in its cell with the cut marks, the film's (0, 0) at
// the middle of the marks.
//
// Positive: the lines dark on clear film. Negative: the square (or the sheet with its marks'
// arms) exposed and the lines clear on it. Mirrored: each reticle reflected left to right
// about its centre, for a film exposed emulsion side down.
struct GerberFilm {
    bool negative = false;
    bool mirrored = false;
};

// The Gerber file of records (one or more), created now, written to device. Needs a GUI
// application object for the labels' fonts. On failure (a sheet that cannot be laid out, a
// failed write) gives false and, in reason, why (French).
bool WriteReticleGerber(QIODevice& device, std::span<const ScopeSettingsRecord> records, const GerberFilm& film,
                        QString* reason);

// The same written to path atomically (nothing partial, an old file kept on failure), with an
// OffscreenApplication for the fonts when there is no application object. On failure gives
// false and, in reason, why (French).
bool ExportReticleGerber(const QString& path, std::span<const ScopeSettingsRecord> records, const GerberFilm& film,
                         QString* reason);

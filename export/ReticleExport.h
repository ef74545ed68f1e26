#pragma once

#include <QString>

#include <optional>

#include "PaperPass.h"
#include "ScopeSettings.h"

class QIODevice;

// The paper drawing of a reticle's record written to a file at 1:1, without a window:
//   PDF: one A4 portrait page with no margins, the reticle centre 30 mm right of and below the
//        page's top-left corner;
//   SVG: a 60 mm × 60 mm drawing with the centre at (30 mm, 30 mm);
//   PNG: the same square at dpi pixels per inch, white, the resolution stored in the file;
//   Gerber: a film for a photoplotter, the reticle centre at the film's (0, 0) (GerberExport).
enum class ExportFormat { Pdf, Svg, Png, Gerber };

// The title of the exported files and of a printed job: the window's new document's.
inline constexpr char kReticleTitle[] = "Réticule";

// The format that path's extension names (case aside), or nothing.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// The PNG's resolution and kind: 8-bit grey with smooth edges, or 1 bit a pixel (ink or film,
// no grey) for photoplotters. bandRows is the height of the bands it is painted and encoded in;
// 0 chooses it from kPngBandBytes.
struct PngSettings {
    int dpi = 1200;
    bool mono = false;
    int bandRows = 0;
    bool mirrored = false;
};

// The finest PNG written: 19200 dpi (pixels of 1.3 µm) gives a square of 45354 pixels a side,
// 2.06 billion pixels, just under the 2^31 that many readers count in a signed 32-bit integer.
// It is written in about six seconds; the time grows with the square of the resolution.
inline constexpr int kMaxPngDpi = 19200;

// The bytes of grey pixels painted at a time: a band is this much, whatever the resolution.
inline constexpr int kPngBandBytes = 1 << 20;

// The side of the PNG's square in pixels.
int PngSide(int dpi);

// The PNG of the paper drawing of record, written to device as it is painted. Needs a GUI
// application object. On failure gives false and, in reason, why (French).
bool WriteReticlePng(QIODevice& device, const ScopeSettingsRecord& record, const PngSettings& settings, QString* reason);

// Writes the drawing of record to path atomically (nothing partial, an old file kept on
// failure); png.mirrored reflects it in every format, the PNG's other settings are its own. Makes an OffscreenApplication for the fonts when there is no application object.
// On failure gives false and, in reason, why (French).
bool ExportReticle(const QString& path, ExportFormat format, const ScopeSettingsRecord& record, const PngSettings& png,
                   QString* reason);

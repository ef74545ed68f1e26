#pragma once

#include <QString>

#include <optional>

class QPainter;

// The paper drawing of ScopeSettings written to a file at 1:1, without a window:
//   PDF: one A4 portrait page with no margins, the reticle centre 30 mm right of and below the
//        page's top-left corner;
//   SVG: a 60 mm × 60 mm drawing with the centre at (30 mm, 30 mm);
//   PNG: the same square at dpi pixels per inch, white, the resolution stored in the file.
enum class ExportFormat { Pdf, Svg, Png };

// The title of the exported files and of a printed job: the window's new document's.
inline constexpr char kReticleTitle[] = "Réticule";

// The format that path's extension names (case aside), or nothing.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// The paper pass of ScopeSettings on painter, its viewport origin at the device's top-left
// corner (a printer's: its printable area's), at dpi device units per inch.
void PaintPaperPass(QPainter& painter, double dpi, bool textAsOutlines = false);

// Writes the file atomically (nothing partial, an old file kept on failure). Makes an
// OffscreenApplication for the fonts. On failure
// gives false and, in reason, why (French).
bool ExportReticle(const QString& path, ExportFormat format, int dpi, QString* reason);

#pragma once

#include <QString>

#include <optional>

// The paper drawing of ScopeSettings written to a file at 1:1, without a window:
//   PDF: one A4 portrait page with no margins, the reticle centre 30 mm right of and below the
//        page's top-left corner;
//   SVG: a 60 mm × 60 mm drawing with the centre at (30 mm, 30 mm);
//   PNG: the same square at dpi pixels per inch, white, the resolution stored in the file.
enum class ExportFormat { Pdf, Svg, Png };

// The format that path's extension names (case aside), or nothing.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// Writes the file atomically (nothing partial, an old file kept on failure). Makes a GUI
// application object on the offscreen platform when there is none, for the fonts. On failure
// gives false and, in reason, why (French).
bool ExportReticle(const QString& path, ExportFormat format, int dpi, QString* reason);

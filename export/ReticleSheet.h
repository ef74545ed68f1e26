#pragma once

#include <QSize>
#include <QString>

#include <span>

#include "ReticleExport.h"
#include "ReticleSheetLayout.h"
#include "ScopeSettings.h"

class QPainter;

// A sheet of reticles: several checked records at 1:1 on pages, each in its own square cell
// with cut marks at the corners (see LayOutReticleSheet). One record is the single page.

// The sheet of records on a printable area (0.01 mm), each cell as wide as the largest outer
// ring plus the border.
ReticleSheetLayout LayOutSheetOf(std::span<const ScopeSettingsRecord> records, QSize printableArea);

// How far a cell's pass is moved on a device of dpi units per inch: its offset rounded to whole
// device units, so that each reticle falls on the device's grid as the single page's does and
// is rasterised the same, pixel for pixel (less than half a unit, 0.011 mm in a PDF, off).
QPoint SheetCellShift(const SheetCell& cell, double dpi);

// Page page of the sheet on painter, as PaintPaperPass paints one reticle (same device, origin
// and dpi), each record's pass moved by its cell's shift under the painter's world transform,
// then the page's cut marks. pass applies to every reticle (a mirror reflects each about its
// own centre).
void PaintReticleSheetPage(QPainter& painter, double dpi, const ReticleSheetLayout& layout, int page,
                           std::span<const ScopeSettingsRecord> records, const PaperPass& pass = {});

// The sheet of records as A4 PDF pages without margins, written atomically; one record gives
// the single export's page. Makes an OffscreenApplication for the fonts. On failure gives
// false and, in reason, why (French).
bool ExportReticleSheet(const QString& path, std::span<const ScopeSettingsRecord> records, const PaperPass& pass,
                        QString* reason);

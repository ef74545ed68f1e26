#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QPainter;

// The device units per inch of the PDF pages written.
inline constexpr int kPdfResolution = 1200;

// Writes pageCount A4 portrait pages without margins to device, each painted by paintPage
// (given the painter, its origin at the page's top-left corner, and the page's index from 0),
// under title. On failure gives false and, in reason, why (French).
bool WritePdfPages(QIODevice& device, const QString& title, int pageCount,
                   const std::function<void(QPainter& painter, int page)>& paintPage, QString* reason);

// The same pages written to path atomically (nothing partial, an old file kept on failure),
// with an OffscreenApplication for the fonts when there is no application object.
bool ExportPdfPages(const QString& path, const QString& title, int pageCount,
                    const std::function<void(QPainter& painter, int page)>& paintPage, QString* reason);

#pragma once

// The printers of the print tests, on a private CUPS server: PostScript queues with the PPDs of
// tests/data, each on its own paper, printing into files. Two A4 queues whose page is whole
// points (595 x 842), one that prints the whole sheet and one whose printable area leaves
// 6.35 mm (18 pt) of each edge; two US Letter queues, one that prints the whole sheet and one
// with 6.35 mm margins (A4 offered beside its Letter); a US Legal queue whose printable area
// leaves 12, 18, 6 and 36 pt of the left, top, right and bottom edges (Letter offered too); and
// an A4 queue described as a driverless printer describes it, 595.28 x 841.89 pt with 3 mm
// margins (Letter offered too).

#include <QPointF>
#include <QSizeF>
#include <QString>

#include "PrivateCupsServer.h"

struct TestQueue {
    const char* name;
    const char* ppd;
    QSizeF sheetMm;    // its default paper
    QPointF cornerMm;  // the printable area's top-left corner, from the sheet's
    QSizeF areaMm;     // the printable area
};

inline constexpr double kMmPerPoint = 25.4 / 72.0;

inline const TestQueue kFullSheetQueue{"plein", "quarnel-a4-full-sheet.ppd", QSizeF(595, 842) * kMmPerPoint, {0.0, 0.0},
                                       QSizeF(595, 842) * kMmPerPoint};
inline const TestQueue kMarginsQueue{"marges", "quarnel-a4-margins.ppd", QSizeF(595, 842) * kMmPerPoint, {6.35, 6.35},
                                     QSizeF(559, 806) * kMmPerPoint};
inline const TestQueue kLetterQueue{"lettre", "quarnel-letter-full-sheet.ppd", QSizeF(612, 792) * kMmPerPoint, {0.0, 0.0},
                                    QSizeF(612, 792) * kMmPerPoint};
inline const TestQueue kLetterMarginsQueue{"lettre-marges", "quarnel-letter-margins.ppd", QSizeF(612, 792) * kMmPerPoint,
                                           {6.35, 6.35}, QSizeF(576, 756) * kMmPerPoint};
inline const TestQueue kLegalQueue{"legal", "quarnel-legal.ppd", QSizeF(612, 1008) * kMmPerPoint,
                                   QPointF(12, 18) * kMmPerPoint, QSizeF(594, 954) * kMmPerPoint};
inline const TestQueue kExactA4Queue{"a4-exact", "quarnel-a4-exact.ppd", QSizeF(595.28, 841.89) * kMmPerPoint, {3.0, 3.0},
                                     QSizeF(586.776 - 8.50394, 833.386 - 8.50394) * kMmPerPoint};

inline const TestQueue* const kTestQueues[] = {&kFullSheetQueue, &kMarginsQueue, &kLetterQueue,
                                               &kLetterMarginsQueue, &kLegalQueue, &kExactA4Queue};

// Starts server with every test queue; on failure, why in error.
inline bool StartWithTestQueues(PrivateCupsServer& server, QString* error)
{
    if (!server.Start(error))
        return false;
    for (const TestQueue* queue : kTestQueues)
        if (!server.AddQueue(QString::fromUtf8(queue->name), QStringLiteral(QUARNEL_TEST_DATA "/") + queue->ppd, error))
            return false;
    return true;
}

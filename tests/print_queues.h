#pragma once

// The printers of the print tests, on a private CUPS server: two A4 PostScript queues with the
// PPDs of tests/data, one that prints the whole sheet and one whose printable area leaves
// 6.35 mm (18 pt) of each edge.

#include <QString>

#include "PrivateCupsServer.h"

struct TestQueue {
    const char* name;
    const char* ppd;
    double marginMm;  // from each edge of the sheet to the printable area
};

inline const TestQueue kFullSheetQueue{"plein", "quarnel-a4-full-sheet.ppd", 0.0};
inline const TestQueue kMarginsQueue{"marges", "quarnel-a4-margins.ppd", 6.35};

// Starts server with both queues; on failure, why in error.
inline bool StartWithTestQueues(PrivateCupsServer& server, QString* error)
{
    if (!server.Start(error))
        return false;
    for (const TestQueue& queue : {kFullSheetQueue, kMarginsQueue})
        if (!server.AddQueue(QString::fromUtf8(queue.name), QStringLiteral(QUARNEL_TEST_DATA "/") + queue.ppd, error))
            return false;
    return true;
}

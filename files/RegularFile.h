#pragma once

#include <QString>

class QFile;

// Only regular files are read or replaced. A name that leads to anything else (a named pipe,
// a device, a socket, a folder), or into a loop of links, is refused at once, before a byte is
// read or written, and without waiting: opening a pipe that has no writer, or no reader,
// would wait for ever.

// Opens path (links followed) for reading in file. On failure gives false and, in reason,
// why (French).
bool OpenRegularFile(const QString& path, QFile& file, QString* reason);

// Whether a new regular file may take path's place: nothing is there yet, or a regular file
// (links followed). Otherwise gives false and, in reason, why (French), the same reason that
// reading it would give.
bool MayReplaceWithRegularFile(const QString& path, QString* reason);

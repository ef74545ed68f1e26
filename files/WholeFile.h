#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a whole file, all or nothing. The content goes, as it is made, to a temporary file
// beside the target that replaces it only once every byte is known to be on disk: a failed
// write leaves no partial file and the old file as it was. A name that is not a regular file
// (a device, a pipe, a folder, a loop of links) is refused before anything is made, and never
// replaced; a link to a regular file is written through.
//
// SIGINT, SIGTERM and SIGHUP are held while the file is written: the write stops, the temporary
// file goes (or a finished file is put in place), and then the signal ends the process.
//
// write fills the device and gives false, with its reason, when it cannot. On failure the
// function gives false and, in reason, why (French).
bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice& device, QString* reason)>& write,
                    QString* reason);

#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a whole file, all or nothing. The content is made in memory, then a regular file, or
// a new one, is written to a temporary file beside it that replaces it only once every byte
// is known to be on disk: a failed write leaves no partial file and the old file as it was. A target that exists but is not a regular file (a
// device, a pipe) is written in place, since renaming over it would replace the device itself.
//
// write fills the device and gives false, with its reason, when it cannot. On failure the
// function gives false and, in reason, why (French).
bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice& device, QString* reason)>& write,
                    QString* reason);

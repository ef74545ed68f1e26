#pragma once

#include <QString>

#include <functional>

class QIODevice;

// What to do when the name given is taken by something that is not a regular file.
enum class NonRegularTarget {
    WriteInPlace,  // a device or a pipe receives the bytes (an export to a pipe)
    Refuse,        // "ce n'est pas un fichier ordinaire"
};

// Writes a whole file, all or nothing. The content goes, as it is made, to a temporary file
// beside the target that replaces it only once every byte is known to be on disk: a failed
// write leaves no partial file and the old file as it was. A device or a pipe is never renamed
// over, since that would replace the node itself; its content is made in memory first.
//
// write fills the device and gives false, with its reason, when it cannot. On failure the
// function gives false and, in reason, why (French).
bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice& device, QString* reason)>& write,
                    QString* reason, NonRegularTarget nonRegular = NonRegularTarget::WriteInPlace);

#pragma once

#include <QString>

class QFileDevice;

// Why a file operation failed, in the user's words (French), from what can be seen of the
// file's place and from the system's error number; never the system's or Qt's own text, which
// is English.

// What the system's error number error says, as a short French phrase; an unknown one is
// named by its number.
QString SystemReason(int error);

// The reason of a failed operation on file: error (errno) when it is known (above 0), or else
// the kind of failure that file records.
QString FileReason(int error, const QFileDevice& file);

// file could not be created or opened at path for writing; error is errno as the failed open
// left it (0 if unknown).
QString WriteOpenFailure(const QString& path, int error, const QFileDevice& file);

// Not every byte reached file; error is errno as the failed write left it (0 if unknown).
QString WriteFailure(int error, const QFileDevice& file);

#pragma once

#include <QString>

class QFileDevice;

// Why a file operation failed, in the user's words (French), from what can be seen of the
// file's place; Qt's own text, in English, only as a last resort.

// file could not be created or opened at path for writing.
QString WriteOpenFailure(const QString& path, const QFileDevice& file);

// Not every byte reached file; error is errno as the failed write left it (0 if unknown).
QString WriteFailure(int error, const QFileDevice& file);

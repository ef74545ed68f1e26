#pragma once

#include <QString>

#include <array>
#include <optional>

#include "ComputeReticle.h"

// A parameter set as a ".qnl" file keeps it: year, focal length, inner and outer diameter,
// the dialog's values as typed (not necessarily whole, not range-checked). The hemisphere is
// not kept.
struct ParameterSet {
    double year = 0.0;
    double focalLength = 0.0;
    double innerDiameter = 0.0;
    double outerDiameter = 0.0;
};

// The file: exactly 32 bytes, four IEEE-754 doubles in little-endian order, in the order of
// ParameterSet; no header. Longer files are read for their first 32 bytes.
inline constexpr int kParameterFileSize = 32;
using ParameterBytes = std::array<unsigned char, kParameterFileSize>;

// The dialog's four numbers and a parameter set, either way; the hemisphere is the fields' own.
ParameterSet ParameterSetOf(const ReticleFields& fields);
void ApplyParameterSet(const ParameterSet& set, ReticleFields& fields);

ParameterBytes EncodeParameterSet(const ParameterSet& set);
ParameterSet DecodeParameterSet(const ParameterBytes& bytes);

// Reads the first 32 bytes of path, all of them before giving anything: a shorter file gives
// nothing, and so does a name that is not a regular file (a pipe, a device, a folder), at
// once. On failure gives nothing and, in reason, why (French).
std::optional<ParameterSet> ReadParameterFile(const QString& path, QString* reason);

// Writes the 32 bytes atomically, as WriteWholeFile does: on failure (a protected file or
// folder, a full disk) the file that was there is left as it was and no partial file remains;
// a name that is not a regular file is refused untouched. On failure gives false and, in
// reason, why (French).
bool WriteParameterFile(const QString& path, const ParameterSet& set, QString* reason);

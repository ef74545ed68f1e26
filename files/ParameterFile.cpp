/*
 * Converts the dialog's four numbers to and from a fixed 32-byte image and moves that image to and
 * from disk. Writing goes from ParameterSet through EncodeParameterSet to WriteWholeFile; reading
 * opens the file, checks the length and only then decodes. Encoder and decoder must keep the same
 * order and offsets.
 */
#include "ParameterFile.h"

#include <QCoreApplication>
#include <QFile>

#include <bit>
#include <cstdint>
#include <cerrno>
#include <cstring>

#include "FileFailure.h"
#include "RegularFile.h"
#include "WholeFile.h"

namespace {

constexpr int kDoubleSize = 8;

void PutDouble(double value, unsigned char* out)
{
    // Shifting the bits, instead of copying memory, gives the same bytes on any host byte order:
    // 1.0 is 0x3FF0000000000000 and is written as six zero bytes, then F0, 3F.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < kDoubleSize; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

double GetDouble(const unsigned char* in)
{
    std::uint64_t bits = 0;
    // The cast comes before the shift: an unsigned char would be promoted to int, too narrow for
    // shifts of up to 56.
    for (int i = 0; i < kDoubleSize; ++i)
        bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

ParameterSet ParameterSetOf(const ReticleFields& fields)
{
    return {fields.m_year, fields.m_focalLength, fields.m_innerDiameter, fields.m_outerDiameter};
}

void ApplyParameterSet(const ParameterSet& set, ReticleFields& fields)
{
    fields.m_year = set.year;
    fields.m_focalLength = set.focalLength;
    fields.m_innerDiameter = set.innerDiameter;
    fields.m_outerDiameter = set.outerDiameter;
}

ParameterBytes EncodeParameterSet(const ParameterSet& set)
{
    ParameterBytes bytes{};
    const double values[] = {set.year, set.focalLength, set.innerDiameter, set.outerDiameter};
    for (int i = 0; i < 4; ++i)
        PutDouble(values[i], bytes.data() + kDoubleSize * i);
    return bytes;
}

ParameterSet DecodeParameterSet(const ParameterBytes& bytes)
{
    ParameterSet set;
    set.year = GetDouble(bytes.data());
    set.focalLength = GetDouble(bytes.data() + 8);
    set.innerDiameter = GetDouble(bytes.data() + 16);
    set.outerDiameter = GetDouble(bytes.data() + 24);
    return set;
}

std::optional<ParameterSet> ReadParameterFile(const QString& path, QString* reason)
{
    QFile file;
    if (!OpenRegularFile(path, file, reason))
        return std::nullopt;
    // Cleared so that an errno left by an earlier call is not taken for this read's, and saved
    // below before another call can change it.
    errno = 0;
    const QByteArray data = file.read(kParameterFileSize);
    const int error = errno;
    // A short result is either a read error or a file that is simply too short; file.error() tells
    // which.
    if (data.size() < kParameterFileSize) {
        *reason = file.error() != QFileDevice::NoError
                      ? QCoreApplication::translate("ParameterFile", "lecture impossible (%1)").arg(FileReason(error, file))
                      : QCoreApplication::translate("ParameterFile", "le fichier ne contient que %1\u00a0octets, il en faut %2")
                            .arg(data.size())
                            .arg(kParameterFileSize);
        return std::nullopt;
    }
    // read() gives at most the size asked for, so data holds exactly 32 bytes here and the copy
    // fills the array.
    ParameterBytes bytes;
    std::memcpy(bytes.data(), data.constData(), kParameterFileSize);
    return DecodeParameterSet(bytes);
}

bool WriteParameterFile(const QString& path, const ParameterSet& set, QString* reason)
{
    const ParameterBytes bytes = EncodeParameterSet(set);
    return WriteWholeFile(
        path,
        [&bytes](QIODevice& device, QString*) {
            // A partial count is a failure too.
            return device.write(reinterpret_cast<const char*>(bytes.data()), kParameterFileSize) == kParameterFileSize;
        },
        reason);
}

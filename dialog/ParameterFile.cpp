#include "ParameterFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kDoubleSize = 8;

void PutDouble(double value, unsigned char* out)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < kDoubleSize; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

double GetDouble(const unsigned char* in)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < kDoubleSize; ++i)
        bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

// Why a file could not be opened for reading, in the user's words.
QString OpenFailureReason(const QString& path, const QFile& file)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("le fichier n'existe pas");
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    if (!info.isReadable())
        return QStringLiteral("accès refusé");
    return QStringLiteral("ouverture impossible (%1)").arg(file.errorString());
}

// Why a file could not be created or replaced, in the user's words.
QString CreateFailureReason(const QFileInfo& target, const QSaveFile& file)
{
    const QFileInfo folder(target.absolutePath());
    if (target.exists() && !target.isWritable())
        return QStringLiteral("le fichier est protégé en écriture");
    if (!folder.isDir())
        return QStringLiteral("le dossier n'existe pas");
    if (!folder.isWritable())
        return QStringLiteral("le dossier est protégé en écriture");
    return QStringLiteral("création impossible (%1)").arg(file.errorString());
}

}  // namespace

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
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        *reason = OpenFailureReason(path, file);
        return std::nullopt;
    }
    // A pipe may hand the bytes over in pieces; nothing is taken until all 32 are there.
    QByteArray data;
    while (data.size() < kParameterFileSize) {
        const QByteArray piece = file.read(kParameterFileSize - data.size());
        if (piece.isEmpty())
            break;
        data += piece;
    }
    if (data.size() < kParameterFileSize) {
        *reason = file.error() != QFileDevice::NoError
                      ? QStringLiteral("lecture impossible (%1)").arg(file.errorString())
                      : QStringLiteral("le fichier ne contient que %1 octets, il en faut %2")
                            .arg(data.size())
                            .arg(kParameterFileSize);
        return std::nullopt;
    }
    ParameterBytes bytes;
    std::memcpy(bytes.data(), data.constData(), kParameterFileSize);
    return DecodeParameterSet(bytes);
}

bool WriteParameterFile(const QString& path, const ParameterSet& set, QString* reason)
{
    // QSaveFile writes a temporary file beside the target and renames it over the target:
    // over a device or a pipe (/dev/full) that would replace the node itself, so only a
    // regular file, or a name not yet taken, is written.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        *reason = target.isDir() ? QStringLiteral("c'est un dossier")
                                 : QStringLiteral("ce n'est pas un fichier ordinaire");
        return false;
    }
    const ParameterBytes bytes = EncodeParameterSet(set);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = CreateFailureReason(target, file);
        return false;
    }
    // The bytes are flushed to the temporary file and checked before it replaces the target:
    // a short write (a full disk) only shows at the flush, and commit() would still rename
    // the short file over the old one.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), kParameterFileSize) != kParameterFileSize
        || !file.flush() || file.error() != QFileDevice::NoError) {
        *reason = QStringLiteral("écriture impossible (%1)").arg(file.errorString());
        return false;  // the temporary file goes with `file`
    }
    if (!file.commit()) {
        *reason = QStringLiteral("écriture impossible (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

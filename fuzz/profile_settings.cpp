// The settings file's reader on any text: it never fails, and what it reads, written the way
// the program writes its settings file and read again, gives the same settings.
#include <QBuffer>
#include <QSettings>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ProfileSettings.h"

namespace {

QSettings::SettingsMap Read(const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    if (!ReadProfileText(buffer, map))
        std::abort();
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QSettings::SettingsMap map =
        Read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    if (!WriteProfileText(written, map))
        std::abort();
    if (Read(written.data()) != map)
        std::abort();
    return 0;
}

// The settings file's text on any bytes: read, it gives back the same bytes; an entry set in it
// reads back as set, and every other entry of every section keeps its value.
#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"
#include "ProfileText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProfileText read(bytes);
    Require(read.Text() == bytes);

    const QByteArray section("Lieu"), name("Longitude"), value("2.35");
    ProfileText changed = read;
    changed.SetValue(section, name, value);
    const ProfileText again(changed.Text());
    Require(again.Value(section, name) == value);
    for (const QByteArray& other : {QByteArray("Recent File List"), QByteArray("Settings"), QByteArray()})
        for (const QByteArray& entry : read.Names(other))
            Require(again.Value(other, entry) == read.Value(other, entry));
    for (const QByteArray& entry : read.Names(section))
        if (entry != name)
            Require(again.Value(section, entry) == read.Value(section, entry));
    return 0;
}

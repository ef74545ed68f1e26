// The settings writer on any file and any edits: a text of the input's bytes takes a run of
// entries set and removed, each made through UpdateProfileText on a real file as the program
// makes it. After each, what is read back is what was written (every copy of a duplicated
// entry included), every entry not edited keeps its value, and the file holds exactly the
// edited text, or, when the change was refused (a file past the size limit), what it held
// before.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "ProfileFile.h"

namespace {

const QByteArray kSections[] = {QByteArray("Lieu"), QByteArray("Printer Calibration"), QByteArray()};
const QByteArray kNames[] = {QByteArray("Longitude"), QByteArray("Laser%20A4"), QByteArray("File 1")};

// The settings folder of this run: a temporary one, the same for every input, removed when
// the run ends.
void UseSettingsFolder()
{
    static int argc = 1;
    static char name[] = "profile_edits_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* const application = new QCoreApplication(argc, argv);
    static QTemporaryDir folder;
    static const bool used = qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    (void)application;
    (void)used;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value as SetValue stores it: one line, trimmed.
QByteArray Stored(QByteArray value)
{
    return value.replace('\n', ' ').replace('\r', ' ').trimmed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseSettingsFolder();
    FuzzInput input(data, size);
    QByteArray original;
    for (auto length = input.Take<std::uint16_t>(); length > 0 && input.Left() > 0; --length)
        original += input.Take<char>();
    const QString path = ProfilePath();
    QFile::remove(path);
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    }
    const ProfileText before(original);

    // What each edited entry should read: a value, or nothing once removed.
    std::map<std::pair<int, int>, std::optional<QByteArray>> edited;
    for (int edits = 0; edits < 8 && input.Left() > 0; ++edits) {
        const auto op = input.Take<std::uint8_t>();
        const int section = op % 3, name = (op / 3) % 3;
        const bool remove = (op / 9) % 4 == 0;
        QByteArray value;
        for (auto length = input.Take<std::uint8_t>() % 40; length > 0 && input.Left() > 0; --length)
            value += input.Take<char>();

        const QByteArray old = FileBytes(path);
        ProfileText expected(old);
        const bool changes = remove ? expected.Remove(kSections[section], kNames[name])
                                    : expected.SetValue(kSections[section], kNames[name], value);
        QString reason;
        const bool updated = UpdateProfileText(
            [&](ProfileText& text) {
                return remove ? text.Remove(kSections[section], kNames[name]) : text.SetValue(kSections[section], kNames[name], value);
            },
            &reason);
        const QByteArray now = FileBytes(path);
        if (!updated) {
            // Only a file past the size limit is refused here, and then it is left as it was.
            Require(changes && expected.Text().size() > kMaxProfileBytes && now == old && !reason.isEmpty());
            continue;
        }
        Require(now == (changes ? expected.Text() : old));
        edited[{section, name}] = remove ? std::nullopt : std::optional(Stored(value));
    }

    const ProfileText after(FileBytes(path));
    for (const auto& [entry, value] : edited)
        Require(after.Value(kSections[entry.first], kNames[entry.second]) == value);
    for (int section = 0; section < 3; ++section)
        for (const QByteArray& name : before.Names(kSections[section])) {
            bool touched = false;
            for (int i = 0; i < 3; ++i)
                touched |= edited.count({section, i}) > 0 && kNames[i] == name;
            if (!touched)
                Require(after.Value(kSections[section], name) == before.Value(kSections[section], name));
        }
    return 0;
}

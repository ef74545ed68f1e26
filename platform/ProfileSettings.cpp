#include "ProfileSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "RegularFile.h"

namespace {

const char kRecentGroup[] = "Recent File List";
const char kSettingsGroup[] = "Settings";
const char kPreviewPagesKey[] = "PreviewPages";

// The name QSettings gives an entry: the parts of its section's name and of its own between
// slashes, each trimmed, none empty. Empty for an entry without a name, and for one whose name
// begins as a comment or a section does: written back, it would not read as an entry.
QString EntryKey(const QString& group, const QString& name)
{
    const auto partsOf = [](const QString& path) {
        QStringList parts;
        for (const QString& part : path.split(QLatin1Char('/')))
            if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
                parts << trimmed;
        return parts;
    };
    const QStringList own = partsOf(name);
    if (own.isEmpty() || own.last().startsWith(QLatin1Char(';')) || own.last().startsWith(QLatin1Char('[')))
        return {};
    return (partsOf(group) + own).join(QLatin1Char('/'));
}

// A pipe or a device in the file's place is neither read (that could wait for ever) nor
// replaced.
bool FileUsable()
{
    QString reason;
    return MayReplaceWithRegularFile(ProfilePath(), &reason);
}

QSettings::Format IniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadProfileText, WriteProfileText);
    return format;
}

}  // namespace

bool ReadProfileText(QIODevice& device, QSettings::SettingsMap& map)
{
    QString group;
    while (!device.atEnd()) {
        const QString line = QString::fromUtf8(device.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = EntryKey(group, line.left(eq));
        if (!key.isEmpty())
            map.insert(key, line.mid(eq + 1).trimmed());
    }
    return true;
}

bool WriteProfileText(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString current;
    bool first = true;
    QByteArray text;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : it.key().left(slash);
        if (first || group != current) {
            if (!first)
                text += '\n';
            text += '[' + group.toUtf8() + "]\n";
            current = group;
            first = false;
        }
        // Values are single lines: a line break would start a new entry when read back.
        QString value = it.value().toString();
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += it.key().mid(slash + 1).toUtf8() + '=' + value.toUtf8() + '\n';
    }
    return device.write(text) == text.size();
}

QString ProfilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
    return QDir(folder).filePath(name);
}

ProfileSettings LoadProfileSettings(int maxRecentFiles)
{
    ProfileSettings settings;
    if (!FileUsable())
        return settings;
    QSettings file(ProfilePath(), IniFormat());
    file.beginGroup(QLatin1String(kRecentGroup));
    for (int i = 1; i <= maxRecentFiles; ++i) {
        const QString path = file.value(QStringLiteral("File%1").arg(i)).toString();
        if (!path.isEmpty())
            settings.recentFiles << path;
    }
    file.endGroup();
    settings.previewPages = file.value(QStringLiteral("%1/%2").arg(kSettingsGroup, kPreviewPagesKey), 0).toInt();
    return settings;
}

QString GetProfileString(const QString& section, const QString& entry)
{
    if (!FileUsable())
        return {};
    return QSettings(ProfilePath(), IniFormat()).value(section + QLatin1Char('/') + entry).toString();
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (!FileUsable())
        return false;
    QDir().mkpath(QFileInfo(ProfilePath()).absolutePath());
    QSettings file(ProfilePath(), IniFormat());
    file.setValue(section + QLatin1Char('/') + entry, value);
    file.sync();
    return file.status() == QSettings::NoError;
}

bool SaveProfileSettings(const ProfileSettings& settings)
{
    if (!FileUsable())
        return false;
    QDir().mkpath(QFileInfo(ProfilePath()).absolutePath());
    QSettings file(ProfilePath(), IniFormat());
    file.remove(QLatin1String(kRecentGroup));
    for (int i = 0; i < settings.recentFiles.size(); ++i)
        file.setValue(QStringLiteral("%1/File%2").arg(kRecentGroup).arg(i + 1), settings.recentFiles[i]);
    if (settings.previewPages != 0)
        file.setValue(QStringLiteral("%1/%2").arg(kSettingsGroup, kPreviewPagesKey), settings.previewPages);
    file.sync();
    return file.status() == QSettings::NoError;
}

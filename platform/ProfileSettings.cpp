#include "ProfileSettings.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

#include "FieldNumber.h"

namespace {

const QByteArray kRecentGroup = QByteArrayLiteral("Recent File List");
const QByteArray kSettingsGroup = QByteArrayLiteral("Settings");
const QByteArray kPreviewPagesKey = QByteArrayLiteral("PreviewPages");

const QString kPlaceSection = QStringLiteral("Lieu");
const QString kLongitudeEntry = QStringLiteral("Longitude");
const QString kLatitudeEntry = QStringLiteral("Latitude");
const QString kZoneEntry = QStringLiteral("Fuseau");

QByteArray RecentKey(int i)
{
    return "File" + QByteArray::number(i);
}

// The recent files the file lists, File1, File2... in that order, at most max of them.
QStringList RecentFiles(const ProfileText& text, int max)
{
    QStringList files;
    for (int i = 1; i <= max; ++i)
        if (auto path = DecodedProfileValue(text.Value(kRecentGroup, RecentKey(i))); path && !path->isEmpty())
            files << *path;
    return files;
}

}  // namespace

ProfileSettings LoadProfileSettings(int maxRecentFiles)
{
    ProfileSettings settings;
    const std::optional<ProfileText> text = ReadProfileText();
    if (!text)
        return settings;
    settings.recentFiles = RecentFiles(*text, maxRecentFiles);
    settings.previewPages = text->Value(kSettingsGroup, kPreviewPagesKey).value_or(QByteArray()).toInt();
    return settings;
}

QString GetProfileString(const QString& section, const QString& entry)
{
    const std::optional<ProfileText> text = ReadProfileText();
    if (!text)
        return {};
    return DecodedProfileValue(text->Value(section.toUtf8(), entry.toUtf8())).value_or(QString());
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value, QString* reason)
{
    const QByteArray name = entry.toUtf8(), bytes = value.toUtf8();
    if (name.size() + 1 + bytes.size() > ProfileText::kMaxLineBytes) {
        if (reason != nullptr)
            *reason = QCoreApplication::translate("ProfileSettings", "la valeur est trop longue pour le fichier de réglages");
        return false;
    }
    // Unchanged, the file is not written at all.
    return UpdateProfileText([&](ProfileText& text) { return text.SetValue(section.toUtf8(), name, bytes); }, reason);
}

bool SaveProfileSettings(const ProfileSettings& settings)
{
    return UpdateProfileText([&settings](ProfileText& text) {
        bool changed = false;
        // The list the file holds, entry for entry (an entry that is not UTF-8 makes it differ):
        // left as it is when the program's is the same.
        const QList<QByteArray> names = text.Names(kRecentGroup);
        const auto count = static_cast<int>(settings.recentFiles.size());
        if (RecentFiles(text, static_cast<int>(names.size()) + count) != settings.recentFiles) {
            for (int i = 0; i < count; ++i)
                changed |= text.SetValue(kRecentGroup, RecentKey(i + 1), settings.recentFiles[i].toUtf8());
            for (const QByteArray& name : names)
                if (name.startsWith("File") && name.mid(4).toInt() > count)
                    changed |= text.Remove(kRecentGroup, name);
        }
        if (settings.previewPages != 0)
            changed |= text.SetValue(kSettingsGroup, kPreviewPagesKey, QByteArray::number(settings.previewPages));
        return changed;
    });
}

SkyPlaceSettings LoadSkyPlace()
{
    const std::optional<ProfileText> text = ReadProfileText();
    if (!text)
        return {};
    const auto value = [&text](const QString& entry) {
        return DecodedProfileValue(text->Value(kPlaceSection.toUtf8(), entry.toUtf8())).value_or(QString());
    };
    return {value(kLongitudeEntry), value(kLatitudeEntry), value(kZoneEntry)};
}

void SaveSkyPlace(const QString& longitude, const QString& latitude)
{
    for (const auto& [typed, entry] : {std::pair{&longitude, &kLongitudeEntry}, std::pair{&latitude, &kLatitudeEntry}}) {
        const std::optional<double> value = ParseMeasureNumber(typed->toStdString());
        if (!value || !std::isfinite(*value))
            continue;
        const QString text = QString::fromStdString(FormatFieldNumber(*value));
        if (text != GetProfileString(kPlaceSection, *entry))
            WriteProfileString(kPlaceSection, *entry, text);
    }
}

void SaveSkyZone(const QString& zone)
{
    WriteProfileString(kPlaceSection, kZoneEntry, zone);
}

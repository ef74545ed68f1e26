#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The framework's settings file: an INI file named after the executable (its name with
// ".ini") in the user's configuration folder, with the recent-file list (section
// "Recent File List", "File1"...) and the print preview's page count (section "Settings",
// "PreviewPages"). Written through QSettings, which replaces the file atomically.
struct ProfileSettings {
    QStringList recentFiles;  // most recent first
    int previewPages = 0;
};

QString ProfilePath();

// Missing file or entries read as empty, and so does a name that is not a regular file; at
// most maxRecentFiles files are kept.
ProfileSettings LoadProfileSettings(int maxRecentFiles);

// The recent-file list replaces the section; the page count is written only when not zero.
// false when the file could not be written, or its name is not a regular file's.
bool SaveProfileSettings(const ProfileSettings& settings);

// One entry of a section of the application's own ("[Lieu]", "Longitude=2.35"): empty when
// the file or the entry is missing, or the name is not a regular file's. Writing keeps every
// other entry; false when the file could not be written.
QString GetProfileString(const QString& section, const QString& entry);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);

// The file's text, as QSettings hands it over ("Group/Key" to value). Qt's own INI format
// writes "Recent%20File%20List": these plain sections and values ("[Recent File List]",
// "File1=/home/...") are what the file has always held. Reading never fails: lines that are
// neither a section nor an entry are passed over.
bool ReadProfileText(QIODevice& device, QSettings::SettingsMap& map);
bool WriteProfileText(QIODevice& device, const QSettings::SettingsMap& map);

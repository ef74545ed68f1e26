#pragma once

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

// Missing file or entries read as empty; at most maxRecentFiles files are kept.
ProfileSettings LoadProfileSettings(int maxRecentFiles);

// The recent-file list replaces the section; the page count is written only when not zero.
// false when the file could not be written.
bool SaveProfileSettings(const ProfileSettings& settings);

// One entry of a section of the application's own ("[Lieu]", "Longitude=2.35"): empty when
// the file or the entry is missing. Writing keeps every other entry; false when the file
// could not be written.
QString GetProfileString(const QString& section, const QString& entry);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);

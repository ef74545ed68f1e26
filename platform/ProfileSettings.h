#pragma once

#include <QString>
#include <QStringList>

#include "ProfileFile.h"

// The framework's entries in the program's settings file (ProfileFile): the recent-file list (section
// "Recent File List", "File1"...) and the print preview's page count (section "Settings",
// "PreviewPages"), beside the application's own sections.
//
// The file is written only when a value in it changes, all at once (the old file stays whole
// until the new one is), under its lock and from what is on disk at that moment, so that what
// another process wrote meanwhile stays; only the lines of the changed values change: the user's comments
// and the order of sections and entries stay as they were (ProfileText). A file larger than
// kMaxProfileBytes is neither read nor replaced, and a line longer than
// ProfileText::kMaxLineBytes, or a value whose bytes are not UTF-8, reads as missing.
struct ProfileSettings {
    QStringList recentFiles;  // most recent first
    int previewPages = 0;

    bool operator==(const ProfileSettings&) const = default;
};

// The language chosen in the window's menu, "fr" or "en" (LanguageOfCode), applied at the next
// start; no entry: the language of the user's locale.
inline constexpr char kLanguageSection[] = "Settings";
inline constexpr char kLanguageEntry[] = "Language";

// Missing file or entries read as empty, and so does a name that is not a regular file; at
// most maxRecentFiles files are kept.
ProfileSettings LoadProfileSettings(int maxRecentFiles);

// The recent-file list replaces the section's entries when it differs from the one the file
// holds; the page count is written only when not zero. false when the file could not be
// written, or its name is not a regular file's.
bool SaveProfileSettings(const ProfileSettings& settings);

// The sky window's place, section "Lieu": "Longitude" and "Latitude" in degrees as the field
// rules write numbers, once typed; "Fuseau", the IANA name of the time zone chosen, empty for
// the machine's. Missing entries read as empty.
struct SkyPlaceSettings {
    QString longitude;
    QString latitude;
    QString zone;
};
SkyPlaceSettings LoadSkyPlace();
// Keeps the longitude and latitude typed, each as the field rules write its number back; a text
// that is no number is not kept, nor one too large for a double, whose "inf" would read back as
// no number. An entry already holding that number is not written again.
void SaveSkyPlace(const QString& longitude, const QString& latitude);
void SaveSkyZone(const QString& zone);

// One entry of a section of the application's own ("[Lieu]", "Longitude=2.35"): empty when
// the file or the entry is missing, or the name is not a regular file's. Writing keeps every
// other line; false, with why in reason (French) when given, when the file could not be written
// or the value is too long.
QString GetProfileString(const QString& section, const QString& entry);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value, QString* reason = nullptr);

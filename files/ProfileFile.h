#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "ProfileText.h"

// The program's settings file, shared by the window and the command line: an INI file named
// after the executable (its name with ".ini") in the user's configuration folder, kept line for
// line (ProfileText). It is replaced all at once, so the old file stays whole until the new one
// is, and a caller writes it only when a value changed.

// A file larger than this is neither read nor replaced, nor made larger than this: it is not
// settings.
inline constexpr qint64 kMaxProfileBytes = 1 << 20;

// How long a change waits for another process's change of the file to end.
inline constexpr int kProfileLockWaitMs = 10000;

// The file's path: in $XDG_CONFIG_HOME when that is an absolute path, else in $HOME/.config.
// Empty when neither gives an absolute folder: no home is guessed.
QString ProfilePath();

// The file's text: empty when there is no file yet; none, with why in reason (French, naming
// the file) when given, when there is no configuration folder or the file may not be read
// (a pipe or a device in its place, which could make reading wait for ever; a file too large
// to be settings; a file that cannot be opened).
std::optional<ProfileText> ReadProfileText(QString* reason = nullptr);

// Reads the file, lets change edit its text and, when change says it changed something,
// replaces the file with it, all under the file's lock (FileLock, "<file>.lock" beside it):
// change edits what is on disk at that moment, and no other process's change is lost. Every
// writer of the settings goes through here. false, with why in reason (French, naming the
// file) when given, when the file could not be read or written; the file then stays as it was.
//
// A file that is a symbolic link is written through only to a regular file the process's user
// owns, and a change that would make the file larger than kMaxProfileBytes is refused.
bool UpdateProfileText(const std::function<bool(ProfileText& text)>& change, QString* reason = nullptr);

// A value as text; none when there is none or its bytes are not UTF-8, which no QString could
// give back as they are (a file name would become another name).
std::optional<QString> DecodedProfileValue(const std::optional<QByteArray>& bytes);

#pragma once

#include <QString>
#include <QStringList>

// The command line's arguments as text, with nothing lost and nothing shown raw.
//
// An argument is UTF-8. A byte that is not part of a valid UTF-8 sequence is kept as the lone
// surrogate U+DC00 + byte (as Python's "surrogateescape" keeps it), so that a name can be told
// apart from the name the replacement character would make, refused, and shown as it was.

// argument, decoded so.
QString ArgumentText(const char* argument);

// The arguments of main() after the program's name, each decoded so.
QStringList ArgumentTexts(int argc, char** argv);

// Whether text holds a byte of an argument that was not UTF-8. Such a text is no name the
// program can open or write under: Qt would act on another name.
bool HoldsUndecodedBytes(const QString& text);

// text as a message shows it: control characters (C0, DEL, C1) as \n, \r, \t or \xHH, the
// bytes that were not UTF-8 as \xHH, and the characters that reorder bidirectional text or
// separate lines (U+202E, U+2028...) as \uHHHH, so that a value never breaks a line, shows
// backwards or drives the terminal.
QString Echoed(const QString& text);

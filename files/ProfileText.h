#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The settings file's text, line by line as it stands, so that changing one entry leaves every
// other line as it was: the user's comments, blank lines, the order of sections and entries,
// the line ends. "[Section]" opens a section; "name=value" is an entry, its name and value
// trimmed of blanks; every other line (";" or "#" comments among them) is kept and passed
// over. Names are compared as they are written, bytes for bytes. A UTF-8 byte-order mark that
// some editors put in front of the text is kept, and not taken for part of the first line.
class ProfileText {
public:
    // A line longer than this is passed over, as if it were not there: no value the program
    // keeps comes near it (a path is at most 4096 bytes), and one that long is not a setting.
    static constexpr qsizetype kMaxLineBytes = 8192;

    explicit ProfileText(const QByteArray& text = {});

    // The text, the same bytes as it was given when nothing was changed.
    QByteArray Text() const;

    // The value of the first entry of that name in a section of that name; none when there is
    // no such entry or its line is too long.
    std::optional<QByteArray> Value(const QByteArray& section, const QByteArray& name) const;
    // The names of the section's entries, in the order of the text.
    QList<QByteArray> Names(const QByteArray& section) const;

    // Gives the entry that value, line breaks made blanks: in its own line when it has one (in
    // every line of it when it is there more than once, so that the value read is the one
    // set), else in a new line after the section's last entry, else in a new section at the
    // end. false, with nothing changed, when the entry already has that value or the line would
    // be too long.
    bool SetValue(const QByteArray& section, const QByteArray& name, const QByteArray& value);
    // Removes every line of that entry in sections of that name; false when there was none.
    bool Remove(const QByteArray& section, const QByteArray& name);

private:
    // The lines of every entry in sections of that name, in the order of the text.
    QList<qsizetype> EntriesOf(const QByteArray& section) const;
    // The lines of the entries of that name in sections of that name, in the order of the text.
    QList<qsizetype> Find(const QByteArray& section, const QByteArray& name) const;

    QList<QByteArray> m_lines;  // without their '\n'
    bool m_finalNewline = true;
    bool m_byteOrderMark = false;
};

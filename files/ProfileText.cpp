#include "ProfileText.h"

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// A section's name when line is its header.
std::optional<QByteArray> SectionHeader(const QByteArray& line)
{
    if (line.size() > ProfileText::kMaxLineBytes)
        return std::nullopt;
    const QByteArray trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return std::nullopt;
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

struct Entry {
    QByteArray name;
    QByteArray value;
};

// The entry that line holds, if it is one.
std::optional<Entry> ParseEntry(const QByteArray& line)
{
    if (line.size() > ProfileText::kMaxLineBytes || SectionHeader(line))
        return std::nullopt;
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return std::nullopt;
    const qsizetype eq = trimmed.indexOf('=');
    Entry entry{trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed()};
    if (eq < 0 || entry.name.isEmpty())
        return std::nullopt;
    return entry;
}

}  // namespace

ProfileText::ProfileText(const QByteArray& text)
{
    m_byteOrderMark = text.startsWith(kByteOrderMark);
    const QByteArray lines = m_byteOrderMark ? text.mid(kByteOrderMark.size()) : text;
    if (lines.isEmpty())
        return;
    m_lines = lines.split('\n');
    m_finalNewline = lines.endsWith('\n');
    if (m_finalNewline)
        m_lines.removeLast();
}

QByteArray ProfileText::Text() const
{
    QByteArray text = m_lines.join('\n');
    if (!m_lines.isEmpty() && m_finalNewline)
        text += '\n';
    return m_byteOrderMark ? kByteOrderMark + text : text;
}

QList<qsizetype> ProfileText::EntriesOf(const QByteArray& section) const
{
    QList<qsizetype> found;
    QByteArray current;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (auto header = SectionHeader(m_lines[i]))
            current = *header;
        else if (current == section && ParseEntry(m_lines[i]))
            found << i;
    }
    return found;
}

QList<qsizetype> ProfileText::Find(const QByteArray& section, const QByteArray& name) const
{
    QList<qsizetype> found;
    for (const qsizetype i : EntriesOf(section))
        if (ParseEntry(m_lines[i])->name == name)
            found << i;
    return found;
}

std::optional<QByteArray> ProfileText::Value(const QByteArray& section, const QByteArray& name) const
{
    const QList<qsizetype> found = Find(section, name);
    if (found.isEmpty())
        return std::nullopt;
    return ParseEntry(m_lines[found.first()])->value;
}

QList<QByteArray> ProfileText::Names(const QByteArray& section) const
{
    QList<QByteArray> names;
    for (const qsizetype i : EntriesOf(section))
        names << ParseEntry(m_lines[i])->name;
    return names;
}

bool ProfileText::SetValue(const QByteArray& section, const QByteArray& name, const QByteArray& value)
{
    // A line break in the value would start another line when read back.
    QByteArray oneLine = value;
    oneLine.replace('\n', ' ').replace('\r', ' ');
    oneLine = oneLine.trimmed();
    const QByteArray line = name + '=' + oneLine;
    if (line.size() > kMaxLineBytes)
        return false;

    if (const QList<qsizetype> found = Find(section, name); !found.isEmpty()) {
        bool changed = false;
        for (const qsizetype i : found) {
            if (ParseEntry(m_lines[i])->value == oneLine)
                continue;
            // The line keeps its end (a "\r" before the "\n").
            m_lines[i] = m_lines[i].endsWith('\r') ? line + '\r' : line;
            changed = true;
        }
        return changed;
    }

    // After the last entry of the first section of that name, or right after its header.
    std::optional<qsizetype> after;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (auto header = SectionHeader(m_lines[i])) {
            if (inSection)
                break;
            inSection = *header == section;
            if (inSection)
                after = i;
        } else if (inSection && ParseEntry(m_lines[i])) {
            after = i;
        }
    }
    if (section.isEmpty() && !after) {
        m_lines.prepend(line);
        return true;
    }
    if (after) {
        m_lines.insert(*after + 1, line);
        return true;
    }
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines << QByteArray();
    m_lines << '[' + section + ']' << line;
    m_finalNewline = true;
    return true;
}

bool ProfileText::Remove(const QByteArray& section, const QByteArray& name)
{
    const QList<qsizetype> found = Find(section, name);
    for (auto i = found.crbegin(); i != found.crend(); ++i)
        m_lines.removeAt(*i);
    return !found.isEmpty();
}

#include "ArgumentText.h"

#include <cstring>

namespace {

constexpr char16_t kUndecodedBase = 0xDC00;

// The length of the valid UTF-8 sequence at text (no overlong form, no surrogate, nothing
// above U+10FFFF), or 0.
int SequenceLength(const unsigned char* text, std::size_t left)
{
    const unsigned char lead = text[0];
    int length = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, lowest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, lowest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, lowest = 0x10000;
    else
        return 0;
    if (left < std::size_t(length))
        return 0;
    char32_t code = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (text[i] & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsUndecoded(char16_t c)
{
    return c >= kUndecodedBase + 0x80 && c <= kUndecodedBase + 0xFF;
}

QString Hex(unsigned value)
{
    return QLatin1String("\\x") + QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// The characters beyond C0 and C1 that change how a terminal lays out the rest of the line:
// the marks, embeddings, overrides and isolates of bidirectional text, which can show a value
// backwards or move the text after it, and the line and paragraph separators.
bool ReordersOrBreaksTheLine(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
           || c == 0x2028 || c == 0x2029;
}

}  // namespace

QString ArgumentText(const char* argument)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(argument);
    const std::size_t size = std::strlen(argument);
    QString text;
    for (std::size_t at = 0; at < size;) {
        if (const int length = SequenceLength(bytes + at, size - at)) {
            text += QString::fromUtf8(argument + at, length);
            at += length;
        } else {
            text += QChar(char16_t(kUndecodedBase + bytes[at]));
            ++at;
        }
    }
    return text;
}

QStringList ArgumentTexts(int argc, char** argv)
{
    QStringList texts;
    for (int i = 1; i < argc; ++i)
        texts << ArgumentText(argv[i]);
    return texts;
}

bool HoldsUndecodedBytes(const QString& text)
{
    for (const QChar c : text)
        if (IsUndecoded(c.unicode()))
            return true;
    return false;
}

QString Echoed(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n')
            shown += QLatin1String("\\n");
        else if (u == '\r')
            shown += QLatin1String("\\r");
        else if (u == '\t')
            shown += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            shown += Hex(u);
        else if (IsUndecoded(u))
            shown += Hex(u - kUndecodedBase);
        else if (ReordersOrBreaksTheLine(u))
            shown += QLatin1String("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

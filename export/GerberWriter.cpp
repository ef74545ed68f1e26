#include "GerberWriter.h"

#include <cstdlib>

namespace {

// The aperture numbers 0 to 9 are reserved.
constexpr int kFirstAperture = 10;

// A text as a Gerber string: its delimiters (and, in an attribute, the field separator) would
// end it early, so they become blanks.
QByteArray GerberString(const QString& text, bool attribute)
{
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes)
        if (c == '*' || c == '%' || (attribute && c == ',') || c == '\n' || c == '\r')
            c = ' ';
    return bytes;
}

// A length in nanometres as millimetres with six decimals.
QByteArray Millimetres(std::int64_t nanometres)
{
    const std::int64_t whole = std::llabs(nanometres) / 1000000;
    const std::int64_t part = std::llabs(nanometres) % 1000000;
    return (nanometres < 0 ? "-" : "") + QByteArray::number(qlonglong(whole)) + '.'
           + QByteArray::number(qlonglong(part)).rightJustified(6, '0');
}

}  // namespace

// The file attributes go in the comment form of the format ("#@!" then the attribute), which
// readers that know attributes read and older readers pass over in silence.
GerberWriter::GerberWriter(const GerberHeader& header)
{
    // The date with its offset from UTC, as +01:00 (never Z).
    const int offset = header.created.offsetFromUtc();
    const QByteArray created = header.created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8()
                               + (offset < 0 ? '-' : '+')
                               + QByteArray::number(std::abs(offset) / 3600).rightJustified(2, '0') + ':'
                               + QByteArray::number(std::abs(offset) / 60 % 60).rightJustified(2, '0');
    m_text += "G04 #@! TF.GenerationSoftware,Quarnel,quarnel1," QUARNEL_VERSION "*\n";
    m_text += "G04 #@! TF.CreationDate," + created + "*\n";
    m_text += "G04 #@! TF.FileFunction,Other," + GerberString(header.function, true) + "*\n";
    m_text += header.negative ? "G04 #@! TF.FilePolarity,Negative*\n" : "G04 #@! TF.FilePolarity,Positive*\n";
    m_text += "G04 #@! TF.Part,Other,Film*\n";
    for (const QString& comment : header.comments)
        m_text += "G04 " + GerberString(comment, false) + "*\n";
    m_text += "%FSLAX46Y46*%\n%MOMM*%\n%LPD*%\nG75*\nG01*\n";
}

void GerberWriter::Append(const char* text)
{
    m_text += text;
}

QByteArray GerberWriter::Coordinates(GerberPoint at)
{
    return "X" + QByteArray::number(qlonglong(at.x)) + "Y" + QByteArray::number(qlonglong(at.y));
}

void GerberWriter::SetDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Append(dark ? "%LPD*%\n" : "%LPC*%\n");
}

void GerberWriter::Select(std::int64_t diameter)
{
    auto [aperture, added] = m_apertures.try_emplace(diameter, kFirstAperture + int(m_apertures.size()));
    if (added)
        m_text += "%ADD" + QByteArray::number(aperture->second) + "C," + Millimetres(diameter) + "*%\n";
    if (m_current == aperture->second)
        return;
    m_current = aperture->second;
    m_text += "D" + QByteArray::number(m_current) + "*\n";
}

void GerberWriter::MoveTo(GerberPoint to)
{
    if (m_position == to)
        return;
    m_text += Coordinates(to) + "D02*\n";
    m_position = to;
}

void GerberWriter::Flash(std::int64_t diameter, GerberPoint centre)
{
    Select(diameter);
    m_text += Coordinates(centre) + "D03*\n";
    m_position = centre;
}

void GerberWriter::Line(std::int64_t width, GerberPoint from, GerberPoint to)
{
    Select(width);
    MoveTo(from);
    m_text += Coordinates(to) + "D01*\n";
    m_position = to;
}

void GerberWriter::Circle(std::int64_t width, GerberPoint centre, std::int64_t radius, bool clockwise)
{
    Select(width);
    const GerberPoint start{centre.x + radius, centre.y};
    MoveTo(start);
    // In multi-quadrant mode an arc that ends where it starts is the whole circle.
    m_text += clockwise ? "G02" : "G03";
    m_text += Coordinates(start) + "I" + QByteArray::number(qlonglong(-radius)) + "J0D01*\nG01*\n";
}

void GerberWriter::Region(const std::vector<GerberPoint>& contour)
{
    if (contour.size() < 3)
        return;
    Append("G36*\n");
    m_position.reset();
    MoveTo(contour.front());
    for (std::size_t i = 1; i < contour.size(); ++i)
        m_text += Coordinates(contour[i]) + "D01*\n";
    if (contour.back() != contour.front())
        m_text += Coordinates(contour.front()) + "D01*\n";
    Append("G37*\n");
    m_position = contour.front();
}

QByteArray GerberWriter::Finish()
{
    Append("M02*\n");
    return m_text;
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// A point of a film in nanometres, x to the right and y upward: the unit of a Gerber file's
// coordinates in millimetres with six decimals.
struct GerberPoint {
    std::int64_t x;
    std::int64_t y;

    bool operator==(const GerberPoint&) const = default;
};

inline constexpr std::int64_t kNanometresPerUnit = 10000;  // in 0.01 mm

// What a Gerber file says of itself before its image.
struct GerberHeader {
    QString function;        // the film's use, in the file function attribute
    bool negative = false;   // the image is the clear part of a dark film
    QDateTime created;
    QStringList comments;    // one line each, in the file before the image
};

// The text of a Gerber file (RS-274X with X2 file attributes: millimetres, four integer and six
// decimal digits, absolute coordinates), written in the order the image is built: each object
// dark or clear, a clear one taking away what lies under it. Apertures are circles, defined at
// their first use; arcs are drawn in multi-quadrant mode.
class GerberWriter {
public:
    explicit GerberWriter(const GerberHeader& header);

    // The polarity of the objects that follow: dark (exposed) or clear.
    void SetDark(bool dark);
    // A circle of the given diameter (nm) at centre.
    void Flash(std::int64_t diameter, GerberPoint centre);
    // A straight line drawn with a round pen of width (nm).
    void Line(std::int64_t width, GerberPoint from, GerberPoint to);
    // A whole circle of radius (nm) about centre, drawn with a round pen of width (nm),
    // counter-clockwise or clockwise from its rightmost point.
    void Circle(std::int64_t width, GerberPoint centre, std::int64_t radius, bool clockwise);
    // The inside of a closed contour (at least three points; the last one is joined to the
    // first).
    void Region(const std::vector<GerberPoint>& contour);

    // The whole file, ended.
    QByteArray Finish();

private:
    void Select(std::int64_t diameter);
    void MoveTo(GerberPoint to);
    void Append(const char* text);
    static QByteArray Coordinates(GerberPoint at);

    QByteArray m_text;
    std::map<std::int64_t, int> m_apertures;  // diameter (nm) -> D code
    int m_current = -1;                       // the selected D code
    bool m_dark = true;
    std::optional<GerberPoint> m_position;
};

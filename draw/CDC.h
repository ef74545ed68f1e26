#pragma once

#include <QPoint>
#include <QString>

// Mapping modes the device context knows. MM_TEXT: one logical unit is one device pixel, y
// down. MM_HIMETRIC: one logical unit is 0.01 mm on the device, y up.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr double kHimetricPerInch = 2540.0;  // MM_HIMETRIC units in an inch

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_SEMIBOLD = 600;

// A solid black pen; width in logical units, 0 being the thinnest line the device draws.
struct CPen {
    int width = 0;
};

// A font as the drawing asks for it: cell height and average character width in logical
// units, weight 100..900, a face with the sans-serif family to fall back on.
struct CFont {
    int height = 0;
    int averageWidth = 0;
    int weight = FW_NORMAL;
    QString faceName;

    bool operator==(const CFont&) const = default;
};

// The device context: mapping mode, window origin (logical units), viewport origin (device
// units), the selected pen and font, and the drawing primitives in logical coordinates.
// Circles are filled with the default brush, solid white; text is black on an opaque white
// cell. Derived classes draw the primitives on a device or record them.
class CDC {
public:
    virtual ~CDC() = default;

    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    QPoint SetWindowOrg(int x, int y);
    QPoint GetWindowOrg() const { return m_windowOrg; }
    QPoint SetViewportOrg(int x, int y);
    QPoint GetViewportOrg() const { return m_viewportOrg; }

    // Each gives back the pen or font it replaces.
    CPen SelectObject(const CPen& pen);
    CFont SelectObject(const CFont& font);
    const CPen& GetCurrentPen() const { return m_pen; }
    const CFont& GetCurrentFont() const { return m_font; }

    // The ellipse inscribed in the box; corners in any order.
    void Ellipse(int left, int top, int right, int bottom);
    QPoint MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The text's cell has its top-left corner at (x, y).
    void TextOut(int x, int y, const QString& text);

protected:
    virtual void DrawEllipse(int left, int top, int right, int bottom) = 0;
    virtual void DrawLine(QPoint from, QPoint to) = 0;
    virtual void DrawText(int x, int y, const QString& text) = 0;

private:
    int m_mapMode = MM_TEXT;
    QPoint m_windowOrg;
    QPoint m_viewportOrg;
    QPoint m_position;
    CPen m_pen;
    CFont m_font;
};

#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>

class QPainter;

// The pictures of night vision: a drawing, a picture or a widget's image turned deep red on
// black, whatever the choice; NightVision.h decides when they are shown.

// The colour of the lines and texts.
inline constexpr QRgb kNightRed = 0xffa00000;

// Turns what painter has painted inside area, black on white, into deep red on black: white
// becomes black, black becomes kNightRed, the greys between them the reds between.
void PaintNightVision(QPainter& painter, const QRect& area);

// A picture in night vision's colours, its ground black: on a light or a clear ground dark
// strokes become red and light grounds black, as PaintNightVision turns the drawing; a picture
// on a dark ground keeps its lights as reds. Transparency is kept.
QImage NightPicture(const QImage& picture);

// The same for a pixmap, at its device pixel ratio; a null pixmap stays null.
QPixmap NightPixmap(const QPixmap& pixmap);

// image with each pixel's brightest colour kept as its red, green and blue gone.
void TurnLightsRed(QImage& image);

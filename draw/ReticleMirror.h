#pragma once

#include <QTransform>

// The reflection, left to right, of a paper pass about the vertical line through the reticle
// centre, in the device units of a pass at dpi units per inch (the device's x from the left of
// its printable area, or of the band's image). The centre stays where it is; the labels are
// reflected with the rest, so that they read right through the back of the film.
QTransform ReticleMirror(double dpi);

#pragma once

// One star's place on the reticle: millimetres from the centre (the pole),
// x to the right and y upward.
struct StarOffset {
    double x;
    double y;
};

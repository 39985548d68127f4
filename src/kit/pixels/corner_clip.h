// Cutting a picture box's picture to rounded corners or an ellipse, with
// anti-aliased edges.
#pragma once

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

// Radii above this clip to the ellipse inscribed in the picture.
constexpr int kEllipseRadius = 2000;

// Fades every pixel of `picture` by how much of it lies inside the clip shape
// over the whole picture: for radius 1..2000 a rounded rectangle of that
// corner radius (at most half the shorter side), above 2000 the inscribed
// ellipse. Radius 0 or below leaves the picture as it is. Edge pixels are
// covered in sixteenths (4 x 4 samples).
void ClipCorners(PixmapView picture, int radius);

}  // namespace velmarin::kit

// One layer of the window picture: a kit control's own premultiplied picture
// with its place, visibility and whole-layer alpha.
#pragma once

#include "base/rect.h"
#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

struct Layer {
  Rect place;           // window pixels; may start left of or above the window
  Pixmap picture;       // the control's size; re-rendered only when its look changes
  bool visible = true;
  int alpha = 255;      // applied at blending; only the low 8 bits count (-1 acts as 255)
  int pending_alpha = 255;  // takes effect at the next repaint tick

  // Marks for the next repaint tick.
  bool picture_changed = false;
  bool moved = false;           // place or size changed since the last composition
  Rect old_place;               // the place before the first move since then
  bool pending_visible = true;  // takes effect at the next tick
  bool visibility_changed = false;

  // The compositor's note of a rectangle of the picture that is wholly
  // opaque, worked out again after the picture changes.
  Rect opaque;
  bool opaque_stale = true;
};

}  // namespace velmarin::kit

// The kit's pop-up menu: a list of commands drawn in the kit's own look over
// the window, chosen with the mouse or the keyboard. Pure: the owning control
// gives it a layer, routes input to it and runs the chosen command.
#pragma once

#include <string>
#include <vector>

#include "base/rect.h"
#include "kit/pixels/pixmap.h"
#include "kit/widgets/advance_cache.h"
#include "kit/widgets/input.h"
#include "kit/widgets/services.h"
#include "kit/widgets/skin_picture.h"

namespace velmarin::kit {

struct MenuItem {
  std::string caption;  // code page 936; empty for a separator
  int command = 0;
  bool enabled = true;
  bool separator() const { return caption.empty(); }
};

// The bars behind the current item: `current` for an enabled item, `muted`
// for a disabled one. Either may be missing (no image).
struct MenuLook {
  const SkinPicture* current = nullptr;
  const SkinPicture* muted = nullptr;
};

class ContextMenu {
 public:
  static constexpr int kNoItem = -1;

  // Lays the items out at the point (window pixels), moved left or up as
  // far as it takes to stay inside `bounds`. Nothing is current.
  void Open(std::vector<MenuItem> items, int x, int y, const Rect& bounds, AdvanceCache& advances);
  void Close() { items_.clear(); }
  bool open() const { return !items_.empty(); }

  const Rect& place() const { return place_; }
  const std::vector<MenuItem>& items() const { return items_; }
  int current() const { return current_; }

  // The item under a point of the menu, or kNoItem (also for a separator).
  int ItemAt(int x, int y) const;
  // The pointer moved to a point of the menu: the item under it becomes
  // current (a separator or outside: none). True when that changed.
  bool PointAt(int x, int y);
  // Up (-1) or down (+1) to the next enabled item, wrapping round.
  void Step(int direction);

  // Draws the whole menu into a picture of its place's size.
  void Render(PixmapView picture, TextPainter* painter, AdvanceCache& advances, const MenuLook& look) const;

 private:
  Rect ItemRect(std::size_t index) const;

  std::vector<MenuItem> items_;
  Rect place_;
  int current_ = kNoItem;
};

}  // namespace velmarin::kit

// Composes the window picture from the layers, bottom to top, and decides
// what reaches the screen and when.
//
// Changes only set marks; the 20 ms repaint tick turns all the changes since
// the last tick into one composition of the union of the dirty rectangles.
// The first layer is the window layer: when it is dirty the whole window is
// composed. Nothing is composed before the window is first shown or after it
// is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/layer.h"
#include "kit/region.h"

namespace velmarin::kit {

class Compositor {
 public:
  // Called with each area of the window picture to put on the screen now.
  using PresentFn = std::function<void(const Rect& area)>;

  explicit Compositor(PresentFn present);

  // The window picture, 32-bit, exactly the window's size. It may move (the
  // glue re-creates it on a resize); the next composition fills it whole.
  void AttachSurface(PixmapView surface);
  PixmapView surface() const { return surface_; }

  // A new layer above every earlier one; the first is the window layer.
  Layer& AddLayer(const Rect& place);
  void RemoveLayer(Layer& layer);
  const std::vector<std::unique_ptr<Layer>>& layers() const { return layers_; }

  // Marks. Each sets the window's repaint mark.
  void PictureChanged(Layer& layer);
  void Move(Layer& layer, const Rect& place);  // re-size the picture yourself
  void SetVisible(Layer& layer, bool visible);
  // Values outside -1..255 become 255; a write equal to the pending alpha does nothing.
  void SetAlpha(Layer& layer, int alpha);

  bool repaint_pending() const { return repaint_; }
  bool shown() const { return shown_; }

  // The window is shown for the first time: apply every pending change and
  // compose the whole window.
  void FirstShow();
  // The window is gone: no composition from now on.
  void Destroyed();

  // The 20 ms tick. Returns the region it composed and presented (empty when
  // nothing was dirty, or when a composition was already running).
  Region Tick();

  // Composes the whole window and presents it.
  void ComposeAll();

  // The top-most visible layer whose rectangle holds the window point, or null.
  Layer* LayerAt(int x, int y) const;

 private:
  bool Composing() const { return shown_ && !destroyed_ && !surface_.empty(); }
  // Clears the layer's marks, taking its new visibility.
  void Settle(Layer& layer);
  // Settles the layer; true, with its area added to dirty, when it had changed.
  bool TakeMarks(Layer& layer, Region& dirty);
  void Compose(const Region& region);

  PresentFn present_;
  PixmapView surface_;
  std::vector<std::unique_ptr<Layer>> layers_;
  bool repaint_ = false;
  bool repainting_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  bool surface_replaced_ = false;  // the next composition fills the surface whole
  Region exposed_;                 // where removed layers lay since the last composition
};

}  // namespace velmarin::kit

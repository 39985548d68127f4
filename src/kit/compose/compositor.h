// Composes the window picture from the layers, bottom to top, and decides
// what reaches the screen and when.
//
// Changes only set marks; the 20 ms repaint tick turns all the changes since
// the last tick into one composition of the union of the dirty rectangles.
// The first layer is the window layer: when it is dirty the whole window is
// composed. Nothing is composed before the window is first shown or after it
// is destroyed.
//
// Work that cannot change the result is skipped: nothing under a layer's
// opaque part is blended, and while one layer changes alone (an animation)
// the composition of the layers under it is kept, so that each step blends
// that layer once over the kept pixels and then the layers above it. Every
// composition gives the bytes a fresh one of the whole stack would.
#pragma once

#include <functional>
#include <cstddef>
#include <memory>
#include <vector>

#include "kit/compose/layer.h"
#include "kit/pixels/region.h"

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

  // Where composition writes: window point (x, y) is pixel (0, 0) of view.
  struct Target {
    PixmapView view;
    int x = 0, y = 0;
  };
  bool Drawable(std::size_t index) const;
  Rect Extent(std::size_t index) const;  // the layer's rectangle in the window
  // The opaque part of a layer drawn at full alpha, in window pixels; empty if none.
  Rect OpaqueArea(std::size_t index);
  // Composes layers [0, end) over r in t, starting from the top-most layer
  // below `below` that is opaque somewhere in r, or from the kept pixels.
  void ComposePiece(const Target& t, const Rect& r, std::size_t end, std::size_t below);
  void BlendLayers(const Target& t, const Rect& r, std::size_t from, std::size_t end);

  // The composition under one layer, over that layer's rectangle.
  struct UnderCache {
    const Layer* layer = nullptr;  // null: nothing kept
    Rect area;                     // window pixels
    Pixmap pixels;
  };
  std::size_t IndexOf(const Layer* layer) const;  // layers_.size() when not there
  // Keeps the composition under layer `index`, made now unless already kept.
  void KeepUnder(std::size_t index);
  // Drops what is kept when `changed`, changes of layers from `lowest` up, reaches under it.
  void ForgetUnder(const Region& changed, std::size_t lowest);

  PresentFn present_;
  PixmapView surface_;
  std::vector<std::unique_ptr<Layer>> layers_;
  bool repaint_ = false;
  bool repainting_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  bool surface_replaced_ = false;  // the next composition fills the surface whole
  Region exposed_;                 // where removed layers lay since the last composition
  UnderCache under_;
};

}  // namespace velmarin::kit

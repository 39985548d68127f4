// Composition of the window picture from its layers, deferred to the repaint
// tick so that any number of changes cost one composition.
#include "kit/compositor.h"

#include <algorithm>
#include <utility>

#include "kit/blend.h"

namespace velmarin::kit {
namespace {

// Normalised layer alpha: only -1..255 are kept as written.
int LayerAlpha(int alpha) { return alpha < -1 || alpha > 255 ? 255 : alpha; }

}  // namespace

// present_ is the only way pixels reach the screen: ComposeAll calls it once with the whole
// surface, and Tick calls it once for each rectangle it composed.
Compositor::Compositor(PresentFn present) : present_(std::move(present)) {}

// Setting surface_replaced_ sends the next Tick down the whole-window path, so a re-created
// surface is filled everywhere and not only where layers changed.
void Compositor::AttachSurface(PixmapView surface) {
  surface_ = surface;
  surface_replaced_ = true;
  repaint_ = true;
}

// The layer starts marked as changed so the next Tick draws its place. The unique_ptr keeps the
// returned reference valid while layers_ grows, until RemoveLayer.
Layer& Compositor::AddLayer(const Rect& place) {
  auto layer = std::make_unique<Layer>();
  layer->place = place;
  layer->old_place = place;
  layer->picture_changed = true;
  repaint_ = true;
  layers_.push_back(std::move(layer));
  return *layers_.back();
}

void Compositor::RemoveLayer(Layer& layer) {
  const auto it = std::find_if(layers_.begin(), layers_.end(),
                               [&](const std::unique_ptr<Layer>& l) { return l.get() == &layer; });
  if (it == layers_.end()) return;
  // What the layer covered must be drawn again without it.
  exposed_.Add(layer.place);
  // If the layer moved since the last composition, its old place still shows it on screen, so that
  // area is exposed too.
  if (layer.moved) exposed_.Add(layer.old_place);
  repaint_ = true;
  // The Layer is destroyed here, so every read of it has to come before this line.
  layers_.erase(it);
}

void Compositor::PictureChanged(Layer& layer) {
  layer.picture_changed = true;
  repaint_ = true;
}

// Only the first move since a composition records old_place. Moves from A to B to C before a tick
// repaint A and C, and B, which was never drawn, is skipped.
void Compositor::Move(Layer& layer, const Rect& place) {
  if (layer.place == place) return;
  if (!layer.moved) {
    layer.old_place = layer.place;
    layer.moved = true;
  }
  layer.place = place;
  repaint_ = true;
}

void Compositor::SetVisible(Layer& layer, bool visible) {
  if (layer.pending_visible == visible) return;
  layer.pending_visible = visible;
  // This is compared with the composed value, so hiding and then showing again before a tick
  // leaves no visibility change to draw.
  layer.visibility_changed = visible != layer.visible;
  repaint_ = true;
}

void Compositor::SetAlpha(Layer& layer, int alpha) {
  if (alpha == layer.pending_alpha) return;
  layer.pending_alpha = LayerAlpha(alpha);
  repaint_ = true;
}

void Compositor::FirstShow() {
  if (destroyed_) return;
  // Only alpha is applied here; ComposeAll settles the other marks. With no surface attached
  // nothing is composed yet, and the marks set by AttachSurface later bring a whole composition.
  for (const auto& layer : layers_) layer->alpha = layer->pending_alpha;
  shown_ = true;
  ComposeAll();
}

void Compositor::Destroyed() {
  destroyed_ = true;
  shown_ = false;
}

Region Compositor::Tick() {
  // Marks stay while nothing may be composed; a later tick picks them up.
  if (!repaint_ || repainting_ || !Composing()) return {};
  repainting_ = true;
  repaint_ = false;

  Region dirty = std::exchange(exposed_, Region{});
  bool any = !dirty.empty();
  bool whole = surface_replaced_;
  // Every layer is visited, even once whole is known, so that each one's marks are settled and its
  // pending alpha applied.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (!TakeMarks(*layers_[i], dirty)) continue;
    any = true;
    if (i == 0) whole = true;  // the window layer lies under everything
  }

  Region composed;
  if (whole) {
    ComposeAll();
    composed.Add(surface_.bounds());
  } else if (any) {
    // Places may start left of or above the window, so the dirty region is cut to the surface
    // before it is composed and presented.
    dirty.Clip(surface_.bounds());
    Compose(dirty);
    for (const Rect& r : dirty.rects()) present_(r);
    composed = std::move(dirty);
  }
  repainting_ = false;
  return composed;
}

void Compositor::ComposeAll() {
  if (!Composing()) return;
  repainting_ = true;
  for (const auto& layer : layers_) Settle(*layer);
  exposed_ = Region{};
  surface_replaced_ = false;
  Region whole;
  whole.Add(surface_.bounds());
  Compose(whole);
  present_(surface_.bounds());
  repainting_ = false;
}

Layer* Compositor::LayerAt(int x, int y) const {
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
    if ((*it)->pending_visible && (*it)->place.contains(x, y)) return it->get();
  return nullptr;
}

void Compositor::Settle(Layer& layer) {
  layer.picture_changed = false;
  layer.moved = false;
  layer.visible = layer.pending_visible;
  layer.visibility_changed = false;
}

bool Compositor::TakeMarks(Layer& layer, Region& dirty) {
  bool changed = layer.picture_changed || layer.visibility_changed;
  if (layer.moved) {
    // old_place is added before Settle clears moved, and the new place after it. A move from
    // {0,0,10,10} to {20,0,10,10} therefore dirties both rectangles.
    dirty.Add(layer.old_place);
    changed = true;
  }
  if (layer.pending_alpha != layer.alpha) {
    layer.alpha = layer.pending_alpha;
    changed = true;
  }
  Settle(layer);
  if (changed) dirty.Add(layer.place);
  return changed;
}

void Compositor::Compose(const Region& region) {
  // Each piece starts cleared to 0, and every drawable layer is then blended over it from the
  // bottom up.
  for (const Rect& r : region.rects()) surface_.fill(r, 0);
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = *layers_[i];
    if (layer.picture.empty()) continue;
    // The window layer is the window's own picture: always drawn, at the corner.
    const bool window_layer = i == 0;
    if (!window_layer && (!layer.visible || layer.place.w <= 0)) continue;
    const Rect extent = window_layer ? layer.picture.view().bounds() : layer.place;
    for (const Rect& r : region.rects()) {
      const Rect clip = r.intersect(extent);
      if (!clip.empty())
        BlendPixmap(surface_, layer.picture.view(), extent.x, extent.y, layer.alpha, clip);
    }
  }
}

}  // namespace velmarin::kit

// Composition of the window picture from its layers, deferred to the repaint
// tick so that any number of changes cost one composition.
#include "kit/compose/compositor.h"

#include <algorithm>
#include <utility>

#include "kit/pixels/blend.h"

namespace velmarin::kit {
namespace {

// Normalised layer alpha: only -1..255 are kept as written.
int LayerAlpha(int alpha) { return alpha < -1 || alpha > 255 ? 255 : alpha; }

bool Opaque(Pixel p) { return PixelA(p) == 0xFF; }

// A rectangle of the picture that is wholly opaque, or an empty one: the
// opaque runs through the middle row and column, kept only when every pixel
// of the rectangle they span is opaque. Cards around pictures, window skins
// and backgrounds are opaque in one block around the middle.
Rect OpaqueCore(ConstPixmapView p) {
  if (p.empty()) return {};
  const int cx = p.width / 2, cy = p.height / 2;
  if (!Opaque(p.at(cx, cy))) return {};
  int left = cx, right = cx + 1, top = cy, bottom = cy + 1;
  while (left > 0 && Opaque(p.at(left - 1, cy))) --left;
  while (right < p.width && Opaque(p.at(right, cy))) ++right;
  while (top > 0 && Opaque(p.at(cx, top - 1))) --top;
  while (bottom < p.height && Opaque(p.at(cx, bottom))) ++bottom;
  for (int y = top; y < bottom; ++y) {
    const Pixel* row = p.row(y);
    for (int x = left; x < right; ++x)
      if (!Opaque(row[x])) return {};
  }
  return {left, top, right - left, bottom - top};
}

// The parts of r outside inner (which lies within r): at most four bands.
int Subtract(const Rect& r, const Rect& inner, Rect out[4]) {
  int n = 0;
  const auto add = [&](Rect piece) {
    if (!piece.empty()) out[n++] = piece;
  };
  add({r.x, r.y, r.w, inner.y - r.y});
  add({r.x, inner.bottom(), r.w, r.bottom() - inner.bottom()});
  add({r.x, inner.y, inner.x - r.x, inner.h});
  add({inner.right(), inner.y, r.right() - inner.right(), inner.h});
  return n;
}

}  // namespace

Compositor::Compositor(PresentFn present) : present_(std::move(present)) {}

void Compositor::AttachSurface(PixmapView surface) {
  surface_ = surface;
  surface_replaced_ = true;
  repaint_ = true;
}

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
  if (under_.layer == &layer) under_ = {};
  // What the layer covered must be drawn again without it.
  exposed_.Add(layer.place);
  if (layer.moved) exposed_.Add(layer.old_place);
  repaint_ = true;
  layers_.erase(it);
}

void Compositor::PictureChanged(Layer& layer) {
  layer.picture_changed = true;
  layer.opaque_stale = true;
  repaint_ = true;
}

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
  std::size_t lowest = any ? 0 : layers_.size();  // the lowest layer that changed; uncovering counts as 0
  std::size_t changes = 0, picture_alone = layers_.size();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = *layers_[i];
    const bool picture_only = layer.picture_changed && !layer.moved && !layer.visibility_changed &&
                              layer.pending_alpha == layer.alpha;
    if (!TakeMarks(*layers_[i], dirty)) continue;
    any = true;
    ++changes;
    lowest = std::min(lowest, i);
    if (picture_only) picture_alone = i;
    if (i == 0) whole = true;  // the window layer lies under everything
  }

  Region composed;
  if (whole) {
    ComposeAll();
    composed.Add(surface_.bounds());
  } else if (any) {
    dirty.Clip(surface_.bounds());
    // One picture changing alone, tick after tick, is an animation: keep
    // what lies under it.
    if (changes == 1 && picture_alone == lowest)
      KeepUnder(picture_alone);
    else
      ForgetUnder(dirty, lowest);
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
  under_ = {};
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
  const Target window{surface_, 0, 0};
  for (const Rect& r : region.rects()) ComposePiece(window, r, layers_.size(), layers_.size());
}

bool Compositor::Drawable(std::size_t index) const {
  const Layer& layer = *layers_[index];
  if (layer.picture.empty()) return false;
  // The window layer is the window's own picture: always drawn, at the corner.
  return index == 0 || (layer.visible && layer.place.w > 0);
}

Rect Compositor::Extent(std::size_t index) const {
  const Layer& layer = *layers_[index];
  return index == 0 ? layer.picture.view().bounds() : layer.place;
}

Rect Compositor::OpaqueArea(std::size_t index) {
  Layer& layer = *layers_[index];
  if ((static_cast<unsigned>(layer.alpha) & 0xFF) != 0xFF) return {};
  if (layer.opaque_stale) {
    layer.opaque = OpaqueCore(layer.picture.view());
    layer.opaque_stale = false;
  }
  const Rect extent = Extent(index);
  return layer.opaque.offset(extent.x, extent.y).intersect(extent);
}

void Compositor::ComposePiece(const Target& t, const Rect& r, std::size_t end, std::size_t below) {
  const auto in_target = [&t](const Rect& window_rect) { return window_rect.offset(-t.x, -t.y); };
  Rect rest[4];
  for (std::size_t i = below; i-- > 0;) {
    const Layer& layer = *layers_[i];
    const Rect extent = Extent(i);
    if (under_.layer == &layer) {
      // Everything under this layer is kept: blend it once over the kept pixels.
      const Rect kept = r.intersect(under_.area);
      if (!kept.empty()) {
        const ConstPixmapView under = under_.pixels.view();
        const int ux = under_.area.x - t.x, uy = under_.area.y - t.y;
        if (Drawable(i))
          BlendPixmapOnto(t.view, under, ux, uy, layer.picture.view(), extent.x - t.x, extent.y - t.y,
                          layer.alpha, in_target(kept));
        else
          CopyPixmap(t.view, under, ux, uy, in_target(kept));
        BlendLayers(t, kept, i + 1, end);
        const int n = Subtract(r, kept, rest);
        for (int k = 0; k < n; ++k) ComposePiece(t, rest[k], end, i);
        return;
      }
    }
    if (!Drawable(i)) continue;
    // Nothing under an opaque part shows: start from it.
    const Rect covered = r.intersect(OpaqueArea(i));
    if (covered.empty()) continue;
    CopyPixmap(t.view, layer.picture.view(), extent.x - t.x, extent.y - t.y, in_target(covered));
    BlendLayers(t, covered, i + 1, end);
    const int n = Subtract(r, covered, rest);
    for (int k = 0; k < n; ++k) ComposePiece(t, rest[k], end, i);
    return;
  }
  t.view.fill(in_target(r), 0);
  BlendLayers(t, r, 0, end);
}

void Compositor::BlendLayers(const Target& t, const Rect& r, std::size_t from, std::size_t end) {
  for (std::size_t i = from; i < end; ++i) {
    if (!Drawable(i)) continue;
    const Rect extent = Extent(i);
    const Rect clip = r.intersect(extent);
    if (clip.empty()) continue;
    const Layer& layer = *layers_[i];
    BlendPixmap(t.view, layer.picture.view(), extent.x - t.x, extent.y - t.y, layer.alpha,
                clip.offset(-t.x, -t.y));
  }
}

std::size_t Compositor::IndexOf(const Layer* layer) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].get() == layer) return i;
  return layers_.size();
}

void Compositor::KeepUnder(std::size_t index) {
  const Rect area = Extent(index).intersect(surface_.bounds());
  if (under_.layer == layers_[index].get() && under_.area == area) return;
  under_ = {};
  if (area.empty()) return;
  Pixmap pixels(area.w, area.h);
  if (pixels.empty()) return;
  ComposePiece({pixels.view(), area.x, area.y}, area, index, index);
  under_ = {layers_[index].get(), area, std::move(pixels)};
}

void Compositor::ForgetUnder(const Region& changed, std::size_t lowest) {
  if (!under_.layer) return;
  const std::size_t kept = IndexOf(under_.layer);
  if (kept == layers_.size() || (lowest <= kept && changed.Intersects(under_.area))) under_ = {};
}

}  // namespace velmarin::kit

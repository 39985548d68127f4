// What every kit control shares: its layer, its render, its road to the
// runtime's events, and the properties every kind handles alike.
#include "kit/widgets/kit_control.h"

namespace velmarin::kit {
namespace {

Rect DefinedPlace(const runtime::ControlDef* def) {
  return def ? Rect{def->left, def->top, def->width, def->height} : Rect{};
}

}  // namespace

KitControl::KitControl(KitWindow& window, const runtime::ControlContext& context,
                       const SharedProperties* shared)
    : window_(window),
      layer_(&window.compositor().AddLayer(DefinedPlace(context.def))),
      window_id_(context.window_id),
      control_id_(context.def ? context.def->id : 0),
      events_(context.events),
      // Every control draws itself at least once, even with only neutral settings.
      render_pending_(true),
      shared_(shared) {
  if (shared_ != nullptr) {
    kept_.resize(shared_->kept.size());
    for (std::size_t i = 0; i < shared_->kept_integers.size(); ++i) kept_.emplace_back(std::int32_t{0});
  }
  layer_->picture = Pixmap(layer_->place.w, layer_->place.h);
  window_.Join(*this);
}

KitControl::~KitControl() {
  window_.Leave(*this);
  window_.compositor().RemoveLayer(*layer_);
}

int KitControl::KeptSlot(int number) const {
  if (shared_ == nullptr) return -1;
  int slot = 0;
  for (const std::span<const int> numbers : {shared_->kept, shared_->kept_integers})
    for (const int kept : numbers) {
      if (kept == number) return slot;
      ++slot;
    }
  return -1;
}

runtime::PropertyValue KitControl::GetProperty(int number) {
  if (shared_ != nullptr && number == shared_->visible) return layer_->pending_visible ? 1 : 0;
  // The alpha as the compositor normalised it is the property's value.
  if (shared_ != nullptr && number == shared_->alpha) return layer_->pending_alpha;
  if (const int slot = KeptSlot(number); slot >= 0) return runtime::CopyValue(kept_[slot]);
  return GetOwnProperty(number);
}

void KitControl::SetProperty(int number, const runtime::PropertyValue& value) {
  if (shared_ != nullptr && number == shared_->visible) {
    window_.compositor().SetVisible(*layer_, runtime::AsInt(value) != 0);
  } else if (shared_ != nullptr && number == shared_->alpha) {
    window_.compositor().SetAlpha(*layer_, runtime::AsInt(value));
  } else if (const int slot = KeptSlot(number); slot >= 0) {
    const bool integer = static_cast<std::size_t>(slot) >= shared_->kept.size();
    kept_[slot] = integer ? runtime::PropertyValue(runtime::AsInt(value)) : runtime::CopyValue(value);
  } else {
    SetOwnProperty(number, value);
  }
}

void KitControl::OnAllCreated() {
  if (window_.loading())
    window_.FinishLoading();  // renders this control too
  else
    RenderIfPending();
}

void KitControl::OnPlaceChanged(const Rect& place) {
  const bool resized = place.w != layer_->place.w || place.h != layer_->place.h;
  window_.compositor().Move(*layer_, place);
  if (!resized) return;
  layer_->picture = Pixmap(place.w, place.h);
  Repaint();
}

void KitControl::Repaint() {
  // While loading, settings arrive one by one: draw once, when they are all in.
  if (window_.loading()) {
    render_pending_ = true;
    return;
  }
  render_pending_ = false;
  Render(layer_->picture.view());
  window_.compositor().PictureChanged(*layer_);
}

void KitControl::RenderIfPending() {
  if (render_pending_) Repaint();
}

bool KitControl::RaiseEvent(int index) {
  if (!events_) return false;
  runtime::EventRecord record;
  record.window_id = window_id_;
  record.control_id = control_id_;
  record.event = index;
  return events_->RaiseEvent(record);
}

}  // namespace velmarin::kit

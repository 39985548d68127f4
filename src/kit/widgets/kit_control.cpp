// What every kit control shares: its layer, its render and its road to the runtime's events.
#include "kit/widgets/kit_control.h"

namespace velmarin::kit {
namespace {

Rect DefinedPlace(const runtime::ControlDef* def) {
  return def ? Rect{def->left, def->top, def->width, def->height} : Rect{};
}

}  // namespace

KitControl::KitControl(KitWindow& window, const runtime::ControlContext& context)
    : window_(window),
      layer_(&window.compositor().AddLayer(DefinedPlace(context.def))),
      window_id_(context.window_id),
      control_id_(context.def ? context.def->id : 0),
      events_(context.events),
      // Every control draws itself at least once, even with only neutral settings.
      render_pending_(true) {
  layer_->picture = Pixmap(layer_->place.w, layer_->place.h);
  window_.Join(*this);
}

KitControl::~KitControl() {
  window_.Leave(*this);
  window_.compositor().RemoveLayer(*layer_);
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

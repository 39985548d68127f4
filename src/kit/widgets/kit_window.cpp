// The kit's side of the window: controls, timers, and where each input goes.
#include "kit/widgets/kit_window.h"

#include <algorithm>
#include <utility>

#include "kit/widgets/kit_control.h"

namespace velmarin::kit {

KitWindow::KitWindow(WindowHost& host, KitServices services, runtime::AssetResolver assets)
    : host_(host),
      services_(services),
      assets_(assets),
      skin_images_(assets, services.decoder),
      compositor_([this](const Rect& area) { host_.Present(area); }) {}

// Controls leave before the window goes: each one's destructor calls Leave.
KitWindow::~KitWindow() = default;

void KitWindow::FinishLoading() {
  loading_ = false;
  // Each control draws its own layer, so the order is free: those whose
  // pictures are still opening go last, and the rest draw meanwhile.
  for (KitControl* control : controls_)
    if (!control->Waiting()) control->RenderIfPending();
  for (KitControl* control : controls_) control->RenderIfPending();
}

void KitWindow::Join(KitControl& control) {
  // The window skin comes first, and with it the window layer that the tick keeps up.
  if (controls_.empty()) host_.StartTimer(kRepaintTimer, kRepaintMilliseconds);
  controls_.push_back(&control);
}

void KitWindow::Leave(KitControl& control) {
  std::erase(controls_, &control);
  for (const TimerOwner& t : timers_)
    if (t.control == &control) host_.StopTimer(t.id);
  std::erase_if(timers_, [&](const TimerOwner& t) { return t.control == &control; });
  if (mouse_owner_ == &control) LetGoMouse(control);
  if (focus_ == &control) focus_ = nullptr;
  if (key_owner_ == &control) key_owner_ = nullptr;
  if (hovered_ == &control) hovered_ = nullptr;
}

void KitWindow::OnMouse(const MouseInput& input) {
  if (input.action == MouseAction::Leave) {
    if (KitControl* previous = std::exchange(hovered_, nullptr)) Deliver(*previous, input);
    return;
  }
  // The wheel turns what the user last clicked, wherever the pointer is.
  if (input.action == MouseAction::Wheel) {
    if (focus_) Deliver(*focus_, input);
    return;
  }

  KitControl* target = mouse_owner_ ? mouse_owner_ : ControlAt(input.x, input.y);
  if (target != hovered_) {
    if (KitControl* previous = std::exchange(hovered_, target)) {
      MouseInput leave = input;
      leave.action = MouseAction::Leave;
      Deliver(*previous, leave);
    }
  }
  if (input.action == MouseAction::LeftDown) {
    host_.FocusWindow();
    if (target && target != focus_) {
      KitControl* previous = std::exchange(focus_, target);
      if (previous) previous->OnFocusChanged(false);
      target->OnFocusChanged(true);
    }
  }
  if (target) Deliver(*target, input);
}

void KitWindow::OnCaptureLost() {
  // Our own release clears the owner before it lets go, and finds nothing here.
  KitControl* owner = std::exchange(mouse_owner_, nullptr);
  if (!owner) return;
  Deliver(*owner, {MouseAction::CaptureLost});
  // The pointer may be anywhere now, over the window that took the mouse:
  // hover ends, and the next move finds it again.
  if (KitControl* previous = std::exchange(hovered_, nullptr)) Deliver(*previous, {MouseAction::Leave});
}

void KitWindow::OnKey(const KeyInput& input) {
  if (KitControl* target = key_owner_ ? key_owner_ : focus_) target->OnKey(input);
}

void KitWindow::OnText(const TextInput& input) {
  if (KitControl* target = key_owner_ ? key_owner_ : focus_) target->OnText(input);
}

void KitWindow::OnTimer(TimerId id) {
  if (id == kRepaintTimer) {
    compositor_.Tick();
    return;
  }
  const auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const TimerOwner& t) { return t.id == id; });
  if (it != timers_.end()) it->control->OnTimer(id);
}

void KitWindow::OnShown() {
  if (loading_) FinishLoading();
  compositor_.FirstShow();
}

void KitWindow::OnResized(int width, int height) {
  for (KitControl* control : controls_) control->OnWindowResized(width, height);
}

void KitWindow::OnDestroyed() {
  compositor_.Destroyed();
  host_.StopTimer(kRepaintTimer);
}

TimerId KitWindow::NewTimer(KitControl& owner) {
  const TimerId id = next_timer_++;
  timers_.push_back({id, &owner});
  return id;
}

void KitWindow::TakeMouse(KitControl& control) {
  mouse_owner_ = &control;
  host_.CaptureMouse();
}

void KitWindow::LetGoMouse(KitControl& control) {
  if (mouse_owner_ != &control) return;
  mouse_owner_ = nullptr;
  host_.ReleaseMouse();
}

KitControl* KitWindow::ControlAt(int x, int y) const {
  const Layer* layer = compositor_.LayerAt(x, y);
  if (!layer) return nullptr;
  const auto it = std::find_if(controls_.begin(), controls_.end(),
                               [&](const KitControl* c) { return &c->layer() == layer; });
  return it != controls_.end() ? *it : nullptr;
}

void KitWindow::Deliver(KitControl& control, MouseInput input) {
  input.x -= control.place().x;
  input.y -= control.place().y;
  control.OnMouse(input);
}

}  // namespace velmarin::kit

// The kit's side of the one window: its layers and controls, the routing of
// input to them, the keyboard focus control, the mouse owner and the timers.
// Pure: the glue feeds it translated input and implements WindowHost.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/compose/compositor.h"
#include "kit/widgets/input.h"
#include "kit/widgets/services.h"
#include "kit/widgets/skin_images.h"
#include "runtime/definition.h"

namespace velmarin::kit {

class KitControl;

constexpr TimerId kRepaintTimer = 1;
constexpr int kRepaintMilliseconds = 20;

class KitWindow {
 public:
  KitWindow(WindowHost& host, KitServices services, runtime::AssetResolver assets);
  ~KitWindow();
  KitWindow(const KitWindow&) = delete;
  KitWindow& operator=(const KitWindow&) = delete;

  WindowHost& host() { return host_; }
  const KitServices& services() const { return services_; }
  runtime::AssetResolver assets() const { return assets_; }
  Compositor& compositor() { return compositor_; }
  // The skins' images, each decoded once and shared by the controls that show it.
  SkinImages& skin_images() { return skin_images_; }

  // While loading, controls collect their settings and render once, when
  // every control exists.
  bool loading() const { return loading_; }
  void FinishLoading();

  // Controls join in creation order, each above the earlier ones; the first
  // (the window skin) owns the window layer.
  void Join(KitControl& control);
  void Leave(KitControl& control);

  // Input from the glue, in window pixels.
  void OnMouse(const MouseInput& input);
  void OnKey(const KeyInput& input);
  void OnText(const TextInput& input);
  void OnCaptureLost();  // the window lost the mouse capture to another window
  void OnTimer(TimerId id);
  void OnShown();      // the window became visible for the first time
  void OnResized(int width, int height);  // the user sized the window
  void OnDestroyed();  // no composition after this

  // For controls.
  TimerId NewTimer(KitControl& owner);
  void TakeMouse(KitControl& control);  // every mouse message goes to it until LetGoMouse
  void LetGoMouse(KitControl& control);
  // Keys and characters go to this control, whatever has the focus, until
  // LetGoKeys (a control's open pop-up menu takes them).
  void TakeKeys(KitControl& control) { key_owner_ = &control; }
  void LetGoKeys(KitControl& control) {
    if (key_owner_ == &control) key_owner_ = nullptr;
  }
  KitControl* mouse_owner() const { return mouse_owner_; }
  KitControl* focus() const { return focus_; }
  KitControl* hovered() const { return hovered_; }

 private:
  KitControl* ControlAt(int x, int y) const;
  void Deliver(KitControl& control, MouseInput input);

  WindowHost& host_;
  KitServices services_;
  runtime::AssetResolver assets_;
  SkinImages skin_images_;
  Compositor compositor_;
  std::vector<KitControl*> controls_;  // creation order
  struct TimerOwner {
    TimerId id;
    KitControl* control;
  };
  std::vector<TimerOwner> timers_;
  TimerId next_timer_ = kRepaintTimer + 1;
  KitControl* mouse_owner_ = nullptr;
  KitControl* focus_ = nullptr;
  KitControl* key_owner_ = nullptr;
  KitControl* hovered_ = nullptr;
  bool loading_ = true;
};

}  // namespace velmarin::kit

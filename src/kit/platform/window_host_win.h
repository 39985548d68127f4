// The kit's hold on the program's top-level window: it subclasses the window,
// owns the kit's side of it (KitWindow), the window picture and the GDI+
// services, and turns window messages into the kit's input.
//
// The whole window is client area and is painted only by copying the window
// picture; a paint never composes. The host lives from the first For() until
// the window's WM_NCDESTROY, when it undoes the subclass and deletes itself;
// if kit controls are still alive then (their creator ends them later), it
// stays, doing nothing, so that they can still leave their kit window.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "kit/platform/gdiplus_decoder_win.h"
#include "kit/platform/gdiplus_text_win.h"
#include "kit/platform/window_input_win.h"
#include "kit/platform/window_surface_win.h"
#include "kit/widgets/kit_window.h"
#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::kit {

class KitWindowHost final : public WindowHost {
 public:
  // The host of `window`, attached on the first call; `assets` counts only
  // then. Null when `window` is no window or attaching failed.
  static KitWindowHost* For(HWND window, runtime::AssetResolver assets);
  // The host attached to `window`, or null.
  static KitWindowHost* Find(HWND window);

  KitWindowHost(const KitWindowHost&) = delete;
  KitWindowHost& operator=(const KitWindowHost&) = delete;

  HWND hwnd() const { return hwnd_; }
  KitWindow& window() { return window_; }
  // The window picture as last presented: what the window shows, even where
  // another window covers it or the screen cuts it off.
  const WindowSurface& surface() const { return surface_; }

  void Present(const Rect& area) override;
  void StartTimer(TimerId id, int milliseconds) override;
  void StopTimer(TimerId id) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void FocusWindow() override;
  void RequestClose() override;
  void RequestMinimise() override;
  void BeginSystemDrag(int hit_code) override;
  std::string ClipboardText(bool* lossy) override;
  void SetClipboardText(std::string_view cp936) override;
  void ShowNotice(std::string_view cp936) override;

 private:
  friend struct std::default_delete<KitWindowHost>;

  KitWindowHost(HWND window, runtime::AssetResolver assets);
  ~KitWindowHost() override;

  bool Attach();
  void Detach();
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT PassOn(UINT message, WPARAM wparam, LPARAM lparam);

  void FitSurface(int width, int height);
  void FirstShow();
  void TrackLeave();
  void FollowPointer();  // hover as the pointer is now: in or out of the window
  bool OwnsTimer(WPARAM id) const;

  HWND hwnd_;  // null once the window is gone
  WNDPROC previous_ = nullptr;
  GdiplusDecoder decoder_;
  GdiplusTextPainter text_;
  // The surface outlives the kit window, whose compositor draws into it.
  WindowSurface surface_;
  KitWindow window_;
  CharAssembler chars_;
  std::vector<TimerId> timers_;
  bool tracking_leave_ = false;
  bool pointer_in_ = false;  // the kit has the pointer over the window
  int quiet_ticks_ = 0;      // repaint ticks since the pointer or the window's state last stirred
  bool shown_ = false;
};

}  // namespace velmarin::kit

// Subclasses the top-level window for the kit and implements WindowHost with user32.
#include "kit/platform/window_host_win.h"

#include <algorithm>
#include <new>

#include <imm.h>

#include "kit/pixels/simd.h"
#include "kit/platform/clipboard_text_win.h"
#include "kit/platform/system_menu_win.h"
#include "runtime/form_runtime.h"

namespace velmarin::kit {
KitWindowHost* KitWindowHost::For(HWND window, runtime::AssetResolver assets) {
  if (!window || !IsWindow(window)) return nullptr;
  if (KitWindowHost* host = Find(window)) return host;
  try {
    std::unique_ptr<KitWindowHost> host(new KitWindowHost(window, assets));
    if (!host->Attach()) return nullptr;
    return host.release();  // deleted on the window's WM_NCDESTROY
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The host sits in GWLP_USERDATA, which the runtime leaves to the kit. A
// window property would do as well, but under Wine every read of one is a
// round trip to the server, and the procedure reads it for every message.
KitWindowHost* KitWindowHost::Find(HWND window) {
  return reinterpret_cast<KitWindowHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

KitWindowHost::KitWindowHost(HWND window, runtime::AssetResolver assets)
    : hwnd_(window), window_(*this, KitServices{&decoder_, &text_}, assets) {}

KitWindowHost::~KitWindowHost() = default;

bool KitWindowHost::Attach() {
  SetLastError(0);
  if (!SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this)) && GetLastError() != 0)
    return false;
  SetLastError(0);
  const LONG_PTR previous =
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KitWindowHost::Procedure));
  if (!previous && GetLastError() != 0) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    return false;
  }
  previous_ = reinterpret_cast<WNDPROC>(previous);
  // The creation-time WM_NCCALCSIZE came before the subclass (and with wParam
  // FALSE): ask again so the whole window becomes client area. Should that
  // fail the window keeps its frame, and the picture below still fits its client area.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{};
  if (GetClientRect(hwnd_, &client)) FitSurface(client.right, client.bottom);
  if (IsWindowVisible(hwnd_)) FirstShow();
  return true;
}

void KitWindowHost::Detach() {
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  hwnd_ = nullptr;
}

VELMARIN_ALIGNED_ENTRY LRESULT CALLBACK KitWindowHost::Procedure(HWND window, UINT message,
                                                                 WPARAM wparam, LPARAM lparam) {
  KitWindowHost* host = Find(window);
  if (!host) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The creator's procedure first: a creator that ends its controls with
    // the window does so there, and the kit window must outlive them.
    const LRESULT result = host->PassOn(message, wparam, lparam);
    host->Detach();
    // Controls left over keep the host, inert, until the program ends.
    if (host->window_.compositor().layers().empty()) delete host;
    return result;
  }
  return host->Handle(message, wparam, lparam);
}

LRESULT KitWindowHost::PassOn(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(previous_, hwnd_, message, wparam, lparam);
}

LRESULT KitWindowHost::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // No system frame and no system caption: the window skin draws them.
    case WM_NCCALCSIZE: return 0;  // the client rectangle stays the window rectangle
    case WM_NCPAINT: return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_ERASEBKGND: return 1;
    case WM_SYSCOMMAND:
      // The system's keyboard menu would draw its caption icon over the skin.
      // With no menu bar, Alt and F10 alone have nothing to open; Alt+Space
      // opens the system menu here. Alt+F4 is SC_CLOSE and goes on.
      if ((wparam & 0xFFF0) == SC_KEYMENU) {
        if (lparam == VK_SPACE) OpenSystemMenu(hwnd_);
        return 0;
      }
      break;

    // One present routine: the requested part of the last composed picture.
    case WM_PAINT: {
      const gdi::PaintScope paint(hwnd_);
      if (paint.dc()) surface_.CopyTo(paint.dc(), paint.area());
      return 0;
    }
    case WM_PRINTCLIENT: {
      const RECT all{0, 0, surface_.width(), surface_.height()};
      surface_.CopyTo(reinterpret_cast<HDC>(wparam), all);
      return 0;
    }

    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) FitSurface(LOWORD(lparam), HIWORD(lparam));
      break;
    case WM_SHOWWINDOW:
      if (wparam) FirstShow();
      break;
    case WM_WINDOWPOSCHANGED:  // SetWindowPos(SWP_SHOWWINDOW) sends no WM_SHOWWINDOW
      if (reinterpret_cast<const WINDOWPOS*>(lparam)->flags & SWP_SHOWWINDOW) FirstShow();
      break;  // passed on: the default handling sends WM_SIZE and WM_MOVE
    case WM_DESTROY:
      window_.OnDestroyed();
      break;

    case WM_TIMER:
      if (!OwnsTimer(wparam)) break;
      if (wparam == kRepaintTimer) FollowPointer();
      window_.OnTimer(static_cast<TimerId>(wparam));
      return 0;

    // Another window took the mouse during a press: the press ends here.
    // A capture change from our own release finds no press under way.
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != hwnd_) window_.OnCaptureLost();
      break;
    case WM_CANCELMODE:  // passed on: the default handling releases the capture
      window_.OnCaptureLost();
      break;
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      quiet_ticks_ = 0;
      FollowPointer();
      return 0;
    case WM_ENABLE:  // a modal box came or went: the pointer may be over us, or not, without moving
      quiet_ticks_ = 0;
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (const std::optional<KeyInput> key = TranslateKey(message, wparam)) window_.OnKey(*key);
      return 0;
    case WM_CHAR:
      if (const std::optional<TextInput> text = chars_.Add(wparam)) window_.OnText(*text);
      return 0;
    case WM_IME_COMPOSITION:
      if (lparam & GCS_RESULTSTR) {
        // Taken here, the result string does not come again as WM_IME_CHAR / WM_CHAR.
        TextInput text;
        text.cp936 = CompositionResult(hwnd_);
        text.from_input_method = true;
        if (!text.cp936.empty()) window_.OnText(text);
        return 0;
      }
      break;

    default:
      if (const std::optional<MouseInput> mouse = TranslateMouse(hwnd_, message, wparam, lparam)) {
        if (message == WM_MOUSEMOVE) {
          pointer_in_ = true;
          TrackLeave();
        }
        quiet_ticks_ = 0;
        window_.OnMouse(*mouse);
        return 0;
      }
      break;
  }
  return PassOn(message, wparam, lparam);
}

void KitWindowHost::FitSurface(int width, int height) {
  if (width == surface_.width() && height == surface_.height()) return;
  WindowSurface fresh = WindowSurface::Create(width, height);
  if (fresh.empty()) return;  // keep showing the old picture rather than none
  Compositor& compositor = window_.compositor();
  compositor.AttachSurface(fresh.view());  // before the old memory goes
  surface_ = std::move(fresh);
  window_.OnResized(width, height);
  if (compositor.shown()) compositor.ComposeAll();
}

void KitWindowHost::FirstShow() {
  if (shown_) return;
  shown_ = true;
  // The plain full rectangle; a failure leaves whatever outline the window
  // had, which still shows the whole picture, so composition goes ahead.
  SetWindowRgn(hwnd_, nullptr, FALSE);
  window_.OnShown();
}

void KitWindowHost::TrackLeave() {
  if (tracking_leave_) return;
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
  tracking_leave_ = TrackMouseEvent(&track) != 0;
}

// The system's leave notification alone is not enough: Wine polls for it at
// the hover interval and reports it up to 0.4 s late, and it sends no move
// when the pointer comes back to the pixel where it left. So the repaint tick
// also looks where the pointer is: every tick while the pointer or the
// window's state has stirred lately, so that hover follows within a tick, and
// only now and then once all is still, since each look costs the system a
// round trip and an idle window would pay it fifty times a second.
void KitWindowHost::FollowPointer() {
  if (!hwnd_ || window_.mouse_owner()) return;  // a press: the owner gets every move
  // Still for a second: look once a second. The system's own leave, late as
  // it may be, comes sooner; a look is for a pointer back without a move.
  constexpr int kStirredTicks = 50;
  constexpr int kStillEvery = 50;
  if (++quiet_ticks_ > kStirredTicks) {
    if (quiet_ticks_ < kStirredTicks + kStillEvery) return;
    quiet_ticks_ = kStirredTicks;  // and look now
  }
  POINT at{};
  if (!GetCursorPos(&at)) return;
  // A disabled window (under a modal box) takes no mouse input.
  const bool over = IsWindowEnabled(hwnd_) && WindowFromPoint(at) == hwnd_;
  if (!over) {
    if (!pointer_in_) return;
    pointer_in_ = false;
    window_.OnMouse({MouseAction::Leave, 0, 0, 0, HeldModifiers()});
    return;
  }
  TrackLeave();  // again, after a leave reported too soon
  if (pointer_in_ || !ScreenToClient(hwnd_, &at)) return;
  pointer_in_ = true;  // back without a move: hover is found again
  window_.OnMouse({MouseAction::Move, at.x, at.y, 0, HeldModifiers()});
}

bool KitWindowHost::OwnsTimer(WPARAM id) const {
  return std::find(timers_.begin(), timers_.end(), id) != timers_.end();
}

void KitWindowHost::Present(const Rect& area) {
  if (!hwnd_ || area.empty()) return;
  // Painted here and now, straight from the window picture: going through
  // WM_PAINT would cost Wine a round of messages for every frame of the logo.
  const RECT rect{area.x, area.y, area.right(), area.bottom()};
  const gdi::WindowDc screen(hwnd_);
  if (screen.dc()) surface_.CopyTo(screen.dc(), rect);
}

void KitWindowHost::StartTimer(TimerId id, int milliseconds) {
  if (!hwnd_) return;
  // A control's timer starts in the same breath as a fresh repaint tick, so
  // the two fall due together wherever their periods meet (every 60 ms for
  // the logo's 30 ms frames) and the system wakes the window once for both.
  // The tick's next round comes less than one period late, once.
  if (id != kRepaintTimer && OwnsTimer(kRepaintTimer))
    SetTimer(hwnd_, kRepaintTimer, static_cast<UINT>(kRepaintMilliseconds), nullptr);
  if (!SetTimer(hwnd_, id, static_cast<UINT>(std::max(milliseconds, 0)), nullptr)) return;
  if (!OwnsTimer(id)) timers_.push_back(id);
}

void KitWindowHost::StopTimer(TimerId id) {
  if (hwnd_) KillTimer(hwnd_, id);
  timers_.erase(std::remove(timers_.begin(), timers_.end(), id), timers_.end());
}

void KitWindowHost::CaptureMouse() {
  if (hwnd_) SetCapture(hwnd_);
}

void KitWindowHost::ReleaseMouse() {
  if (hwnd_ && GetCapture() == hwnd_) ReleaseCapture();
}

void KitWindowHost::FocusWindow() {
  if (hwnd_ && GetFocus() != hwnd_) SetFocus(hwnd_);
}

void KitWindowHost::RequestClose() {
  // Posted: closing destroys the window and its controls, and the control
  // that asked is still on the stack.
  if (hwnd_) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void KitWindowHost::RequestMinimise() {
  if (hwnd_) SendMessageW(hwnd_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void KitWindowHost::BeginSystemDrag(int hit_code) {
  const bool sizing = hit_code >= HTLEFT && hit_code <= HTBOTTOMRIGHT;
  if (!hwnd_ || (hit_code != HTCAPTION && !sizing)) return;
  if (sizing && IsZoomed(hwnd_)) return;
  POINT at{};
  if (!GetCursorPos(&at)) return;
  // The system's move and size loops run from a press on the frame: pretend
  // the press was there. The loop takes the mouse itself.
  ReleaseCapture();
  SendMessageW(hwnd_, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit_code), MAKELPARAM(at.x, at.y));
}

std::string KitWindowHost::ClipboardText(bool* lossy) {
  if (lossy) *lossy = false;
  return hwnd_ ? ReadClipboardText(hwnd_, lossy) : std::string();
}

void KitWindowHost::SetClipboardText(std::string_view cp936) {
  if (hwnd_) WriteClipboardText(hwnd_, cp936);
}

void KitWindowHost::ShowNotice(std::string_view cp936) { runtime::ShowNotice(cp936); }

}  // namespace velmarin::kit

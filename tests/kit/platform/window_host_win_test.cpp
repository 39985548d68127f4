// The kit's window host on a real top-level window: no frame, painting by
// copy, input reaching the kit's controls, timers, the clipboard, first show
// and the end of the window.
#include "kit/platform/window_host_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "kit/widgets/kit_control.h"

namespace velmarin::kit {
namespace {

// The class uses DefWindowProcW, so any behaviour beyond a default window's comes from the host;
// the popup that takes the capture reuses the same class.
constexpr const wchar_t* kClassName = L"VelmarinHostTestWindow";
// The outer rectangle given to CreateWindowExW; once the host removes the frame this is also the
// client size, so the picture is expected at kWidth by kHeight, and kLeft, kTop let the pointer
// tests aim on screen.
constexpr int kLeft = 120, kTop = 100, kWidth = 240, kHeight = 160;
// Client coordinates of the recording control; mouse input is expected relative to its corner, so
// a press at (15, 25) arrives as (5, 5).
constexpr Rect kControlPlace{10, 20, 60, 40};

// A control that only records what reaches it.
class RecordingControl final : public KitControl {
 public:
  using KitControl::KitControl;

  // Each handler appends in arrival order, so tests compare whole sequences and counts, and input
  // that never arrives shows as a shorter vector.
  void OnMouse(const MouseInput& input) override { mouse.push_back(input); }
  void OnKey(const KeyInput& input) override { keys.push_back(input); }
  void OnText(const TextInput& input) override { texts.push_back(input); }
  void OnTimer(TimerId id) override { timers.push_back(id); }

  std::vector<MouseInput> mouse;
  std::vector<KeyInput> keys;
  std::vector<TextInput> texts;
  std::vector<TimerId> timers;

 protected:
  void Render(PixmapView picture) override { picture.fill(0); }
  runtime::PropertyValue GetOwnProperty(int) override { return {}; }
  void SetOwnProperty(int, const runtime::PropertyValue&) override {}
};

// Dispatches whatever is already queued for this thread and returns once the queue is empty,
// without waiting; posted messages such as WM_CLOSE and the posted WM_CHAR bytes reach the window
// only when this runs.
void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = kClassName;
    RegisterClassExW(&type);  // fails harmlessly when an earlier test registered it
    // A framed window like the runtime's, whose frame the host takes away.
    window_ = CreateWindowExW(0, kClassName, L"", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              kLeft, kTop, kWidth, kHeight, nullptr, nullptr, type.hInstance, nullptr);
    ASSERT_NE(window_, nullptr);
    // By the time For returns the frame is gone, as the first test checks through the window and
    // client rectangles.
    host_ = KitWindowHost::For(window_, nullptr);
    ASSERT_NE(host_, nullptr);
  }

  void TearDown() override {
    control_.reset();  // controls go before their window, as the runtime's do
    // Some tests destroy the window themselves, so it is destroyed here only if it still exists.
    if (IsWindow(window_)) DestroyWindow(window_);
  }

  RecordingControl& AddControl() {
    // def_ is a fixture member rather than a local because the context keeps its address, so it
    // has to outlive the control; OnAllCreated is called once construction is done.
    def_ = {"recorder", runtime::ControlKind::LabelEx, 0x16010001, kControlPlace.x, kControlPlace.y,
            kControlPlace.w, kControlPlace.h, 0, {}, {}};
    const runtime::ControlContext context{0x52010001, &def_, nullptr, window_, nullptr, nullptr};
    control_ = std::make_unique<RecordingControl>(host_->window(), context);
    control_->OnAllCreated();
    return *control_;
  }

  void Show() {
    // SW_SHOWNOACTIVATE shows the window without activating it; the pump then lets the host's
    // first-show handling run before the test goes on.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    PumpMessages();
  }

  HWND window_ = nullptr;
  KitWindowHost* host_ = nullptr;
  runtime::ControlDef def_{};
  std::unique_ptr<RecordingControl> control_;
};

TEST_F(WindowHostTest, WholeWindowIsClientAndThePictureItsSize) {
  EXPECT_EQ(KitWindowHost::For(window_, nullptr), host_) << "one host per window";
  RECT frame{}, client{};
  ASSERT_TRUE(GetWindowRect(window_, &frame));
  ASSERT_TRUE(GetClientRect(window_, &client));
  // With no frame, the client rectangle starts at 0,0 and spans the window's full width and
  // height.
  EXPECT_EQ(client.right, frame.right - frame.left);
  EXPECT_EQ(client.bottom, frame.bottom - frame.top);
  const PixmapView surface = host_->window().compositor().surface();
  EXPECT_EQ(surface.width, kWidth);
  EXPECT_EQ(surface.height, kHeight);

  // Sizing the window re-creates the picture at the new size.
  ASSERT_TRUE(SetWindowPos(window_, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
  // No pump is needed: SetWindowPos sends its size messages before returning, so the host has
  // already rebuilt the picture.
  EXPECT_EQ(host_->window().compositor().surface().width, 300);
  EXPECT_EQ(host_->window().compositor().surface().height, 200);
}

TEST_F(WindowHostTest, FirstShowClearsTheOutlineAndComposes) {
  HRGN small = CreateRectRgn(0, 0, 10, 10);
  ASSERT_TRUE(SetWindowRgn(window_, small, FALSE));  // the window owns the region now
  EXPECT_FALSE(host_->window().compositor().shown());
  Show();
  EXPECT_TRUE(host_->window().compositor().shown());
  // GetWindowRgn returns ERROR when a window has no region, so this shows the first show dropped
  // the 10 by 10 outline set above.
  HRGN probe = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(window_, probe), ERROR) << "the window keeps no outline of its own";
  DeleteObject(probe);
}

TEST_F(WindowHostTest, PaintingCopiesThePicture) {
  Show();
  // An asymmetric picture: left and right halves differ, one odd pixel.
  const PixmapView surface = host_->window().compositor().surface();
  surface.fill({0, 0, kWidth / 2, kHeight}, 0xFF204080);
  surface.fill({kWidth / 2, 0, kWidth - kWidth / 2, kHeight}, 0xFF80C020);
  surface.at(3, 2) = 0xFFFF0000;

  // WM_PRINTCLIENT into a DIB of our own.
  BITMAPINFO info{};
  // A negative height makes the DIB top-down, so row y starts at printed[y * kWidth], the same
  // indexing as the picture.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(window_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  // GDI may batch drawing, so it is flushed before the bits are read.
  GdiFlush();
  const auto* printed = static_cast<const Pixel*>(bits);
  for (const auto& [x, y] : {std::pair{3, 2}, std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{5, 100}})
    EXPECT_EQ(printed[y * kWidth + x] & 0xFFFFFF, surface.at(x, y) & 0xFFFFFF) << x << "," << y;
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);

  // WM_PAINT, read back from the screen.
  host_->Present({0, 0, kWidth, kHeight});
  // GetWindowDC's origin is the window's corner, which here is also the client's, since there is
  // no frame.
  HDC screen = GetWindowDC(window_);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetPixel(screen, 3, 2), RGB(0xFF, 0, 0));
  // 0xFF204080 reads back as RGB(0x20, 0x40, 0x80): the picture keeps red, green and blue in the
  // same byte order as a 32-bit DIB, so the copy swaps no channels.
  EXPECT_EQ(GetPixel(screen, 10, 10), RGB(0x20, 0x40, 0x80));
  EXPECT_EQ(GetPixel(screen, kWidth - 5, kHeight - 5), RGB(0x80, 0xC0, 0x20));
  ReleaseDC(window_, screen);
}

TEST_F(WindowHostTest, MouseReachesTheControlUnderIt) {
  RecordingControl& control = AddControl();
  Show();
  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 25));
  SendMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(16, 27));
  SendMessageW(window_, WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(12, 22));
  POINT on_screen{20, 30};
  ASSERT_TRUE(ClientToScreen(window_, &on_screen));
  // WM_MOUSEWHEEL carries screen coordinates, so the client point (20, 30) is converted first and
  // is expected back as (10, 10) in the control.
  SendMessageW(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(on_screen.x, on_screen.y));
  SendMessageW(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), MAKELPARAM(on_screen.x, on_screen.y));
  // (69, 59) is the control's last pixel, 10 + 60 - 1 and 20 + 40 - 1, so it arrives as (59, 39).
  SendMessageW(window_, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(69, 59));
  SendMessageW(window_, WM_MOUSELEAVE, 0, 0);
  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 150));  // beside the control

  struct Expected { MouseAction action; int x, y, steps; unsigned modifiers; };
  const Expected expected[] = {{MouseAction::LeftDown, 5, 5, 0, 0}, {MouseAction::LeftUp, 6, 7, 0, 0},
                               {MouseAction::Move, 2, 2, 0, kShift}, {MouseAction::Wheel, 10, 10, 1, 0},
                               {MouseAction::Wheel, 10, 10, -1, 0}, {MouseAction::RightDown, 59, 39, 0, 0},
                               {MouseAction::Leave, 0, 0, 0, 0}};
  // Seven entries: the press at (150, 150) lies outside the control and must not reach it.
  ASSERT_EQ(control.mouse.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const MouseInput& got = control.mouse[i];
    EXPECT_EQ(got.action, expected[i].action);
    EXPECT_EQ(got.wheel_steps, expected[i].steps);
    EXPECT_EQ(got.modifiers & kShift, expected[i].modifiers);
    // A leave carries no position worth checking.
    if (got.action != MouseAction::Leave) {
      EXPECT_EQ(got.x, expected[i].x);
      EXPECT_EQ(got.y, expected[i].y);
    }
  }
  EXPECT_EQ(GetFocus(), window_) << "a press gives the window the keyboard focus";
}

TEST_F(WindowHostTest, AnotherWindowTakingTheMouseEndsThePress) {
  RecordingControl& control = AddControl();
  Show();
  KitWindow& kit = host_->window();
  // Taking the mouse sets the window's capture; letting go through the kit releases it without a
  // CaptureLost for the control.
  kit.TakeMouse(control);
  ASSERT_EQ(GetCapture(), window_);
  kit.LetGoMouse(control);  // our own release loses nothing
  EXPECT_TRUE(control.mouse.empty());

  kit.TakeMouse(control);
  HWND other = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  // Another window taking the capture clears the kit's mouse owner and sends the control the first
  // CaptureLost.
  SetCapture(other);
  EXPECT_EQ(kit.mouse_owner(), nullptr);
  ReleaseCapture();
  DestroyWindow(other);

  kit.TakeMouse(control);
  // WM_CANCELMODE has the same effect and also releases the window's capture, giving the second
  // CaptureLost counted below.
  SendMessageW(window_, WM_CANCELMODE, 0, 0);
  EXPECT_EQ(kit.mouse_owner(), nullptr);
  EXPECT_NE(GetCapture(), window_);

  ASSERT_EQ(control.mouse.size(), 2u);
  EXPECT_EQ(control.mouse[0].action, MouseAction::CaptureLost);
  EXPECT_EQ(control.mouse[1].action, MouseAction::CaptureLost);
}

// Hover follows the pointer even where no mouse message tells of it: a
// window disabled under a modal box, and enabled again with the pointer still on it.
TEST_F(WindowHostTest, HoverFollowsThePointerWithoutMouseMessages) {
  RecordingControl& control = AddControl();
  Show();
  // Waits up to three seconds, sleeping in 20 ms waits for any message and pumping, until the
  // control's latest mouse input is the wanted action; nothing here sends mouse messages, so the
  // host must notice the pointer by itself.
  const auto last_is = [&](MouseAction action) {
    const DWORD start = GetTickCount();
    while (control.mouse.empty() || control.mouse.back().action != action) {
      if (GetTickCount() - start > 3000) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      PumpMessages();
    }
    return true;
  };
  POINT on_control{kControlPlace.x + 5, kControlPlace.y + 5};
  ASSERT_TRUE(ClientToScreen(window_, &on_control));
  // Moves the system pointer onto the control, 5 pixels in from its corner, so the Move is
  // expected at (5, 5).
  ASSERT_TRUE(SetCursorPos(on_control.x, on_control.y));
  ASSERT_TRUE(last_is(MouseAction::Move));
  EXPECT_EQ(control.mouse.back().x, 5);

  // Disabling the window, as a modal box would, must end the hover with a Leave.
  EnableWindow(window_, FALSE);
  EXPECT_TRUE(last_is(MouseAction::Leave)) << "a disabled window takes no hover";
  EnableWindow(window_, TRUE);
  EXPECT_TRUE(last_is(MouseAction::Move)) << "the pointer is found again";
  EXPECT_EQ(control.mouse.back().y, 5);

  // Puts the pointer 50 pixels past the window's bottom-right corner, outside it, which must end
  // the hover.
  ASSERT_TRUE(SetCursorPos(kLeft + kWidth + 50, kTop + kHeight + 50));
  EXPECT_TRUE(last_is(MouseAction::Leave));
}

TEST_F(WindowHostTest, KeysAndCharactersReachTheFocusedControl) {
  RecordingControl& control = AddControl();
  Show();
  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 25));  // focus the control
  SendMessageW(window_, WM_KEYDOWN, VK_LEFT, 0);
  SendMessageW(window_, WM_KEYUP, VK_LEFT, 0);
  SendMessageW(window_, WM_CHAR, 'a', 0);
  SendMessageW(window_, WM_CHAR, 0xD83D, 0);  // U+1F600, which code page 936 cannot hold: nothing
  // The trail half of the pair; together they make one character that yields no text, so only
  // three texts arrive.
  SendMessageW(window_, WM_CHAR, 0xDE00, 0);
  SendMessageW(window_, WM_CHAR, 0x900F, 0);  // 透, sent as UTF-16
  // 明 from an ANSI sender: a lead and a trail byte in two messages.
  PostMessageA(window_, WM_CHAR, 0xC3, 0);
  // Posted, not sent, so both bytes wait in the queue until the pump below, which must join them
  // into one character.
  PostMessageA(window_, WM_CHAR, 0xF7, 0);
  PumpMessages();

  ASSERT_EQ(control.keys.size(), 2u);
  EXPECT_EQ(control.keys[0].virtual_key, key::kLeft);
  EXPECT_TRUE(control.keys[0].down);
  EXPECT_FALSE(control.keys[1].down);
  // 'a', then the two ideographs; the surrogate pair left no entry.
  ASSERT_EQ(control.texts.size(), 3u);
  EXPECT_EQ(control.texts[0].cp936, "a");
  EXPECT_EQ(control.texts[0].char_code, unsigned{'a'});
  EXPECT_EQ(control.texts[1].cp936, "\xCD\xB8");
  EXPECT_EQ(control.texts[2].cp936, "\xC3\xF7");
  EXPECT_FALSE(control.texts[2].from_input_method);
}

TEST_F(WindowHostTest, KitTimersTickTheirControl) {
  RecordingControl& control = AddControl();
  // The timer is made for the control through the kit window and started by the host at 10 ms; the
  // window is never shown.
  const TimerId id = host_->window().NewTimer(control);
  host_->StartTimer(id, 10);
  const DWORD start = GetTickCount();
  // Polls for up to two seconds, pumping so the timer's messages are dispatched.
  while (control.timers.empty() && GetTickCount() - start < 2000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    PumpMessages();
  }
  ASSERT_FALSE(control.timers.empty());
  EXPECT_EQ(control.timers[0], id);
  host_->StopTimer(id);
}

TEST_F(WindowHostTest, ClipboardTextIsCodePage936) {
  const std::string opacity = "\xCD\xB8\xC3\xF7\xB6\xC8\xA3\xBA";  // 透明度：
  host_->SetClipboardText(opacity);
  // Starts true so the check shows ClipboardText clears it.
  bool lossy = true;
  EXPECT_EQ(host_->ClipboardText(&lossy), opacity);
  EXPECT_FALSE(lossy);
  ASSERT_TRUE(OpenClipboard(window_));
  // After the host sets the text, the clipboard offers it as UTF-16 as well.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  CloseClipboard();
}

TEST_F(WindowHostTest, ClipboardTextSaysWhenCodePage936CannotHoldIt) {
  // U+1F600 needs a surrogate pair and has no code page 936 form.
  constexpr wchar_t kText[] = L"a\U0001F600b";  // a character beyond code page 936
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kText);
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), kText, sizeof kText);
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(window_));
  EmptyClipboard();
  // On success the clipboard owns the memory; only on failure is it freed here.
  if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  CloseClipboard();
  // Starts false so the check shows ClipboardText sets it.
  bool lossy = false;
  host_->ClipboardText(&lossy);
  EXPECT_TRUE(lossy);
}

TEST_F(WindowHostTest, TheHostEndsWithItsWindow) {
  Show();
  host_->RequestClose();
  EXPECT_TRUE(IsWindow(window_)) << "the close is posted, not sent";
  PumpMessages();  // WM_CLOSE: the default handling destroys the window
  EXPECT_FALSE(IsWindow(window_));
  // After the window is gone Find gives no host, and For with no window gives none either.
  EXPECT_EQ(KitWindowHost::Find(window_), nullptr);
  EXPECT_EQ(KitWindowHost::For(nullptr, nullptr), nullptr);
}

// A creator may end its controls only after the window has gone: the kit
// window stays for them (the host stays with it, inert, until the process ends).
TEST_F(WindowHostTest, ControlsMayOutliveTheirWindow) {
  RecordingControl& control = AddControl();
  Show();
  // Kept in a local because the host outlives the window, which the calls below rely on.
  KitWindowHost* host = host_;
  ASSERT_TRUE(DestroyWindow(window_));
  EXPECT_EQ(KitWindowHost::Find(window_), nullptr);
  // With the window gone, presenting and starting a timer must still be accepted with no window to
  // act on.
  host->Present({0, 0, 10, 10});
  host->StartTimer(host->window().NewTimer(control), 10);
  // The control's layer is still in the compositor; resetting the control removes it.
  EXPECT_EQ(host->window().compositor().layers().size(), 1u);
  control_.reset();
  EXPECT_TRUE(host->window().compositor().layers().empty());
}

}  // namespace
}  // namespace velmarin::kit

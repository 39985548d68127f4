// The photo loaded from a picture file, as a user does it: the button clicked
// with the mouse, the dialog operated through its controls, the window looked at.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kit/platform/gdiplus_decoder_win.h"
#include "support/program_driver_win.h"
#include "support/solid_png.h"
#include "support/temp_folder_win.h"

namespace velmarin {
namespace {

using namespace test;

// Window points: the middle of 按钮EX1, the slider's track near its left end.
constexpr POINT kImportButton{628, 112};
constexpr POINT kSliderLeft{632, 72};
// The photo's left part (the whole photo is x 45..305), which the dialog,
// centred over the window, leaves uncovered; a point in its middle.
constexpr RECT kPhotoArea{45, 93, 155, 483};
constexpr POINT kPhoto{100, 288};
// The name box is a combo box (cmb13) or, in some of Wine's dialog templates, an edit box (edt1).
constexpr int kNameCombo = 0x47C, kNameEdit = 0x480, kLookIn = 0x471, kFilterBox = 0x470, kReadOnlyBox = 0x410;
constexpr int kCardAlpha = 94;  // the picture-box skin's middle

// Two frames of 8 x 8, red then green, 5 hundredths each, looping.
const unsigned char kRedGreenGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x08, 0x00, 0x08, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x08, 0x00, 0x08, 0x00, 0x00, 0x02, 0x07, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x21, 0xf9,
    0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x80, 0x00,
    0xff, 0x00, 0x00, 0x00, 0x00, 0x02, 0x07, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x3b};

std::vector<std::uint8_t> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return SolidPng(16, 16, r, g, b); }

// A control's text, read from another process.
std::wstring TextOf(HWND control) {
  wchar_t text[1024] = {};
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                           &length))
    return {};
  return std::wstring(text, length);
}

HWND NameBoxOf(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kNameCombo);
  return combo ? combo : GetDlgItem(dialog, kNameEdit);
}

struct DialogSearch {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK FindOpenDialog(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<DialogSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t name[16] = {};
  // The message box is a dialog too: the open dialog is the one with a name box.
  if (pid != search->process || !IsWindowVisible(hwnd) || !GetClassNameW(hwnd, name, 16) ||
      std::wstring(name) != L"#32770" || !NameBoxOf(hwnd))
    return TRUE;
  search->found = hwnd;
  return FALSE;
}

// The program's open-file dialog, if one shows within `wait_ms`.
HWND WaitForOpenDialog(const RunningProgram& program, int wait_ms) {
  DialogSearch search{program.id()};
  WaitFor([&] {
    EnumWindows(&FindOpenDialog, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  }, wait_ms);
  return search.found;
}

bool Gone(HWND window) {
  return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

// The program's open-file dialog, found after a click on its button.
class OpenDialog {
 public:
  explicit OpenDialog(const RunningProgram& program) {
    User(program.window()).Click(kImportButton.x, kImportButton.y);
    dialog_ = WaitForOpenDialog(program, 8000);
  }

  HWND get() const { return dialog_; }
  explicit operator bool() const { return dialog_ != nullptr; }

  std::wstring NameBox() const { return TextOf(NameBoxOf(dialog_)); }

  // Whether the dialog opened on `path`: its full path in the name box, or,
  // as Wine's dialog splits a preset path, its folder open and its name in the box.
  bool OpenedOn(const std::wstring& path) const {
    const size_t slash = path.find_last_of(L'\\');
    const size_t folder_start = path.find_last_of(L'\\', slash - 1) + 1;
    const std::wstring folder = path.substr(folder_start, slash - folder_start);
    return WaitFor([&] {
      const std::wstring name = NameBox();
      return name == path || (name == path.substr(slash + 1) && TextOf(GetDlgItem(dialog_, kLookIn)) == folder);
    }, 3000);
  }

  // The dialog fills its controls once it shows: a name typed in too early is cleared.
  void Type(const std::wstring& path) {
    HWND box = NameBoxOf(dialog_);
    EXPECT_TRUE(WaitFor([&] {
      SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
      Sleep(50);
      return TextOf(box) == path;
    }, 5000));
  }
  void Confirm(const std::wstring& path) {
    Type(path);
    Press(IDOK);
  }
  void Cancel() { Press(IDCANCEL); }

  // The middle of a button of the dialog, in the dialog's own coordinates.
  POINT ButtonMiddle(int id) const {
    RECT button{}, dialog{};
    GetWindowRect(GetDlgItem(dialog_, id), &button);
    GetWindowRect(dialog_, &dialog);
    return {(button.left + button.right) / 2 - dialog.left, (button.top + button.bottom) / 2 - dialog.top};
  }

 private:
  void Press(int id) {
    const POINT at = ButtonMiddle(id);
    User(dialog_).Click(at.x, at.y);
    EXPECT_TRUE(Gone(dialog_));
  }

  HWND dialog_ = nullptr;
};

bool NoMessageShows(const RunningProgram& program) { return WaitForNotice(program, 500).box == nullptr; }

RECT OnScreen(const RunningProgram& program, RECT area) {
  RECT window{};
  GetWindowRect(program.window(), &window);
  OffsetRect(&area, window.left, window.top);
  return area;
}
ScreenShot PhotoShot(const RunningProgram& program) { return ScreenShot(OnScreen(program, kPhotoArea)); }
Rgb PhotoMiddle(const RunningProgram& program) {
  return PhotoShot(program).at(kPhoto.x - kPhotoArea.left, kPhoto.y - kPhotoArea.top);
}
bool SamePhoto(const ScreenShot& a, const ScreenShot& b) {
  return a.SameArea(b, {0, 0, kPhotoArea.right - kPhotoArea.left, kPhotoArea.bottom - kPhotoArea.top});
}
// Waits for the repaint that follows a new photo, up to `wait_ms`, and until it has settled.
bool PhotoChangesFrom(const RunningProgram& program, const ScreenShot& before, int wait_ms = 3000) {
  if (!WaitFor([&] { return !SamePhoto(PhotoShot(program), before); }, wait_ms)) return false;
  ScreenShot last = PhotoShot(program);
  return WaitFor([&] {
    ScreenShot now = PhotoShot(program);
    const bool settled = SamePhoto(now, last);
    last = std::move(now);
    return settled;
  }, wait_ms);
}

class FileImport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.window());
    Sleep(500);  // the first paint
  }
  RunningProgram program_;
  TempFolder folder_{L"velmarin-import-"};
};

TEST_F(FileImport, PngShowsAtTheSliderOpacityAndItsPathIsPresetNextTime) {
  const std::wstring white = folder_.Write(L"white.png", Solid(255, 255, 255));
  const std::wstring black = folder_.Write(L"black.png", Solid(0, 0, 0));
  const ScreenShot start = PhotoShot(program_);

  OpenDialog first(program_);
  ASSERT_TRUE(first);
  // One file type, selected; no read-only box; centred over the window, which takes no input meanwhile.
  HWND filter = GetDlgItem(first.get(), kFilterBox);
  EXPECT_EQ(SendMessageW(filter, CB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageW(filter, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(TextOf(filter), L"所有支持的图片(*.bmp;*.jpg;*.gif;*.ico;*.png)");
  HWND read_only = GetDlgItem(first.get(), kReadOnlyBox);
  EXPECT_TRUE(!read_only || !IsWindowVisible(read_only));
  EXPECT_FALSE(IsWindowEnabled(program_.window()));
  RECT d{}, w{};
  GetWindowRect(first.get(), &d);
  GetWindowRect(program_.window(), &w);
  EXPECT_NEAR((d.left + d.right) / 2, (w.left + w.right) / 2, 1);
  EXPECT_NEAR((d.top + d.bottom) / 2, (w.top + w.bottom) / 2, 1);
  EXPECT_TRUE(first.NameBox().empty());
  first.Confirm(white);
  ASSERT_TRUE(PhotoChangesFrom(program_, start));
  EXPECT_TRUE(NoMessageShows(program_));
  EXPECT_TRUE(IsWindowEnabled(program_.window()));
  const Rgb on_white = PhotoMiddle(program_);

  OpenDialog second(program_);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second.OpenedOn(white));
  const ScreenShot white_shot = PhotoShot(program_);
  second.Confirm(black);
  ASSERT_TRUE(PhotoChangesFrom(program_, white_shot));
  const Rgb on_black = PhotoMiddle(program_);
  // White against black at the slider's 150: what lies under the photo cancels
  // out; the glow box's card (alpha 94 in its middle) lies over it.
  const int expected = 150 * (255 - kCardAlpha) / 255;
  EXPECT_NEAR(on_white.r - on_black.r, expected, 2);
  EXPECT_NEAR(on_white.g - on_black.g, expected, 2);
  EXPECT_NEAR(on_white.b - on_black.b, expected, 2);
}

TEST_F(FileImport, CancelKeepsThePhotoWhateverBecameOfTheLastFile) {
  const ScreenShot start = PhotoShot(program_);
  {
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Cancel();
  }
  Sleep(200);
  EXPECT_TRUE(SamePhoto(PhotoShot(program_), start)) << "the default photo stays";

  const std::wstring file = folder_.Write(L"photo.png", Solid(255, 255, 255));
  {
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Confirm(file);
  }
  ASSERT_TRUE(PhotoChangesFrom(program_, start));
  const ScreenShot loaded = PhotoShot(program_);

  folder_.Write(L"photo.png", Solid(0, 0, 0));  // changed meanwhile
  for (int round = 0; round < 2; ++round) {
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Cancel();
    Sleep(200);
    EXPECT_TRUE(SamePhoto(PhotoShot(program_), loaded)) << round;
    EXPECT_TRUE(NoMessageShows(program_));
    DeleteFileW(file.c_str());  // and then gone
  }
}

TEST_F(FileImport, RefusedFilesKeepThePhotoAndTheMessageSaysWhy) {
  const std::string text = "not a picture at all";
  const std::wstring not_png = folder_.Write(L"text.png", text.data(), text.size());
  const std::wstring empty = folder_.Write(L"empty.png", nullptr, 0);
  const std::wstring huge = folder_.Write(L"huge.png", SolidPng(30000, 30000, 1, 2, 3, /*header_only=*/true));
  const std::wstring busy = folder_.Write(L"busy.png", Solid(255, 255, 255));
  // Held open for writing elsewhere (reading allowed): the program must not read it half-written.
  HANDLE writer = CreateFileW(busy.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);

  struct Case {
    std::wstring file;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {not_png, L"不是能显示的图片"},
      {empty, L"是空的"},
      {huge, L"尺寸太大"},
      {busy, L"正被别的程序写入"},
  };
  const ScreenShot start = PhotoShot(program_);
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Confirm(c.file);
    const Notice notice = ReadAndCloseNotice(program_);
    EXPECT_EQ(notice.caption, L"信息：");
    const std::wstring& message = notice.text;
    EXPECT_NE(message.find(c.file), std::wstring::npos);
    EXPECT_NE(message.find(c.reason), std::wstring::npos);
    EXPECT_TRUE(SamePhoto(PhotoShot(program_), start));
  }
  CloseHandle(writer);
}

TEST_F(FileImport, NameOutsideCodePage936Loads) {
  // Hangul and an emoji: no code page 936 form.
  const std::wstring file = folder_.Write(L"\uC0AC\uC9C4 \U0001F600.png", Solid(255, 255, 255));
  const ScreenShot start = PhotoShot(program_);
  {
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Confirm(file);
  }
  ASSERT_TRUE(PhotoChangesFrom(program_, start));
  EXPECT_TRUE(NoMessageShows(program_));
  OpenDialog again(program_);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again.OpenedOn(file));
  again.Cancel();
}

TEST_F(FileImport, ClicksOnTheWindowReachNoControlWhileTheDialogIsOpen) {
  const ScreenShot start = PhotoShot(program_);
  OpenDialog dialog(program_);
  ASSERT_TRUE(dialog);
  RECT d{};
  GetWindowRect(dialog.get(), &d);
  RECT w{};
  GetWindowRect(program_.window(), &w);
  for (POINT at : {kSliderLeft, kImportButton}) {
    ASSERT_FALSE(PtInRect(&d, {w.left + at.x, w.top + at.y})) << "the dialog covers the point";
    User(program_.window()).Click(at.x, at.y);
  }
  Sleep(300);
  dialog.Cancel();
  // The slider did not move (the photo's opacity would follow it) and the
  // button opened no second dialog.
  EXPECT_EQ(WaitForOpenDialog(program_, 800), nullptr);
  EXPECT_TRUE(SamePhoto(PhotoShot(program_), start));
}

TEST_F(FileImport, MultiFrameGifStaysOnItsFirstFrame) {
  const std::wstring file = folder_.Write(L"frames.gif", kRedGreenGif, sizeof kRedGreenGif);
  const ScreenShot start = PhotoShot(program_);
  {
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Confirm(file);
  }
  ASSERT_TRUE(PhotoChangesFrom(program_, start));
  Sleep(100);
  const ScreenShot first = PhotoShot(program_);
  const Rgb middle = first.at(kPhoto.x - kPhotoArea.left, kPhoto.y - kPhotoArea.top);
  EXPECT_GT(middle.r, middle.g + 60) << "red, the first frame";
  for (int i = 0; i < 4; ++i) {  // eight frame delays and more
    Sleep(100);
    EXPECT_TRUE(SamePhoto(PhotoShot(program_), first)) << i;
  }
}

// Not a test but a measurement, run by hand: from the release of the dialog's
// Open button to the first screen that shows the photo, against the decode
// of the same picture alone. VELMARIN_ROAD_PHOTO names a large JPEG (a
// Windows path); --gtest_also_run_disabled_tests runs it.
TEST_F(FileImport, DISABLED_WholeRoadAgainstTheDecodeAlone) {
  const char* photo = std::getenv("VELMARIN_ROAD_PHOTO");
  ASSERT_TRUE(photo);
  const std::wstring path(photo, photo + std::strlen(photo));  // an ASCII path
  std::vector<std::uint8_t> bytes;
  {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    bytes.resize(GetFileSize(h, nullptr));
    DWORD got = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(h);
  }
  const auto now_ms = [] {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
  };
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  constexpr int kRounds = 7;

  // The decode alone and the road take turns, so that a busy machine slows both alike.
  kit::GdiplusDecoder decoder;  // the program's own decoder: GDI+ to premultiplied pixels
  std::vector<double> decode;
  const std::wstring small = folder_.Write(L"small.png", Solid(255, 255, 255));
  const RECT probe = OnScreen(program_, {kPhoto.x - 8, kPhoto.y - 8, kPhoto.x + 8, kPhoto.y + 8});
  std::vector<double> road;
  for (int i = 0; i < kRounds; ++i) {
    const double d0 = now_ms();
    ASSERT_TRUE(decoder.Decode(bytes.data(), bytes.size()));
    decode.push_back(now_ms() - d0);
    {
      OpenDialog dialog(program_);
      ASSERT_TRUE(dialog);
      dialog.Confirm(small);
    }
    Sleep(300);
    const ScreenShot before(probe);
    OpenDialog dialog(program_);
    ASSERT_TRUE(dialog);
    dialog.Type(path);
    const POINT open = dialog.ButtonMiddle(IDOK);
    User user(dialog.get());
    user.LeftDown(open.x, open.y);  // the pointer moves there with the press
    const double t0 = now_ms();
    user.LeftUp(open.x, open.y);
    // Looked at every few milliseconds: a busy loop here would take the
    // machine from the program it measures.
    while (ScreenShot(probe).SameArea(before, {0, 0, 16, 16}) && now_ms() - t0 < 10000) Sleep(3);
    road.push_back(now_ms() - t0);
  }
  const double d = median(decode), r = median(road);
  printf("decode alone %.1f ms, whole road %.1f ms (median of %d), ratio %.2f\n", d, r, kRounds, r / d);
}

}  // namespace
}  // namespace velmarin

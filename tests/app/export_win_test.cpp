// The two export buttons of the real program, clicked through the input
// system: the panel saved to the desktop and copied to the clipboard exactly
// as the window shows it, and the message box telling the truth when either
// cannot happen.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_driver_win.h"

namespace velmarin {
namespace {

using test::CloseNotice;
using test::Notice;
using test::ReadAndCloseNotice;
using test::RunningProgram;
using test::ScreenShot;
using test::User;
using test::WaitFor;
using test::WaitForNotice;

constexpr RECT kPanel{8, 56, 8 + 552, 56 + 616};  // in the window
constexpr POINT kSaveButton{756, 152};
constexpr POINT kCopyButton{628, 152};
constexpr POINT kSliderNearItsStart{640, 72};
constexpr int kPanelWidth = 552, kPanelHeight = 616;
constexpr wchar_t kSaved[] = L"高清图片已经保存到桌面！欢迎继续使用！";
constexpr wchar_t kCopied[] = L"复制到剪辑板成功！Ctrl + V键发给好友装逼吧！";

bool StartsWith(const std::wstring& text, const std::wstring& start) { return text.rfind(start, 0) == 0; }

std::wstring Desktop() {
  wchar_t path[MAX_PATH] = {};
  SHGetSpecialFolderPathW(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE);
  return path;
}
std::wstring SavedFile() { return Desktop() + L"\\Quorvel_Sorvinta.jpg"; }

std::vector<std::uint8_t> ReadBytes(const std::wstring& path) {
  std::vector<std::uint8_t> bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(GetFileSize(file, nullptr));
  DWORD read = 0;
  if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  CloseHandle(file);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Files the save may have left on the desktop besides its own.
int StrayFiles() {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((Desktop() + L"\\*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do ++count;
  while (FindNextFileW(search, &found));
  FindClose(search);
  return count;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// The panel's rectangle on the screen.
RECT PanelOnScreen(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {r.left + kPanel.left, r.top + kPanel.top, r.left + kPanel.right, r.top + kPanel.bottom};
}

// The panel as the screen shows it, once two looks in a row agree (the
// window may still be repainting what a closed box covered).
ScreenShot SteadyPanel(HWND window) {
  ScreenShot shot(PanelOnScreen(window));
  WaitFor([&] {
    ScreenShot again(PanelOnScreen(window));
    const bool same = again.SameArea(shot, {0, 0, kPanelWidth, kPanelHeight});
    shot = std::move(again);
    return same;
  });
  return shot;
}

// The program up, its panel painted (the background's flat blue shows).
void WaitForPanel(const RunningProgram& program) {
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(WaitFor([&] {
    const test::Rgb blue = ScreenShot(PanelOnScreen(program.window())).at(542, 244);
    return blue.r == 97 && blue.g == 142 && blue.b == 255;
  }));
}

// Pixels of a 24-bit bottom-up BMP file that differ from the shot.
int BmpDifferences(const std::vector<std::uint8_t>& bmp, const ScreenShot& shot) {
  const std::size_t row = (kPanelWidth * 3 + 3) / 4 * 4;
  int differences = 0;
  for (int y = 0; y < kPanelHeight; ++y)
    for (int x = 0; x < kPanelWidth; ++x) {
      const std::uint8_t* p = &bmp[54 + (kPanelHeight - 1 - y) * row + 3 * x];
      const DWORD colour = (DWORD{p[2]} << 16) | (DWORD{p[1]} << 8) | p[0];
      if (colour != shot.pixel(x, y)) ++differences;
    }
  return differences;
}

// Pixels of a bitmap that differ from the shot; -1 for a bitmap of another size.
int BitmapDifferences(HBITMAP bitmap, const ScreenShot& shot) {
  BITMAP size{};
  if (!GetObjectW(bitmap, sizeof size, &size) || size.bmWidth != kPanelWidth || size.bmHeight != kPanelHeight)
    return -1;
  std::vector<DWORD> pixels(static_cast<std::size_t>(kPanelWidth) * kPanelHeight);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kPanelWidth, -kPanelHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const kit::gdi::WindowDc screen(nullptr);
  if (GetDIBits(screen.dc(), bitmap, 0, kPanelHeight, pixels.data(), &info, DIB_RGB_COLORS) != kPanelHeight) return -1;
  int differences = 0;
  for (int y = 0; y < kPanelHeight; ++y)
    for (int x = 0; x < kPanelWidth; ++x)
      if ((pixels[y * kPanelWidth + x] & 0xFFFFFF) != shot.pixel(x, y)) ++differences;
  return differences;
}

// A click on the slider's track near its start sets a low opacity, which
// the panel shows on the next repaint; gives the panel as it then shows.
ScreenShot ChangeOpacity(const RunningProgram& program, const ScreenShot& before) {
  User(program.window()).Click(kSliderNearItsStart.x, kSliderNearItsStart.y);
  EXPECT_TRUE(WaitFor([&] {
    return !ScreenShot(PanelOnScreen(program.window())).SameArea(before, {0, 0, kPanelWidth, kPanelHeight});
  })) << "the photo's opacity changed on the screen";
  return SteadyPanel(program.window());
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFileAttributesW(SavedFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(SavedFile().c_str());
  }
  void TearDown() override { SetUp(); }
};

TEST_F(ExportTest, SaveWritesThePanelAsShownAndReplacesItNextTime) {
  RunningProgram program;
  WaitForPanel(program);
  const ScreenShot shown = SteadyPanel(program.window());
  User(program.window()).Click(kSaveButton.x, kSaveButton.y);
  const Notice notice = ReadAndCloseNotice(program);
  EXPECT_EQ(notice.caption, L"信息：");
  EXPECT_EQ(notice.text, kSaved);

  const std::vector<std::uint8_t> file = ReadBytes(SavedFile());
  ASSERT_EQ(file.size(), 1020150u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Le32(file, 18), 552u);
  EXPECT_EQ(Le32(file, 22), 616u);
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(BmpDifferences(file, shown), 0);
  EXPECT_EQ(StrayFiles(), 0);

  // A changed opacity, once painted, is in the next save, which replaces the first.
  const ScreenShot changed = ChangeOpacity(program, SteadyPanel(program.window()));
  User(program.window()).Click(kSaveButton.x, kSaveButton.y);
  EXPECT_EQ(ReadAndCloseNotice(program).text, kSaved);
  const std::vector<std::uint8_t> second = ReadBytes(SavedFile());
  ASSERT_EQ(second.size(), 1020150u);
  EXPECT_EQ(BmpDifferences(second, changed), 0);
  EXPECT_NE(second, file);
}

LRESULT CALLBACK PlainWindow(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(ExportTest, SaveOfACoveredPanelIsTheUncoveredPanel) {
  RunningProgram program;
  WaitForPanel(program);
  const ScreenShot shown = SteadyPanel(program.window());
  // A red window of another program over most of the panel, not the buttons.
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = PlainWindow;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
  type.lpszClassName = L"VelmarinCover";
  RegisterClassExW(&type);
  const RECT panel = PanelOnScreen(program.window());
  HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"VelmarinCover", L"", WS_POPUP | WS_VISIBLE,
                               panel.left + 20, panel.top + 20, 500, 560, nullptr, nullptr, type.hInstance, nullptr);
  ASSERT_TRUE(cover);
  UpdateWindow(cover);
  ASSERT_TRUE(WaitFor([&] {
    const test::Rgb red = ScreenShot(panel).at(100, 100);
    return red.r == 255 && red.g == 0 && red.b == 0;
  }));

  User(program.window()).Click(kSaveButton.x, kSaveButton.y);
  EXPECT_EQ(ReadAndCloseNotice(program).text, kSaved);
  DestroyWindow(cover);
  const std::vector<std::uint8_t> file = ReadBytes(SavedFile());
  ASSERT_EQ(file.size(), 1020150u);
  EXPECT_EQ(BmpDifferences(file, shown), 0);
}

TEST_F(ExportTest, SaveThatCannotReplaceTheFileSaysSoAndKeepsIt) {
  RunningProgram program;
  WaitForPanel(program);
  const std::string old = "the picture saved before";
  struct Way {
    const char* what;
    bool read_only;
    bool held_open;
  };
  for (const Way way : {Way{"read-only", true, false}, Way{"held open without sharing", false, true}}) {
    SCOPED_TRACE(way.what);
    WriteBytes(SavedFile(), old);
    if (way.read_only) SetFileAttributesW(SavedFile().c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE held = way.held_open ? CreateFileW(SavedFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                                : INVALID_HANDLE_VALUE;

    User(program.window()).Click(kSaveButton.x, kSaveButton.y);
    const Notice notice = ReadAndCloseNotice(program);
    EXPECT_TRUE(StartsWith(notice.text, L"高清图片没有保存到桌面")) << notice.text;
    EXPECT_EQ(notice.text.find(L"已经保存"), std::wstring::npos);

    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    const std::vector<std::uint8_t> file = ReadBytes(SavedFile());
    EXPECT_EQ(std::string(file.begin(), file.end()), old);
    EXPECT_EQ(StrayFiles(), 0);
    SetFileAttributesW(SavedFile().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// The clipboard's bitmap, compared with the panel as it was shown.
int ClipboardDifferences(const ScreenShot& shown) {
  if (!OpenClipboard(nullptr)) return -2;
  const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  const int differences = bitmap ? BitmapDifferences(bitmap, shown) : -3;
  CloseClipboard();
  return differences;
}

TEST_F(ExportTest, CopyPutsThePanelOnTheClipboardOwnedByTheWindow) {
  RunningProgram program;
  WaitForPanel(program);
  const ScreenShot shown = SteadyPanel(program.window());
  User(program.window()).Click(kCopyButton.x, kCopyButton.y);
  const Notice notice = WaitForNotice(program);
  EXPECT_EQ(notice.caption, L"信息：");
  EXPECT_EQ(notice.text, kCopied);
  // Pasted while the box is still open, and again once it is closed.
  EXPECT_EQ(GetClipboardOwner(), program.window());
  EXPECT_EQ(ClipboardDifferences(shown), 0);
  CloseNotice(notice);
  EXPECT_EQ(ClipboardDifferences(shown), 0);

  // The next copy replaces it with the panel as it shows then.
  const DWORD sequence = GetClipboardSequenceNumber();
  const ScreenShot changed = ChangeOpacity(program, SteadyPanel(program.window()));
  User(program.window()).Click(kCopyButton.x, kCopyButton.y);
  EXPECT_EQ(ReadAndCloseNotice(program).text, kCopied);
  EXPECT_NE(GetClipboardSequenceNumber(), sequence);
  EXPECT_EQ(ClipboardDifferences(changed), 0);
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  CloseClipboard();
  return text;
}

TEST_F(ExportTest, CopyWhileAnotherProgramHoldsTheClipboardSaysSoAndKeepsIt) {
  RunningProgram program;
  WaitForPanel(program);
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner);
  const wchar_t kept[] = L"what the clipboard held";
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kept);
  std::memcpy(GlobalLock(memory), kept, sizeof kept);
  GlobalUnlock(memory);
  ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, memory));
  CloseClipboard();

  ASSERT_TRUE(OpenClipboard(owner));  // and held open while the program copies
  User(program.window()).Click(kCopyButton.x, kCopyButton.y);
  const Notice notice = ReadAndCloseNotice(program);
  EXPECT_TRUE(StartsWith(notice.text, L"复制到剪辑板失败")) << notice.text;
  EXPECT_TRUE(CloseClipboard()) << "the holder can still close it";

  EXPECT_EQ(ClipboardText(), kept);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  DestroyWindow(owner);
}

}  // namespace
}  // namespace velmarin

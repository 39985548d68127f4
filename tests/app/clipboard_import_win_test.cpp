// The clipboard import as a user meets it: another program puts a picture
// on the clipboard, the button is clicked through the input system, and the
// photo on the card is looked at on the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/clipboard_fill_win.h"
#include "support/dib_blocks.h"
#include "support/program_driver_win.h"

namespace velmarin {
namespace {

using test::Colour;
using test::Picture;
using test::RunningProgram;
using test::ScreenShot;

// The photo box's area in the window, and points inside the picture's four
// quarters where nothing else lies over the photo.
constexpr RECT kPhotoArea = {40, 88, 311, 488};
constexpr POINT kTopLeft = {90, 140}, kTopRight = {260, 140}, kBottomLeft = {90, 330}, kBottomRight = {260, 330};

// 40 x 60 in four quarters of the given colours, clockwise from the top left.
Picture Quarters(Colour top_left, Colour top_right, Colour bottom_right, Colour bottom_left) {
  Picture p{40, 60, {}};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.pixels.push_back(y < 30 ? (x < 20 ? top_left : top_right) : (x < 20 ? bottom_left : bottom_right));
  return p;
}
constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

// The colour that a screen pixel shows through the photo's opacity, or '?'.
char Seen(test::Rgb c) {
  const auto above = [](int a, int b) { return a > b + 50; };
  if (above(c.r, c.g) && above(c.r, c.b)) return 'r';
  if (above(c.g, c.r) && above(c.g, c.b)) return 'g';
  if (above(c.b, c.r) && above(c.b, c.g)) return 'b';
  if (above(c.r, c.b) && above(c.g, c.b)) return 'y';
  return '?';
}
char Named(Colour c) { return c == kRed ? 'r' : c == kGreen ? 'g' : c == kBlue ? 'b' : 'y'; }

void ClickImportFromClipboard(HWND window) { test::User(window).Click(756, 112); }

bool PhotoChanges(HWND window, const ScreenShot& before) {
  return test::WaitFor([&] { return !ScreenShot(window).SameArea(before, kPhotoArea); }, 3000);
}

TEST(ClipboardImport, ShowsEachPictureAnotherProgramPutThere) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  // Each picture turns the quarters on by one place, so every click must show a change.
  const Colour colours[4] = {kRed, kGreen, kBlue, kYellow};
  struct Source {
    const char* what;
    bool (*put)(const Picture&);
  };
  const Source sources[] = {
      {"a screenshot tool's bitmap", [](const Picture& p) {
         return test::PutBitmapOnClipboard(p.width, p.height, [&](int x, int y) {
           const Colour c = p.at(x, y);
           return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
         });
       }},
      {"a 24-bit block", [](const Picture& p) { return test::PutOnClipboard(CF_DIB, test::Rgb24Block(p)); }},
      {"a 5-6-5 bit-field block",
       [](const Picture& p) { return test::PutOnClipboard(CF_DIB, test::BitFields565Block(p)); }},
      {"a 32-bit bit-field block",
       [](const Picture& p) { return test::PutOnClipboard(CF_DIB, test::ScreenshotBlock(p)); }},
  };
  for (int turn = 0; turn < 4; ++turn) {
    const Colour tl = colours[turn % 4], tr = colours[(turn + 1) % 4], br = colours[(turn + 2) % 4],
                 bl = colours[(turn + 3) % 4];
    const Source& source = sources[turn];
    ASSERT_TRUE(source.put(Quarters(tl, tr, br, bl))) << source.what;
    const ScreenShot before(program.window());
    ClickImportFromClipboard(program.window());
    ASSERT_TRUE(PhotoChanges(program.window(), before)) << source.what;
    const ScreenShot after = test::SettledScreen(program.window(), kPhotoArea);
    EXPECT_EQ(Seen(after.at(kTopLeft.x, kTopLeft.y)), Named(tl)) << source.what;
    EXPECT_EQ(Seen(after.at(kTopRight.x, kTopRight.y)), Named(tr)) << source.what;
    EXPECT_EQ(Seen(after.at(kBottomRight.x, kBottomRight.y)), Named(br)) << source.what;
    EXPECT_EQ(Seen(after.at(kBottomLeft.x, kBottomLeft.y)), Named(bl)) << source.what;
  }
}

// Text only, a block of no known kind, or a clipboard that another program
// keeps open: the photo stays and the program's message box says why.
TEST(ClipboardImport, KeepsThePhotoAndSaysWhyWhenThereIsNoPicture) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  const ScreenShot before(program.window());
  // A click gives the program's message box with `text`, and the photo stays.
  const auto expect_notice = [&](const wchar_t* text) {
    ClickImportFromClipboard(program.window());
    const test::Notice notice = test::ReadAndCloseNotice(program);
    EXPECT_EQ(notice.caption, L"信息：");
    EXPECT_EQ(notice.text, text);
    EXPECT_TRUE(test::SettledScreen(program.window(), kPhotoArea).SameArea(before, kPhotoArea));
  };
  ASSERT_TRUE(test::PutTextOnClipboard("just some text"));
  expect_notice(L"剪辑板里没有图片，照片没有更换。请先复制一张图片！");

  test::Bytes seven_bits = test::ScreenshotBlock();
  seven_bits[14] = 7;  // the bit count
  ASSERT_TRUE(test::PutOnClipboard(CF_DIB, seven_bits));
  expect_notice(L"剪辑板里的图片格式无法识别，照片没有更换！");

  // This test's process holds the clipboard open, as a busy program would.
  ASSERT_TRUE(test::PutOnClipboard(CF_DIB, test::ScreenshotBlock()));
  ASSERT_TRUE(OpenClipboard(nullptr));
  expect_notice(L"剪辑板正被其他程序占用，照片没有更换。请稍后再试！");
  EXPECT_TRUE(CloseClipboard()) << "the clipboard was closed under its holder";
}

}  // namespace
}  // namespace velmarin

// Copy to the clipboard under Wine: the bitmap and its owner, one bitmap
// after many copies, and the clipboard left alone when there is nothing to
// put there or someone else holds it.
#include "picture/clipboard_export.h"

#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "support/marked_bitmap_win.h"

namespace velmarin::picture {
namespace {

class ClipboardExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    owner_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner_);
    SetFocus(nullptr);  // the program's window need not hold the focus
    bmp_ = test::MarkedBmp();
  }
  void TearDown() override {
    DestroyWindow(owner_);
    OleUninitialize();
  }

  // Text on the clipboard, put there by a window of the test's own.
  void PutText(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner_));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }
  static std::wstring Text() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"(clipboard busy)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const wchar_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }

  HWND owner_ = nullptr;
  runtime::ByteArray bmp_;
};

TEST_F(ClipboardExportTest, TheBitmapGoesOnTheClipboardOwnedByTheWindow) {
  ASSERT_EQ(CopyPictureToClipboard(bmp_, owner_), CopyOutcome::kCopied);
  EXPECT_EQ(GetClipboardOwner(), owner_);
  ASSERT_TRUE(OpenClipboard(nullptr));
  const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_TRUE(bitmap);
  test::ExpectMarkedBitmap(bitmap);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  CloseClipboard();
}

TEST_F(ClipboardExportTest, ManyCopiesLeaveOneBitmap) {
  HBITMAP earlier = nullptr;
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(CopyPictureToClipboard(bmp_, owner_), CopyOutcome::kCopied);
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    CloseClipboard();
    ASSERT_TRUE(bitmap);
    if (earlier) {
      EXPECT_EQ(GetObjectType(earlier), 0u) << "copy " << i << " freed the bitmap before it";
    }
    earlier = bitmap;
  }
}

TEST_F(ClipboardExportTest, NothingToCopyLeavesTheClipboardAlone) {
  PutText(L"kept");
  const char junk[] = "BM but nothing like a picture after that";
  EXPECT_EQ(CopyPictureToClipboard(runtime::ByteArray(), owner_), CopyOutcome::kNoPicture);
  EXPECT_EQ(CopyPictureToClipboard(runtime::ByteArray(junk, sizeof junk), owner_), CopyOutcome::kNoPicture);
  EXPECT_EQ(Text(), L"kept");
}

TEST_F(ClipboardExportTest, ABusyClipboardIsLeftAsItWas) {
  PutText(L"kept");
  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr), done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  bool closed = false;
  std::thread holder([&] {
    // Another thread's open clipboard is as closed to us as another program's.
    if (OpenClipboard(nullptr)) {
      SetEvent(opened);
      WaitForSingleObject(done, 10000);
      closed = CloseClipboard() != 0;
    } else {
      SetEvent(opened);
    }
  });
  WaitForSingleObject(opened, 10000);
  EXPECT_EQ(CopyPictureToClipboard(bmp_, owner_), CopyOutcome::kClipboardBusy);
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Text(), L"kept");
}

}  // namespace
}  // namespace velmarin::picture

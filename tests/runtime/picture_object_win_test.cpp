// Picture objects under Wine: a BMP becomes a picture that owns a screen
// bitmap, its Handle read by name, the bitmap gone once the picture is released.
#include "runtime/picture_object.h"

#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include "kit/gdi_win.h"
#include "picture/captured_bmp.h"
#include "picture/clipboard_export.h"

namespace velmarin::runtime {
namespace {

class PictureObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};

HBITMAP HandleOf(const ObjectVar& var) {
  const std::uint32_t bits = picture::HandleBitsFromNumber(GetObjectNumber(var, "Handle"));
  return reinterpret_cast<HBITMAP>(static_cast<std::intptr_t>(static_cast<std::int32_t>(bits)));
}

TEST_F(PictureObjectTest, ABmpBecomesAPictureThatOwnsItsBitmap) {
  kit::Pixmap pixels(5, 3);
  pixels.view().at(0, 0) = kit::MakePixel(255, 0xFF, 0, 0);  // top left red
  pixels.view().at(4, 2) = kit::MakePixel(255, 0, 0, 0xFF);  // bottom right blue
  const ByteArray bmp = picture::CapturedBmpFromPicture(pixels.view(), {0, 0, 5, 3});

  ObjectVar var;
  EXPECT_EQ(MakePictureObject(var, bmp), 1);
  ASSERT_FALSE(var.empty());
  HBITMAP bitmap = HandleOf(var);
  ASSERT_NE(bitmap, nullptr);
  BITMAP size{};
  ASSERT_TRUE(GetObjectW(bitmap, sizeof size, &size));
  EXPECT_EQ(size.bmWidth, 5);
  EXPECT_EQ(size.bmHeight, 3);
  {
    const kit::gdi::WindowDc screen(nullptr);
    const kit::gdi::MemoryDc dc(CreateCompatibleDC(screen.dc()));
    const kit::gdi::Selection selected(dc.get(), bitmap);
    EXPECT_EQ(GetPixel(dc.get(), 0, 0), RGB(0xFF, 0, 0));
    EXPECT_EQ(GetPixel(dc.get(), 4, 2), RGB(0, 0, 0xFF));
    EXPECT_EQ(GetPixel(dc.get(), 2, 1), RGB(0, 0, 0));
  }

  ReleaseObjectVar(var);
  EXPECT_TRUE(var.empty());
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "the picture deleted its bitmap";
  EXPECT_EQ(GetObjectNumber(var, "Handle"), 0.0);
}

TEST_F(PictureObjectTest, BytesThatDoNotDecodeGiveAPictureWithoutABitmap) {
  const char text[] = "not a picture at all, though long enough to be one";
  for (const ByteArray& bytes : {ByteArray(), ByteArray(text, sizeof text)}) {
    ObjectVar var;
    EXPECT_EQ(MakePictureObject(var, bytes), 1);
    EXPECT_FALSE(var.empty());
    EXPECT_EQ(GetObjectNumber(var, "Handle"), 0.0);
  }
}

TEST_F(PictureObjectTest, NamesThatDoNotBindGiveZero) {
  const kit::Pixmap pixels(2, 2);
  ObjectVar var;
  MakePictureObject(var, picture::CapturedBmpFromPicture(pixels.view(), {0, 0, 2, 2}));
  EXPECT_NE(GetObjectNumber(var, "Handle"), 0.0);
  EXPECT_EQ(GetObjectNumber(var, "NoSuchProperty"), 0.0);
}

}  // namespace
}  // namespace velmarin::runtime

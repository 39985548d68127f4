// Picture objects under Wine: a BMP becomes a picture that owns a screen
// bitmap, its Handle read by name, the bitmap gone once the picture is released.
#include "runtime/picture_object.h"

#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include "picture/clipboard_export.h"
#include "support/marked_bitmap_win.h"

namespace velmarin::runtime {
namespace {

// Each test runs between OleInitialize and OleUninitialize, so every picture object is made and
// released while OLE is initialised on the test thread.
class PictureObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};

// The Handle property comes back as a number; HandleBitsFromNumber turns it into 32 bits, and the
// cast through int32 sign-extends them to a pointer-sized handle.
HBITMAP HandleOf(const ObjectVar& var) {
  const std::uint32_t bits = picture::HandleBitsFromNumber(GetObjectNumber(var, "Handle"));
  return reinterpret_cast<HBITMAP>(static_cast<std::intptr_t>(static_cast<std::int32_t>(bits)));
}

TEST_F(PictureObjectTest, ABmpBecomesAPictureThatOwnsItsBitmap) {
  ObjectVar var;
  EXPECT_EQ(MakePictureObject(var, test::MarkedBmp()), 1);
  ASSERT_FALSE(var.empty());
  HBITMAP bitmap = HandleOf(var);
  ASSERT_NE(bitmap, nullptr);
  test::ExpectMarkedBitmap(bitmap);

  ReleaseObjectVar(var);
  EXPECT_TRUE(var.empty());
  // GetObjectType returns 0 for a handle that no longer names a GDI object.
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "the picture deleted its bitmap";
  EXPECT_EQ(GetObjectNumber(var, "Handle"), 0.0);
}

TEST_F(PictureObjectTest, BytesThatDoNotDecodeGiveAPictureWithoutABitmap) {
  const char text[] = "not a picture at all, though long enough to be one";
  // An empty array and plain text both still give a result of 1 and a non-empty object, but its
  // Handle reads 0.
  for (const ByteArray& bytes : {ByteArray(), ByteArray(text, sizeof text)}) {
    ObjectVar var;
    EXPECT_EQ(MakePictureObject(var, bytes), 1);
    EXPECT_FALSE(var.empty());
    EXPECT_EQ(GetObjectNumber(var, "Handle"), 0.0);
  }
}

TEST_F(PictureObjectTest, NamesThatDoNotBindGiveZero) {
  ObjectVar var;
  MakePictureObject(var, test::MarkedBmp());
  EXPECT_NE(GetObjectNumber(var, "Handle"), 0.0);
  EXPECT_EQ(GetObjectNumber(var, "NoSuchProperty"), 0.0);
}

}  // namespace
}  // namespace velmarin::runtime

// Text and ByteArray ownership, copies of property values, and the constant area.
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "runtime/heap.h"

namespace velmarin::runtime {
namespace {

// An empty text or array owns no heap block: c_str and data return null, even for Text("") and for
// a zero length with a non-null source.
TEST(Value, EmptyTextAndBytesHoldNoBlock) {
  EXPECT_EQ(Text().c_str(), nullptr);
  EXPECT_EQ(Text("").c_str(), nullptr);
  EXPECT_TRUE(Text("").empty());
  EXPECT_EQ(ByteArray(nullptr, 0).data(), nullptr);
  EXPECT_EQ(ByteArray(std::size_t{0}).data(), nullptr);
  EXPECT_TRUE(ByteArray("x", 0).empty());
}

TEST(Value, TextIsATerminatedCopyThatMovesItsBlock) {
  char source[] = "abc";
  Text t(source);
  // Changing the source after construction does not reach t, so Text holds its own copy of the
  // characters.
  source[0] = 'X';
  ASSERT_NE(t.c_str(), nullptr);
  EXPECT_STREQ(t.c_str(), "abc");
  EXPECT_EQ(t.size(), 3u);

  const char* block = t.c_str();
  // Moving hands over the same block without copying and leaves the source empty.
  Text moved(std::move(t));
  EXPECT_EQ(moved.c_str(), block);
  EXPECT_TRUE(t.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is the contract

  Text copy = moved.Copy();
  EXPECT_NE(copy.c_str(), moved.c_str());
  EXPECT_EQ(copy.view(), "abc");
  copy = std::move(moved);  // frees the copy's own block (ASan would see a leak otherwise)
  EXPECT_EQ(copy.c_str(), block);
}

TEST(Value, UnfilledBytesCanBeShortened) {
  // TryForFilling gives 5 bytes for the caller to fill; Shorten only ever lowers the size, so 9
  // leaves 5 and 2 keeps the first two bytes.
  ByteArray bytes = ByteArray::TryForFilling(5);
  ASSERT_EQ(bytes.size(), 5u);
  std::memcpy(bytes.data(), "abcde", 5);
  bytes.Shorten(9);  // never longer
  EXPECT_EQ(bytes.size(), 5u);
  bytes.Shorten(2);
  ASSERT_EQ(bytes.size(), 2u);
  EXPECT_EQ(std::memcmp(bytes.data(), "ab", 2), 0);
  // Building from a pointer and a size copies those bytes, and Copy keeps the 2-byte length.
  EXPECT_EQ(ByteArray(bytes.begin(), bytes.size()).Copy().size(), 2u);
  bytes.Shorten(0);
  // Shortening to zero drops the block, matching the rule that an empty array holds none.
  EXPECT_EQ(bytes.data(), nullptr);
  EXPECT_TRUE(ByteArray::TryForFilling(0).empty());
}

TEST(Value, ByteArrayCopiesAndZeroFills) {
  const unsigned char bytes[] = {1, 2, 0, 4};
  ByteArray a(bytes, sizeof bytes);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NE(a.data(), bytes);
  EXPECT_EQ(std::memcmp(a.data(), bytes, 4), 0);

  ByteArray zeros(std::size_t{3});
  ASSERT_EQ(zeros.size(), 3u);
  // The size constructor zero-fills, so the OR of the three bytes is 0.
  EXPECT_EQ(zeros.data()[0] | zeros.data()[1] | zeros.data()[2], 0);

  ByteArray b = a.Copy();
  // b keeps its own block after a is overwritten, so Copy does not share a's storage.
  a = std::move(zeros);
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(b.data()[3], 4);
}

TEST(Value, CopyValueMakesFreshOwnersAndKeepsConstants) {
  const PropertyValue text = Text("hello");
  const PropertyValue copy = CopyValue(text);
  EXPECT_EQ(AsText(copy), "hello");
  EXPECT_NE(std::get<Text>(copy).c_str(), std::get<Text>(text).c_str());

  const PropertyValue bytes = ByteArray("ab", 2);
  EXPECT_NE(std::get<ByteArray>(CopyValue(bytes)).data(), std::get<ByteArray>(bytes).data());

  EXPECT_EQ(AsInt(CopyValue(std::int32_t{-5})), -5);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(CopyValue(std::monostate{})));
  // CopyValue returns the same SkinDef pointer rather than a new object; the test only compares
  // the address and never reads through it.
  const SkinDef* skin = reinterpret_cast<const SkinDef*>(&bytes);
  EXPECT_EQ(std::get<const SkinDef*>(CopyValue(skin)), skin);
}

TEST(Heap, FreeingIntoTheConstantAreaDoesNothing) {
  static const char constants[16] = "constant";
  // The area is half-open, from its first byte up to but not including the end pointer, as the two
  // InConstantArea checks show.
  SetConstantArea(constants, constants + sizeof constants);
  EXPECT_TRUE(InConstantArea(constants + 3));
  EXPECT_FALSE(InConstantArea(constants + sizeof constants));
  // A heap free of a constant would crash (ASan: bad-free); here it is a no-op.
  HeapBlockFree(const_cast<char*>(constants + 3));
  HeapBlockFree(nullptr);
  EXPECT_STREQ(constants, "constant");

  void* block = HeapBlockAlloc(0);  // a size of 0 still gives a block
  EXPECT_NE(block, nullptr);
  EXPECT_FALSE(InConstantArea(block));
  HeapBlockFree(block);
  // Clearing the area keeps later tests from treating this static array as constant.
  SetConstantArea(nullptr, nullptr);
}

}  // namespace
}  // namespace velmarin::runtime

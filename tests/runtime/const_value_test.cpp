// Definition constants as the values a control receives.
#include "runtime/const_value.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmarin::runtime {
namespace {

const unsigned char kPng[] = {0x89, 'P', 'N', 'G'};
// Hands out kPng for "photo.png" only; every other name gets empty AssetBytes.
AssetBytes FakeAssets(const char* name) {
  if (std::strcmp(name, "photo.png") == 0) return {kPng, sizeof kPng};
  return {};
}

TEST(ConstValue, ScalarsBecomeIntegers) {
  EXPECT_EQ(AsInt(ValueOf(std::int32_t{-3}, FakeAssets)), -3);
  EXPECT_EQ(AsInt(ValueOf(true, FakeAssets)), 1);
  EXPECT_EQ(AsInt(ValueOf(false, FakeAssets)), 0);
  // A colour passes through as its plain integer value.
  EXPECT_EQ(AsInt(ValueOf(Colour{0x00FF8040}, FakeAssets)), 0x00FF8040);
  // ARGB with alpha above 0x7F is a negative integer, bit for bit.
  EXPECT_EQ(static_cast<std::uint32_t>(AsInt(ValueOf(Argb{0xFF102030u}, FakeAssets))), 0xFF102030u);
}

TEST(ConstValue, TextsAndBytesAreFreshOwners) {
  const char* literal = "label";
  const PropertyValue text = ValueOf(literal, FakeAssets);
  EXPECT_EQ(AsText(text), "label");
  // The text is copied: its storage differs from the literal's pointer.
  EXPECT_NE(std::get<Text>(text).c_str(), literal);
  // An empty literal gives a text with a null c_str.
  EXPECT_EQ(std::get<Text>(ValueOf("", FakeAssets)).c_str(), nullptr);

  const PropertyValue picture = ValueOf(Picture{"photo.png"}, FakeAssets);
  ASSERT_EQ(std::get<ByteArray>(picture).size(), sizeof kPng);
  EXPECT_EQ(std::memcmp(std::get<ByteArray>(picture).data(), kPng, sizeof kPng), 0);
  // A name the asset lookup does not know, or a null lookup, gives an empty ByteArray rather than
  // an error.
  EXPECT_TRUE(std::get<ByteArray>(ValueOf(Picture{"missing.png"}, FakeAssets)).empty());
  EXPECT_TRUE(std::get<ByteArray>(ValueOf(Picture{"photo.png"}, nullptr)).empty());

  // A Block copies just its count: 2 of kPng's 4 bytes.
  EXPECT_EQ(std::get<ByteArray>(ValueOf(Block{kPng, 2}, FakeAssets)).size(), 2u);
  EXPECT_TRUE(std::get<ByteArray>(ValueOf(Block{}, FakeAssets)).empty());
}

TEST(ConstValue, SkinsAndFontsStayTheDefinitionsOwn) {
  static const FontDef font{"face", 12, 0, 254, 6, 0, 0xFFFFFF, 235};
  static const SkinDef skin{};
  // Fonts and skins come back as the very pointers given, not copies.
  EXPECT_EQ(std::get<const FontDef*>(ValueOf(&font, FakeAssets)), &font);
  EXPECT_EQ(std::get<const SkinDef*>(ValueOf(&skin, FakeAssets)), &skin);
}

}  // namespace
}  // namespace velmarin::runtime

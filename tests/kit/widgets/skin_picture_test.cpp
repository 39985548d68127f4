#include "kit/widgets/skin_picture.h"

#include <gtest/gtest.h>

#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

TEST(DecodeSkinPicture, DecodesTheAssetAndKeepsTheLayoutEvenWithoutIt) {
  test::FakePictureDecoder decoder;
  const runtime::SkinPictureDef& card = test::FakeCardSkin()->pictures.front();
  const SkinPicture skin = DecodeSkinPicture(card, test::FakeAssets, &decoder);
  EXPECT_EQ(skin.image.width(), 32);
  EXPECT_EQ(skin.image.height(), 33);
  EXPECT_EQ(skin.image.view().at(0, 0), test::kCardColour);
  EXPECT_EQ(skin.margins, (Edges{5, 5, 7, 7}));

  const runtime::SkinPictureDef missing{"none.png", {1, 2, 3, 4}, {5, 6, 7, 8}};
  const SkinPicture none = DecodeSkinPicture(missing, test::FakeAssets, &decoder);
  EXPECT_TRUE(none.image.empty());
  EXPECT_EQ(none.insets, (Edges{5, 6, 7, 8}));
  EXPECT_TRUE(DecodeSkinPicture(card, test::FakeAssets, nullptr).image.empty());
}

}  // namespace
}  // namespace velmarin::kit

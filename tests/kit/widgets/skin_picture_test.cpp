/*
 * Tests DecodeSkinPicture and SkinImages against a fake decoder and fake assets. A skin picture
 * definition becomes a decoded image plus the definition's margins and insets. When the asset is
 * missing, or there is no decoder, the result still carries the layout but has an empty image.
 * SkinImages hands out one shared image for an asset: the decoder is asked once while any holder
 * lives, and asked again once the last holder is gone.
 */
#include "kit/widgets/skin_picture.h"

#include <optional>

#include <gtest/gtest.h>

#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

TEST(DecodeSkinPicture, DecodesTheAssetAndKeepsTheLayoutEvenWithoutIt) {
  test::FakePictureDecoder decoder;
  SkinImages images(test::FakeAssets, &decoder);
  const runtime::SkinPictureDef& card = test::FakeCardSkin()->pictures.front();
  const SkinPicture skin = DecodeSkinPicture(card, images);
  EXPECT_EQ(skin.image.width(), 32);
  EXPECT_EQ(skin.image.height(), 33);
  EXPECT_EQ(skin.image.view().at(0, 0), test::kCardColour);
  EXPECT_EQ(skin.margins, (Edges{5, 5, 7, 7}));

  // This asset is not among the fake assets, so the image stays empty while the definition's
  // second and third fields still come back as margins and insets.
  const runtime::SkinPictureDef missing{"none.png", {1, 2, 3, 4}, {5, 6, 7, 8}};
  const SkinPicture none = DecodeSkinPicture(missing, images);
  EXPECT_TRUE(none.image.empty());
  EXPECT_EQ(none.insets, (Edges{5, 6, 7, 8}));
  SkinImages no_decoder(test::FakeAssets, nullptr);
  EXPECT_TRUE(DecodeSkinPicture(card, no_decoder).image.empty());
}

TEST(SkinImages, AnAssetIsDecodedOnceWhileHeldAndGoesWithItsLastHolder) {
  test::FakePictureDecoder decoder;
  SkinImages images(test::FakeAssets, &decoder);
  const runtime::SkinPictureDef& card = test::FakeCardSkin()->pictures.front();
  std::optional<SkinPicture> first = DecodeSkinPicture(card, images);
  // The same asset with other margins shares the first picture's pixels but keeps its own layout.
  std::optional<SkinPicture> second = DecodeSkinPicture({card.asset, {1, 1, 1, 1}, {}}, images);
  EXPECT_EQ(decoder.asked_ahead, 1);
  EXPECT_EQ(first->image.view().pixels, second->image.view().pixels);
  EXPECT_EQ(second->margins, (Edges{1, 1, 1, 1}));

  first.reset();
  EXPECT_EQ(second->image.view().at(31, 32), test::kCardColour);  // the other holder keeps it
  second.reset();
  // With no holder left the image was dropped, so this decode asks the decoder a second time.
  EXPECT_EQ(DecodeSkinPicture(card, images).image.view().at(0, 0), test::kCardColour);
  EXPECT_EQ(decoder.asked_ahead, 2);
}

}  // namespace
}  // namespace velmarin::kit

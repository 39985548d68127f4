// Properties 0..7 as the runtime keeps them for a control without a window.
#include "runtime/common_settings.h"

#include <gtest/gtest.h>

namespace velmarin::runtime {
namespace {

// The third entry is a kind property, outside 0..7; the last check of the next test shows
// CommonSettings keeps no value for it.
const PropertyInit kInits[] = {{kTag, "tag-1"}, {kCursor, std::int32_t{32649}}, {kFirstKindProperty, std::int32_t{5}}};
const ControlDef kDef{"c", ControlKind::ButtonEx, 7, -57, 421, 470, 119, kVisible, {}, kInits};

TEST(CommonSettings, StartFromTheDefinition) {
  const CommonSettings s = CommonSettings::From(kDef);
  // Index n holds property n: the four place values, then a placeholder at the tag's place
  // (checked as text instead), visible as 1, not disabled as 0, and the cursor from kInits.
  const int expected[] = {-57, 421, 470, 119, -1, 1, 0, 32649};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    if (n == kTag)
      EXPECT_EQ(AsText(s.Get(n)), "tag-1");
    else
      EXPECT_EQ(AsInt(s.Get(n)), expected[n]);
  }
  EXPECT_TRUE(std::holds_alternative<std::monostate>(s.Get(kFirstKindProperty)));
}

TEST(CommonSettings, WritesChangeOnlyTheirOwnValue) {
  CommonSettings s = CommonSettings::From(kDef);
  s.Set(kWidth, std::int32_t{10});
  s.Set(kVisibleProperty, std::int32_t{0});
  s.Set(kDisabledProperty, std::int32_t{1});
  // Writing an empty Text stores a text whose c_str is null.
  s.Set(kTag, Text());
  EXPECT_EQ(s.place, (kit::Rect{-57, 421, 10, 119}));
  // The flags read back as exactly kDisabled: the write of 0 cleared visible and the write of 1
  // set disabled.
  EXPECT_EQ(s.flags, kDisabled);
  EXPECT_EQ(std::get<Text>(s.Get(kTag)).c_str(), nullptr);
  // WithPlaceProperty replaces only the named field of the rectangle; for a property outside the
  // place, such as kTag, the rectangle comes back unchanged.
  EXPECT_EQ(WithPlaceProperty({1, 2, 3, 4}, kTop, 9), (kit::Rect{1, 9, 3, 4}));
  EXPECT_EQ(WithPlaceProperty({1, 2, 3, 4}, kTag, 9), (kit::Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace velmarin::runtime

/*
 * Checks the main window's definition against what the program relies on: its id and size,
 * seventeen controls with distinct ids, their event bindings, a complete set of starting
 * properties for each kit control, texts in code page 936 and pictures that are built in. Find and
 * TextOf read single controls and properties out of MainWindowDefinition(). A missing control is
 * reported as a failure, and the window's own definition is returned so the test can go on.
 */
#include "ui/window_definition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "runtime/property_numbers.h"
#include "ui/embedded_assets.h"
#include "ui/window_ids.h"

namespace velmarin::ui {
namespace {

using runtime::ControlDef;
using runtime::ControlKind;

const ControlDef& Find(runtime::ControlRef ref) {
  for (const ControlDef& c : MainWindowDefinition().controls)
    if (c.id == ref.control_id) return c;
  ADD_FAILURE() << "no control " << std::hex << ref.control_id;
  return MainWindowDefinition().window;
}

// Gives an empty view when the property is absent; a value that is not a const char* throws
// std::bad_variant_access.
std::string_view TextOf(const ControlDef& c, int number) {
  const auto* init = c.Find(number);
  return init ? std::get<const char*>(init->value) : "";
}

TEST(WindowDefinition, HoldsTheSeventeenControlsInStackingOrder) {
  const auto& def = MainWindowDefinition();
  EXPECT_EQ(def.window_id, 0x52010001u);
  EXPECT_EQ(def.window.width, 828);
  EXPECT_EQ(def.window.height, 701);
  // ASSERT stops the test here so front() and back() below never run on an empty list.
  ASSERT_EQ(def.controls.size(), 17u);
  EXPECT_EQ(def.controls.front().kind, ControlKind::CommonDlg);
  EXPECT_EQ(def.controls.back().kind, ControlKind::WindowEx);
  // A set drops duplicates, so a size of 17 shows every control id is distinct.
  std::set<std::uint32_t> ids;
  for (const ControlDef& c : def.controls) ids.insert(c.id);
  EXPECT_EQ(ids.size(), 17u);
  const auto& panel = Find(图片框EX4);
  EXPECT_EQ((std::array{panel.left, panel.top, panel.width, panel.height}), (std::array{8, 56, 552, 616}));
  EXPECT_EQ(Find(图片框EX6).left, -57);
}

TEST(WindowDefinition, BindsSevenHandlersToEventZero) {
  const auto& def = MainWindowDefinition();
  std::set<int> handlers;
  // Window and control handlers share one set, so a handler bound twice counts once and the
  // distinct total must equal kHandlerCount.
  for (const auto& b : def.window.bindings) handlers.insert(b.handler);
  for (const ControlDef& c : def.controls)
    for (const auto& b : c.bindings) {
      EXPECT_EQ(b.event, 0) << c.name;
      handlers.insert(b.handler);
    }
  EXPECT_EQ(handlers.size(), static_cast<std::size_t>(kHandlerCount));
  EXPECT_EQ(Find(按钮EX4).bindings.front().handler, kOnCopyToClipboard);
  EXPECT_EQ(Find(滑块条EX1).bindings.front().handler, kOnTransparencyChanged);
}

// The kit's controls start from the definition's values alone: each of a
// kind's properties once, none past its last.
TEST(WindowDefinition, GivesEveryKitControlEachOfItsPropertiesOnce) {
  // Kinds outside the kit give 0 and are skipped, CommonDlg among them.
  const auto end_of = [](ControlKind kind) {
    switch (kind) {
      case ControlKind::WindowEx: return int{runtime::WindowExProperty::kEnd};
      case ControlKind::ButtonEx: return int{runtime::ButtonExProperty::kEnd};
      case ControlKind::LabelEx: return int{runtime::LabelExProperty::kEnd};
      case ControlKind::PictureEx: return int{runtime::PictureExProperty::kEnd};
      case ControlKind::SliderbarEx: return int{runtime::SliderbarExProperty::kEnd};
      case ControlKind::EditboxEx: return int{runtime::EditboxExProperty::kEnd};
      default: return 0;
    }
  };
  for (const ControlDef& c : MainWindowDefinition().controls) {
    const int end = end_of(c.kind);
    if (end == 0) continue;
    // Multisets keep duplicates, so a property given twice, one missing, or one at or past kEnd
    // fails the comparison: if kFirstKindProperty were 10 and kEnd 13, the control must carry
    // exactly 10, 11 and 12.
    std::multiset<int> numbers;
    for (const auto& init : c.properties) numbers.insert(init.number);
    std::multiset<int> expected;
    for (int n = runtime::kFirstKindProperty; n < end; ++n) expected.insert(n);
    EXPECT_EQ(numbers, expected) << c.name;
  }
}

TEST(WindowDefinition, TextsAreCodePage936) {
  EXPECT_EQ(TextOf(Find(标签EX1), runtime::LabelExProperty::kText), "\xCD\xB8\xC3\xF7\xB6\xC8\xA3\xBA");  // 透明度：
  EXPECT_EQ(TextOf(Find(按钮EX1), runtime::ButtonExProperty::kCaption), "\xB1\xBE\xB5\xD8\xB5\xBC\xC8\xEB\xCD\xBC\xC6\xAC");
  // The caption and the edit box start from the same bytes.
  EXPECT_EQ(TextOf(Find(标签EX2), runtime::LabelExProperty::kText),
            TextOf(Find(编辑框EX2), runtime::EditboxExProperty::kText));
  const std::string_view caption = InitialCaptionText();
  // The first 11 bytes are the name and two line breaks, and another blank line must follow
  // somewhere after them.
  EXPECT_EQ(caption.substr(0, 11), "Quorvel\r\n\r\n");
  EXPECT_EQ(caption.find("\r\n\r\n", 11) != std::string_view::npos, true);
  // The ideographic space between the name and the purpose of the title.
  EXPECT_NE(TextOf(Find(窗口EX1), runtime::WindowExProperty::kTitle).find("Velmarin\xA1\xA1"), std::string_view::npos);
}

TEST(WindowDefinition, EveryPictureItNamesIsBuiltIn) {
  for (const ControlDef& c : MainWindowDefinition().controls)
    for (const auto& init : c.properties) {
      // A direct picture and every picture of a skin must each name an asset EmbeddedAsset finds
      // non-empty.
      if (const auto* p = std::get_if<runtime::Picture>(&init.value)) {
        EXPECT_FALSE(EmbeddedAsset(p->asset).empty()) << c.name << " " << p->asset;
      }
      if (const auto* s = std::get_if<const runtime::SkinDef*>(&init.value)) {
        for (const auto& pic : (*s)->pictures)
          EXPECT_FALSE(EmbeddedAsset(pic.asset).empty()) << c.name << " " << pic.asset;
      }
    }
}

}  // namespace
}  // namespace velmarin::ui

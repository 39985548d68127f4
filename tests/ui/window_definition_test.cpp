#include "ui/window_definition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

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

std::string_view TextOf(const ControlDef& c, int number) {
  const auto* init = c.Find(number);
  return init ? std::get<const char*>(init->value) : "";
}

TEST(WindowDefinition, HoldsTheSeventeenControlsInStackingOrder) {
  const auto& def = MainWindowDefinition();
  EXPECT_EQ(def.window_id, 0x52010001u);
  EXPECT_EQ(def.window.width, 828);
  EXPECT_EQ(def.window.height, 701);
  ASSERT_EQ(def.controls.size(), 17u);
  EXPECT_EQ(def.controls.front().kind, ControlKind::CommonDlg);
  EXPECT_EQ(def.controls.back().kind, ControlKind::WindowEx);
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

TEST(WindowDefinition, TextsAreCodePage936) {
  EXPECT_EQ(TextOf(Find(标签EX1), 8), "\xCD\xB8\xC3\xF7\xB6\xC8\xA3\xBA");  // 透明度：
  EXPECT_EQ(TextOf(Find(按钮EX1), 8), "\xB1\xBE\xB5\xD8\xB5\xBC\xC8\xEB\xCD\xBC\xC6\xAC");
  // The caption and the edit box start from the same bytes.
  EXPECT_EQ(TextOf(Find(标签EX2), 8), TextOf(Find(编辑框EX2), 8));
  const std::string_view caption = InitialCaptionText();
  EXPECT_EQ(caption.substr(0, 11), "Quorvel\r\n\r\n");
  EXPECT_EQ(caption.find("\r\n\r\n", 11) != std::string_view::npos, true);
  // The ideographic space between the name and the purpose of the title.
  EXPECT_NE(TextOf(Find(窗口EX1), 33).find("Velmarin\xA1\xA1"), std::string_view::npos);
}

TEST(WindowDefinition, EveryPictureItNamesIsBuiltIn) {
  for (const ControlDef& c : MainWindowDefinition().controls)
    for (const auto& init : c.properties) {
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

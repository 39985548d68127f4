#include "kit/widgets/edit_box.h"

#include "kit/widgets/edit_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

using Property = runtime::EditboxExProperty;

class EditBoxTest : public testing::Test {
 protected:
  EditBoxTest()
      : harness(400, 300, {nullptr, &painter}),
        def(test::TestControlDef(0x1601327B, {20, 30, 248, 232}, runtime::ControlKind::EditboxEx)),
        box(harness.window, harness.Context(def)) {
    box.SetProperty(Property::kText, runtime::Text("Quorvel\r\n\r\nline"));
    box.SetProperty(Property::kMultiLine, std::int32_t{1});
    box.SetProperty(Property::kTextColour, std::int32_t{0});
    box.SetProperty(Property::kCaretColour, std::int32_t{static_cast<std::int32_t>(0xFF000000u)});
    box.SetProperty(Property::kSelectionColour, std::int32_t{0x3C0088FF});
    box.OnAllCreated();
    harness.Show();
  }
  void Type(unsigned code) {
    TextInput input;
    input.char_code = code;
    harness.window.OnText(input);
  }
  void Key(int virtual_key, unsigned modifiers = 0) { harness.window.OnKey({virtual_key, true, modifiers}); }
  void Click(int x, int y) {
    harness.window.OnMouse({MouseAction::LeftDown, 20 + x, 30 + y, 0, 0});
    harness.window.OnMouse({MouseAction::LeftUp, 20 + x, 30 + y, 0, 0});
  }
  std::string_view Text() const { return box.model().text(); }

  test::RecordingTextPainter painter;  // 6 pixels a byte, lines 12 high
  test::KitHarness harness;
  runtime::ControlDef def;
  EditBox box;
};

TEST_F(EditBoxTest, DrawsEachLineFromTheTopLeftInsideItsRoundedBox) {
  std::vector<std::string> texts;
  std::vector<Rect> boxes;
  for (const auto& call : painter.calls) {
    texts.push_back(call.text);
    boxes.push_back(call.layout.box);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Quorvel", "line"}));
  EXPECT_EQ(boxes[0].x, 4);
  EXPECT_EQ(boxes[0].y, 4);
  EXPECT_EQ(boxes[1].y, 4 + 2 * 12);
  const PixmapView picture = box.layer().picture.view();
  EXPECT_EQ(picture.at(0, 0), 0u);               // a rounded corner
  EXPECT_EQ(picture.at(120, 0), 0xFFC8CCD2u);    // the frame
  EXPECT_EQ(picture.at(120, 100), 0xFFFFFFFFu);  // the white inside
}

TEST_F(EditBoxTest, TypingRaisesTheEventButTheProgramsWriteDoesNot) {
  EXPECT_TRUE(harness.events.events.empty());
  Click(200, 200);  // below the text: the caret goes to the last line
  Type('!');
  EXPECT_EQ(Text(), "Quorvel\r\n\r\nline!");
  Type(0x0D);
  Type(0x08);
  Type(0x09);  // a tab inserts nothing and raises nothing
  EXPECT_EQ(Text(), "Quorvel\r\n\r\nline!");
  EXPECT_EQ(harness.events.events.size(), 3u);
  EXPECT_EQ(harness.events.events[0].control_id, 0x1601327Bu);

  TextInput composed;
  composed.cp936 = "\xD6\xD0";
  composed.from_input_method = true;
  harness.window.OnText(composed);
  EXPECT_EQ(Text(), "Quorvel\r\n\r\nline!\xD6\xD0");
  EXPECT_EQ(harness.events.events.size(), 4u);

  box.SetProperty(Property::kText, runtime::Text("new"));
  EXPECT_EQ(harness.events.events.size(), 4u);
  EXPECT_EQ(runtime::AsText(box.GetProperty(Property::kText)), "new");
}

TEST_F(EditBoxTest, ClipboardKeysAndUndo) {
  Click(10, 5);
  Key('A', kControl);
  Key('C', kControl);
  EXPECT_EQ(harness.host.clipboard, Text());
  EXPECT_TRUE(harness.events.events.empty());  // select all and copy raise nothing
  Key('X', kControl);
  EXPECT_EQ(Text(), "");
  harness.host.clipboard = "pasted";
  Key('V', kControl);
  EXPECT_EQ(Text(), "pasted");
  Key('Z', kControl);
  EXPECT_EQ(Text(), "");
  Key(key::kDelete);
  EXPECT_EQ(harness.events.events.size(), 4u);  // cut, paste, undo, delete
  Key(key::kLeft);
  EXPECT_EQ(harness.events.events.size(), 4u);

  // A text with characters code page 936 cannot hold is not pasted as '?': a notice says why.
  harness.host.clipboard = "a?b";
  harness.host.clipboard_lossy = true;
  Key('V', kControl);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(harness.events.events.size(), 4u);
  EXPECT_EQ(harness.host.notices, std::vector<std::string>{kPasteNotHeldNotice});
}

TEST_F(EditBoxTest, ShowsItsCaretOnlyWithTheFocusAndItsSelectionBehindTheText) {
  const PixmapView picture = box.layer().picture.view();
  EXPECT_FALSE(box.focused());
  Click(4 + 3 * 6, 5);  // after "Quo"
  EXPECT_TRUE(box.focused());
  EXPECT_EQ(box.model().caret(), 3u);
  EXPECT_EQ(picture.at(4 + 18, 10), 0xFF000000u);
  Key(key::kRight, kShift);
  EXPECT_EQ(box.model().selected(), "r");
  const Pixel selected = picture.at(4 + 18 + 3, 10);
  EXPECT_NE(selected, 0xFFFFFFFFu);
  EXPECT_EQ(PixelA(selected), 255u);
  EXPECT_LT(PixelR(selected), 255u);
  EXPECT_EQ(PixelB(selected), 255u);

  // A drag selects from the press to the pointer, even past the box's edge.
  harness.window.OnMouse({MouseAction::LeftDown, 20 + 4 + 6, 30 + 5, 0, 0});
  harness.window.OnMouse({MouseAction::Move, 20 + 500, 30 + 5, 0, 0});
  harness.window.OnMouse({MouseAction::LeftUp, 20 + 500, 30 + 5, 0, 0});
  EXPECT_EQ(box.model().selected(), "uorvel");
  EXPECT_EQ(harness.window.mouse_owner(), nullptr);
}

// The caret stands where the painter is told to draw the character after
// it: both come from the same advances. "A中b": A is 6 pixels, 中 12.
TEST_F(EditBoxTest, TheCaretStandsWhereTheNextCharacterIsDrawn) {
  box.SetProperty(Property::kText, runtime::Text("A\xD6\xD0" "b"));
  Click(4 + 18, 5);  // after 中
  ASSERT_EQ(box.model().caret(), 3u);
  const auto& line = painter.calls.back();
  ASSERT_EQ(line.text, "A\xD6\xD0" "b");
  EXPECT_EQ(line.glyph_x, (std::vector<int>{4, 10, 22}));
  EXPECT_EQ(box.CaretX(), line.glyph_x[2]);
  EXPECT_EQ(box.layer().picture.view().at(22, 8), 0xFF000000u);
}

TEST_F(EditBoxTest, ScrollsToTheCaretAndWithTheWheelAndTheBar) {
  std::string tall;
  for (int i = 0; i < 50; ++i) tall += "line\r\n";
  harness.host.clipboard = tall;
  Click(10, 5);
  Key('A', kControl);
  Key('V', kControl);  // the caret ends on line 50 of 51
  const int visible = box.VisibleLines();  // 224 / 12
  ASSERT_EQ(visible, 18);
  EXPECT_TRUE(box.scroll_bar_shown());
  EXPECT_EQ(box.first_line(), 50 - visible + 1);
  const std::size_t events = harness.events.events.size();

  harness.window.OnMouse({MouseAction::Wheel, 0, 0, 1, 0});  // wheel goes to the focus, wherever the pointer is
  EXPECT_EQ(box.first_line(), 50 - visible + 1 - 3);
  harness.window.OnMouse({MouseAction::Wheel, 0, 0, -1, 0});
  harness.window.OnMouse({MouseAction::Wheel, 0, 0, -1, 0});  // already at the end
  EXPECT_EQ(box.first_line(), 50 - visible + 1);

  // The thumb dragged to the top of its track, then the down arrow clicked.
  const ScrollBarGeometry bar = box.ScrollBar();
  harness.window.OnMouse({MouseAction::LeftDown, 20 + bar.thumb.x + 5, 30 + bar.thumb.y + 5, 0, 0});
  harness.window.OnMouse({MouseAction::Move, 20 + bar.thumb.x + 5, 30 - 100, 0, 0});
  harness.window.OnMouse({MouseAction::LeftUp, 20 + bar.thumb.x + 5, 30 - 100, 0, 0});
  EXPECT_EQ(box.first_line(), 0);
  Click(bar.down.x + 5, bar.down.y + 5);
  EXPECT_EQ(box.first_line(), 1);
  EXPECT_EQ(box.model().caret(), tall.size());  // the bar leaves the caret alone
  EXPECT_EQ(harness.events.events.size(), events);  // scrolling raises nothing

  Key(key::kUp);  // moving the caret brings its line back into view
  const int caret_line = static_cast<int>(LineOf(box.Lines(), box.model().caret()));
  EXPECT_GE(caret_line, box.first_line());
  EXPECT_LT(caret_line, box.first_line() + visible);
}

TEST(EditMenu, OffersEachCommandOnlyWhenItCanRun) {
  struct Case {
    const char* name;
    std::string_view text;
    bool select, edit, clipboard;
    std::vector<bool> enabled;  // cut, copy, paste, undo, separator, select all
  } cases[] = {
      {"empty", "", false, false, false, {false, false, false, false, false, false}},
      {"text", "ab", false, false, false, {false, false, false, false, false, true}},
      {"selection", "ab", true, false, false, {true, true, false, false, false, true}},
      {"after an edit", "ab", false, true, false, {false, false, false, true, false, true}},
      {"text on the clipboard", "", false, false, true, {false, false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditModel model;
    model.SetText(c.text);
    if (c.edit) model.Backspace();  // an edit that changes nothing still can be undone
    if (c.select) model.SelectAll();
    std::vector<bool> enabled;
    for (const MenuItem& item : EditMenuItems(model, c.clipboard)) enabled.push_back(item.enabled);
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST_F(EditBoxTest, TheContextMenuOpensOnARightReleaseAndRunsItsCommands) {
  auto right_click = [&](int x, int y) {
    harness.window.OnMouse({MouseAction::RightDown, 20 + x, 30 + y, 0, 0});
    harness.window.OnMouse({MouseAction::RightUp, 20 + x, 30 + y, 0, 0});
  };
  // Item i's middle, in window pixels: 4 in from the frame, items 28 high,
  // the separator 9.
  auto item_y = [&](int i) { return box.menu().place().y + 4 + 28 * i + (i >= 5 ? 9 - 28 : 0) + 14; };
  auto choose = [&](int i) {
    const int x = box.menu().place().x + 40;
    harness.window.OnMouse({MouseAction::Move, x, item_y(i), 0, 0});
    harness.window.OnMouse({MouseAction::LeftDown, x, item_y(i), 0, 0});
    harness.window.OnMouse({MouseAction::LeftUp, x, item_y(i), 0, 0});
  };
  right_click(30, 10);
  ASSERT_TRUE(box.menu().open());
  EXPECT_EQ(box.menu().place().x, 20 + 30);
  choose(5);  // select all: no event
  EXPECT_FALSE(box.menu().open());
  EXPECT_EQ(box.model().selected(), box.model().text());
  EXPECT_TRUE(harness.events.events.empty());

  right_click(30, 10);
  choose(0);  // cut
  EXPECT_EQ(box.model().text(), "");
  EXPECT_EQ(harness.host.clipboard, "Quorvel\r\n\r\nline");
  EXPECT_EQ(harness.events.events.size(), 1u);

  // The keyboard: down to the first enabled item (paste), Enter runs it.
  right_click(30, 10);
  Key(key::kDown);
  EXPECT_EQ(box.menu().current(), 2);
  Key(key::kReturn);
  TextInput enter;
  enter.char_code = 0x0D;
  harness.window.OnText(enter);  // the Enter's character does not reach the text
  EXPECT_EQ(box.model().text(), "Quorvel\r\n\r\nline");
  EXPECT_EQ(harness.events.events.size(), 2u);

  // Escape, and a click elsewhere, close it with nothing run.
  right_click(30, 10);
  Key(key::kEscape);
  EXPECT_FALSE(box.menu().open());
  right_click(30, 10);
  const std::size_t layers = harness.window.compositor().layers().size();
  harness.window.OnMouse({MouseAction::LeftDown, 390, 290, 0, 0});
  EXPECT_FALSE(box.menu().open());
  EXPECT_EQ(harness.window.compositor().layers().size(), layers - 1);
  EXPECT_EQ(harness.window.mouse_owner(), nullptr);
  EXPECT_EQ(harness.events.events.size(), 2u);
}

TEST_F(EditBoxTest, ALostCaptureEndsTheDragAndClosesTheMenu) {
  harness.window.OnMouse({MouseAction::LeftDown, 20 + 4, 30 + 5, 0, 0});
  harness.window.OnCaptureLost();
  harness.window.OnMouse({MouseAction::Move, 20 + 4 + 18, 30 + 5, 0, 0});
  EXPECT_EQ(box.model().selected(), "") << "the drag ended with the capture";

  harness.window.OnMouse({MouseAction::RightDown, 20 + 30, 30 + 10, 0, 0});
  harness.window.OnMouse({MouseAction::RightUp, 20 + 30, 30 + 10, 0, 0});
  ASSERT_TRUE(box.menu().open());
  harness.window.OnCaptureLost();
  EXPECT_FALSE(box.menu().open());
  EXPECT_EQ(harness.window.mouse_owner(), nullptr);
  Key(key::kRight);
  EXPECT_EQ(box.model().caret(), 1u) << "keys reach the text again";
}

}  // namespace
}  // namespace velmarin::kit

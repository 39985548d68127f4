/*
 * Tests an EditBox control placed at (20,30), 248x232, in a 400x300 harness window that draws text
 * through a recording painter. The fixture sets the box's properties, calls OnAllCreated and shows
 * the window. Tests then drive the box with typed characters, keys and mouse clicks given relative
 * to the box. They check the text model, the events raised, the clipboard held by the harness host
 * and the pixels of the box's layer.
 */
#include "kit/edit_box.h"

#include <gtest/gtest.h>

#include "support/kit_harness.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

class EditBoxTest : public testing::Test {
 protected:
  // Members initialise in declaration order, so the painter exists before the harness takes its
  // address, and the harness and def exist before the box is built from them.
  EditBoxTest()
      : harness(400, 300, {nullptr, &painter}),
        def(test::TestControlDef(0x1601327B, {20, 30, 248, 232}, runtime::ControlKind::EditboxEx)),
        box(harness.window, harness.Context(def)) {
    box.SetProperty(0, runtime::Text("Quorvel\r\n\r\nline"));
    box.SetProperty(1, std::int32_t{1});
    box.SetProperty(12, std::int32_t{0});
    box.SetProperty(15, std::int32_t{static_cast<std::int32_t>(0xFF000000u)});
    box.SetProperty(16, std::int32_t{0x3C0088FF});
    box.OnAllCreated();
    harness.Show();
  }
  void Type(unsigned code) {
    TextInput input;
    input.char_code = code;
    harness.window.OnText(input);
  }
  void Key(int virtual_key, unsigned modifiers = 0) { harness.window.OnKey({virtual_key, true, modifiers}); }
  // The box's place (20,30) is added, so x and y are relative to the box's top-left corner; a
  // press and a release at the same point.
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
  // The empty middle line gives no painter call, so "line" is two lines down: 4 + 2 * 12 = 28.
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
  // The events come from '!', Enter and Backspace; Backspace removes Enter's CR LF whole, so the
  // text ends as it was.
  EXPECT_EQ(harness.events.events.size(), 3u);
  EXPECT_EQ(harness.events.events[0].control_id, 0x1601327Bu);

  TextInput composed;
  composed.cp936 = "\xD6\xD0";
  composed.from_input_method = true;
  harness.window.OnText(composed);
  // The two bytes from the input method are appended at the caret and raise a fourth event.
  EXPECT_EQ(Text(), "Quorvel\r\n\r\nline!\xD6\xD0");
  EXPECT_EQ(harness.events.events.size(), 4u);

  box.SetProperty(0, runtime::Text("new"));
  EXPECT_EQ(harness.events.events.size(), 4u);
  EXPECT_EQ(runtime::AsText(box.GetProperty(0)), "new");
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
}

TEST_F(EditBoxTest, ShowsItsCaretOnlyWithTheFocusAndItsSelectionBehindTheText) {
  const PixmapView picture = box.layer().picture.view();
  EXPECT_FALSE(box.focused());
  // The text starts 4 pixels in and each byte is 6 wide, so x = 22 falls after the third byte and
  // the caret lands at 3.
  Click(4 + 3 * 6, 5);  // after "Quo"
  EXPECT_TRUE(box.focused());
  EXPECT_EQ(box.model().caret(), 3u);
  EXPECT_EQ(picture.at(4 + 18, 10), 0xFF000000u);
  Key(key::kRight, kShift);
  EXPECT_EQ(box.model().selected(), "r");
  // Sampled 3 pixels inside the selected "r": the pixel is opaque with full blue and reduced red,
  // so it is tinted rather than white.
  const Pixel selected = picture.at(4 + 18 + 3, 10);
  EXPECT_NE(selected, 0xFFFFFFFFu);
  EXPECT_EQ(PixelA(selected), 255u);
  EXPECT_LT(PixelR(selected), 255u);
  EXPECT_EQ(PixelB(selected), 255u);

  // A drag selects from the press to the pointer, even past the box's edge.
  harness.window.OnMouse({MouseAction::LeftDown, 20 + 4 + 6, 30 + 5, 0, 0});
  // The press at 4 + 6 sets the caret after "Q". The move reaches window x 520, past the box's
  // right edge at 268, so the selection runs to the end of the first line.
  harness.window.OnMouse({MouseAction::Move, 20 + 500, 30 + 5, 0, 0});
  harness.window.OnMouse({MouseAction::LeftUp, 20 + 500, 30 + 5, 0, 0});
  EXPECT_EQ(box.model().selected(), "uorvel");
  EXPECT_EQ(harness.window.mouse_owner(), nullptr);
}

}  // namespace
}  // namespace velmarin::kit

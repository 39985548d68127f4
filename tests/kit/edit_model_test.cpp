#include "kit/edit_model.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

// "A", 中 (D6 D0), CR LF, "b"
constexpr std::string_view kMixed = "A\xD6\xD0\r\nb";

TEST(EditCharacters, StepOverDoubleByteCharactersAndLineBreaks) {
  EXPECT_EQ(NextCharacter(kMixed, 0), 1u);
  EXPECT_EQ(NextCharacter(kMixed, 1), 3u);
  EXPECT_EQ(NextCharacter(kMixed, 3), 5u);
  EXPECT_EQ(NextCharacter(kMixed, 6), 6u);
  EXPECT_EQ(PreviousCharacter(kMixed, 6), 5u);
  EXPECT_EQ(PreviousCharacter(kMixed, 5), 3u);
  EXPECT_EQ(PreviousCharacter(kMixed, 3), 1u);
  EXPECT_EQ(PreviousCharacter(kMixed, 0), 0u);
  // A trail byte in the ASCII range: "\x81" "A" is one character.
  EXPECT_EQ(PreviousCharacter("\x81" "AB", 2), 0u);
  // A lead byte at the very end stands alone.
  EXPECT_EQ(NextCharacter("a\xD6", 1), 2u);
}

TEST(EditModel, CommandsEditAroundTheCaretAndSelection) {
  EditModel m;
  m.SetText(kMixed);
  EXPECT_EQ(m.caret(), 0u);
  EXPECT_FALSE(m.can_undo());
  m.MoveCaretTo(kMixed.size(), false);

  EXPECT_TRUE(m.Backspace());
  EXPECT_EQ(m.text(), "A\xD6\xD0\r\n");
  EXPECT_TRUE(m.Backspace());  // the line break goes whole
  EXPECT_EQ(m.text(), "A\xD6\xD0");
  EXPECT_TRUE(m.Enter());
  EXPECT_TRUE(m.TypeCharacter('x'));
  EXPECT_EQ(m.text(), "A\xD6\xD0\r\nx");

  m.MoveCaretTo(2, false);  // inside 中: snaps to its start
  EXPECT_EQ(m.caret(), 1u);
  m.MoveRight(true);
  EXPECT_EQ(m.selected(), "\xD6\xD0");
  EXPECT_TRUE(m.TypeCharacter('-'));  // replaces the selection
  EXPECT_EQ(m.text(), "A-\r\nx");
  EXPECT_EQ(m.caret(), 2u);
  EXPECT_TRUE(m.Delete());
  EXPECT_EQ(m.text(), "A-x");
}

TEST(EditModel, OnlyPrintableCharactersAndMultiLineEnterInsert) {
  EditModel m;
  EXPECT_FALSE(m.TypeCharacter('\t'));
  EXPECT_FALSE(m.TypeCharacter(127));
  EXPECT_FALSE(m.TypeCharacter(0xB0A1));
  EXPECT_TRUE(m.TypeCharacter(30));
  m.multi_line = false;
  EXPECT_FALSE(m.Enter());
  EXPECT_EQ(m.text(), "\x1E");
}

TEST(EditModel, EventsFollowEvenWhenNothingChanged) {
  EditModel m;
  m.SetText("ab");
  EXPECT_TRUE(m.Backspace());
  m.MoveCaretTo(2, false);
  EXPECT_TRUE(m.Delete());
  EXPECT_TRUE(m.Paste(""));
  EXPECT_TRUE(m.Undo());
  EXPECT_EQ(m.text(), "ab");
  std::string clip = "kept";
  EXPECT_FALSE(m.Cut(clip));  // nothing selected: no command at all
  EXPECT_EQ(clip, "kept");
}

TEST(EditModel, UndoRestoresOneLevelOnce) {
  EditModel m;
  m.SetText("hello");
  m.MoveRight(true);
  EXPECT_EQ(m.selected(), "h");
  m.SelectAll();
  std::string clip;
  EXPECT_TRUE(m.Cut(clip));
  EXPECT_EQ(clip, "hello");
  EXPECT_TRUE(m.Paste("a\r\nb"));
  EXPECT_EQ(m.text(), "a\r\nb");
  EXPECT_TRUE(m.Undo());
  EXPECT_EQ(m.text(), "");
  EXPECT_FALSE(m.can_undo());
  EXPECT_TRUE(m.Undo());  // nothing left: unchanged
  EXPECT_EQ(m.text(), "");
}

TEST(EditModel, SingleLinePasteAndLengthLimit) {
  EditModel m;
  m.multi_line = false;
  m.Paste("one\r\ntwo");
  EXPECT_EQ(m.text(), "one");
  m.max_length = 6;
  m.InsertComposition("\xD6\xD0\xCE\xC4");  // 中文 in 3 bytes left: 文 would be cut in half
  EXPECT_EQ(m.text(), "one\xD6\xD0");
  EXPECT_EQ(m.caret(), 5u);
}

}  // namespace
}  // namespace velmarin::kit

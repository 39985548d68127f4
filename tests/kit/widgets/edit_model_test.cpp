#include "kit/widgets/edit_model.h"

#include <gtest/gtest.h>

#include <functional>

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

// One command on a text with the caret at `caret` and the anchor at `anchor`,
// then Ctrl+Z: every edit command replaces the undo copy first, also one that
// changes nothing, so the undo after it gives back the same text.
struct CommandCase {
  const char* name;
  std::string_view text;
  std::size_t caret, anchor;
  std::function<bool(EditModel&)> command;
  std::string_view after;
  bool event;
  std::string_view after_undo;
};

TEST(EditModel, EachCommandAndTheUndoAfterIt) {
  std::string clip;
  const CommandCase cases[] = {
      {"backspace at the start", "ab", 0, 0, [](EditModel& m) { return m.Backspace(); }, "ab", true, "ab"},
      {"delete at the end", "ab", 2, 2, [](EditModel& m) { return m.Delete(); }, "ab", true, "ab"},
      {"empty paste", "ab", 1, 1, [](EditModel& m) { return m.Paste(""); }, "ab", true, "ab"},
      {"empty paste over a selection", "ab", 0, 2, [](EditModel& m) { return m.Paste(""); }, "ab", true, "ab"},
      {"backspace", "ab", 2, 2, [](EditModel& m) { return m.Backspace(); }, "a", true, "ab"},
      {"delete a selection", "abc", 0, 2, [](EditModel& m) { return m.Delete(); }, "c", true, "abc"},
      {"delete a line break whole", "a\r\nb", 1, 1, [](EditModel& m) { return m.Delete(); }, "ab", true, "a\r\nb"},
      {"type over a selection", "abc", 1, 2, [](EditModel& m) { return m.TypeCharacter('X'); }, "aXc", true, "abc"},
      {"a tab is no command", "ab", 1, 1, [](EditModel& m) { return m.TypeCharacter('\t'); }, "ab", false, "ab"},
      {"enter", "ab", 1, 1, [](EditModel& m) { return m.Enter(); }, "a\r\nb", true, "ab"},
      {"input method", "ab", 2, 2, [](EditModel& m) { return m.InsertComposition("\xD6\xD0"); }, "ab\xD6\xD0", true, "ab"},
      {"paste", "ab", 1, 1, [](EditModel& m) { return m.Paste("\r\n"); }, "a\r\nb", true, "ab"},
      {"cut", "abc", 0, 1, [&clip](EditModel& m) { return m.Cut(clip); }, "bc", true, "abc"},
      {"cut without a selection", "ab", 1, 1, [&clip](EditModel& m) { return m.Cut(clip); }, "ab", false, "ab"},
      {"undo with nothing to undo", "ab", 1, 1, [](EditModel& m) { return m.Undo(); }, "ab", true, "ab"},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditModel m;
    m.SetText("before");
    m.SelectAll();
    m.TypeCharacter('x');  // an edit the undo after the command must not bring back
    m.SetText(c.text);
    m.MoveCaretTo(c.anchor, false);
    m.MoveCaretTo(c.caret, true);
    EXPECT_EQ(c.command(m), c.event);
    EXPECT_EQ(m.text(), c.after);
    EXPECT_TRUE(m.Undo());
    EXPECT_EQ(m.text(), c.after_undo);
  }
}

TEST(EditModel, UndoAfterANoOpBackspaceKeepsTheEditBefore) {
  EditModel m;
  m.SetText("ab");
  m.MoveCaretTo(2, false);
  m.TypeCharacter('c');
  m.MoveCaretTo(0, false);
  m.Backspace();  // changes nothing, but replaces the undo copy
  EXPECT_TRUE(m.can_undo());
  m.Undo();
  EXPECT_EQ(m.text(), "abc");
  EXPECT_FALSE(m.can_undo());
}

TEST(EditModel, LastChangeCoversWhatDiffers) {
  EditModel m;
  m.SetText("hello world");
  m.MoveCaretTo(5, false);
  m.MoveCaretTo(11, true);
  m.Paste("!!");
  EXPECT_EQ(m.last_change().at, 5u);
  EXPECT_EQ(m.last_change().removed, 6u);
  EXPECT_EQ(m.last_change().inserted, 2u);
  m.Undo();
  EXPECT_EQ(m.last_change().at, 5u);
  EXPECT_EQ(m.last_change().removed, 2u);
  EXPECT_EQ(m.last_change().inserted, 6u);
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

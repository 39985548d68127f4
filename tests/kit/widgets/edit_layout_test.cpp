#include "kit/widgets/edit_layout.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

// Every byte 10 pixels wide, so a double-byte character is 20.
int TenPerByte(std::string_view character) { return static_cast<int>(character.size()) * 10 * kAdvanceUnit; }

std::vector<std::string> Shown(std::string_view text, int width, bool wrap = true) {
  std::vector<std::string> out;
  for (const EditLine& line : BreakLines(text, width, wrap, TenPerByte))
    out.emplace_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

TEST(BreakLines, BreaksAtLineBreaksSpacesAndCharacters) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Shown("", 100), Lines{""});
  EXPECT_EQ(Shown("ab\r\n\r\ncd\r\n", 100), (Lines{"ab", "", "cd", ""}));
  // A lone LF or CR breaks a line just as CR LF does; LF CR is two breaks.
  EXPECT_EQ(Shown("a\nb\rc\n\rd", 100), (Lines{"a", "b", "c", "", "d"}));
  EXPECT_EQ(Shown("one two three", 80), (Lines{"one two ", "three"}));
  EXPECT_EQ(Shown("abcdefghij", 40), (Lines{"abcd", "efgh", "ij"}));
  EXPECT_EQ(Shown("abcd efgh", 40), (Lines{"abcd ", "efgh"}));  // the space that does not fit stays behind
  // Double-byte characters are never split: 中文字 is 60 pixels.
  EXPECT_EQ(Shown("\xD6\xD0\xCE\xC4\xD7\xD6", 50), (Lines{"\xD6\xD0\xCE\xC4", "\xD7\xD6"}));
  EXPECT_EQ(Shown("abcdefghij", 5), (Lines{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
  EXPECT_EQ(Shown("abcdefghij\r\nx", 40, false), (Lines{"abcdefghij", "x"}));
  EXPECT_EQ(BreakLines("abcdefghij\r\nx", 40, true, TenPerByte, 2).size(), 2u);
}

TEST(BreakLines, CaretAndPointMapOntoTheLines) {
  const std::string_view text = "abcdefgh\r\nxy";
  const std::vector<EditLine> lines = BreakLines(text, 40, true, TenPerByte);  // abcd | efgh | xy
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(LineOf(lines, 0), 0u);
  EXPECT_EQ(LineOf(lines, 4), 1u);  // at the wrap: the next line's start
  EXPECT_EQ(LineOf(lines, 8), 1u);  // before the line break: still its line
  EXPECT_EQ(LineOf(lines, 10), 2u);
  EXPECT_EQ(LineOf(lines, 12), 2u);
  EXPECT_EQ(XOf(text, lines[1], 6, TenPerByte), 20 * kAdvanceUnit);
  EXPECT_EQ(OffsetAt(text, lines[1], 14, TenPerByte), 5u);
  EXPECT_EQ(OffsetAt(text, lines[1], 16, TenPerByte), 6u);
  EXPECT_EQ(OffsetAt(text, lines[1], -5, TenPerByte), 4u);
  EXPECT_EQ(OffsetAt(text, lines[1], 500, TenPerByte), 8u);
}

// Random edits of a text of short words, line breaks of every kind and
// double-byte characters: laying out only the touched paragraphs gives the
// lines that laying out the whole text gives.
TEST(ReflowLines, AgreesWithAWholeLayoutAfterRandomEdits) {
  static constexpr std::string_view kPieces[] = {"a", "bc ", "\r\n", "\r", "\n", "\xD6\xD0", " ", "defgh"};
  std::mt19937 random(7);
  auto piece = [&] { return kPieces[random() % std::size(kPieces)]; };
  std::string text;
  for (int i = 0; i < 60; ++i) text += piece();
  std::vector<EditLine> lines = BreakLines(text, 50, true, TenPerByte);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t at = random() % (text.size() + 1);
    const std::size_t removed = std::min<std::size_t>(random() % 4, text.size() - at);
    std::string inserted;
    for (unsigned k = random() % 3; k > 0; --k) inserted += piece();
    text.replace(at, removed, inserted);
    ReflowLines(lines, text, {at, removed, inserted.size()}, 50, true, TenPerByte);
    ASSERT_EQ(lines, BreakLines(text, 50, true, TenPerByte)) << "round " << round;
  }
}

}  // namespace
}  // namespace velmarin::kit

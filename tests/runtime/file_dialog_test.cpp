// The open-file dialog's request: flags from the yes/no settings, the filter
// list with code page 936 texts, the selected pair and the dialog's place.
#include "runtime/file_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace velmarin::runtime {
namespace {

using namespace std::string_literals;

TEST(FileDialog, FlagsFollowTheYesNoSettings) {
  struct Case {
    int property;
    int value;
    std::uint32_t flags;  // the settings' flags afterwards, from the defaults
  };
  const Case cases[] = {
      {CommonDlgProperty::kKind, 0, 0x1806},  // the defaults as they are
      {CommonDlgProperty::kCreatePrompt, 1, 0x3806},
      {CommonDlgProperty::kFileMustExist, 0, 0x0806},
      {CommonDlgProperty::kOverwritePrompt, 0, 0x1804},
      {CommonDlgProperty::kPathMustExist, 0, 0x1006},
      {CommonDlgProperty::kNoChangeDir, 1, 0x180E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    CommonDialog d;
    d.SetProperty(c.property, std::int32_t{c.value});
    EXPECT_EQ(SettingsFlags(d), c.flags);
    EXPECT_EQ(OpenDialogFlags(d), c.flags | 0x20 | 0x800000 | 0x80000);  // hook, sizing, Explorer
  }
  CommonDialog none;
  for (int p = CommonDlgProperty::kCreatePrompt; p <= CommonDlgProperty::kNoChangeDir; ++p) none.SetProperty(p, std::int32_t{0});
  EXPECT_EQ(SettingsFlags(none), 0x4u);  // the read-only box is hidden whatever the settings
}

TEST(FileDialog, FilterBecomesNulSeparatedPairs) {
  // "所有支持的图片" in code page 936, and 亅 (0x81 0x7C), whose second byte is "|".
  const std::string all = "\xCB\xF9\xD3\xD0\xD6\xA7\xB3\xD6\xB5\xC4\xCD\xBC\xC6\xAC";
  const std::string bar_trail = "\x81\x7C";
  struct Case {
    std::string filter;
    std::string list;
  };
  const Case cases[] = {
      {all + "(*.bmp;*.png)|*.bmp;*.png|", all + "(*.bmp;*.png)\0*.bmp;*.png\0\0\0"s},
      {"a|b", "a\0b\0\0"s},
      {"a|b||", "a\0b\0\0"s},
      {"a|b|| \t\r\n", "a\0b\0\0"s},
      {"", ""},
      {" \t ", ""},
      // A trail byte 0x7C is part of its character, never a separator...
      {bar_trail + "|*.x", bar_trail + "\0*.x\0\0"s},
      {"a" + bar_trail + "|", "a" + bar_trail + "\0\0\0"s},
      // ...and ends no "||": only the bar after it counts.
      {"a|" + bar_trail + "|", "a\0"s + bar_trail + "\0\0\0"s},
      // A lead byte without a trail byte after it stands alone.
      {"\x81" "0|x", "\x81" "0\0x\0\0"s},
      {"x\x81", "x\x81\0\0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(FilterList(c.filter), c.list);
  }
}

TEST(FileDialog, SelectedPairCountsFromOneWhenThereIsAFilter) {
  CommonDialog d;
  EXPECT_EQ(SelectedFilter(d), 0);
  d.SetProperty(CommonDlgProperty::kFilterIndex, std::int32_t{2});
  EXPECT_EQ(SelectedFilter(d), 0);  // no filter: no pair, whatever the index
  d.SetProperty(CommonDlgProperty::kFilter, Text("a|*.a|b|*.b|"));
  EXPECT_EQ(SelectedFilter(d), 3);
  d.SetProperty(CommonDlgProperty::kFilterIndex, std::int32_t{-1});
  EXPECT_EQ(SelectedFilter(d), 1);
  d.SetProperty(CommonDlgProperty::kFilter, Text("  "));
  EXPECT_EQ(SelectedFilter(d), 0);
}

TEST(FileDialog, CentredOverTheOwnerInsideTheWorkArea) {
  const kit::Rect work{0, 0, 1920, 1040};
  struct Case {
    kit::Rect owner;
    kit::Rect dialog;  // only its size counts
    kit::Rect placed;
  };
  const Case cases[] = {
      {{546, 189, 828, 701}, {0, 0, 600, 400}, {660, 339, 600, 400}},
      {{546, 189, 828, 701}, {9, 9, 601, 401}, {659, 339, 601, 401}},  // halves drop toward the top-left
      {{-300, 900, 400, 300}, {0, 0, 600, 400}, {0, 640, 600, 400}},   // owner half off the screen
      {{1700, -200, 400, 300}, {0, 0, 600, 400}, {1320, 0, 600, 400}},
      {{0, 0, 800, 600}, {0, 0, 2500, 1200}, {0, 0, 2500, 1200}},      // larger than the work area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner.x);
    EXPECT_EQ(CentredOver(c.dialog, c.owner, work), c.placed);
  }
  // A work area that does not start at the origin (a second monitor, a task bar on the left).
  EXPECT_EQ(CentredOver({0, 0, 600, 400}, {1900, 100, 200, 100}, {1920, 40, 1280, 984}),
            (kit::Rect{1920, 40, 600, 400}));
}

}  // namespace
}  // namespace velmarin::runtime

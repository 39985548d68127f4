// The file-dialog control's settings: defaults, copies and the stored filter index.
#include "runtime/common_dialog.h"

#include <gtest/gtest.h>

#include <iterator>

namespace velmarin::runtime {
namespace {

TEST(CommonDialog, DefaultsGiveTheFlagsOfAnOpenDialog) {
  CommonDialog d;
  // From kKind on; -1 for an empty text.
  const int expected[] = {0, -1, -1, -1, 0, -1, -1, 0, 1, 1, 1, 0};
  static_assert(std::size(expected) == CommonDlgProperty::kEnd - CommonDlgProperty::kKind);
  for (int number = CommonDlgProperty::kKind; number < CommonDlgProperty::kEnd; ++number) {
    SCOPED_TRACE(number);
    const PropertyValue v = d.GetProperty(number);
    const int want = expected[number - CommonDlgProperty::kKind];
    if (want < 0)
      EXPECT_EQ(std::get<Text>(v).c_str(), nullptr);  // an empty text is no string
    else
      EXPECT_EQ(AsInt(v), want);
  }
  EXPECT_TRUE(std::holds_alternative<std::monostate>(d.GetProperty(CommonDlgProperty::kEnd)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(d.GetProperty(kCursor)));
}

TEST(CommonDialog, TextsAreCopiedBothWays) {
  CommonDialog d;
  {
    PropertyValue name = Text("C:\\a.png");
    d.SetProperty(CommonDlgProperty::kFileName, name);
  }  // the writer releases its own value
  EXPECT_EQ(d.file_name().view(), "C:\\a.png");
  PropertyValue read = d.GetProperty(CommonDlgProperty::kFileName);
  EXPECT_NE(std::get<Text>(read).c_str(), d.file_name().c_str());
  d.SetProperty(CommonDlgProperty::kFileName, Text());
  EXPECT_TRUE(d.file_name().empty());
  EXPECT_EQ(AsText(read), "C:\\a.png");
}

TEST(CommonDialog, NegativeFilterIndexIsStoredAsZeroAndFlagsAsYesNo) {
  CommonDialog d;
  d.SetProperty(CommonDlgProperty::kFilterIndex, std::int32_t{-4});
  EXPECT_EQ(d.filter_index(), 0);
  d.SetProperty(CommonDlgProperty::kFilterIndex, std::int32_t{2});
  EXPECT_EQ(d.filter_index(), 2);
  d.SetProperty(CommonDlgProperty::kNoChangeDir, std::int32_t{5});
  EXPECT_TRUE(d.flag(CommonDlgProperty::kNoChangeDir));
  EXPECT_EQ(AsInt(d.GetProperty(CommonDlgProperty::kNoChangeDir)), 1);
  d.SetProperty(CommonDlgProperty::kFileMustExist, std::int32_t{0});
  EXPECT_FALSE(d.flag(CommonDlgProperty::kFileMustExist));
}

TEST(CommonDialog, ConfirmedPathLastsUntilTheProgramWritesTheName) {
  CommonDialog d;
  d.Confirm(Text("C:\\?.png"), L"C:\\\uD55C.png");  // a Hangul name that code page 936 cannot spell
  EXPECT_EQ(AsText(d.GetProperty(CommonDlgProperty::kFileName)), "C:\\?.png");
  EXPECT_EQ(d.confirmed_path(), L"C:\\\uD55C.png");
  d.SetProperty(CommonDlgProperty::kFilter, Text("a|*.a|"));  // other settings leave it
  EXPECT_EQ(d.confirmed_path(), L"C:\\\uD55C.png");
  d.SetProperty(CommonDlgProperty::kFileName, Text("C:\\?.png"));  // even the same text: now the program's
  EXPECT_TRUE(d.confirmed_path().empty());
  EXPECT_EQ(d.file_name().view(), "C:\\?.png");
}

}  // namespace
}  // namespace velmarin::runtime

// The file-dialog control's settings: defaults, copies and the stored filter index.
#include "runtime/common_dialog.h"

#include <gtest/gtest.h>

namespace velmarin::runtime {
namespace {

TEST(CommonDialog, DefaultsGiveTheFlagsOfAnOpenDialog) {
  CommonDialog d;
  const int expected[CommonDialog::kCount] = {0, -1, -1, -1, 0, -1, -1, 0, 1, 1, 1, 0};
  for (int i = 0; i < CommonDialog::kCount; ++i) {
    SCOPED_TRACE(i);
    const PropertyValue v = d.GetProperty(i);
    if (expected[i] < 0)
      EXPECT_EQ(std::get<Text>(v).c_str(), nullptr);  // an empty text is no string
    else
      EXPECT_EQ(AsInt(v), expected[i]);
  }
  EXPECT_TRUE(std::holds_alternative<std::monostate>(d.GetProperty(CommonDialog::kCount)));
}

TEST(CommonDialog, TextsAreCopiedBothWays) {
  CommonDialog d;
  {
    PropertyValue name = Text("C:\\a.png");
    d.SetProperty(CommonDialog::kFileName, name);
  }  // the writer releases its own value
  EXPECT_EQ(d.file_name().view(), "C:\\a.png");
  PropertyValue read = d.GetProperty(CommonDialog::kFileName);
  EXPECT_NE(std::get<Text>(read).c_str(), d.file_name().c_str());
  d.SetProperty(CommonDialog::kFileName, Text());
  EXPECT_TRUE(d.file_name().empty());
  EXPECT_EQ(AsText(read), "C:\\a.png");
}

TEST(CommonDialog, NegativeFilterIndexIsStoredAsZeroAndFlagsAsYesNo) {
  CommonDialog d;
  d.SetProperty(CommonDialog::kFilterIndex, std::int32_t{-4});
  EXPECT_EQ(d.filter_index(), 0);
  d.SetProperty(CommonDialog::kFilterIndex, std::int32_t{2});
  EXPECT_EQ(d.filter_index(), 2);
  d.SetProperty(CommonDialog::kNoChangeDir, std::int32_t{5});
  EXPECT_TRUE(d.flag(CommonDialog::kNoChangeDir));
  EXPECT_EQ(AsInt(d.GetProperty(CommonDialog::kNoChangeDir)), 1);
  d.SetProperty(CommonDialog::kFileMustExist, std::int32_t{0});
  EXPECT_FALSE(d.flag(CommonDialog::kFileMustExist));
}

TEST(CommonDialog, ConfirmedPathLastsUntilTheProgramWritesTheName) {
  CommonDialog d;
  d.Confirm(Text("C:\\?.png"), L"C:\\\uD55C.png");  // a Hangul name that code page 936 cannot spell
  EXPECT_EQ(AsText(d.GetProperty(CommonDialog::kFileName)), "C:\\?.png");
  EXPECT_EQ(d.confirmed_path(), L"C:\\\uD55C.png");
  d.SetProperty(CommonDialog::kFilter, Text("a|*.a|"));  // other settings leave it
  EXPECT_EQ(d.confirmed_path(), L"C:\\\uD55C.png");
  d.SetProperty(CommonDialog::kFileName, Text("C:\\?.png"));  // even the same text: now the program's
  EXPECT_TRUE(d.confirmed_path().empty());
  EXPECT_EQ(d.file_name().view(), "C:\\?.png");
}

}  // namespace
}  // namespace velmarin::runtime

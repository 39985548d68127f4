// The test bed itself: the Windows that the program meets under Wine.
#include <windows.h>

#include <gtest/gtest.h>

TEST(Platform, AnsiCodePageIsChinese) { EXPECT_EQ(GetACP(), 936u); }

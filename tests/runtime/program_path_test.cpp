// Splitting the program path at its last backslash.
#include "runtime/program_path.h"

#include <gtest/gtest.h>

namespace velmarin::runtime {
namespace {

TEST(ProgramPath, SplitsAtTheLastBackslash) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"C:\\tools\\velmarin.exe", "C:\\tools", "velmarin.exe"},
      {"C:\\velmarin.exe", "C:", "velmarin.exe"},
      {"velmarin.exe", "", "velmarin.exe"},
      {"", "", ""},
      // 表 is 0xB1 0xED, 昞 is 0x95 0x5C in code page 936: its trail byte is no separator.
      {"C:\\\xb1\xed\\a\x95\x5c.exe", "C:\\\xb1\xed", "a\x95\x5c.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ProgramPath p = SplitProgramPath(c.path);
    EXPECT_EQ(p.folder, c.folder);
    EXPECT_EQ(p.name, c.name);
  }
}

}  // namespace
}  // namespace velmarin::runtime

// Splitting the program path at its last backslash.
#include "runtime/program_path.h"

#include <gtest/gtest.h>

namespace velmarin::runtime {
namespace {

TEST(ProgramPath, SplitsAtTheLastBackslash) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  };
  const Case cases[] = {
      {L"C:\\tools\\velmarin.exe", L"C:\\tools", L"velmarin.exe"},
      {L"C:\\velmarin.exe", L"C:", L"velmarin.exe"},
      {L"velmarin.exe", L"", L"velmarin.exe"},
      {L"", L"", L""},
      // A folder named in Hangul, which code page 936 cannot spell.
      {L"C:\\\uD55C\uAE00\\velmarin.exe", L"C:\\\uD55C\uAE00", L"velmarin.exe"},
  };
  for (const Case& c : cases) {
    const ProgramPath p = SplitProgramPath(c.path);
    EXPECT_EQ(p.folder, c.folder) << static_cast<int>(&c - cases);
    EXPECT_EQ(p.name, c.name) << static_cast<int>(&c - cases);
  }
}

}  // namespace
}  // namespace velmarin::runtime

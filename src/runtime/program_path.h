// The program file's path split into its folder and its file name.
#pragma once

#include <string>
#include <string_view>

namespace velmarin::runtime {

struct ProgramPath {
  std::wstring folder;  // without the last backslash; empty when the path has none
  std::wstring name;
};

// Splits at the last backslash. The path is UTF-16, as the system gives it in
// full: a folder whose name code page 936 cannot spell stays whole.
ProgramPath SplitProgramPath(std::wstring_view path);

}  // namespace velmarin::runtime

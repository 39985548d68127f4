// The program file's path split into its folder and its file name.
#pragma once

#include <string>
#include <string_view>

namespace velmarin::runtime {

struct ProgramPath {
  std::string folder;  // without the last backslash; empty when the path has none
  std::string name;
};

// Splits at the last backslash. The path is code page 936, where the second
// byte of a double-byte character can be 0x5C: such a byte is no separator.
ProgramPath SplitProgramPath(std::string_view path);

}  // namespace velmarin::runtime

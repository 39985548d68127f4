// Splitting the program's path at its last backslash.
#include "runtime/program_path.h"

namespace velmarin::runtime {

ProgramPath SplitProgramPath(std::wstring_view path) {
  const std::size_t last = path.rfind(L'\\');
  if (last == std::wstring_view::npos) return {std::wstring(), std::wstring(path)};
  return {std::wstring(path.substr(0, last)), std::wstring(path.substr(last + 1))};
}

}  // namespace velmarin::runtime

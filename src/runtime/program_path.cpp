// Splitting the program's path, aware of double-byte characters.
#include "runtime/program_path.h"

namespace velmarin::runtime {

ProgramPath SplitProgramPath(std::string_view path) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte >= 0x81 && byte <= 0xFE && i + 1 < path.size()) {
      ++i;  // a lead byte: its trail byte is part of the character
    } else if (byte == '\\') {
      last = i;
    }
  }
  if (last == std::string_view::npos) return {std::string(), std::string(path)};
  return {std::string(path.substr(0, last)), std::string(path.substr(last + 1))};
}

}  // namespace velmarin::runtime

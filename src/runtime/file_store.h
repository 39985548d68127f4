// The whole-file write of the form runtime: a file replaced whole or not at all.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/value.h"

namespace velmarin::runtime {

// Writes `bytes` as the file at `path`, which may hold any character (the
// wide-character file functions take it). The bytes go to a temporary file in
// the same folder, are flushed to the disk, and that file then takes the
// path's place in one step, replacing a file of that name. Gives 0 when the
// file now holds exactly those bytes; otherwise the system's error code, with
// a previous file of that name as it was and no temporary file left behind.
// An empty path is an error and touches nothing.
std::uint32_t StoreFile(const std::wstring& path, const ByteArray& bytes);

// The system's own text for an error code, in code page 936, without the
// trailing line break; empty when the system has none.
std::string SystemErrorText(std::uint32_t code);

}  // namespace velmarin::runtime

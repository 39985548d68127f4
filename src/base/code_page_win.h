// Conversions between the program's texts (code page 936) and UTF-16, whatever
// the system's own code page is.
#pragma once

#include <string>
#include <string_view>

namespace velmarin::runtime {

// Empty when the text is empty or does not convert.
std::wstring WideFromCp936(std::string_view cp936);
// `lossy`, when given, tells whether a character had no code page 936 form
// and came out as the default character.
std::string Cp936FromWide(std::wstring_view wide, bool* lossy = nullptr);

}  // namespace velmarin::runtime

// Code page 936 to UTF-16 and back, through the system's converters.
#include "base/code_page_win.h"

#include <windows.h>

#include <climits>

namespace velmarin::runtime {

constexpr UINT kChineseCodePage = 936;

std::wstring WideFromCp936(std::string_view cp936) {
  // The converter takes an int length, so longer text is refused; an empty result therefore means
  // empty, oversized or unconvertible input.
  if (cp936.empty() || cp936.size() > INT_MAX) return {};
  const int in = static_cast<int>(cp936.size());
  // The first call only measures; the second fills a string of exactly that size, and any other
  // count gives empty rather than partial text.
  const int out = MultiByteToWideChar(kChineseCodePage, 0, cp936.data(), in, nullptr, 0);
  if (out <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(out), L'\0');
  if (MultiByteToWideChar(kChineseCodePage, 0, cp936.data(), in, wide.data(), out) != out) return {};
  return wide;
}

std::string Cp936FromWide(std::wstring_view wide, bool* lossy) {
  if (lossy) *lossy = false;
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int in = static_cast<int>(wide.size());
  const int out = WideCharToMultiByte(kChineseCodePage, 0, wide.data(), in, nullptr, 0, nullptr, nullptr);
  if (out <= 0) return {};
  std::string bytes(static_cast<std::size_t>(out), '\0');
  // Set when a character had no code page 936 form; lossy stays false on every early return.
  BOOL used_default = FALSE;
  if (WideCharToMultiByte(kChineseCodePage, 0, wide.data(), in, bytes.data(), out, nullptr, &used_default) != out)
    return {};
  if (lossy) *lossy = used_default != FALSE;
  return bytes;
}

}  // namespace velmarin::runtime

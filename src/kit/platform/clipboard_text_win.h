// Plain text on the clipboard, as the kit's edit box copies and pastes it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velmarin::kit {

// The clipboard's text in code page 936; empty when there is none or the
// clipboard is busy. `lossy`, when given, tells whether a character had no
// code page 936 form.
std::string ReadClipboardText(HWND owner, bool* lossy = nullptr);

// Replaces the clipboard's contents with the text; false when that failed.
bool WriteClipboardText(HWND owner, std::string_view cp936);

}  // namespace velmarin::kit

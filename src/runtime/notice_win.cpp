// The program's message box, through the wide API so that its code page 936
// texts show right whatever the system's own code page is.
#include <windows.h>

#include "base/code_page_win.h"
#include "runtime/form_runtime.h"

namespace velmarin::runtime {

int ShowNotice(std::string_view cp936_message, std::uint32_t style) {
  UINT box_style = style;
  if (!(box_style & MB_SYSTEMMODAL)) box_style |= MB_TASKMODAL;
  const std::wstring text = WideFromCp936(cp936_message);
  switch (MessageBoxW(nullptr, text.c_str(), L"信息：", box_style)) {
    case IDCANCEL: return 1;
    case IDABORT: return 2;
    case IDRETRY: return 3;
    case IDIGNORE: return 4;
    case IDYES: return 5;
    case IDNO: return 6;
    default: return 0;
  }
}

}  // namespace velmarin::runtime

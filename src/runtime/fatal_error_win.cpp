// The fatal runtime error: the error box, then the end routine and exit code -1.
#include <windows.h>

#include <string>

#include "base/code_page_win.h"
#include "runtime/fatal_text.h"
#include "runtime/runtime_detail.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {

void RaiseFatalError(std::int32_t code, std::string_view text) {
  detail::RuntimeState& s = detail::State();
  // A second error while the first is reported (from the box's own loop, or
  // from the end routine) must not show another box.
  if (s.fatal_begun) ExitProcess(static_cast<UINT>(-1));
  s.fatal_begun = true;
  if (s.router) s.router->Suppress();

  const std::wstring box = WideFromCp936(FatalBoxText(code, text));
  const std::wstring caption = WideFromCp936(FatalBoxCaption());
  // Task-modal: the window takes no input while the box shows.
  MessageBoxW(nullptr, box.c_str(), caption.c_str(), MB_ICONERROR | MB_OK | MB_TASKMODAL);

  s.end_callbacks.clear();
  detail::RunEndRoutine();
  ExitProcess(static_cast<UINT>(-1));
}

namespace detail {

void RaiseFatal(FatalError error) { RaiseFatalError(0, FatalErrorText(error)); }

}  // namespace detail
}  // namespace velmarin::runtime

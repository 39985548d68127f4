// The fatal runtime error: the error box, then the end routine and exit code -1.
#include <windows.h>

#include <string>

#include "runtime/fatal_text.h"
#include "runtime/runtime_detail.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {
namespace {

// The texts are code page 936 whatever the system's ANSI code page is, so
// they are converted explicitly and shown through the wide API.
std::wstring WideFrom936(std::string_view text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), wide.data(), length) != length)
    return {};
  return wide;
}

}  // namespace

void RaiseFatalError(std::int32_t code, std::string_view text) {
  detail::RuntimeState& s = detail::State();
  // A second error while the first is reported (from the box's own loop, or
  // from the end routine) must not show another box.
  if (s.fatal_begun) ExitProcess(static_cast<UINT>(-1));
  s.fatal_begun = true;
  if (s.router) s.router->Suppress();

  const std::wstring box = WideFrom936(FatalBoxText(code, text));
  const std::wstring caption = WideFrom936(FatalBoxCaption());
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

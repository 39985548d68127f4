// Initialising the runtime for a program: heap, OLE, current directory, the
// hidden runtime window, and the window definition with its handlers.
#include <windows.h>
#include <ole2.h>

#include <algorithm>

#include "runtime/fatal_text.h"
#include "runtime/heap.h"
#include "runtime/program_path.h"
#include "runtime/runtime_detail.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime::detail {
namespace {

const wchar_t kRuntimeWindowClass[] = L"VelmarinRuntime";

[[noreturn]] void OnAllocationFailure(std::size_t bytes) {
  RaiseFatalError(0, AllocationFailureText(bytes));
}

bool RaisesEvents(ControlKind kind) {
  if (kind == ControlKind::Window) return true;
  for (const ControlKindInfo& k : State().image.kinds)
    if (k.kind == kind) return k.raises_events;
  return false;
}

// A tool window of zero size, never shown; it only marks the runtime as present.
HWND CreateRuntimeWindow() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.lpszClassName = kRuntimeWindowClass;
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  return CreateWindowExW(WS_EX_TOOLWINDOW, kRuntimeWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                         nullptr, instance, nullptr);
}

bool DefinitionReadable(const ProgramImage& image) {
  if (image.windows.empty()) return false;
  return std::all_of(image.windows.begin(), image.windows.end(),
                     [](const WindowDef& w) { return w.window.kind == ControlKind::Window; });
}

}  // namespace

void RecordProgramPath() {
  RuntimeState& s = State();
  // The wide call, with a buffer that grows until the path fits: the ANSI one
  // would spell a folder outside code page 936 with '?' and cut at MAX_PATH.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (got == 0) return;
    if (got < path.size()) {
      path.resize(got);
      break;
    }
    if (path.size() >= 32768) return;  // longer than any Windows path
    path.resize(path.size() * 2);
  }
  ProgramPath split = SplitProgramPath(path);
  s.program_folder = std::move(split.folder);
  s.program_name = std::move(split.name);
}

void LoadProgram(const ProgramImage& image) {
  RuntimeState& s = State();
  // Once loaded, the definition stays until the end routine: windows point at it.
  if (s.loaded) return;

  SetAllocationFailureHandler(OnAllocationFailure);

  if (!s.ole_initialised) s.ole_initialised = SUCCEEDED(OleInitialize(nullptr));

  RecordProgramPath();
  // Nothing opens a relative path; whether this works does not matter.
  SetCurrentDirectoryW(s.program_folder.c_str());

  if (!s.runtime_window.get()) s.runtime_window.reset(CreateRuntimeWindow());

  s.ui_thread = GetCurrentThreadId();
  SetConstantArea(image.constants_begin, image.constants_end);

  if (!DefinitionReadable(image)) RaiseFatal(FatalError::DefinitionUnreadable);
  s.image = image;
  s.router.emplace(image.windows, image.handlers, RaiseFatal, RaisesEvents);
  s.windows.clear();
  for (const WindowDef& def : image.windows) {
    auto w = std::make_unique<WindowRecord>();
    w->def = &def;
    w->window.def = &def.window;
    w->window.settings = CommonSettings::From(def.window);
    w->controls.resize(def.controls.size());
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
      w->controls[i].def = &def.controls[i];
      w->controls[i].settings = CommonSettings::From(def.controls[i]);
    }
    s.windows.push_back(std::move(w));
  }
  s.loop_entered = false;
  s.end_begun = false;
  s.quit_code = 0;
  s.loaded = true;
}

void AddEndCallback(EndCallback callback) {
  std::vector<EndCallback>& list = State().end_callbacks;
  if (!callback || std::find(list.begin(), list.end(), callback) != list.end()) return;
  list.push_back(callback);
}

}  // namespace velmarin::runtime::detail

// The runtime's state on the user-interface thread, shared by its glue files.
//
// Records: one per window of the definition, with one per control in
// definition order. They live from LoadProgram to the end routine, so window
// procedures may keep pointers to them in their windows' extra bytes.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/common_settings.h"
#include "runtime/control.h"
#include "runtime/form_runtime.h"
#include "runtime/handles_win.h"
#include "runtime/router.h"

namespace velmarin::runtime::detail {

struct ControlRecord {
  const ControlDef* def = nullptr;
  const ControlKindInfo* kind = nullptr;  // null for the window's own entry
  CommonSettings settings;
  HWND hwnd = nullptr;  // cleared when the window is destroyed
  std::unique_ptr<Control> control;
};

struct WindowRecord {
  const WindowDef* def = nullptr;
  ControlRecord window;
  std::vector<ControlRecord> controls;  // definition order
  bool open = false;

  bool alive() const { return window.hwnd != nullptr; }
  // Control ID 0 and kWindowControlId are the window itself.
  ControlRecord* FindControl(std::uint32_t control_id);
  ControlRecord* FindControl(HWND hwnd);
};

struct RuntimeState {
  bool loaded = false;  // LoadProgram ran and the end routine has not
  ProgramImage image{};
  std::optional<EventRouter> router;
  std::vector<std::unique_ptr<WindowRecord>> windows;
  std::vector<EndCallback> end_callbacks;

  std::wstring program_folder;
  std::wstring program_name;
  DWORD ui_thread = 0;
  OwnedWindow runtime_window;
  bool ole_initialised = false;

  bool window_class_registered = false;
  OwnedIcon icon;
  OwnedIcon small_icon;

  bool loop_entered = false;
  bool end_begun = false;
  bool fatal_begun = false;
  WPARAM quit_code = 0;

  WindowRecord* FindWindow(std::uint32_t window_id);
  bool AnyWindowAlive() const;
};

RuntimeState& State();

// The record of a control of a loaded window; a window that is not loaded, or
// a control it does not have, is a fatal error.
ControlRecord& ControlFor(ControlRef ref);

// The event entry that controls get in their context.
EventSink& EventEntry();

// Raises an event of the window itself; the record holds the runtime's answer.
EventRecord RaiseWindowEvent(const WindowRecord& window, int event);
// The answer of a handler that said no (false keeps a window open).
inline bool Refused(const EventRecord& e) { return e.has_result && e.result == 0; }

// Fatal errors of the runtime's own, with code 0.
[[noreturn]] void RaiseFatal(FatalError error);

// Reads the program file's folder and name into the state.
void RecordProgramPath();

// Dispatches what is waiting in the queue, leaving a quit message in place.
void DispatchWaitingMessages();

// Window classes of the runtime (registered on first use).
extern const wchar_t kWindowClass[];
extern const wchar_t kControlClass[];
bool RegisterWindowClasses();
void UnregisterWindowClass();

}  // namespace velmarin::runtime::detail

// The form runtime's operations, as ProgramStart and the handlers call them.
//
// Implemented by the Win32 glue (src/runtime/*_win.cpp). Everything runs on the
// user-interface thread. Operations that fail without a fatal error say so
// only by their result (an empty Text or ByteArray, false, 0).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/control.h"
#include "runtime/definition.h"
#include "runtime/value.h"

namespace velmarin::runtime {

// What the program image holds for the runtime: its window definition, the
// handler table that the definition's handler references index, and the
// control kinds it can create. The program builds it and WinMain hands it to
// RunProgram.
struct ProgramImage {
  std::span<const WindowDef> windows;
  std::span<const Handler> handlers;
  std::span<const ControlKindInfo> kinds;
  AssetResolver assets;  // the built-in pictures that Picture and skin values name
  const void* constants_begin;  // the constant area: never freed
  const void* constants_end;
};
using EndCallback = void (*)();

enum class Notification {
  AddEndCallback = 3,  // argument: an EndCallback
  Initialise = 6,
};
void NotifyRuntime(Notification code, EndCallback callback = nullptr);

void OpenStartWindow(std::uint32_t window_id);
void PumpWindowMessages();

// The process entry's part (WinMain calls it): records the program's folder
// and `image` (which NotifyRuntime(Initialise) loads and which must outlive
// the run), calls `program_start` (ProgramStart) once, runs a message loop only when it
// gives a result other than 0, then the runtime's end routine (end callbacks
// once, in order). Gives the process's exit code: the code of the quit
// message that ended the loop, 0 when none was taken.
int RunProgram(const ProgramImage& image, int (*program_start)());

// Shows the fatal-error box and ends the process with exit code -1.
[[noreturn]] void RaiseFatalError(std::int32_t code, std::string_view text);

// A constant of the definition as the value a control receives.
PropertyValue ValueOf(const ConstValue& value);

PropertyValue GetControlProperty(ControlRef control, int number, int selector = -1);
void SetControlProperty(ControlRef control, int number, int selector, const PropertyValue& value);

// The handle (HWND) of a control's own window, or of the window itself. Both
// are Unicode windows of the runtime's own classes (the window's procedure
// raises its close, destroy, move, size and focus events: a kit that
// subclasses it passes those messages on). A control or window that does not
// exist is a fatal error.
void* QueryControlWindow(ControlRef control);

// The program's message box: caption "信息：", no owner window, task-modal
// (MB_TASKMODAL is added unless `style` asks for MB_SYSTEMMODAL), so the
// window takes no input while it shows. Gives the button pressed: 0 OK,
// 1 Cancel, 2 Abort, 3 Retry, 4 Ignore, 5 Yes, 6 No.
int ShowNotice(std::string_view cp936_message, std::uint32_t style = 0);

// Shows the dialog that a CommonDlg control's properties describe (only the
// open-file kind, kKind = 0, exists) and returns when the user has closed it:
// 1 when a file was confirmed, kFileName then holding its full path; 0 when
// the user cancelled; -1 when the system dialog failed. The window that owns
// it takes no input while it is open.
int RunFileDialog(ControlRef dialog);
// A CommonDlg control's kFileName as a path in every character: the path the
// last confirmation gave while kFileName still holds it (a name that code
// page 936 cannot spell survives here), else kFileName converted.
std::wstring FileDialogPath(ControlRef dialog);

// Why LoadFileBytes gave what it gave.
enum class FileRead {
  kWhole,      // the file, whole or as far as the one read came
  kNoName,     // an empty name: no file was touched
  kCannotOpen, // missing, no access, or open for writing elsewhere
  kEmpty,      // a length of 0
  kTooLarge,   // 2 GiB or more
  kNoMemory,   // no memory for that many bytes
  kReadFailed,
};
// The whole content of the named file, read with read sharing only (a file
// open for writing elsewhere cannot be read) in one read; a read that comes
// up short keeps what came. Empty on any failure, which `why` tells.
ByteArray LoadFileBytes(std::string_view cp936_name, FileRead* why = nullptr);
ByteArray LoadFileBytes(std::wstring_view path, FileRead* why = nullptr);

// Folder numbers of SystemFolderPath; the desktop is the only one asked for.
inline constexpr int kDesktopFolder = 3;
// The folder's path ending in a backslash, in code page 936; empty when it
// cannot be found. A path that code page 936 cannot spell is empty here too:
// file code uses SystemFolderPathWide, which keeps every character.
Text SystemFolderPath(int folder);
std::wstring SystemFolderPathWide(int folder);

}  // namespace velmarin::runtime

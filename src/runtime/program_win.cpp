// The process entry's part of the runtime: ProgramStart, then the end routine.
#include "runtime/runtime_detail.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {

int RunProgram(int (*program_start)()) {
  detail::RecordProgramPath();
  // A start routine that gives 0 has run its own message loop.
  if (program_start() != 0) PumpWindowMessages();
  detail::RunEndRoutine();
  return static_cast<int>(detail::State().quit_code);
}

}  // namespace velmarin::runtime

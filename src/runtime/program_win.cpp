// The process entry's part of the runtime: ProgramStart, then the end routine,
// and the program's own notifications for the image that the entry handed over.
#include "runtime/runtime_detail.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {
namespace {

const ProgramImage* program_image = nullptr;

}  // namespace

void NotifyRuntime(Notification code, EndCallback callback) {
  switch (code) {
    case Notification::Initialise:
      if (program_image) detail::LoadProgram(*program_image);
      break;
    case Notification::AddEndCallback: detail::AddEndCallback(callback); break;
  }
}

int RunProgram(const ProgramImage& image, int (*program_start)()) {
  program_image = &image;
  detail::RecordProgramPath();
  // A start routine that gives 0 has run its own message loop.
  if (program_start() != 0) PumpWindowMessages();
  detail::RunEndRoutine();
  program_image = nullptr;
  return static_cast<int>(detail::State().quit_code);
}

}  // namespace velmarin::runtime

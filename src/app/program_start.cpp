// The start routine: the runtime set up, the window opened, the message loop run.
#include "app/program_start.h"

#include "runtime/form_runtime.h"
#include "ui/window_ids.h"

namespace velmarin::app {
namespace {

// The program keeps no global state and has nothing to clean up; the runtime
// still gets a routine to call at the end.
void InitialiseGlobals() {}
void CleanUp() {}
int InitialiseFurther() { return 0; }

}  // namespace

int ProgramStart() {
  runtime::NotifyRuntime(runtime::Notification::Initialise);
  InitialiseGlobals();
  runtime::NotifyRuntime(runtime::Notification::AddEndCallback, &CleanUp);
  InitialiseFurther();
  runtime::OpenStartWindow(ui::kMainWindowId);
  runtime::PumpWindowMessages();
  return 0;
}

}  // namespace velmarin::app

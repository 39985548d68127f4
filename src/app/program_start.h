// The program's start routine, the only code that runs outside a handler.
#pragma once

namespace velmarin::app {

// Opens the window and runs the message loop until it is closed; gives 0.
int ProgramStart();

}  // namespace velmarin::app

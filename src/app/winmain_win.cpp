// The process entry: the form runtime's application steps around ProgramStart.
#include <windows.h>

#include "app/program_image.h"
#include "app/program_start.h"
#include "runtime/form_runtime.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return velmarin::runtime::RunProgram(velmarin::app::BuiltInProgram(), &velmarin::app::ProgramStart);
}

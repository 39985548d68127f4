// The program image that WinMain hands the form runtime.
#pragma once

#include "runtime/form_runtime.h"

namespace velmarin::app {

// The window definition, handlers, control kinds and built-in pictures; lives
// as long as the process.
const runtime::ProgramImage& BuiltInProgram();

}  // namespace velmarin::app

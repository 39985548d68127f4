// The program's one window as built-in constant data: its entry, its 17
// controls in definition order (the first on top) with every setting, and the
// event bindings.
#pragma once

#include "runtime/definition.h"

namespace velmarin::ui {

const runtime::WindowDef& MainWindowDefinition();

// The caption text that the edit box and the caption label start with.
const char* InitialCaptionText();

}  // namespace velmarin::ui

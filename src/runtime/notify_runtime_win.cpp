// NotifyRuntime: the program's own notifications, for its built-in image.
//
// Kept apart so that only a program that calls it needs BuiltInProgram().
#include "runtime/form_runtime.h"
#include "runtime/runtime_detail.h"

namespace velmarin::runtime {

void NotifyRuntime(Notification code, EndCallback callback) {
  switch (code) {
    case Notification::Initialise: detail::LoadProgram(BuiltInProgram()); break;
    case Notification::AddEndCallback: detail::AddEndCallback(callback); break;
  }
}

}  // namespace velmarin::runtime

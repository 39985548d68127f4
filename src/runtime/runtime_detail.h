// The runtime's entry points below the program's own calls: what NotifyRuntime
// and the process entry use, and what tests call with a program of their own.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/form_runtime.h"
#include "runtime/router.h"

namespace velmarin::runtime::detail {

// NotifyRuntime(Initialise) with `image` in place of RunProgram's. The
// image must outlive the program's run.
void LoadProgram(const ProgramImage& image);

// NotifyRuntime(AddEndCallback); a callback already listed is not added again.
void AddEndCallback(EndCallback callback);

// The end routine: events suppressed for good, windows' records released, end
// callbacks called once in order and forgotten, the runtime window destroyed,
// OLE uninitialised. After it, LoadProgram may start afresh.
void RunEndRoutine();

// The window and control of the event whose handler is running.
std::optional<EventRouter::Source> CurrentEventSource();

}  // namespace velmarin::runtime::detail

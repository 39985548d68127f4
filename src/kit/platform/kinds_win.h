// The kit's six control kinds, as the form runtime creates them.
#pragma once

#include <span>

#include "runtime/control.h"

namespace velmarin::kit {

std::span<const runtime::ControlKindInfo> KitKinds();

}  // namespace velmarin::kit

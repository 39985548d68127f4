// The settings every control shares (properties 0..7), as the definition holds
// them and as the program last wrote them. The runtime answers from here while
// the control's window does not exist.
#pragma once

#include <cstdint>

#include "base/rect.h"
#include "runtime/definition.h"
#include "runtime/property_numbers.h"
#include "runtime/value.h"

namespace velmarin::runtime {

// The place with property `number` (0..3) set to `value`; other numbers leave it.
kit::Rect WithPlaceProperty(kit::Rect place, int number, std::int32_t value);

struct CommonSettings {
  kit::Rect place;
  std::uint32_t flags = 0;
  Text tag;
  std::int32_t cursor = 0;

  // Tag and cursor are the definition's values 4 and 7, when it has them.
  static CommonSettings From(const ControlDef& def);

  // Properties 0..7; other numbers give std::monostate.
  PropertyValue Get(int number) const;
  void Set(int number, const PropertyValue& value);
};

}  // namespace velmarin::runtime

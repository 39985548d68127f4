// What the runtime asks of a control, whatever its kind.
//
// Property numbers 0..7 (place, size, tag, visible, disabled, cursor) are the
// runtime's own; a control answers its kind's properties, from 8 on, by the
// same numbers (runtime/property_numbers.h).
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/definition.h"
#include "runtime/event.h"
#include "runtime/value.h"

namespace velmarin::runtime {

class Control {
 public:
  virtual ~Control() = default;

  // A fresh copy of the value; an unknown number gives std::monostate.
  virtual PropertyValue GetProperty(int number) = 0;
  // The control keeps its own copy of `value`.
  virtual void SetProperty(int number, const PropertyValue& value) = 0;

  // Every control of the window exists now, before any is stacked or shown.
  virtual void OnAllCreated() {}
  // The window has been shown for the first time.
  virtual void OnWindowShown() {}
  // The program moved or sized the control (properties 0..3).
  virtual void OnPlaceChanged(const kit::Rect& place) { (void)place; }
};

// What a creator gets. Window handles are opaque here (HWND in the glue).
// The creator builds the control with its kind's neutral settings; the runtime
// then writes every value of the definition through SetProperty, in order,
// before OnAllCreated.
struct ControlContext {
  std::uint32_t window_id;
  const ControlDef* def;
  AssetResolver assets;
  void* window;          // the top-level window
  void* control_window;  // the control's own (hidden) child window
  EventSink* events;
};

using ControlCreator = std::unique_ptr<Control> (*)(const ControlContext& context);

struct ControlKindInfo {
  ControlKind kind;
  bool hidden_window;  // its control window stays hidden whatever the flags say
  bool raises_events;
  ControlCreator create;
};

}  // namespace velmarin::runtime

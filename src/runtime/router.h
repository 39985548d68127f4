// The road of an event from its raiser to its handler.
//
// Pure bookkeeping, no Windows: the suppression count, the look-up of the
// window, the control and the binding, the current event source, and the
// three fatal errors of that look-up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "runtime/definition.h"
#include "runtime/event.h"

namespace velmarin::runtime {

enum class FatalError {
  DefinitionUnreadable,    // "载入窗口模板数据段出错!"
  StartWindowFailed,       // "载入启动窗口失败"
  EventWindowMissing,      // "未找到引发事件的窗口"
  EventControlMissing,     // "未找到引发事件的窗口组件"
  EventControlInvalid,     // "引发事件的窗口组件无效"
  PropertyWindowNotLoaded, // "未载入欲访问窗口组件所在的窗口"
  ControlWindowMissing,    // "指定窗口尚未载入"
  QueryWindowMissing,      // "指定窗口或窗口组件不存在或尚未载入"
};

class EventRouter {
 public:
  // Reports a fatal error; must not return.
  using FatalHandler = void (*)(FatalError error);
  // Whether controls of this kind raise events.
  using RaisesEvents = bool (*)(ControlKind kind);

  // Resolves every handler reference of the definition against `handlers`
  // once; a reference outside the table resolves to no handler.
  EventRouter(std::span<const WindowDef> definition, std::span<const Handler> handlers,
              FatalHandler fatal, RaisesEvents raises_events);

  void Suppress() { ++suppression_; }
  void Release() { if (suppression_ > 0) --suppression_; }
  bool suppressed() const { return suppression_ > 0; }

  // Finds and runs the handler of the event; true when one ran.
  bool Raise(EventRecord& event);

  struct Source { std::uint32_t window_id, control_id; };
  std::optional<Source> current_source() const { return current_; }

  // The handler bound to the control's event, or null when it is unbound.
  Handler HandlerFor(const ControlDef& control, int event) const;

  const WindowDef* FindWindow(std::uint32_t window_id) const;
  // The control's definition; control ID 0 and kWindowControlId give the window entry.
  static const ControlDef* FindControl(const WindowDef& window, std::uint32_t control_id);

 private:
  std::span<const WindowDef> definition_;
  std::span<const Handler> handlers_;
  FatalHandler fatal_;
  RaisesEvents raises_events_;
  int suppression_ = 0;
  std::optional<Source> current_;
};

}  // namespace velmarin::runtime

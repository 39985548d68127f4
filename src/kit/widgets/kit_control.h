// The part every kit control shares: its layer, its place in the window's
// input routing, and the road from a user's action to the runtime's event.
#pragma once

#include <cstdint>

#include "kit/compose/layer.h"
#include "kit/widgets/input.h"
#include "kit/widgets/kit_window.h"
#include "runtime/control.h"

namespace velmarin::kit {

class KitControl : public runtime::Control {
 public:
  // Joins the window: a new layer at the control's place from the definition.
  KitControl(KitWindow& window, const runtime::ControlContext& context);
  ~KitControl() override;

  Layer& layer() { return *layer_; }
  const Layer& layer() const { return *layer_; }
  const Rect& place() const { return layer_->place; }
  std::uint32_t control_id() const { return control_id_; }

  // Input in the control's own coordinates.
  virtual void OnMouse(const MouseInput& input) { (void)input; }
  virtual void OnKey(const KeyInput& input) { (void)input; }
  virtual void OnText(const TextInput& input) { (void)input; }
  virtual void OnTimer(TimerId id) { (void)id; }
  virtual void OnFocusChanged(bool focused) { (void)focused; }
  // The window now has this size; only the window skin follows it.
  virtual void OnWindowResized(int width, int height) { (void)width, (void)height; }

  void OnAllCreated() override;
  void OnPlaceChanged(const Rect& place) override;

 protected:
  // Renders the control's own picture again (at once, or once loading ends)
  // and marks its layer changed.
  void Repaint();
  virtual void Render(PixmapView picture) = 0;

  // Raises the control's event through the runtime; true when a handler ran.
  bool RaiseEvent(int index);

  KitWindow& window_;

 private:
  friend class KitWindow;
  // The render that loading held back, if any.
  void RenderIfPending();

  Layer* layer_;
  std::uint32_t window_id_;
  std::uint32_t control_id_;
  runtime::EventSink* events_;
  bool render_pending_ = false;
};

}  // namespace velmarin::kit

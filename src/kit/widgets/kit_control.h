// The part every kit control shares: its layer, its place in the window's
// input routing, the road from a user's action to the runtime's event, and
// the properties that every kind handles alike.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kit/compose/layer.h"
#include "kit/widgets/input.h"
#include "kit/widgets/kit_window.h"
#include "runtime/control.h"

namespace velmarin::kit {

// What a kind's property does when it is one that every kind handles alike.
// None of them draws the control again.
enum class SharedRole : std::uint8_t {
  Visible,      // the layer shows, and takes input, or not (read back as 1 or 0)
  Alpha,        // the layer's alpha from the next repaint tick (read back as stored)
  Kept,         // kept only: reads give a copy of the value last written, nothing before
  KeptInteger,  // kept only, as an integer: reads give the last written, 0 before
};

// Where a kind's shared properties sit: their numbers, each with its role.
struct SharedProperty {
  int number;
  SharedRole role;
};

class KitControl : public runtime::Control {
 public:
  // Joins the window: a new layer at the control's place from the definition.
  // `shared` lists the kind's properties that this class handles; it is the
  // kind's constant table and must outlive the control.
  KitControl(KitWindow& window, const runtime::ControlContext& context,
             std::span<const SharedProperty> shared = {});
  ~KitControl() override;

  // A shared property here, any other the kind's own.
  runtime::PropertyValue GetProperty(int number) final;
  void SetProperty(int number, const runtime::PropertyValue& value) final;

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

  // The kind's own properties, by number; an unknown number reads as std::monostate.
  virtual runtime::PropertyValue GetOwnProperty(int number) = 0;
  virtual void SetOwnProperty(int number, const runtime::PropertyValue& value) = 0;

  // Raises the control's event through the runtime; true when a handler ran.
  bool RaiseEvent(int index);

  KitWindow& window_;

 private:
  friend class KitWindow;
  // The render that loading held back, if any.
  void RenderIfPending();
  // The place of `number` in shared_, or -1.
  int SharedIndex(int number) const;

  Layer* layer_;
  std::uint32_t window_id_;
  std::uint32_t control_id_;
  runtime::EventSink* events_;
  bool render_pending_ = false;
  std::span<const SharedProperty> shared_;
  std::vector<runtime::PropertyValue> kept_;  // by the place in shared_; unused for the layer's roles
};

}  // namespace velmarin::kit

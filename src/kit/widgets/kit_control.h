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

// Where a kind's properties sit that every kind handles alike, by number.
// A write to one of them never draws the control again.
struct SharedProperties {
  int visible;  // the layer shows, and takes input, or not; reads give 1 or 0
  int alpha;    // the layer's alpha, from the next repaint tick; reads give it as stored
  std::span<const int> kept;           // kept only: reads give a copy of the last write, nothing before
  std::span<const int> kept_integers;  // kept only, as an integer: reads give the last write, 0 before
};

class KitControl : public runtime::Control {
 public:
  // Joins the window: a new layer at the control's place from the definition.
  // `shared`, the kind's constant table, tells which of its properties this
  // class handles; without one the kind handles every property itself.
  KitControl(KitWindow& window, const runtime::ControlContext& context,
             const SharedProperties* shared = nullptr);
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
  // Whether the control's first render would wait for work still running
  // (a picture opening ahead): the loading window draws the others first.
  virtual bool Waiting() const { return false; }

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
  // The place in kept_ of a kept property, or -1.
  int KeptSlot(int number) const;

  Layer* layer_;
  std::uint32_t window_id_;
  std::uint32_t control_id_;
  runtime::EventSink* events_;
  bool render_pending_ = false;
  const SharedProperties* shared_;
  std::vector<runtime::PropertyValue> kept_;  // shared_'s kept, then its kept integers
};

}  // namespace velmarin::kit

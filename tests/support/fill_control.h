// The smallest kit control: one colour over its whole picture. It records its
// input, so tests can see where the window routed it.
#pragma once

#include <vector>

#include "kit/widgets/kit_control.h"

namespace velmarin::test {

// Each handler below only appends a copy of its input, in the order the window delivered it, and
// passes nothing on.
class FillControl : public kit::KitControl {
 public:
  FillControl(kit::KitWindow& window, const runtime::ControlContext& context, kit::Pixel colour)
      : KitControl(window, context), colour_(colour) {}

  // The colour is stored before Repaint is called, so whatever rendering that leads to fills with
  // the new colour.
  void SetColour(kit::Pixel colour) {
    colour_ = colour;
    Repaint();
  }
  using KitControl::RaiseEvent;

  void OnMouse(const kit::MouseInput& input) override { mouse.push_back(input); }
  void OnKey(const kit::KeyInput& input) override { keys.push_back(input); }
  void OnText(const kit::TextInput& input) override { texts.push_back(input); }
  void OnTimer(kit::TimerId id) override { timers.push_back(id); }
  void OnFocusChanged(bool focused) override { focus_changes.push_back(focused); }

  std::vector<kit::MouseInput> mouse;
  std::vector<kit::KeyInput> keys;
  std::vector<kit::TextInput> texts;
  std::vector<kit::TimerId> timers;
  std::vector<bool> focus_changes;
  // Counts Render calls, so a test can tell whether a composition actually redrew this control.
  int renders = 0;

 protected:
  // The count rises before the fill, and the fill covers the whole view the window hands over.
  void Render(kit::PixmapView picture) override {
    ++renders;
    picture.fill(colour_);
  }
  // The control has no properties of its own: reading one gives a default value and writing one is
  // ignored.
  runtime::PropertyValue GetOwnProperty(int) override { return {}; }
  void SetOwnProperty(int, const runtime::PropertyValue&) override {}

 private:
  kit::Pixel colour_;
};

}  // namespace velmarin::test

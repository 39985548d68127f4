// A kit window over a fake host and a surface, for tests of the kit's controls.
#pragma once

#include <cstdint>

#include "kit/pixels/pixmap.h"
#include "kit/widgets/kit_window.h"
#include "runtime/control.h"
#include "runtime/definition.h"
#include "support/fake_host.h"
#include "support/recording_events.h"

namespace velmarin::test {

constexpr std::uint32_t kTestWindowId = 0x52010001;

// A definition entry with just an ID, a kind and a place.
runtime::ControlDef TestControlDef(std::uint32_t id, const kit::Rect& place,
                                   runtime::ControlKind kind = runtime::ControlKind::PictureEx);

struct KitHarness {
  explicit KitHarness(int width = 100, int height = 80, kit::KitServices services = {},
                      runtime::AssetResolver assets = nullptr);

  // What a control's creator receives for def; def must outlive the control.
  runtime::ControlContext Context(const runtime::ControlDef& def);
  // Loading is over and the window is on the screen: the first full composition.
  void Show() { window.OnShown(); }
  // One repaint tick.
  void Tick() { window.OnTimer(kit::kRepaintTimer); }

  FakeWindowHost host;
  RecordingEvents events;
  kit::Pixmap surface;
  kit::KitWindow window;
};

}  // namespace velmarin::test

// The kit's control kinds as the runtime creates them, each bound to the window's host.
#include "kit/platform/kinds_win.h"

#include <windows.h>

#include <memory>

#include "kit/platform/window_host_win.h"
#include "kit/widgets/button.h"
#include "kit/widgets/edit_box.h"
#include "kit/widgets/label.h"
#include "kit/widgets/picture_box.h"
#include "kit/widgets/slider.h"
#include "kit/widgets/window_skin.h"

namespace velmarin::kit {
namespace {

// Every kit control draws into its top-level window through that window's
// host, which the first control created (the window skin) brings into being.
template <class Control>
std::unique_ptr<runtime::Control> Create(const runtime::ControlContext& context) {
  KitWindowHost* host = KitWindowHost::For(static_cast<HWND>(context.window), context.assets);
  if (!host) return nullptr;
  return std::make_unique<Control>(host->window(), context);
}

using runtime::ControlKind;

// The kit draws every control itself, so no control window is ever shown.
constexpr runtime::ControlKindInfo kKinds[] = {
    {ControlKind::WindowEx, true, true, &Create<WindowSkin>},
    {ControlKind::ButtonEx, true, true, &Create<Button>},
    {ControlKind::LabelEx, true, true, &Create<Label>},
    {ControlKind::PictureEx, true, true, &Create<PictureBox>},
    {ControlKind::SliderbarEx, true, true, &Create<Slider>},
    {ControlKind::EditboxEx, true, true, &Create<EditBox>},
};

}  // namespace

std::span<const runtime::ControlKindInfo> KitKinds() { return kKinds; }

}  // namespace velmarin::kit

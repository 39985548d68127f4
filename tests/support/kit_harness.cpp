// A kit window over a fake host and a surface.
#include "support/kit_harness.h"

namespace velmarin::test {

// The definition starts value-initialised, so every field not set here stays zero or empty, and
// kVisible is its only flag.
runtime::ControlDef TestControlDef(std::uint32_t id, const kit::Rect& place, runtime::ControlKind kind) {
  runtime::ControlDef def{};
  def.name = "test";
  def.kind = kind;
  def.id = id;
  def.left = place.x;
  def.top = place.y;
  def.width = place.w;
  def.height = place.h;
  def.flags = runtime::kVisible;
  return def;
}

// The host is declared, and so built, before the window that takes it. Attaching the surface makes
// compositions draw into the test's pixmap.
KitHarness::KitHarness(int width, int height, kit::KitServices services, runtime::AssetResolver assets)
    : surface(width, height), window(host, services, assets) {
  window.compositor().AttachSurface(surface.view());
}

// The context holds def's address and the harness's own event recorder.
runtime::ControlContext KitHarness::Context(const runtime::ControlDef& def) {
  return {kTestWindowId, &def, window.assets(), nullptr, nullptr, &events};
}

}  // namespace velmarin::test

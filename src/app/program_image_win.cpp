// What the program hands the form runtime: its window definition, handlers,
// control kinds and built-in pictures.
#include <windows.h>

#include <array>

#include "app/program_image.h"

#include "app/handlers.h"
#include "kit/platform/kinds_win.h"
#include "runtime/common_dialog.h"
#include "runtime/form_runtime.h"
#include "ui/embedded_assets.h"
#include "ui/window_definition.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace velmarin::app {
namespace {

using runtime::AssetBytes;
using runtime::ControlKindInfo;
using runtime::ProgramImage;

AssetBytes BuiltInPicture(const char* name) {
  const ui::ByteView bytes = ui::EmbeddedAsset(name);
  return {bytes.data, bytes.size};
}

std::array<ControlKindInfo, 7> AllKinds() {
  std::array<ControlKindInfo, 7> kinds{};
  const auto kit = kit::KitKinds();
  std::copy(kit.begin(), kit.end(), kinds.begin());
  kinds[kit.size()] = runtime::CommonDialogKind();
  return kinds;
}

}  // namespace

// The constant area is the program's own image: every constant lies in it,
// and no heap block ever does.
const ProgramImage& BuiltInProgram() {
  static const std::array<ControlKindInfo, 7> kinds = AllKinds();
  static const auto* base = reinterpret_cast<const unsigned char*>(&__ImageBase);
  static const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + __ImageBase.e_lfanew);
  static const ProgramImage image{
      {&ui::MainWindowDefinition(), 1},
      HandlerTable(),
      kinds,
      &BuiltInPicture,
      base,
      base + headers->OptionalHeader.SizeOfImage,
  };
  return image;
}

}  // namespace velmarin::app

// Built-in assets whose names say what they decode to, for tests of skinned
// controls: "104x35#FF3366CC" is a 104 x 35 picture of the premultiplied
// pixel 0xFF3366CC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::test {

// The asset's bytes are its own name.
runtime::AssetBytes NamedAssets(const char* name);

// Decodes names of the form above into one still frame; anything else is no picture.
class NamedPictureDecoder : public kit::PictureDecoder {
 public:
  std::unique_ptr<kit::PictureSource> Open(const std::uint8_t* bytes, std::size_t size) override;
  int decodes = 0;
};

}  // namespace velmarin::test

// Conversion of definition constants to property values.
#include "runtime/const_value.h"

#include <string_view>
#include <type_traits>

namespace velmarin::runtime {

// Each alternative of the constant gets its own if-constexpr branch; skin and font pointers fall
// through to the last branch unchanged.
PropertyValue ValueOf(const ConstValue& value, AssetResolver assets) {
  return std::visit(
      [assets](const auto& v) -> PropertyValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          // true becomes 1, false 0.
          return std::int32_t{v ? 1 : 0};
        } else if constexpr (std::is_same_v<T, Colour>) {
          return static_cast<std::int32_t>(v.bgr);
        } else if constexpr (std::is_same_v<T, Argb>) {
          // The ARGB word keeps its bits, so an alpha of 0x80 or more reads negative: 0xFF000000
          // gives -16777216.
          return static_cast<std::int32_t>(v.argb);
        } else if constexpr (std::is_same_v<T, const char*>) {
          // A null text pointer gives the same empty Text as "".
          return Text(v ? std::string_view(v) : std::string_view());
        } else if constexpr (std::is_same_v<T, Picture>) {
          // With no resolver or no asset name the picture is simply empty.
          if (!assets || !v.asset) return ByteArray();
          const AssetBytes bytes = assets(v.asset);
          // A name the resolver does not know (null data) also gives an empty array.
          return bytes.data ? ByteArray(bytes.data, bytes.size) : ByteArray();
        } else if constexpr (std::is_same_v<T, Block>) {
          return v.data ? ByteArray(v.data, v.size) : ByteArray();
        } else {
          return v;  // const SkinDef* or const FontDef*
        }
      },
      value);
}

}  // namespace velmarin::runtime

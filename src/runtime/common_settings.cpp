// Properties 0..7 kept by the runtime for every control.
#include "runtime/common_settings.h"

#include <string_view>

namespace velmarin::runtime {

// Only the field that the number names changes: place {10, 20, 30, 40} with kWidth and 5 gives
// {10, 20, 5, 40}.
kit::Rect WithPlaceProperty(kit::Rect place, int number, std::int32_t value) {
  switch (number) {
    case kLeft: place.x = value; break;
    case kTop: place.y = value; break;
    case kWidth: place.w = value; break;
    case kHeight: place.h = value; break;
    default: break;
  }
  return place;
}

CommonSettings CommonSettings::From(const ControlDef& def) {
  CommonSettings s;
  s.place = {def.left, def.top, def.width, def.height};
  s.flags = def.flags;
  // The tag is taken only when the definition holds it as a non-null, non-empty C string, and the
  // cursor only as a 32-bit integer; any other value leaves the default.
  if (const PropertyInit* tag = def.Find(kTag))
    if (const auto* text = std::get_if<const char*>(&tag->value); text && *text)
      s.tag = Text(std::string_view(*text));
  if (const PropertyInit* cursor = def.Find(kCursor))
    if (const auto* value = std::get_if<std::int32_t>(&cursor->value)) s.cursor = *value;
  return s;
}

PropertyValue CommonSettings::Get(int number) const {
  switch (number) {
    case kLeft: return std::int32_t{place.x};
    case kTop: return std::int32_t{place.y};
    case kWidth: return std::int32_t{place.w};
    case kHeight: return std::int32_t{place.h};
    case kTag: return tag.Copy();
    // Visible and disabled are single bits of flags, reported as 1 or 0.
    case kVisibleProperty: return std::int32_t{(flags & kVisible) ? 1 : 0};
    case kDisabledProperty: return std::int32_t{(flags & kDisabled) ? 1 : 0};
    case kCursor: return cursor;
    default: return std::monostate{};
  }
}

void CommonSettings::Set(int number, const PropertyValue& value) {
  // Sets or clears one bit and leaves every other bit of flags as it was.
  const auto flag = [this](std::uint32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); };
  switch (number) {
    case kLeft:
    case kTop:
    case kWidth:
    // The four place properties share one path: WithPlaceProperty uses the number to pick the
    // field that takes the value.
    case kHeight: place = WithPlaceProperty(place, number, AsInt(value)); break;
    case kTag: tag = Text(AsText(value)); break;
    case kVisibleProperty: flag(kVisible, AsInt(value) != 0); break;
    case kDisabledProperty: flag(kDisabled, AsInt(value) != 0); break;
    case kCursor: cursor = AsInt(value); break;
    default: break;
  }
}

}  // namespace velmarin::runtime

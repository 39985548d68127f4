// The shape of the built-in window definition: constant data compiled into
// the program, read once when the window is loaded and never written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "base/rect.h"

namespace velmarin::runtime {

enum class ControlKind : std::uint8_t {
  Window,       // the form runtime's own window
  CommonDlg,    // the form runtime's file dialog
  WindowEx,     // the kit's window skin
  ButtonEx,
  LabelEx,
  PictureEx,
  SliderbarEx,
  EditboxEx,
};

// Index into the handler table that ProgramStart hands the runtime; -1 is none.
using HandlerRef = int;
constexpr HandlerRef kNoHandler = -1;
using Handler = void (*)();

struct Binding {
  int event;
  HandlerRef handler;
};

// A font block: face (code page 936), size in pixels, style bits (1 bold,
// 2 italic, 4 underline, 8 strikeout), text alpha, rendering code (0..5 a text
// rendering hint, 6 and up a drawn effect), effect parameter, effect colour
// (0x00BBGGRR) and effect alpha.
struct FontDef {
  const char* face;
  int size;
  int style;
  int alpha;
  int rendering;
  int effect_parameter;
  std::uint32_t effect_colour;
  int effect_alpha;
};

// One picture of a skin, with the edges that nine-slice drawing keeps
// unscaled and the insets of the control's content area.
struct SkinPictureDef {
  const char* asset;  // file name among the built-in pictures
  kit::Edges margins;
  kit::Edges insets;
};

// The bytes of a built-in picture by file name; empty when there is none.
struct AssetBytes {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};
using AssetResolver = AssetBytes (*)(const char* name);

struct SkinDef {
  std::span<const SkinPictureDef> pictures;
};

// Constant values of the definition, by the kind of property they fill.
struct Colour { std::uint32_t bgr; };             // 0x00BBGGRR
struct Argb { std::uint32_t argb; };              // 0xAARRGGBB held as an integer
struct Picture { const char* asset; };            // a built-in picture file, whole
struct Block { const unsigned char* data; std::size_t size; };  // other bytes; {} is empty

using ConstValue = std::variant<std::int32_t, bool, Colour, Argb, const char* /* text, cp936 */,
                                Picture, Block, const SkinDef*, const FontDef*>;

struct PropertyInit {
  int number;
  ConstValue value;
};

struct ControlDef {
  const char* name;  // the identifier the program uses for the control (UTF-8)
  ControlKind kind;
  std::uint32_t id;
  int left, top, width, height;
  std::uint32_t flags;  // kVisible and friends
  std::span<const Binding> bindings;
  std::span<const PropertyInit> properties;

  const PropertyInit* Find(int number) const {
    for (const PropertyInit& p : properties)
      if (p.number == number) return &p;
    return nullptr;
  }
};

constexpr std::uint32_t kVisible = 1;
constexpr std::uint32_t kDisabled = 2;
constexpr std::uint32_t kTabStop = 4;

struct WindowDef {
  std::uint32_t window_id;
  ControlDef window;                     // control ID 0x06010000
  std::span<const ControlDef> controls;  // definition order: the first on top
};

constexpr std::uint32_t kWindowControlId = 0x06010000;

// A control of a window, by IDs; the window itself is kWindowControlId.
struct ControlRef {
  std::uint32_t window_id;
  std::uint32_t control_id;
};

}  // namespace velmarin::runtime

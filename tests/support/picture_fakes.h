// Stand-ins for the platform's picture decoder and text painter, and a
// picture-box skin among fake built-in assets, for tests of the kit's controls.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/widgets/ahead_worker.h"
#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::test {

// The card of the fake skin: uniform, half-opaque grey (premultiplied).
constexpr kit::Pixel kCardColour = kit::MakePixel(0x80, 0x40, 0x40, 0x40);
// The fake still picture: opaque red.
constexpr kit::Pixel kStillColour = kit::MakePixel(0xFF, 0xFF, 0, 0);

// Frame i (from 0) of a fake animated picture: opaque, one colour per frame.
constexpr kit::Pixel FrameColour(int i) { return kit::MakePixel(0xFF, 0, 10 * (i + 1), 0); }

// A source over frames decoded beforehand, counting the frames asked of it.
class HeldFrames : public kit::PictureSource {
 public:
  // `frames` of the picture, `frame_count` of them in time; frames past
  // `readable` do not decode.
  HeldFrames(std::vector<kit::Frame> frames, int frame_count, int* frame_decodes,
             std::size_t readable = static_cast<std::size_t>(-1));
  kit::Pixmap DecodeFrame(std::size_t index) override;

 private:
  std::vector<kit::Frame> frames_;
  int* frame_decodes_;
  std::size_t readable_;
};

// Decodes by the first bytes:
//   "PNG1"  one 8 x 4 frame of kStillColour, frame count 0 (a still);
//   "PNGT"  one 8 x 4 fully transparent frame, frame count 0;
//   "GIF1"  one 8 x 4 frame, frame count 1;
//   "GIF5"  five 8 x 4 frames of FrameColour(i), delays 0, 3, 3, 3, 3;
//   "GIF60" sixty 8 x 4 frames of FrameColour(i), delays 3;
//   "GIF5X" the five frames of "GIF5", of which only the first two decode;
//   "CARD"  one 32 x 33 frame of kCardColour;
// anything else is no picture.
// OpenAhead opens on a worker thread, as the platform's decoder does,
// counted apart from Open and from the frames decoded on this thread.
class FakePictureDecoder : public kit::PictureDecoder {
 public:
  std::unique_ptr<kit::PictureSource> Open(const std::uint8_t* bytes, std::size_t size) override;
  kit::Ahead<kit::OpenedPicture> OpenAhead(const std::uint8_t* bytes, std::size_t size) override;
  int decodes = 0;        // pictures opened
  int frame_decodes = 0;  // frames decoded from them
  std::atomic<int> opened_ahead{0};  // counted as the work ends
  int asked_ahead = 0;               // counted as it is asked for, on the caller's thread

 private:
  kit::AheadWorker worker_;  // last: its work uses the rest

  static std::unique_ptr<kit::PictureSource> Make(const std::uint8_t* bytes, std::size_t size, int* frame_decodes);
};

// Records every call; DrawText marks the layout box's first pixel opaque
// white, DrawLine the first pixel of the line. Every byte is half the font's
// size wide, a line as high as the font's size; DrawLine records the line's
// box (its width the advances' sum) and where each character went.
class RecordingTextPainter : public kit::TextPainter {
 public:
  struct Call {
    std::string text;
    kit::FontSpec font;
    std::uint32_t colour;
    kit::TextLayout layout;
    std::vector<int> glyph_x;  // DrawLine only: pixels from the target's left
  };
  void DrawText(kit::PixmapView target, std::string_view cp936, const kit::FontSpec& font,
                std::uint32_t colour, const kit::TextLayout& layout) override;
  kit::Rect MeasureText(std::string_view cp936, const kit::FontSpec& font) override;
  int CharacterAdvance(std::string_view cp936_character, const kit::FontSpec& font) override;
  kit::FontLine FontLineOf(const kit::FontSpec& font) override;
  void DrawLine(kit::PixmapView target, std::string_view cp936, const int* glyph_x, int x, int y,
                const kit::FontSpec& font, std::uint32_t colour, const kit::Rect& clip) override;

  std::vector<Call> calls;
  int advances_measured = 0;
};

// Built-in assets: "card.png" holds the bytes "CARD"; nothing else exists.
runtime::AssetBytes FakeAssets(const char* name);

// The picture-box skin over "card.png": margins 5, 5, 7, 7 and insets 5 all round.
const runtime::SkinDef* FakeCardSkin();

}  // namespace velmarin::test

// Fake decoder, text painter and skin assets.
#include "support/picture_fakes.h"

#include "kit/widgets/edit_model.h"

#include <cstring>
#include <string_view>

namespace velmarin::test {
namespace {

// Builds `frames` frames of one size. Frame i is filled with colour(i) and waits delay(i).
std::vector<kit::Frame> Uniform(int frames, int width, int height, kit::Pixel (*colour)(int),
                                int (*delay)(int)) {
  std::vector<kit::Frame> picture;
  for (int i = 0; i < frames; ++i) {
    kit::Frame frame{kit::Pixmap(width, height), delay(i)};
    frame.pixels.view().fill(colour(i));
    picture.push_back(std::move(frame));
  }
  return picture;
}

// Delays for the fakes: none for stills, 0 then 3 for the GIF5 frames, and 3 for every frame
// otherwise.
int NoDelay(int) { return 0; }
int GifDelay(int i) { return i == 0 ? 0 : 3; }
int ThreeCs(int) { return 3; }

}  // namespace

// The size comes from the first frame, so `frames` must not be empty. frame_count is kept apart
// from the frames held, so "PNG1" holds one frame yet reports 0.
HeldFrames::HeldFrames(std::vector<kit::Frame> frames, int frame_count, int* frame_decodes,
                       std::size_t readable)
    : frames_(std::move(frames)), frame_decodes_(frame_decodes), readable_(readable) {
  width_ = frames_.front().pixels.width();
  height_ = frames_.front().pixels.height();
  frame_count_ = frame_count;
  for (const kit::Frame& f : frames_) delays_.push_back(f.delay_cs);
}

// Every request is counted when a counter was given, even one out of range. An index past the
// frames or past `readable` gives an empty pixmap; for "GIF5X" (readable 2), indexes 2 to 4 do. A
// decoded frame is a clone, so changing it leaves the held frame as it was.
kit::Pixmap HeldFrames::DecodeFrame(std::size_t index) {
  if (frame_decodes_) ++*frame_decodes_;
  if (index >= frames_.size() || index >= readable_) return {};
  return frames_[index].pixels.clone();
}

// The decoder's counter goes to the source, so frames later decoded from it add to frame_decodes.
std::unique_ptr<kit::PictureSource> FakePictureDecoder::Open(const std::uint8_t* bytes, std::size_t size) {
  ++decodes;
  return Make(bytes, size, &frame_decodes);
}

// asked_ahead is counted at once on the caller's thread. The work runs on worker_ and reads bytes
// through the captured pointer, so the bytes must stay alive until it ends. opened_ahead is atomic
// because it rises on the worker thread.
kit::Ahead<kit::OpenedPicture> FakePictureDecoder::OpenAhead(const std::uint8_t* bytes, std::size_t size) {
  ++asked_ahead;
  return worker_.Start([this, bytes, size] {
    kit::OpenedPicture opened = kit::WithFirstFrame(Make(bytes, size, nullptr));  // its later frames are not counted
    ++opened_ahead;
    return opened;
  });
}

// The whole byte range must equal one of the names, so "PNG1" followed by anything more is no
// picture.
std::unique_ptr<kit::PictureSource> FakePictureDecoder::Make(const std::uint8_t* bytes, std::size_t size,
                                                             int* frame_decodes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes), size);
  // Left out, `readable` is the largest size_t, so every held frame decodes.
  const auto held = [frame_decodes](std::vector<kit::Frame> frames, int frame_count,
                                    std::size_t readable = static_cast<std::size_t>(-1)) {
    return std::make_unique<HeldFrames>(std::move(frames), frame_count, frame_decodes, readable);
  };
  if (s == "PNG1") return held(Uniform(1, 8, 4, [](int) { return kStillColour; }, NoDelay), 0);
  if (s == "PNGT") return held(Uniform(1, 8, 4, [](int) { return kit::Pixel{0}; }, NoDelay), 0);
  if (s == "GIF1") return held(Uniform(1, 8, 4, FrameColour, ThreeCs), 1);
  if (s == "GIF5") return held(Uniform(5, 8, 4, FrameColour, GifDelay), 5);
  if (s == "GIF5X") return held(Uniform(5, 8, 4, FrameColour, GifDelay), 5, 2);
  if (s == "GIF60") return held(Uniform(60, 8, 4, FrameColour, ThreeCs), 60);
  if (s == "CARD") return held(Uniform(1, 32, 33, [](int) { return kCardColour; }, NoDelay), 0);
  return nullptr;
}

// Only the box's top-left pixel is marked, and only when the box meets the target.
void RecordingTextPainter::DrawText(kit::PixmapView target, std::string_view cp936, const kit::FontSpec& font,
                                    std::uint32_t colour, const kit::TextLayout& layout) {
  calls.push_back({std::string(cp936), font, colour, layout});
  if (layout.box.intersects(target.bounds())) target.at(layout.box.x, layout.box.y) = 0xFFFFFFFF;
}

// Each byte is half the font size wide, rounded down: 4 bytes at size 12 measure 24 by 12.
kit::Rect RecordingTextPainter::MeasureText(std::string_view cp936, const kit::FontSpec& font) {
  return {0, 0, static_cast<int>(cp936.size()) * font.size / 2, font.size};
}

// A two-byte character at size 12 gives 12 times kAdvanceUnit.
int RecordingTextPainter::CharacterAdvance(std::string_view cp936_character, const kit::FontSpec& font) {
  ++advances_measured;
  return static_cast<int>(cp936_character.size()) * font.size / 2 * kit::kAdvanceUnit;
}

// The second value is four-fifths of the size, rounded down: size 12 gives 12 and 9.
kit::FontLine RecordingTextPainter::FontLineOf(const kit::FontSpec& font) { return {font.size, font.size * 4 / 5}; }

// glyph_x holds one offset per character, in advance units from x. The recorded width is the last
// character's offset plus its advance, so empty text records width 0.
void RecordingTextPainter::DrawLine(kit::PixmapView target, std::string_view cp936, const int* glyph_x, int x,
                                    int y, const kit::FontSpec& font, std::uint32_t colour, const kit::Rect& clip) {
  Call call{std::string(cp936), font, colour, {}, {}};
  int width = 0;
  for (std::size_t at = 0, i = 0; at < cp936.size(); ++i) {
    const std::size_t next = kit::NextCharacter(cp936, at);
    call.glyph_x.push_back(x + glyph_x[i] / kit::kAdvanceUnit);
    width = glyph_x[i] + CharacterAdvance(cp936.substr(at, next - at), font);
    --advances_measured;  // not a measurement the control asked for
    at = next;
  }
  call.layout.box = {x, y, width / kit::kAdvanceUnit, font.size};
  call.layout.wrap = false;
  calls.push_back(call);
  if (clip.contains(x, y) && target.bounds().contains(x, y)) target.at(x, y) = 0xFFFFFFFF;
}

// name must not be null. The bytes are a static array, valid for the whole run.
runtime::AssetBytes FakeAssets(const char* name) {
  static constexpr unsigned char kCard[] = {'C', 'A', 'R', 'D'};
  if (std::strcmp(name, "card.png") == 0) return {kCard, sizeof kCard};
  return {};
}

// Both are static, so the pointer stays valid after the call.
const runtime::SkinDef* FakeCardSkin() {
  static constexpr runtime::SkinPictureDef kPictures[] = {{"card.png", {5, 5, 7, 7}, {5, 5, 5, 5}}};
  static constexpr runtime::SkinDef kSkin{kPictures};
  return &kSkin;
}

}  // namespace velmarin::test

// Fake decoder, text painter and skin assets.
#include "support/picture_fakes.h"

#include "kit/edit_model.h"

#include <cstring>
#include <string_view>

namespace velmarin::test {
namespace {

std::unique_ptr<kit::DecodedPicture> Uniform(int frames, int frame_count, int width, int height,
                                             kit::Pixel (*colour)(int), int (*delay)(int)) {
  auto picture = std::make_unique<kit::DecodedPicture>();
  picture->frame_count = frame_count;
  for (int i = 0; i < frames; ++i) {
    kit::Frame frame{kit::Pixmap(width, height), delay(i)};
    frame.pixels.view().fill(colour(i));
    picture->frames.push_back(std::move(frame));
  }
  return picture;
}

int NoDelay(int) { return 0; }
int GifDelay(int i) { return i == 0 ? 0 : 3; }
int ThreeCs(int) { return 3; }

}  // namespace

std::unique_ptr<kit::DecodedPicture> FakePictureDecoder::Decode(const std::uint8_t* bytes, std::size_t size) {
  ++decodes;
  const std::string_view s(reinterpret_cast<const char*>(bytes), size);
  if (s == "PNG1") return Uniform(1, 0, 8, 4, [](int) { return kStillColour; }, NoDelay);
  if (s == "PNGT") return Uniform(1, 0, 8, 4, [](int) { return kit::Pixel{0}; }, NoDelay);
  if (s == "GIF1") return Uniform(1, 1, 8, 4, FrameColour, ThreeCs);
  if (s == "GIF5") return Uniform(5, 5, 8, 4, FrameColour, GifDelay);
  if (s == "GIF60") return Uniform(60, 60, 8, 4, FrameColour, ThreeCs);
  if (s == "CARD") return Uniform(1, 0, 32, 33, [](int) { return kCardColour; }, NoDelay);
  return nullptr;
}

void RecordingTextPainter::DrawText(kit::PixmapView target, std::string_view cp936, const kit::FontSpec& font,
                                    std::uint32_t colour, const kit::TextLayout& layout) {
  calls.push_back({std::string(cp936), font, colour, layout});
  if (layout.box.intersects(target.bounds())) target.at(layout.box.x, layout.box.y) = 0xFFFFFFFF;
}

kit::Rect RecordingTextPainter::MeasureText(std::string_view cp936, const kit::FontSpec& font) {
  return {0, 0, static_cast<int>(cp936.size()) * font.size / 2, font.size};
}

int RecordingTextPainter::CharacterAdvance(std::string_view cp936_character, const kit::FontSpec& font) {
  ++advances_measured;
  return static_cast<int>(cp936_character.size()) * font.size / 2 * kit::kAdvanceUnit;
}

kit::FontLine RecordingTextPainter::FontLineOf(const kit::FontSpec& font) { return {font.size, font.size * 4 / 5}; }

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

runtime::AssetBytes FakeAssets(const char* name) {
  static constexpr unsigned char kCard[] = {'C', 'A', 'R', 'D'};
  if (std::strcmp(name, "card.png") == 0) return {kCard, sizeof kCard};
  return {};
}

const runtime::SkinDef* FakeCardSkin() {
  static constexpr runtime::SkinPictureDef kPictures[] = {{"card.png", {5, 5, 7, 7}, {5, 5, 5, 5}}};
  static constexpr runtime::SkinDef kSkin{kPictures};
  return &kSkin;
}

}  // namespace velmarin::test

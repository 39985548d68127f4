// One keystroke in the edit box, from the key to its new picture, in a 120 KB
// text against the same keystroke in a 1 KB text (the peer), with the number
// of character measurements each keystroke asks of the text painter.
#include <benchmark/benchmark.h>

#include <string>

#include "kit/widgets/edit_box.h"
#include "runtime/property_numbers.h"
#include "support/kit_harness.h"

namespace velmarin::kit {
namespace {

// Every byte 9 pixels wide, lines 24 high; counts the measurements.
class CountingPainter : public TextPainter {
 public:
  void DrawText(PixmapView, std::string_view, const FontSpec&, std::uint32_t, const TextLayout&) override {}
  Rect MeasureText(std::string_view cp936, const FontSpec&) override {
    ++measurements;
    return {0, 0, static_cast<int>(cp936.size()) * 9, 24};
  }
  int CharacterAdvance(std::string_view cp936_character, const FontSpec&) override {
    ++measurements;
    return static_cast<int>(cp936_character.size()) * 9 * kAdvanceUnit;
  }
  FontLine FontLineOf(const FontSpec&) override { return {24, 19}; }
  void DrawLine(PixmapView, std::string_view, const int*, int, int, const FontSpec&, std::uint32_t,
                const Rect&) override {}

  long long measurements = 0;
};

// Paragraphs of a caption-like text, words and Chinese, up to `bytes`.
std::string CaptionText(std::size_t bytes) {
  static constexpr std::string_view kParagraph =
      "Quorvel \xD2\xBB\xD5\xC5\xCD\xBC\xA3\xAC\xBD\xB2\xBA\xC3\xC4\xE3\xB5\xC4\xC9\xFA\xD2\xE2 words that wrap "
      "at the box's width, again and again, \xBA\xCF\xD7\xF7\xCE\xA2\xD0\xC5 Quorvel2026\r\n\r\n";
  std::string text;
  while (text.size() < bytes) text += kParagraph;
  text.resize(bytes - bytes % 2);
  return text;
}

void Keystroke(benchmark::State& state, std::size_t bytes) {
  CountingPainter painter;
  test::KitHarness harness(828, 701, {nullptr, &painter});
  const runtime::ControlDef def =
      test::TestControlDef(0x1601327B, {568, 176, 248, 232}, runtime::ControlKind::EditboxEx);
  EditBox box(harness.window, harness.Context(def));
  box.SetProperty(runtime::EditboxExProperty::kText, runtime::Text(CaptionText(bytes)));
  box.OnAllCreated();
  harness.Show();
  // The caret in the middle of the text, where a user would be typing.
  harness.window.OnMouse({MouseAction::LeftDown, 600, 200, 0, 0});
  harness.window.OnMouse({MouseAction::LeftUp, 600, 200, 0, 0});
  for (int i = 0; i < 200; ++i) harness.window.OnKey({key::kDown, true, 0});
  TextInput typed;
  typed.char_code = 'x';
  typed.cp936 = "x";
  TextInput backspace;
  backspace.char_code = 0x08;
  const long long before = painter.measurements;
  long long keystrokes = 0;
  for (auto _ : state) {
    harness.window.OnText(keystrokes % 2 == 0 ? typed : backspace);
    harness.Tick();
    ++keystrokes;
  }
  state.counters["measurements_per_key"] =
      static_cast<double>(painter.measurements - before) / static_cast<double>(keystrokes);
}

void BM_Keystroke1KB(benchmark::State& state) { Keystroke(state, 1024); }
void BM_Keystroke120KB(benchmark::State& state) { Keystroke(state, 120 * 1024); }

BENCHMARK(BM_Keystroke1KB)->Name("EditKeystroke/peer_1KB")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Keystroke120KB)->Name("EditKeystroke/120KB")->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmarin::kit

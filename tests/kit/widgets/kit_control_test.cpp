// The properties every kit control handles alike (visible, alpha, kept
// values), over every kind that has them, by the numbers the program uses.
#include "kit/widgets/kit_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "kit/widgets/button.h"
#include "kit/widgets/edit_box.h"
#include "kit/widgets/label.h"
#include "kit/widgets/picture_box.h"
#include "kit/widgets/slider.h"
#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

using runtime::PropertyValue;

// The control's place is x 10, y 10, 60 wide and 40 high, so the point (30, 30) that Pointed uses
// falls inside it.
constexpr Rect kPlace{10, 10, 60, 40};

// One kind of control and the property numbers the shared tests use for it. kept lists numbers
// that store a value of any type; kept_integers lists numbers that store only integers.
struct Kind {
  const char* name;
  // Builds the control in the given window from the runtime context; each row fills it with a
  // Create instantiation.
  std::unique_ptr<KitControl> (*create)(KitWindow& window, const runtime::ControlContext& context);
  int visible, alpha;
  std::vector<int> kept;           // a copy of what was written; nothing before
  std::vector<int> kept_integers;  // the integer written; 0 before
};

// Lets googletest print a parameter by its name in failure messages instead of its raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// Adapts each control class's constructor to the one create signature, so the table can hold plain
// function pointers.
template <class Control>
std::unique_ptr<KitControl> Create(KitWindow& window, const runtime::ControlContext& context) {
  return std::make_unique<Control>(window, context);
}

// A function-local static builds the table once and is ready when INSTANTIATE_TEST_SUITE_P reads
// it during static initialisation.
const std::vector<Kind>& Kinds() {
  using B = runtime::ButtonExProperty;
  using L = runtime::LabelExProperty;
  using P = runtime::PictureExProperty;
  using S = runtime::SliderbarExProperty;
  using E = runtime::EditboxExProperty;
  // The slider and the edit box keep no integer-only numbers, so their kept_integers lists are
  // empty.
  static const std::vector<Kind> kinds = {
      {"button", &Create<Button>, B::kVisible, B::kAlpha, {B::kCursors}, {B::kKept16, B::kKept17}},
      {"label", &Create<Label>, L::kVisible, L::kAlpha, {L::kCursors}, {L::kKept11, L::kKept22}},
      {"picture box", &Create<PictureBox>, P::kVisible, P::kAlpha, {P::kCursors}, {P::kKept19}},
      {"slider", &Create<Slider>, S::kVisible, S::kAlpha,
       {S::kFirstBarStart, S::kFirstBarLength, S::kSecondBarStart, S::kSecondBarLength, S::kFirstBarThickness,
        S::kSecondBarThickness, S::kCursors, S::kKept27},
       {}},
      {"edit box", &Create<EditBox>, E::kVisible, E::kAlpha,
       {E::kKept10, E::kKept11, E::kKept12, E::kInputMode, E::kMaskCharacter, E::kKept16, E::kKept17, E::kCursors,
        E::kKept27, E::kKept28},
       {}},
  };
  return kinds;
}

// One control of a kind, loaded, shown and composed once: nothing pending.
class SharedPropertiesTest : public testing::TestWithParam<Kind> {
 protected:
  // The order matters. OnAllCreated ends the control's loading and renders it, Show puts the
  // window on screen, and Tick composes it, so later checks see only what the test's own writes
  // did.
  SharedPropertiesTest() : def(test::TestControlDef(0x16013266, kPlace)) {
    control = GetParam().create(harness.window, harness.Context(def));
    control->OnAllCreated();
    harness.Show();
    harness.Tick();
  }
  int Get(int number) { return runtime::AsInt(control->GetProperty(number)); }
  // The control the pointer is over at (30, 30), inside the control's place.
  const KitControl* Pointed() {
    // A move sent to the window picks the control under the point by hit test, so a hidden control
    // must not come back here.
    harness.window.OnMouse({MouseAction::Move, 30, 30, 0, 0});
    return harness.window.hovered();
  }
  // Whether a write drew the control again.
  bool Redrawn() const { return control->layer().picture_changed; }

  test::FakePictureDecoder decoder;
  test::RecordingTextPainter painter;
  // A 100 x 80 window whose controls decode pictures with the fake decoder and draw text with the
  // recording painter.
  test::KitHarness harness{100, 80, KitServices{&decoder, &painter}, test::FakeAssets};
  runtime::ControlDef def;
  std::unique_ptr<KitControl> control;
};

// Hiding happens in two stages: the property and the hit test change on the write, but the layer's
// visible flag changes only at the next tick.
TEST_P(SharedPropertiesTest, VisibleHidesTheLayerAndItsInputWithoutDrawingAgain) {
  const int visible = GetParam().visible;
  EXPECT_EQ(Get(visible), 1);
  control->SetProperty(visible, std::int32_t{0});
  EXPECT_EQ(Get(visible), 0);
  EXPECT_FALSE(Redrawn());
  EXPECT_TRUE(control->layer().visible);  // the screen changes at the tick
  EXPECT_EQ(Pointed(), nullptr);          // input passes it at once
  harness.Tick();
  EXPECT_FALSE(control->layer().visible);

  // A write of 7 reads back as 1 and makes the control hit-testable again before the tick.
  control->SetProperty(visible, std::int32_t{7});
  EXPECT_EQ(Get(visible), 1);
  EXPECT_EQ(Pointed(), control.get());
  harness.Tick();
  EXPECT_TRUE(control->layer().visible);
}

// Writes from -1 to 255 are kept as written, while 256, 300 and -2 become 255. The value waits in
// pending_alpha and reaches alpha only at the tick, with no redraw.
TEST_P(SharedPropertiesTest, AlphaKeepsMinusOneTo255AndTakesEffectAtTheTick) {
  const int alpha = GetParam().alpha;
  EXPECT_EQ(Get(alpha), 255);
  const struct {
    int written, stored;
  } cases[] = {{150, 150}, {300, 255}, {256, 255}, {-2, 255}, {-1, -1}, {0, 0}, {255, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const int shown = control->layer().alpha;
    control->SetProperty(alpha, std::int32_t{c.written});
    EXPECT_EQ(Get(alpha), c.stored);
    EXPECT_EQ(control->layer().pending_alpha, c.stored);
    EXPECT_EQ(control->layer().alpha, shown);
    EXPECT_FALSE(Redrawn());
    harness.Tick();
    EXPECT_EQ(control->layer().alpha, c.stored);
  }
}

// Kept numbers start empty and accept any type (text, bytes or an integer), and each reads back as
// written.
TEST_P(SharedPropertiesTest, KeptValuesReadBackAsWrittenWithoutDrawingAgain) {
  for (const int number : GetParam().kept) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(control->GetProperty(number)));
    {
      const PropertyValue written = runtime::Text("kept");
      control->SetProperty(number, written);
    }  // the writer releases its own value
    const PropertyValue first = control->GetProperty(number);
    const PropertyValue second = control->GetProperty(number);
    EXPECT_EQ(runtime::AsText(first), "kept");
    // Two reads of the same text return different buffers, so each read hands out its own copy.
    EXPECT_NE(std::get<runtime::Text>(first).c_str(), std::get<runtime::Text>(second).c_str());  // copies
    control->SetProperty(number, runtime::ByteArray("\x01\x02", 2));
    EXPECT_EQ(std::get<runtime::ByteArray>(control->GetProperty(number)).size(), 2u);
    control->SetProperty(number, std::int32_t{-1});
    EXPECT_EQ(Get(number), -1);
    EXPECT_FALSE(Redrawn());
  }
  // Integer-only numbers start at 0 and still hold an integer after a text is written to them.
  for (const int number : GetParam().kept_integers) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(control->GetProperty(number)));
    EXPECT_EQ(Get(number), 0);
    control->SetProperty(number, std::int32_t{15});
    EXPECT_EQ(Get(number), 15);
    control->SetProperty(number, runtime::Text("kept"));
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(control->GetProperty(number)));
    EXPECT_FALSE(Redrawn());
  }
}

TEST_P(SharedPropertiesTest, NumbersOutsideTheKindReadAsNothing) {
  // The numbers -1, 0, runtime::kCursor and 99 are outside every kind's table here: writing 5
  // stores nothing, and a read gives monostate.
  for (const int number : {-1, 0, int{runtime::kCursor}, 99}) {
    control->SetProperty(number, std::int32_t{5});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(control->GetProperty(number))) << number;
  }
}

// Names each instance after its kind, so a failure reads as
// EveryKind/SharedPropertiesTest.Name/picturebox.
INSTANTIATE_TEST_SUITE_P(EveryKind, SharedPropertiesTest, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<Kind>& info) {
                           std::string name = info.param.name;
                           // googletest parameter names allow only letters, digits and
                           // underscores, so the spaces in picture box and edit box are dropped.
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace velmarin::kit

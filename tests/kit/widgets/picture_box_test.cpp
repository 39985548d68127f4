/*
 * Tests PictureBox with FakePictureDecoder, which takes short byte strings such as PNG1, GIF5 and
 * GIF5X as pictures; PNG1 is a still 8 x 4 picture. Most boxes get their skin and settings while
 * loading, as a definition gives them, and then OnAllCreated. Pixels are read from the box's layer
 * picture, and frame timers from the harness host's timer map. The tests cover where the picture
 * sits inside the skin's card, the frame count and current frame rules, animation timing and
 * wrapping, decoding again on resize, and pictures written while loading being opened ahead.
 */
#include "kit/widgets/picture_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/picture_fakes.h"
#include "support/pixels.h"

namespace velmarin::kit {
namespace {

using Property = runtime::PictureExProperty;
using test::FrameColour;
using test::kCardColour;
using test::kStillColour;

// Copies a string's bytes into a ByteArray, the type the picture property takes.
runtime::ByteArray Bytes(std::string_view s) { return runtime::ByteArray(s.data(), s.size()); }

// A picture box as the definition leaves it: skin and settings written while
// loading, then every control created.
class PictureBoxTest : public ::testing::Test {
 protected:
  // Skin and animate are set before OnAllCreated, as while a definition loads, so the picture each
  // test writes afterwards meets a box that has finished loading.
  void Create(const Rect& place, bool animate = false) {
    def_ = test::TestControlDef(0x16013266, place);
    box_ = std::make_unique<PictureBox>(harness_.window, harness_.Context(def_));
    Set(Property::kSkin, test::FakeCardSkin());
    Set(Property::kAnimate, animate ? 1 : 0);
    box_->OnAllCreated();
  }

  void Set(int number, const runtime::PropertyValue& value) { box_->SetProperty(number, value); }
  void Load(std::string_view bytes) { Set(Property::kPicture, Bytes(bytes)); }
  int Get(int number) { return runtime::AsInt(box_->GetProperty(number)); }
  Pixel At(int x, int y) const { return box_->layer().picture.view().at(x, y); }

  // The frame timer (the window's own repaint timer aside) and its period; 0 when none runs.
  TimerId FrameTimer() const {
    // The host maps timer id to period, and any id other than the repaint timer belongs to the
    // box.
    for (const auto& [id, ms] : harness_.host.timers)
      if (id != kRepaintTimer) return id;
    return 0;
  }
  int FrameTimerMs() const { return FrameTimer() ? harness_.host.timers.at(FrameTimer()) : 0; }
  // Fires the frame timer by hand; when no frame timer runs, it sends id 0.
  void Tick() { harness_.window.OnTimer(FrameTimer()); }

  test::FakePictureDecoder decoder_;
  test::RecordingTextPainter painter_;
  test::KitHarness harness_{300, 420, KitServices{&decoder_, &painter_}, test::FakeAssets};
  runtime::ControlDef def_;
  std::unique_ptr<PictureBox> box_;
};

TEST_F(PictureBoxTest, StillPictureFillsTheBoxLessTheSkinInsets) {
  // The skin's insets are 5 pixels on each side here. 271 - 10 = 261 wide and 400 - 10 = 390 high,
  // so the picture covers x 5 to 265 and y 5 to 394.
  Create({40, 88, 271, 400});
  Load("PNG1");
  // A still picture has a frame count of 0 and frame 1 as its current frame.
  EXPECT_EQ(Get(Property::kFrameCount), 0);
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
  // Stretched (mode 1, the neutral one) to 261 x 390 at (5, 5), the card around it.
  EXPECT_EQ(At(4, 4), kCardColour);
  EXPECT_EQ(At(5, 5), kStillColour);
  EXPECT_EQ(At(265, 394), kStillColour);
  EXPECT_EQ(At(266, 200), kCardColour);
  EXPECT_EQ(At(100, 395), kCardColour);
  EXPECT_EQ(decoder_.asked_ahead, 1);  // the skin, once
  EXPECT_EQ(decoder_.decodes, 1);      // the picture, once
}

TEST_F(PictureBoxTest, BytesThatAreNoPictureLeaveTheCardAloneUntilValidBytesCome) {
  Create({0, 0, 40, 30});
  Load("PNG1");
  // Bytes that do not decode are still stored and read back as written, but the whole box shows
  // the card. Valid bytes show the picture again, and empty bytes clear it.
  Load("abc");
  EXPECT_EQ(Get(Property::kFrameCount), 0);
  const auto stored = box_->GetProperty(Property::kPicture);
  ASSERT_TRUE(std::holds_alternative<runtime::ByteArray>(stored));
  const auto& bytes = std::get<runtime::ByteArray>(stored);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "abc");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), kCardColour) << x << "," << y;

  Load("PNG1");
  EXPECT_EQ(At(20, 15), kStillColour);
  Load("");
  EXPECT_EQ(At(20, 15), kCardColour);
}

TEST_F(PictureBoxTest, TransparentPartsOfThePictureShowTheCard) {
  Create({0, 0, 40, 30});
  Load("PNGT");
  EXPECT_EQ(At(20, 15), kCardColour);
}

// Without a skin there is no card and no inset, so the picture covers all 20 x 10 pixels.
TEST_F(PictureBoxTest, WithoutSkinThePictureFillsTheWholeBox) {
  def_ = test::TestControlDef(1, {0, 0, 20, 10});
  box_ = std::make_unique<PictureBox>(harness_.window, harness_.Context(def_));
  box_->OnAllCreated();
  Load("PNG1");
  EXPECT_EQ(At(0, 0), kStillColour);
  EXPECT_EQ(At(19, 9), kStillColour);
}

TEST_F(PictureBoxTest, NaturalSizeSitsAtTheTopLeftOfThePictureRectangle) {
  Create({0, 0, 40, 30});
  Set(Property::kDisplayMode, 0);
  Load("PNG1");  // 8 x 4
  // Mode 0 draws the 8 x 4 picture unscaled from (5, 5), covering x 5 to 12 and y 5 to 8.
  EXPECT_EQ(At(5, 5), kStillColour);
  EXPECT_EQ(At(12, 8), kStillColour);
  EXPECT_EQ(At(13, 8), kCardColour);
  EXPECT_EQ(At(12, 9), kCardColour);
}

TEST_F(PictureBoxTest, ShrinkToFitCentresAPictureThatFits) {
  Create({0, 0, 40, 30});
  Set(Property::kDisplayMode, 2);
  Load("PNG1");  // 8 x 4 in 30 x 20 at (5, 5): offset (11, 8)
  // Adding the (5, 5) inset puts the picture at x 16 to 23 and y 13 to 16.
  EXPECT_EQ(At(15, 12), kCardColour);
  EXPECT_EQ(At(16, 13), kStillColour);
  EXPECT_EQ(At(23, 16), kStillColour);
  EXPECT_EQ(At(24, 16), kCardColour);
}

TEST_F(PictureBoxTest, EllipseRadiusCutsThePictureCorners) {
  Create({0, 0, 40, 30});
  Set(Property::kCornerRadius, 2001);
  Load("PNG1");
  EXPECT_EQ(At(5, 5), kCardColour);     // the picture's corner is cut away
  EXPECT_EQ(At(34, 24), kCardColour);
  EXPECT_EQ(At(20, 15), kStillColour);  // its middle stays
  EXPECT_EQ(At(20, 6), kStillColour);   // and so does the top of the ellipse
}

TEST_F(PictureBoxTest, FrameCountIsReadOnlyAndCurrentFrameStaysWithinIt) {
  Create({0, 0, 40, 30});
  Load("GIF60");
  EXPECT_EQ(Get(Property::kFrameCount), 60);
  // Writes to the frame count are ignored.
  Set(Property::kFrameCount, 7);
  EXPECT_EQ(Get(Property::kFrameCount), 60);
  const struct {
    int written, stored;
  } cases[] = {{99, 60}, {2, 2}, {60, 60}, {0, 1}, {-5, 1}};
  for (const auto& c : cases) {
    Set(Property::kCurrentFrame, c.written);
    EXPECT_EQ(Get(Property::kCurrentFrame), c.stored) << c.written;
  }
  Set(Property::kCurrentFrame, 3);
  // Frames are numbered from 1 while FrameColour counts from 0, so frame 3 shows FrameColour(2).
  EXPECT_EQ(At(20, 15), FrameColour(2));

  Load("PNG1");  // a still has only frame 1
  Set(Property::kCurrentFrame, 2);
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
}

TEST_F(PictureBoxTest, AnimationPlaysEachFrameForItsDelayAndWrapsForever) {
  Create({0, 0, 40, 30}, /*animate=*/true);
  Load("GIF5");
  EXPECT_EQ(Get(Property::kFrameCount), 5);
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
  EXPECT_EQ(At(20, 15), FrameColour(0));
  EXPECT_EQ(FrameTimerMs(), 100);  // frame 1's delay of 0 plays as 10 hundredths
  EXPECT_EQ(decoder_.frame_decodes, 1);  // frame 1: later frames wait

  // Each tick shows the next frame and restarts the timer with that frame's delay, which is 30 ms
  // for frame 2.
  Tick();
  EXPECT_EQ(Get(Property::kCurrentFrame), 2);
  EXPECT_EQ(At(20, 15), FrameColour(1));
  EXPECT_EQ(FrameTimerMs(), 30);
  Tick();
  Tick();
  Tick();
  EXPECT_EQ(Get(Property::kCurrentFrame), 5);
  // After frame 5 the animation wraps to frame 1, with its 100 ms delay.
  Tick();
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
  EXPECT_EQ(At(20, 15), FrameColour(0));
  EXPECT_EQ(FrameTimerMs(), 100);
  // Eleven ticks from frame 1 go round twice and one step more, ending on frame 2.
  for (int i = 0; i < 11; ++i) Tick();
  EXPECT_EQ(Get(Property::kCurrentFrame), 2);
  // The bytes are decoded once and each of the five frames once, however many times they play.
  EXPECT_EQ(decoder_.decodes, 1);  // frames are decoded once, not per tick
  EXPECT_EQ(decoder_.frame_decodes, 5);
}

TEST_F(PictureBoxTest, NothingIsKeptAtFullSizeSoANewSizeDecodesAgain) {
  Create({0, 0, 40, 30}, /*animate=*/true);
  const struct {
    const char* bytes;
    Pixel first;
  } cases[] = {{"PNG1", kStillColour}, {"GIF5", FrameColour(0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Load(c.bytes);
    // For PNG1 no frame timer runs, so these ticks send id 0 and change nothing.
    for (int i = 0; i < 5; ++i) Tick();  // every frame shown once, back at frame 1
    const int opened = decoder_.decodes;
    // A 60 x 50 box decodes the bytes again at the new size and shows frame 1 out to (50, 40),
    // inside the new 50 x 40 picture area.
    box_->OnPlaceChanged({0, 0, 60, 50});
    EXPECT_EQ(decoder_.decodes, opened + 1);
    EXPECT_EQ(At(50, 40), c.first);
    // Goes back to the first size before the next case.
    box_->OnPlaceChanged({0, 0, 40, 30});
  }
}

TEST_F(PictureBoxTest, ADamagedAnimationPlaysTheFramesBeforeTheFirstThatDoesNotDecode) {
  Create({0, 0, 40, 30}, /*animate=*/true);
  Load("GIF5X");  // frames 3 to 5 do not decode
  EXPECT_EQ(Get(Property::kFrameCount), 5);
  Tick();
  EXPECT_EQ(At(20, 15), FrameColour(1));
  // The tick to frame 3 finds that frame does not decode. The count drops to the 2 good frames,
  // and play goes back to frame 1.
  Tick();
  EXPECT_EQ(Get(Property::kFrameCount), 2);
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
  EXPECT_EQ(At(20, 15), FrameColour(0));
  // From then on, only the two good frames alternate.
  Tick();
  EXPECT_EQ(Get(Property::kCurrentFrame), 2);
  EXPECT_EQ(At(20, 15), FrameColour(1));
}

TEST_F(PictureBoxTest, NewBytesRestartTheAnimationAtFrameOne) {
  Create({0, 0, 40, 30}, /*animate=*/true);
  Load("GIF5");
  Tick();
  Tick();
  // Loading the same bytes again restarts at frame 1, with frame 1's 100 ms delay.
  Load("GIF5");
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
  EXPECT_EQ(At(20, 15), FrameColour(0));
  EXPECT_EQ(FrameTimerMs(), 100);

  Load("PNG1");  // one frame: nothing to play
  EXPECT_EQ(FrameTimer(), 0u);
}

TEST_F(PictureBoxTest, TurningAnimationOffStopsTheTimerAndShowsFrameOne) {
  Create({0, 0, 40, 30}, /*animate=*/true);
  Load("GIF5");
  Tick();
  Tick();
  const TimerId timer = FrameTimer();
  Set(Property::kAnimate, 0);
  EXPECT_EQ(FrameTimer(), 0u);
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);
  EXPECT_EQ(At(20, 15), FrameColour(0));
  harness_.window.OnTimer(timer);  // a tick already queued changes nothing
  EXPECT_EQ(Get(Property::kCurrentFrame), 1);

  // Turning animation on again starts the timer with frame 1's 100 ms delay.
  Set(Property::kAnimate, 1);
  EXPECT_EQ(FrameTimerMs(), 100);
}

TEST_F(PictureBoxTest, PicturesOfOneFrameOrWithoutAnimationStayOnFrameOne) {
  Create({0, 0, 40, 30}, /*animate=*/true);
  // A one-frame GIF has a frame count of 1, unlike a still's 0, but no timer runs for it.
  Load("GIF1");
  EXPECT_EQ(Get(Property::kFrameCount), 1);
  EXPECT_EQ(FrameTimer(), 0u);

  Set(Property::kAnimate, 0);
  Load("GIF5");
  EXPECT_EQ(Get(Property::kFrameCount), 5);
  EXPECT_EQ(FrameTimer(), 0u);
  EXPECT_EQ(At(20, 15), FrameColour(0));
}

// An animation copies its opaque frames inside the card it keeps; the result
// is what a box that does not animate draws of the same frame.
TEST(PictureBoxAnimation, DrawsEachFrameAsAStillBoxDoes) {
  // Each Box has its own window and decoder. OnAllCreated is never called, so both boxes take
  // their settings and frame choices while still loading, at an uneven 41 x 29 size.
  struct Box {
    explicit Box(bool animate) {
      box.SetProperty(Property::kSkin, test::FakeCardSkin());
      box.SetProperty(Property::kAnimate, animate ? 1 : 0);
      box.SetProperty(Property::kPicture, Bytes("GIF5"));
    }
    test::FakePictureDecoder decoder;
    test::RecordingTextPainter painter;
    test::KitHarness harness{300, 420, KitServices{&decoder, &painter}, test::FakeAssets};
    runtime::ControlDef def = test::TestControlDef(0x16013266, {3, 4, 41, 29});
    PictureBox box{harness.window, harness.Context(def)};
  };
  Box animated(true), still(false);
  for (int frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE(frame);
    animated.box.SetProperty(Property::kCurrentFrame, frame);
    still.box.SetProperty(Property::kCurrentFrame, frame);
    // For every frame, the animated box's picture must match the still box's pixel for pixel.
    EXPECT_TRUE(test::SamePixels(animated.box.layer().picture.view(), still.box.layer().picture.view()));
  }
}

// A box of its own window, still loading: what the definition's settings meet.
struct LoadingBox {
  // The skin is written first, so each LoadingBox has one skin opened ahead before any picture.
  LoadingBox() { Set(Property::kSkin, test::FakeCardSkin()); }
  void Set(int number, const runtime::PropertyValue& value) { box->SetProperty(number, value); }
  int Get(int number) { return runtime::AsInt(box->GetProperty(number)); }
  // Returns the period of the first timer other than the repaint timer, or 0 when none runs.
  int FrameTimerMs() const {
    for (const auto& [id, ms] : harness.host.timers)
      if (id != kRepaintTimer) return ms;
    return 0;
  }

  test::FakePictureDecoder decoder;
  test::RecordingTextPainter painter;
  test::KitHarness harness{300, 420, KitServices{&decoder, &painter}, test::FakeAssets};
  runtime::ControlDef def = test::TestControlDef(0x16013266, {0, 0, 40, 30});
  std::unique_ptr<PictureBox> box = std::make_unique<PictureBox>(harness.window, harness.Context(def));
};

TEST(PictureBoxLoadingTest, APictureWrittenWhileLoadingOpensAheadAndShowsAsOneWrittenAfter) {
  // A still, an animation and bytes that are no picture each go through both paths.
  for (const char* bytes : {"PNG1", "GIF5", "no picture"}) {
    SCOPED_TRACE(bytes);
    // ahead gets its picture before OnAllCreated and after gets it once loading has ended; both
    // must end up the same.
    LoadingBox ahead, after;
    ahead.Set(Property::kAnimate, 1);
    after.Set(Property::kAnimate, 1);
    ahead.Set(Property::kPicture, Bytes(bytes));
    ahead.box->OnAllCreated();
    after.box->OnAllCreated();
    after.Set(Property::kPicture, Bytes(bytes));

    // Both boxes open their skin ahead; only the first its picture.
    EXPECT_EQ(ahead.decoder.opened_ahead, 2);
    EXPECT_EQ(after.decoder.opened_ahead, 1);
    // The ahead box counts one decode fewer, because its picture's opening is counted in
    // opened_ahead instead.
    EXPECT_EQ(ahead.decoder.decodes, after.decoder.decodes - 1) << "nothing opened twice";
    for (int step = 0; step < 3; ++step) {
      EXPECT_EQ(ahead.Get(Property::kFrameCount), after.Get(Property::kFrameCount));
      EXPECT_EQ(ahead.Get(Property::kCurrentFrame), after.Get(Property::kCurrentFrame));
      EXPECT_EQ(ahead.FrameTimerMs(), after.FrameTimerMs());
      EXPECT_TRUE(test::SamePixels(ahead.box->layer().picture.view(), after.box->layer().picture.view()))
          << "step " << step;
      // Fires every frame timer in both boxes, so the next step compares the following frame.
      for (LoadingBox* b : {&ahead, &after})
        for (const auto& [id, ms] : b->harness.host.timers)
          if (id != kRepaintTimer) b->harness.window.OnTimer(id);
    }
  }
}

TEST(PictureBoxLoadingTest, ALaterPictureOrTheBoxGoingWaitsForThePictureStillOpening) {
  LoadingBox box;
  box.Set(Property::kPicture, Bytes("GIF5"));
  // A second picture written while the first is still opening is opened ahead too, and the last
  // one written is what shows.
  box.Set(Property::kPicture, Bytes("PNG1"));
  EXPECT_EQ(box.Get(Property::kFrameCount), 0) << "a read takes the picture before the window has loaded";
  box.box->OnAllCreated();
  EXPECT_EQ(box.decoder.opened_ahead, 1 + 2);  // the skin and both pictures
  EXPECT_EQ(box.box->layer().picture.view().at(20, 15), kStillColour);

  // The work reads the box's own copy of the bytes: the box waits for it
  // before that copy goes (the address sanitizer fails a read after it).
  LoadingBox gone;
  gone.Set(Property::kPicture, Bytes("GIF60"));
  // Destroying the box while GIF60 is still opening still counts that picture as opened ahead,
  // next to the skin.
  gone.box.reset();
  EXPECT_EQ(gone.decoder.opened_ahead, 1 + 1);
}

}  // namespace
}  // namespace velmarin::kit

// The slider's behaviour without pixels or windows.
#include "kit/widgets/slider_model.h"

#include <cstdint>

#include "kit/pixels/floor_div.h"

namespace velmarin::kit {
namespace {

// When minimum exceeds maximum the result is maximum, because that test runs last.
std::int64_t Clamp64(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
  if (value < minimum) value = minimum;
  if (value > maximum) value = maximum;
  return value;
}

}  // namespace

int ClampToRange(int value, int minimum, int maximum) {
  return static_cast<int>(Clamp64(value, minimum, maximum));
}

int ValueAtPointer(int along, const SliderGeometry& geometry, int minimum, int maximum) {
  // The pixels the thumb's start can travel along the track.
  const std::int64_t usable = std::int64_t{geometry.track} - geometry.thumb;
  if (usable <= 0) {
    // No room to slide: the nearer end wins.
    return ClampToRange(2 * std::int64_t{along} + 1 < geometry.track ? minimum : maximum, minimum, maximum);
  }
  // The pointer pixel's centre, less half a thumb, in half pixels.
  const std::int64_t half_pixels = 2 * std::int64_t{along} + 1 - geometry.thumb;
  const std::int64_t range = std::int64_t{maximum} - minimum;
  // floor(x + 1/2) with x = half_pixels * range / (2 * usable): halves go up.
  const std::int64_t offset = FloorDiv(half_pixels * range + usable, 2 * usable);
  // A pointer beyond either end of the track would give values outside the range, so the result is
  // clamped.
  return static_cast<int>(Clamp64(minimum + offset, minimum, maximum));
}

int ThumbOffset(int value, const SliderGeometry& geometry, int minimum, int maximum) {
  const std::int64_t usable = std::int64_t{geometry.track} - geometry.thumb;
  const std::int64_t range = std::int64_t{maximum} - minimum;
  // With no room or an empty or inverted range the thumb stays at the start.
  if (usable <= 0 || range <= 0) return 0;
  const std::int64_t from_minimum = std::int64_t{ClampToRange(value, minimum, maximum)} - minimum;
  // Rounds half up; value 27 with range 50 and usable 100 gives (5400 + 50) / 100 = 54, a thumb
  // whose centre pixel is 59, as ValueAtPointer expects.
  return static_cast<int>(FloorDiv(2 * from_minimum * usable + range, 2 * range));
}

void SliderModel::SetPosition(int value) { position_ = ClampToRange(value, minimum_, maximum_); }

void SliderModel::SetMinimum(int value) {
  minimum_ = value;
  // The position is clamped again after each bound changes, so it never lies outside the range as
  // it stands.
  position_ = ClampToRange(position_, minimum_, maximum_);
}

void SliderModel::SetMaximum(int value) {
  maximum_ = value;
  position_ = ClampToRange(position_, minimum_, maximum_);
}

bool SliderModel::OnThumb(int along) const {
  const int start = ThumbOffset(position_, geometry, minimum_, maximum_);
  // The thumb covers the pixels from start up to, but not including, start plus its length.
  return along >= start && along - start < geometry.thumb;
}

bool SliderModel::MoveTo(int value) {
  const int clamped = ClampToRange(value, minimum_, maximum_);
  // Whether the position moved decides both the repaint and the event.
  if (clamped == position_) return false;
  position_ = clamped;
  return true;
}

void SliderModel::DraggedTo(int value, SliderOutcome& outcome) {
  if (!MoveTo(value)) return;
  outcome.changed = true;
  // Without events while dragging, the change is remembered and raised once at Release.
  if (settings.events_while_dragging)
    outcome.raise_event = true;
  else
    pending_event_ = true;
}

SliderOutcome SliderModel::Press(int along) {
  SliderOutcome outcome;
  // A press on the thumb grabs without moving and drops any pending event left over from before.
  if (OnThumb(along)) {
    grabbed_ = true;
    pending_event_ = false;
    outcome.grab = true;
    return outcome;
  }
  const int mode = settings.click_mode;
  // Mode -1 jumps to the pointer and starts a drag, -2 jumps and raises the event at once, 1 or
  // more steps toward the click, and any other mode does nothing.
  if (mode == -1) {
    grabbed_ = true;
    pending_event_ = false;
    outcome.grab = true;
    DraggedTo(ValueAtPointer(along, geometry, minimum_, maximum_), outcome);
  } else if (mode == -2) {
    outcome.changed = outcome.raise_event = MoveTo(ValueAtPointer(along, geometry, minimum_, maximum_));
  } else if (mode >= 1) {
    // A press on the thumb was handled above, so a pointer past the thumb's start lies beyond its
    // end.
    const bool forward = along > ThumbOffset(position_, geometry, minimum_, maximum_);
    const std::int64_t target = std::int64_t{position_} + (forward ? settings.step : -std::int64_t{settings.step});
    outcome.changed = outcome.raise_event = MoveTo(static_cast<int>(Clamp64(target, minimum_, maximum_)));
  }
  return outcome;
}

SliderOutcome SliderModel::Drag(int along) {
  SliderOutcome outcome;
  if (grabbed_) DraggedTo(ValueAtPointer(along, geometry, minimum_, maximum_), outcome);
  return outcome;
}

SliderOutcome SliderModel::Release() {
  SliderOutcome outcome;
  if (!grabbed_) return outcome;
  // A drag's deferred event is raised here, once, and only for a grab that is ending.
  outcome.raise_event = pending_event_;
  outcome.let_go = true;
  pending_event_ = false;
  grabbed_ = false;
  return outcome;
}

SliderOutcome SliderModel::Wheel(int away_steps) {
  SliderOutcome outcome;
  if (away_steps == 0) return outcome;
  const std::int64_t step = settings.step;
  // A positive step count lowers the position by one step whatever the count: step 5 at position
  // 20 goes to 15.
  const std::int64_t target = std::int64_t{position_} + (away_steps > 0 ? -step : step);
  outcome.changed = outcome.raise_event = MoveTo(static_cast<int>(Clamp64(target, minimum_, maximum_)));
  return outcome;
}

}  // namespace velmarin::kit

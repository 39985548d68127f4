// The slider's behaviour without pixels or windows: its range rule, the value
// under the pointer, the thumb's place for a value, and what a press, a drag,
// a release and the wheel do to the position and to the "changed" event.
//
// Invariant: after every change, minimum <= position <= maximum whenever
// minimum <= maximum (an inverted range pins the position to the maximum).
#pragma once

namespace velmarin::kit {

// The one range rule: raised to the minimum first, then lowered to the
// maximum. With minimum == maximum every value becomes that value.
int ClampToRange(int value, int minimum, int maximum);

// Lengths along the slider's axis, in pixels.
struct SliderGeometry {
  int track = 0;  // the whole slider
  int thumb = 0;
};

// The value whose thumb is centred under the pointer pixel `along` (0 is the
// slider's first pixel). The track less half a thumb at each end stands
// linearly for minimum..maximum; pixel centres are measured, so the first
// value lies under the thumb's centre at either end. Rounded to nearest,
// halves up, then brought into range.
int ValueAtPointer(int along, const SliderGeometry& geometry, int minimum, int maximum);

// Where the thumb's first pixel lies for `value`, rounded to nearest.
int ThumbOffset(int value, const SliderGeometry& geometry, int minimum, int maximum);

struct SliderSettings {
  int step = 1;                  // wheel messages and track presses in step mode
  int click_mode = -1;           // -1 jump and grab, -2 jump, >= 1 step, else nothing
  bool events_while_dragging = false;
};

// What the control does after an input: redraw, take or let go of the
// mouse, raise its event 0 (after the position is stored).
struct SliderOutcome {
  bool changed = false;
  bool grab = false;
  bool let_go = false;
  bool raise_event = false;
};

class SliderModel {
 public:
  int position() const { return position_; }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  bool grabbed() const { return grabbed_; }

  // Program writes: stored, then brought into range; no event ever follows.
  void SetPosition(int value);
  void SetMinimum(int value);
  void SetMaximum(int value);

  SliderSettings settings;
  SliderGeometry geometry;

  // The user's input; `along` is the pointer's pixel along the axis.
  SliderOutcome Press(int along);
  SliderOutcome Drag(int along);
  SliderOutcome Release();
  // `away_steps` > 0 rolled away from the user (towards the minimum); one
  // step a message, however far the wheel turned.
  SliderOutcome Wheel(int away_steps);

  bool OnThumb(int along) const;

 private:
  // The user's change: true when the position moved.
  bool MoveTo(int value);
  // A change made while the thumb is held: an event at once, or later.
  void DraggedTo(int value, SliderOutcome& outcome);

  int position_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  bool grabbed_ = false;
  bool pending_event_ = false;
};

}  // namespace velmarin::kit

// The kit's slider: a track across its length, a thumb at the place of its
// position, and event 0 when the user changes the position.
//
// Properties: runtime::SliderbarExProperty; visible, alpha, cursors and the
// kept settings (the further bars among them) are KitControl's.
//
// The track is nine-sliced along the whole length at the track thickness,
// centred across the slider; with no thickness set (0 or less) it keeps its
// picture's own. The thumb keeps its picture's size, centred across.
#pragma once

#include <optional>
#include <vector>

#include "kit/pixels/nine_slice.h"
#include "kit/widgets/kit_control.h"
#include "kit/widgets/skin_picture.h"
#include "kit/widgets/slider_model.h"
#include "runtime/value.h"

namespace velmarin::kit {

class Slider : public KitControl {
 public:
  enum class ThumbState { Normal, Hovered, Pressed };

  Slider(KitWindow& window, const runtime::ControlContext& context);

  void OnMouse(const MouseInput& input) override;

  ThumbState thumb_state() const;
  // Where the thumb lies now, in the slider's pixels.
  Rect ThumbRect() const;

 protected:
  void Render(PixmapView picture) override;
  runtime::PropertyValue GetOwnProperty(int number) override;
  void SetOwnProperty(int number, const runtime::PropertyValue& value) override;

 private:
  int Along(const MouseInput& input) const { return vertical_ ? input.y : input.x; }
  // The thumb picture for its state, else the normal one, else null.
  const SkinPicture* ThumbPicture() const;
  // Lengths along the axis, from the place and the thumb picture as they are now.
  SliderGeometry Geometry() const;
  void Apply(const SliderOutcome& outcome, bool look_changed);

  SliderModel model_;
  bool vertical_ = false;
  int thickness_ = 0;
  bool disabled_ = false;
  const runtime::SkinDef* skin_def_ = nullptr;
  std::vector<SkinPicture> skin_;
  NineSliceCache track_;
  // While loading, the definition's position waits for its range, which comes after it.
  std::optional<int> loaded_position_;

  bool thumb_hovered_ = false;
};

}  // namespace velmarin::kit

// Handlers that keep the panel in step with the slider and the edit box.
#include "app/handlers.h"
#include "runtime/form_runtime.h"
#include "runtime/property_numbers.h"
#include "ui/window_ids.h"

namespace velmarin::app {

using runtime::EditboxExProperty;
using runtime::GetControlProperty;
using runtime::LabelExProperty;
using runtime::PictureExProperty;
using runtime::SetControlProperty;
using runtime::SliderbarExProperty;

void OnFormCreated() {}

// The slider's position becomes the photo's opacity.
void OnTransparencyChanged() {
  const runtime::PropertyValue position = GetControlProperty(ui::滑块条EX1, SliderbarExProperty::kPosition, -1);
  SetControlProperty(ui::图片框EX1, PictureExProperty::kAlpha, -1, position);
}

// The edit box's text becomes the caption, byte for byte.
void OnCaptionTextChanged() {
  const runtime::PropertyValue text = GetControlProperty(ui::编辑框EX2, EditboxExProperty::kText, -1);
  SetControlProperty(ui::标签EX2, LabelExProperty::kText, -1, text);
}

}  // namespace velmarin::app

// The handler table that the window definition's bindings index.
#include "app/handlers.h"

#include "ui/window_ids.h"

namespace velmarin::app {

std::span<const runtime::Handler> HandlerTable() {
  static constexpr runtime::Handler kTable[] = {
      &OnFormCreated,            // ui::kOnFormCreated
      &OnCaptionTextChanged,     // ui::kOnCaptionTextChanged
      &OnTransparencyChanged,    // ui::kOnTransparencyChanged
      &OnImportLocalPicture,     // ui::kOnImportLocalPicture
      &OnImportClipboardPicture, // ui::kOnImportClipboardPicture
      &OnSaveToDesktop,          // ui::kOnSaveToDesktop
      &OnCopyToClipboard,        // ui::kOnCopyToClipboard
  };
  static_assert(std::size(kTable) == ui::kHandlerCount);
  return kTable;
}

}  // namespace velmarin::app

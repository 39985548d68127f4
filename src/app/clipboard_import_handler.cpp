// Handler of the button that loads the photo from the clipboard.
#include "app/handlers.h"

namespace velmarin::app {

void OnImportClipboardPicture() {}

}  // namespace velmarin::app

// Handlers of the four buttons: the photo from a file or the clipboard, and
// the panel to the desktop or the clipboard.
#include "app/handlers.h"

namespace velmarin::app {

void OnImportLocalPicture() {}
void OnImportClipboardPicture() {}
void OnSaveToDesktop() {}
void OnCopyToClipboard() {}

}  // namespace velmarin::app

// Handlers of the two export buttons: the panel to the desktop or the clipboard.
#include "app/handlers.h"

namespace velmarin::app {

void OnSaveToDesktop() {}
void OnCopyToClipboard() {}

}  // namespace velmarin::app

// Handler of the button that loads the photo from a picture file.
#include "app/handlers.h"

namespace velmarin::app {

void OnImportLocalPicture() {}

}  // namespace velmarin::app

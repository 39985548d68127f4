// What the user is told when a picture file that was picked does not become the photo.
#pragma once

#include <string>
#include <string_view>

#include "kit/widgets/services.h"
#include "runtime/form_runtime.h"

namespace velmarin::app {

// The message (code page 936) that names the file and says why it was not
// loaded, from how its read went and what the picture check made of the
// bytes; empty when the bytes show as a picture and replace the photo.
std::string FileImportRefusal(std::string_view cp936_name, runtime::FileRead read, kit::PictureVerdict verdict);

// The message when the open-file dialog itself could not be shown.
std::string_view FileDialogFailure();

}  // namespace velmarin::app

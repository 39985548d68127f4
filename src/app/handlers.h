// The window's event handlers, in the order of the program's handler table.
#pragma once

#include <span>

#include "runtime/definition.h"

namespace velmarin::app {

void OnFormCreated();
void OnCaptionTextChanged();
void OnTransparencyChanged();
void OnImportLocalPicture();
void OnImportClipboardPicture();
void OnSaveToDesktop();
void OnCopyToClipboard();

// Indexed by ui::HandlerIndex, as the window definition refers to them.
std::span<const runtime::Handler> HandlerTable();

}  // namespace velmarin::app

// The edit box's context menu: its commands and when each is offered.
#pragma once

#include <vector>

#include "kit/widgets/context_menu.h"
#include "kit/widgets/edit_model.h"

namespace velmarin::kit {

enum EditCommand { kEditCut = 1, kEditCopy, kEditPaste, kEditUndo, kEditSelectAll };

// Cut, copy, paste, undo, a separator and select all, with Chinese captions:
// cut and copy only while text is selected, paste only while the clipboard
// holds text, undo only while there is an edit to undo, select all only
// while the text is not empty.
std::vector<MenuItem> EditMenuItems(const EditModel& model, bool clipboard_has_text);

// Why a paste did not happen: the clipboard's text has characters that code
// page 936 cannot hold (code page 936).
extern const char* const kPasteNotHeldNotice;

}  // namespace velmarin::kit

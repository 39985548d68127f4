// The edit box's context menu items and its paste notice (texts in code page 936).
#include "kit/widgets/edit_menu.h"

namespace velmarin::kit {

const char* const kPasteNotHeldNotice = "剪辑板里的文字含有简体中文编码以外的字符，没有粘贴。";

std::vector<MenuItem> EditMenuItems(const EditModel& model, bool clipboard_has_text) {
  return {
      {"剪切(T)", kEditCut, model.has_selection()},
      {"复制(C)", kEditCopy, model.has_selection()},
      {"粘贴(P)", kEditPaste, clipboard_has_text},
      {"撤销(U)", kEditUndo, model.can_undo()},
      {"", 0, false},
      {"全选(A)", kEditSelectAll, !model.text().empty()},
  };
}

}  // namespace velmarin::kit

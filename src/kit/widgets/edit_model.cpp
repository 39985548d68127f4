// The edit box's text and its edit commands.
#include "kit/widgets/edit_model.h"

namespace velmarin::kit {
namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// The longest front part of `s` of at most `limit` bytes that ends on a
// character boundary.
std::string_view CutAtCharacter(std::string_view s, std::size_t limit) {
  std::size_t end = 0;
  while (end < s.size()) {
    const std::size_t next = NextCharacter(s, end);
    if (next > limit) break;
    end = next;
  }
  return s.substr(0, end);
}

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  const auto c = static_cast<unsigned char>(text[pos]);
  if (pos + 1 < text.size()) {
    const auto d = static_cast<unsigned char>(text[pos + 1]);
    if ((c == '\r' && d == '\n') || (IsLeadByte(c) && IsTrailByte(d))) return pos + 2;
  }
  return pos + 1;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t pos) {
  // Trail bytes overlap ASCII, so only a walk from the start finds the boundaries.
  std::size_t start = 0;
  for (std::size_t at = 0; at < pos && at < text.size();) {
    start = at;
    at = NextCharacter(text, at);
  }
  return start;
}

std::string_view EditModel::selected() const {
  return std::string_view(text_).substr(selection_start(), selection_end() - selection_start());
}

std::size_t EditModel::Snap(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  std::size_t at = 0;
  while (at < pos) {
    const std::size_t next = NextCharacter(text_, at);
    if (next > pos) break;
    at = next;
  }
  return at;
}

void EditModel::SetText(std::string_view cp936) {
  last_change_ = {0, text_.size(), cp936.size()};
  text_.assign(cp936);
  caret_ = anchor_ = 0;
  has_undo_ = false;
}

void EditModel::SaveUndo() {
  undo_text_ = text_;
  undo_caret_ = caret_;
  undo_anchor_ = anchor_;
  has_undo_ = true;
}

void EditModel::ReplaceSelection(std::string_view insert) {
  SaveUndo();
  const std::size_t start = selection_start(), length = selection_end() - start;
  if (max_length > 0) {
    const std::size_t kept = text_.size() - length;
    insert = CutAtCharacter(insert, max_length > kept ? max_length - kept : 0);
  }
  last_change_ = {start, length, insert.size()};
  if (length == 0 && insert.empty()) return;
  text_.replace(start, length, insert);
  caret_ = anchor_ = start + insert.size();
}

bool EditModel::TypeCharacter(unsigned code) {
  if (code < 30 || code > 126) return false;
  const char c = static_cast<char>(code);
  ReplaceSelection(std::string_view(&c, 1));
  return true;
}

bool EditModel::InsertComposition(std::string_view cp936) {
  ReplaceSelection(cp936);
  return true;
}

bool EditModel::Enter() {
  if (!multi_line) return false;
  ReplaceSelection("\r\n");
  return true;
}

bool EditModel::Backspace() {
  DeleteTo(PreviousCharacter(text_, caret_));
  return true;
}

bool EditModel::Delete() {
  DeleteTo(NextCharacter(text_, caret_));
  return true;
}

// The undo copy keeps the caret as it was, not the character the key selected.
void EditModel::DeleteTo(std::size_t other_end) {
  SaveUndo();
  if (!has_selection()) anchor_ = other_end;
  const std::size_t start = selection_start(), length = selection_end() - start;
  last_change_ = {start, length, 0};
  text_.erase(start, length);
  caret_ = anchor_ = start;
}

bool EditModel::Cut(std::string& clipboard) {
  if (!has_selection()) return false;
  clipboard.assign(selected());
  ReplaceSelection({});
  return true;
}

bool EditModel::Paste(std::string_view clipboard) {
  if (!multi_line) clipboard = clipboard.substr(0, clipboard.find("\r\n"));
  // An empty clipboard leaves the selection alone; it is still a paste, so
  // the undo copy is taken and the event follows.
  if (!clipboard.empty()) {
    ReplaceSelection(clipboard);
    return true;
  }
  SaveUndo();
  last_change_ = {caret_, 0, 0};
  return true;
}

bool EditModel::Undo() {
  if (!has_undo_) {
    last_change_ = {caret_, 0, 0};
    return true;
  }
  // The change is what differs between the two texts once their common
  // start and end are set aside.
  const std::string_view before = text_, after = undo_text_;
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  last_change_ = {head, before.size() - head - tail, after.size() - head - tail};
  text_.swap(undo_text_);
  caret_ = undo_caret_;
  anchor_ = undo_anchor_;
  has_undo_ = false;
  undo_text_.clear();
  return true;
}

void EditModel::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditModel::MoveCaretTo(std::size_t pos, bool extend) {
  caret_ = Snap(pos);
  if (!extend) anchor_ = caret_;
}

void EditModel::MoveLeft(bool extend) {
  if (has_selection() && !extend) {
    caret_ = anchor_ = selection_start();
    return;
  }
  MoveCaretTo(PreviousCharacter(text_, caret_), extend);
}

void EditModel::MoveRight(bool extend) {
  if (has_selection() && !extend) {
    caret_ = anchor_ = selection_end();
    return;
  }
  MoveCaretTo(NextCharacter(text_, caret_), extend);
}

}  // namespace velmarin::kit

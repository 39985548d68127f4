// The edit box's text and its edit commands, without pixels or windows.
//
// The text is code page 936 bytes; line breaks are CR LF pairs. Caret and
// selection anchor are byte offsets that always lie on a character boundary,
// where a double-byte character and a CR LF pair each count as one character.
// Commands that the user's editing runs return true when the box raises its
// "text changed" event afterwards. Every such command that edits (typing, an
// input-method result, Enter, Backspace, Delete, cut, paste) first replaces
// the one undo copy, even when it then changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmarin::kit {

// Where the last command changed the text: `removed` bytes at `at` became
// `inserted` bytes. Layout uses it to redo only what the change touched.
struct TextChange {
  std::size_t at = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
};

// The start of the character after / before the one at `pos`.
std::size_t NextCharacter(std::string_view text, std::size_t pos);
std::size_t PreviousCharacter(std::string_view text, std::size_t pos);

class EditModel {
 public:
  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  bool has_selection() const { return caret_ != anchor_; }
  std::size_t selection_start() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selection_end() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::string_view selected() const;
  bool can_undo() const { return has_undo_; }
  const TextChange& last_change() const { return last_change_; }

  bool multi_line = true;
  std::size_t max_length = 0;  // bytes; 0 is no limit

  // The program's write: no undo, the caret at the start, nothing selected.
  void SetText(std::string_view cp936);

  // The user's edits.
  bool TypeCharacter(unsigned code);  // codes 30..126 only
  bool InsertComposition(std::string_view cp936);
  bool Enter();
  bool Backspace();
  bool Delete();
  bool Cut(std::string& clipboard);  // only while text is selected
  bool Paste(std::string_view clipboard);
  bool Undo();

  // No event follows these.
  void SelectAll();
  void MoveCaretTo(std::size_t pos, bool extend);  // pos snaps back to a character start
  void MoveLeft(bool extend);
  void MoveRight(bool extend);

 private:
  // Takes the undo copy, then replaces the selection with `insert`, cut to
  // the length limit at a character boundary.
  void ReplaceSelection(std::string_view insert);
  void SaveUndo();
  // Deletes the selection, or else the text between the caret and `other_end`.
  void DeleteTo(std::size_t other_end);
  std::size_t Snap(std::size_t pos) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;

  std::string undo_text_;
  std::size_t undo_caret_ = 0;
  std::size_t undo_anchor_ = 0;
  bool has_undo_ = false;
  TextChange last_change_;
};

}  // namespace velmarin::kit

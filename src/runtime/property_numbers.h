// Every control property by name, numbered as the window definition and the
// handlers number them. The numbers are the definition's contract: never
// renumber one.
//
// 0..7 are the runtime's own and every kind has them; from 8 on each kind
// numbers its own, and a control is asked for them by these same numbers.
// `kEnd` is one past a kind's last number. A setting that the kit only keeps,
// and whose effect nothing tells, is named kKept and its number: its number
// is all there is to know of it.
#pragma once

namespace velmarin::runtime {

enum CommonProperty : int {
  kLeft = 0,
  kTop = 1,
  kWidth = 2,
  kHeight = 3,
  kTag = 4,
  kVisibleProperty = 5,
  kDisabledProperty = 6,
  kCursor = 7,
};
inline constexpr int kFirstKindProperty = 8;

// The runtime's open-file dialog.
struct CommonDlgProperty {
  enum : int {
    kKind = 8,           // 0 = open-file dialog
    kTitle,              // empty: the system's own title
    kFileName,           // preset name; the chosen full path after a confirmation
    kFilter,             // "description|patterns|" pairs
    kFilterIndex,        // counted from 0; a negative write is stored as 0
    kStartFolder,
    kDefaultExtension,
    kCreatePrompt,       // yes/no, each one flag of the system dialog, to kNoChangeDir
    kFileMustExist,
    kOverwritePrompt,
    kPathMustExist,
    kNoChangeDir,
    kEnd,
  };
};

// The kit's window skin.
struct WindowExProperty {
  enum : int {
    kDrawingMode = 8,
    kFrameOuterColour,   // ARGB, the frame's outer line
    kFrameInnerColour,   // ARGB, its inner line
    kSkin,               // the window's background picture
    kKept12,             // a four-byte block
    kKept13,
    kCaptionButtons,     // minimise normal, hovered, pressed; close the same
    kIconShown,
    kTitleShown,
    kButtonsShown,       // the caption buttons
    kSizing,             // a drag on the edges sizes the window
    kMoving,             // a drag on the title moves it; below 1: off
    kKept20,
    kKept21,
    kLayered,
    kOpacity,            // the window's own
    kTitleFont,
    kTitleColour,        // 0x00BBGGRR
    kKept26,
    kSkinAlpha,
    kKept28,
    kKept29,
    kKept30,
    kKept31,
    kIcon,               // picture file bytes
    kTitle,
    kKept34,             // a block
    kDisabled,
    kKept36,
    kKept37,             // a block
    kKept38,             // a block
    kKept39,
    kKept40,
    kKept41,
    kEnd,
  };
};

struct ButtonExProperty {
  enum : int {
    kCaption = 8,
    kSkin,               // normal, hovered, pressed, disabled
    kFont,
    kCaptionColour,      // 0x00BBGGRR
    kVisible,
    kAlpha,              // the whole button's
    kCursors,
    kDisabled,
    kKept16,
    kKept17,
    kEnd,
  };
};

struct LabelExProperty {
  enum : int {
    kText = 8,
    kAlignment,          // horizontal = code / 3, vertical = code % 3
    kWordWrap,
    kKept11,
    kFont,
    kTextColour,         // 0x00BBGGRR
    kBackground,         // ARGB
    kVisible,
    kAlpha,              // the whole label's
    kStateColours,       // above 0: the hovered and pressed colours apply
    kHoveredColour,      // 0x00BBGGRR
    kPressedColour,      // 0x00BBGGRR
    kCursors,
    kDisabled,
    kKept22,
    kEnd,
  };
};

struct PictureExProperty {
  enum : int {
    kDisplayMode = 8,    // 0 natural size, 1 stretched, 2 shrunk to fit
    kFrameCount,         // set by the box; a write is ignored
    kCurrentFrame,       // from 1
    kAnimate,
    kPicture,            // picture file bytes
    kSkin,
    kVisible,
    kAlpha,              // picture and skin together; -1..255, anything else 255
    kCornerRadius,       // 0 square, above 2000 an ellipse
    kCursors,
    kDisabled,
    kKept19,
    kEnd,
  };
};

struct SliderbarExProperty {
  enum : int {
    kPosition = 8,
    kMinimum,
    kMaximum,
    kVertical,
    kFirstBarStart,      // two further bars along the track, in slider units
    kFirstBarLength,
    kSecondBarStart,
    kSecondBarLength,
    kStep,               // for the wheel and stepping track clicks
    kClickMode,
    kEventsWhileDragging,
    kTrackThickness,     // pixels across
    kFirstBarThickness,
    kSecondBarThickness,
    kSkin,               // the track, then the thumb normal, hovered, pressed
    kVisible,
    kAlpha,              // the whole slider's
    kCursors,
    kDisabled,
    kKept27,
    kEnd,
  };
};

struct EditboxExProperty {
  enum : int {
    kText = 8,
    kMultiLine,
    kKept10,             // 10 to 12: text-layout settings
    kKept11,
    kKept12,
    kInputMode,          // bits: read-only, masked, limited characters
    kMaskCharacter,
    kSkin,               // the menu's and scroll bars' pictures
    kKept16,
    kKept17,
    kMaxLength,          // in bytes; 0: none
    kFont,
    kTextColour,         // 0x00BBGGRR
    kVisible,
    kAlpha,              // the whole box's
    kCaretColour,        // ARGB
    kSelectionColour,    // ARGB
    kCursors,
    kDisabled,
    kKept27,
    kKept28,
    kEnd,
  };
};

}  // namespace velmarin::runtime

// The built-in window definition. Compiled to code page 936: every narrow
// string literal here reaches the program as GBK bytes.
#include "ui/window_definition.h"

#include <array>

#include "runtime/property_numbers.h"
#include "ui/window_ids.h"

namespace velmarin::ui {
namespace {

using namespace runtime;
using kit::Edges;

// ---- Skins: each picture with its nine-slice margins and content insets ----

constexpr Edges kNoEdges{0, 0, 0, 0};

// The card skin is the one skin that every picture box takes, through the picture macro below. As
// a namespace-scope constant it has static storage, so the address handed to each box stays valid
// for the whole run.
constexpr SkinPictureDef kCardSkinPictures[] = {
    {"card_skin.png", {5, 5, 7, 7}, {5, 5, 5, 5}},
};
constexpr SkinDef kCardSkin{kCardSkinPictures};

// Normal, hovered, pressed, disabled.
constexpr SkinPictureDef kButtonSkinPictures[] = {
    {"button_normal.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"button_hover.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"button_pressed.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"button_disabled.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
};
// All four states share margins of 10 and insets of 5 on every edge, so a button's content sits in
// the same place whatever state it is drawn in. All four buttons get this skin through the button
// macro.
constexpr SkinDef kButtonSkin{kButtonSkinPictures};

// The track, then the thumb: normal, hovered, pressed.
constexpr SkinPictureDef kSliderSkinPictures[] = {
    {"slider_track.png", {5, 5, 5, 5}, {5, 5, 5, 5}},
    {"slider_thumb_normal.png", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"slider_thumb_hover.png", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"slider_thumb_pressed.png", {3, 5, 3, 5}, {3, 5, 3, 5}},
};
// The three thumb pictures share the same margins and insets, {3, 5, 3, 5}. Switching between
// normal, hovered and pressed therefore does not move the thumb's content, while the track keeps 5
// on every edge.
constexpr SkinDef kSliderSkin{kSliderSkinPictures};

// The context menu's pictures, then the scroll bars'.
constexpr SkinPictureDef kEditSkinPictures[] = {
    {"edit_menu_highlight_1.png", {4, 4, 4, 4}, {4, 4, 4, 4}},
    {"edit_menu_highlight_2.png", {4, 4, 4, 4}, {4, 4, 4, 4}},
    {"edit_menu_mark.png", kNoEdges, kNoEdges},
    {"edit_menu_arrow.png", kNoEdges, kNoEdges},
    {"edit_vscroll_thumb.png", {0, 5, 0, 5}, kNoEdges},
    {"edit_hscroll_thumb.png", {5, 0, 5, 0}, kNoEdges},
    {"edit_arrow_up_normal.png", kNoEdges, kNoEdges},
    {"edit_arrow_up_hover.png", kNoEdges, kNoEdges},
    {"edit_arrow_up_pressed.png", kNoEdges, kNoEdges},
    {"edit_arrow_down_normal.png", kNoEdges, kNoEdges},
    {"edit_arrow_down_hover.png", kNoEdges, kNoEdges},
    {"edit_arrow_down_pressed.png", kNoEdges, kNoEdges},
    {"edit_arrow_left_normal.png", kNoEdges, kNoEdges},
    {"edit_arrow_left_hover.png", kNoEdges, kNoEdges},
    {"edit_arrow_left_pressed.png", kNoEdges, kNoEdges},
    {"edit_arrow_right_normal.png", kNoEdges, kNoEdges},
    {"edit_arrow_right_hover.png", kNoEdges, kNoEdges},
    {"edit_arrow_right_pressed.png", kNoEdges, kNoEdges},
};
// The skin holds eighteen pictures: four for the menu, two scroll thumbs, and twelve arrows (four
// directions in three states each). Pictures given kNoEdges take zero margins and zero insets.
constexpr SkinDef kEditSkin{kEditSkinPictures};

// The window skin has one picture with uneven margins (80, 60, 260, 30) but an even inset of 5.
constexpr SkinPictureDef kWindowSkinPictures[] = {
    {"window_skin.png", {80, 60, 260, 30}, {5, 5, 5, 5}},
};
constexpr SkinDef kWindowSkin{kWindowSkinPictures};

// Minimise normal, hovered, pressed; then close normal, hovered, pressed.
constexpr SkinPictureDef kCaptionButtonPictures[] = {
    {"caption_minimise_white.png", kNoEdges, kNoEdges},
    {"caption_minimise_light.png", kNoEdges, kNoEdges},
    {"caption_minimise_dark.png", kNoEdges, kNoEdges},
    {"caption_close_white.png", kNoEdges, kNoEdges},
    {"caption_close_light.png", kNoEdges, kNoEdges},
    {"caption_close_dark.png", kNoEdges, kNoEdges},
};
// The window settings hand this skin over as kCaptionButtons, kept apart from kWindowSkin, which
// goes to kSkin.
constexpr SkinDef kCaptionButtons{kCaptionButtonPictures};

// ---- Fonts: face, size, style, alpha, rendering, effect parameter, effect colour, effect alpha ----

constexpr FontDef kTitleFont{"新宋体", 12, 0, 255, 1, 0, 0xFFFFFF, 0};
// The fields follow the order in the heading above. For example, the button font has alpha 254,
// rendering 0 and a black effect colour at effect alpha 185. The title font, by contrast, has
// alpha 255, rendering 1 and effect alpha 0.
constexpr FontDef kButtonFont{"新宋体", 12, 0, 254, 0, 0, 0x000000, 185};
// kCaptionFont and kEditFont hold identical values but are separate constants, so a change to one
// leaves the other control's text as it was.
constexpr FontDef kCaptionFont{"微软雅黑", 18, 0, 254, 4, 0, 0x000000, 254};
constexpr FontDef kEditFont{"微软雅黑", 18, 0, 254, 4, 0, 0x000000, 254};
// This null font pointer is what the opacity label receives in place of a FontDef.
constexpr const FontDef* kDefaultFont = nullptr;

// ---- Texts ----

constexpr char kInitialCaption[] =
    "Quorvel\r\n\r\n"
    "一张图，讲好你的生意。\r\n\r\n"
    "合作微信：Quorvel2026";

// The gap after the name is a full-width space. Under code page 936 it becomes two bytes, like
// each Chinese character in the string.
constexpr char kWindowTitle[] = "Velmarin　用途：业务宣传，无需会PS，一键生成图片装逼！";

// These bytes reach kKept12 as a Block sized with sizeof, so that Block is 4 bytes long.
constexpr unsigned char kHundred[] = {100, 0, 0, 0};
// A default Block is given to every setting that starts empty: each control's kCursors, plus the
// window's kKept34, kKept37 and kKept38.
constexpr Block kEmpty{};

// ---- Settings per control, by property ----

using W = WindowExProperty;
// Each value is built as the type its property takes. Argb carries alpha in the top byte:
// 0x96808080 is grey 808080 at alpha 0x96 (150). Colour carries only RGB, and skins and fonts go
// in by address.
constexpr PropertyInit kWindowSkinSettings[] = {
    {W::kDrawingMode, 3},
    {W::kFrameOuterColour, Argb{0x96808080}},
    {W::kFrameInnerColour, Argb{0x8CFFFFFF}},
    {W::kSkin, &kWindowSkin},
    {W::kKept12, Block{kHundred, sizeof kHundred}},
    {W::kKept13, 0},
    {W::kCaptionButtons, &kCaptionButtons},
    {W::kIconShown, false},
    {W::kTitleShown, true},
    {W::kButtonsShown, true},
    {W::kSizing, true},
    {W::kMoving, 4},
    {W::kKept20, false},
    {W::kKept21, 0},
    {W::kLayered, false},
    {W::kOpacity, 255},
    {W::kTitleFont, &kTitleFont},
    {W::kTitleColour, Colour{0xFFFFFF}},
    {W::kKept26, true},
    {W::kSkinAlpha, 255},
    {W::kKept28, -1},
    {W::kKept29, -1},
    {W::kKept30, -1},
    {W::kKept31, -1},
    {W::kIcon, Picture{"window_icon.jpg"}},
    {W::kTitle, kWindowTitle},
    {W::kKept34, kEmpty},
    {W::kDisabled, false},
    {W::kKept36, 15},
    {W::kKept37, kEmpty},
    {W::kKept38, kEmpty},
    {W::kKept39, 0},
    {W::kKept40, 0},
    {W::kKept41, 0},
};

using B = ButtonExProperty;
// The macro expands to the ten settings that every button shares. Only the caption varies, so the
// four arrays below differ in their text alone.
#define VELMARIN_BUTTON_SETTINGS(caption)                                                           \
  {B::kCaption, caption}, {B::kSkin, &kButtonSkin}, {B::kFont, &kButtonFont},                      \
      {B::kCaptionColour, Colour{0xFFFFFF}}, {B::kVisible, true}, {B::kAlpha, 255}, {B::kCursors, kEmpty}, \
      {B::kDisabled, false}, {B::kKept16, 0}, {B::kKept17, 0}

// Arrays are matched to buttons in kControls by number. For example, kButton1Settings goes to
// 按钮EX1 together with kOnImportLocalPictureBinding.
constexpr PropertyInit kButton1Settings[] = {VELMARIN_BUTTON_SETTINGS("本地导入图片")};
constexpr PropertyInit kButton2Settings[] = {VELMARIN_BUTTON_SETTINGS("剪辑板导入图片")};
constexpr PropertyInit kButton3Settings[] = {VELMARIN_BUTTON_SETTINGS("高清保存到桌面")};
constexpr PropertyInit kButton4Settings[] = {VELMARIN_BUTTON_SETTINGS("复制到剪辑板")};
#undef VELMARIN_BUTTON_SETTINGS

// The two labels differ in text, alignment, font and colour.
using L = LabelExProperty;
// Each label gets fifteen settings. The hovered colour (red, 0xFF0000) and the pressed colour
// (blue, 0x0000FF) are set even though kStateColours is 0.
#define VELMARIN_LABEL_SETTINGS(text, alignment, font, colour)                                          \
  {L::kText, text}, {L::kAlignment, alignment}, {L::kWordWrap, true}, {L::kKept11, 0}, {L::kFont, font}, \
      {L::kTextColour, Colour{colour}}, {L::kBackground, Argb{0}}, {L::kVisible, true}, {L::kAlpha, 255},  \
      {L::kStateColours, 0}, {L::kHoveredColour, Colour{0xFF0000}}, {L::kPressedColour, Colour{0x0000FF}}, \
      {L::kCursors, kEmpty}, {L::kDisabled, false}, {L::kKept22, 0}

// The caption label starts with kInitialCaption, the same array the edit box starts with and
// InitialCaptionText returns. It uses alignment 0 and shows white text in the caption font.
constexpr PropertyInit kCaptionLabelSettings[] = {
    VELMARIN_LABEL_SETTINGS(kInitialCaption, 0, &kCaptionFont, 0xFFFFFF)};
// The opacity label uses alignment 4 and orange text (0xFF8800), and it takes the null
// kDefaultFont.
constexpr PropertyInit kOpacityLabelSettings[] = {VELMARIN_LABEL_SETTINGS("透明度：", 4, kDefaultFont, 0xFF8800)};
#undef VELMARIN_LABEL_SETTINGS

using P = PictureExProperty;
// Each picture box gets twelve settings, all with display mode 1 and the card skin. The frame
// count, current frame and animate flag are parameters, so the boxes can differ in animation.
#define VELMARIN_PICTURE_SETTINGS(frames, frame, animate, picture, alpha)                                  \
  {P::kDisplayMode, 1}, {P::kFrameCount, frames}, {P::kCurrentFrame, frame}, {P::kAnimate, animate},      \
      {P::kPicture, Picture{picture}}, {P::kSkin, &kCardSkin}, {P::kVisible, true}, {P::kAlpha, alpha},   \
      {P::kCornerRadius, 0}, {P::kCursors, kEmpty}, {P::kDisabled, false}, {P::kKept19, 0}

// The logo is the only animated box: 60 frames, starting at frame 2, with animate set to true.
// Every other box passes 0 frames, frame 1 and false.
constexpr PropertyInit kLogoSettings[] = {VELMARIN_PICTURE_SETTINGS(60, 2, true, "logo.gif", 255)};
constexpr PropertyInit kThumbSettings[] = {VELMARIN_PICTURE_SETTINGS(0, 1, false, "thumb.png", 255)};
constexpr PropertyInit kStreakSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "light_streak.png", 255)};
constexpr PropertyInit kFrameSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "glow_frame.png", 255)};
// The photo alone is drawn at alpha 150 of 255, which equals the slider's starting position of
// 150.
constexpr PropertyInit kPhotoSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "default_photo.png", 150)};
constexpr PropertyInit kHandSettings[] = {VELMARIN_PICTURE_SETTINGS(0, 1, false, "hand.png", 255)};
constexpr PropertyInit kBackgroundSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "panel_background.png", 255)};
#undef VELMARIN_PICTURE_SETTINGS

// The range comes before the position so the position 150 is never held to
// a narrower range on its way in.
using S = SliderbarExProperty;
// The range of 0 to 255 is the same span the kAlpha settings in this file use. Step 1 lets the
// position take every value in that range.
constexpr PropertyInit kSliderSettings[] = {
    {S::kMinimum, 0},
    {S::kMaximum, 255},
    {S::kPosition, 150},
    {S::kVertical, false},
    {S::kFirstBarStart, 0},
    {S::kFirstBarLength, 73},
    {S::kSecondBarStart, 0},
    {S::kSecondBarLength, 46},
    {S::kStep, 1},
    {S::kClickMode, -1},
    {S::kEventsWhileDragging, false},
    {S::kTrackThickness, 10},
    {S::kFirstBarThickness, 10},
    {S::kSecondBarThickness, 8},
    {S::kSkin, &kSliderSkin},
    {S::kVisible, true},
    {S::kAlpha, 255},
    {S::kCursors, kEmpty},
    {S::kDisabled, false},
    {S::kKept27, 0},
};

using E = EditboxExProperty;
// The edit box starts with kInitialCaption, and kControls binds kOnCaptionTextChanged to it. Its
// caret colour 0xFF000000 is black at alpha 255. Its selection colour 0x3C0088FF is 0088FF at
// alpha 0x3C (60).
constexpr PropertyInit kEditSettings[] = {
    {E::kText, kInitialCaption},
    {E::kMultiLine, true},
    {E::kKept10, true},
    {E::kKept11, 1},
    {E::kKept12, 0},
    {E::kInputMode, 0},
    {E::kMaskCharacter, "*"},
    {E::kSkin, &kEditSkin},
    {E::kKept16, 0},
    {E::kKept17, 0},
    {E::kMaxLength, 0},
    {E::kFont, &kEditFont},
    {E::kTextColour, Colour{0x000000}},
    {E::kVisible, true},
    {E::kAlpha, 255},
    {E::kCaretColour, Argb{0xFF000000}},
    {E::kSelectionColour, Argb{0x3C0088FF}},
    {E::kCursors, kEmpty},
    {E::kDisabled, false},
    {E::kKept27, 15},
    {E::kKept28, 0},
};

// ---- Bindings ----

constexpr Binding kOnFormCreatedBinding[] = {{0, kOnFormCreated}};
// Each binding array holds a single entry that pairs 0 with a HandlerIndex from window_ids.h.
// kControls attaches each array to one control.
constexpr Binding kOnCaptionTextChangedBinding[] = {{0, kOnCaptionTextChanged}};
constexpr Binding kOnTransparencyChangedBinding[] = {{0, kOnTransparencyChanged}};
constexpr Binding kOnImportLocalPictureBinding[] = {{0, kOnImportLocalPicture}};
constexpr Binding kOnImportClipboardPictureBinding[] = {{0, kOnImportClipboardPicture}};
constexpr Binding kOnSaveToDesktopBinding[] = {{0, kOnSaveToDesktop}};
constexpr Binding kOnCopyToClipboardBinding[] = {{0, kOnCopyToClipboard}};

// This empty span is given to every control that binds no event.
constexpr std::span<const Binding> kNone{};

// Definition order: the first control lies on top.
constexpr ControlDef kControls[] = {
    {"通用对话框1", ControlKind::CommonDlg, 通用对话框1.control_id, 8, 8, 16, 24, 0, kNone, {}},
    {"编辑框EX2", ControlKind::EditboxEx, 编辑框EX2.control_id, 568, 176, 248, 232, 0,
     kOnCaptionTextChangedBinding, kEditSettings},
    {"标签EX2", ControlKind::LabelEx, 标签EX2.control_id, 328, 80, 216, 312, 0, kNone, kCaptionLabelSettings},
    {"图片框EX7", ControlKind::PictureEx, 图片框EX7.control_id, 560, 544, 264, 128, 0, kNone, kLogoSettings},
    {"按钮EX4", ControlKind::ButtonEx, 按钮EX4.control_id, 568, 136, 120, 32, 0, kOnCopyToClipboardBinding,
     kButton4Settings},
    {"按钮EX3", ControlKind::ButtonEx, 按钮EX3.control_id, 696, 136, 120, 32, 0, kOnSaveToDesktopBinding,
     kButton3Settings},
    {"按钮EX2", ControlKind::ButtonEx, 按钮EX2.control_id, 696, 96, 120, 32, 0,
     kOnImportClipboardPictureBinding, kButton2Settings},
    {"按钮EX1", ControlKind::ButtonEx, 按钮EX1.control_id, 568, 96, 120, 32, 0, kOnImportLocalPictureBinding,
     kButton1Settings},
    {"标签EX1", ControlKind::LabelEx, 标签EX1.control_id, 568, 56, 56, 32, 0, kNone, kOpacityLabelSettings},
    {"滑块条EX1", ControlKind::SliderbarEx, 滑块条EX1.control_id, 624, 56, 200, 32, 0,
     kOnTransparencyChangedBinding, kSliderSettings},
    {"图片框EX3", ControlKind::PictureEx, 图片框EX3.control_id, 24, 344, 582, 328, 0, kNone, kThumbSettings},
    {"图片框EX6", ControlKind::PictureEx, 图片框EX6.control_id, -57, 421, 470, 119, 0, kNone, kStreakSettings},
    {"图片框EX5", ControlKind::PictureEx, 图片框EX5.control_id, 32, 80, 287, 416, 0, kNone, kFrameSettings},
    {"图片框EX1", ControlKind::PictureEx, 图片框EX1.control_id, 40, 88, 271, 400, 0, kNone, kPhotoSettings},
    {"图片框EX2", ControlKind::PictureEx, 图片框EX2.control_id, 24, 344, 582, 328, 0, kNone, kHandSettings},
    {"图片框EX4", ControlKind::PictureEx, 图片框EX4.control_id, 8, 56, 552, 616, 0, kNone, kBackgroundSettings},
    {"窗口EX1", ControlKind::WindowEx, 窗口EX1.control_id, 0, -8, 60, 60, 0, kNone, kWindowSkinSettings},
};

// The window's own entry is a ControlDef for 主窗口: it sits at 50, 50, measures 828 by 701, has
// kVisible set and no property settings. It carries the form-created binding, followed by all
// seventeen controls.
constexpr WindowDef kMainWindow{
    kMainWindowId,
    {"主窗口", ControlKind::Window, 主窗口.control_id, 50, 50, 828, 701, kVisible, kOnFormCreatedBinding,
     {}},
    kControls,
};

}  // namespace

// The function returns a reference to a namespace-scope constant. Nothing is built per call, and
// the reference stays valid for the whole run.
const runtime::WindowDef& MainWindowDefinition() { return kMainWindow; }

// The function returns the same array the edit box and caption label start with, as GBK bytes like
// every narrow literal in this file.
const char* InitialCaptionText() { return kInitialCaption; }

}  // namespace velmarin::ui

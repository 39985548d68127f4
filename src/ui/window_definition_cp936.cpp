// The built-in window definition. Compiled to code page 936: every narrow
// string literal here reaches the program as GBK bytes.
#include "ui/window_definition.h"

#include <array>

#include "ui/window_ids.h"

namespace velmarin::ui {
namespace {

using namespace runtime;
using kit::Edges;

// ---- Skins: each picture with its nine-slice margins and content insets ----

constexpr Edges kNoEdges{0, 0, 0, 0};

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
constexpr SkinDef kButtonSkin{kButtonSkinPictures};

// The track, then the thumb: normal, hovered, pressed.
constexpr SkinPictureDef kSliderSkinPictures[] = {
    {"slider_track.png", {5, 5, 5, 5}, {5, 5, 5, 5}},
    {"slider_thumb_normal.png", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"slider_thumb_hover.png", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"slider_thumb_pressed.png", {3, 5, 3, 5}, {3, 5, 3, 5}},
};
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
constexpr SkinDef kEditSkin{kEditSkinPictures};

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
constexpr SkinDef kCaptionButtons{kCaptionButtonPictures};

// ---- Fonts: face, size, style, alpha, rendering, effect parameter, effect colour, effect alpha ----

constexpr FontDef kTitleFont{"新宋体", 12, 0, 255, 1, 0, 0xFFFFFF, 0};
constexpr FontDef kButtonFont{"新宋体", 12, 0, 254, 0, 0, 0x000000, 185};
constexpr FontDef kCaptionFont{"微软雅黑", 18, 0, 254, 4, 0, 0x000000, 254};
constexpr FontDef kEditFont{"微软雅黑", 18, 0, 254, 4, 0, 0x000000, 254};
constexpr const FontDef* kDefaultFont = nullptr;

// ---- Texts ----

constexpr char kInitialCaption[] =
    "Quorvel\r\n\r\n"
    "一张图，讲好你的生意。\r\n\r\n"
    "合作微信：Quorvel2026";

constexpr char kWindowTitle[] = "Velmarin　用途：业务宣传，无需会PS，一键生成图片装逼！";

constexpr unsigned char kHundred[] = {100, 0, 0, 0};
constexpr Block kEmpty{};

// ---- Settings per control, by property number ----

constexpr PropertyInit kWindowSkinSettings[] = {
    {8, 3},
    {9, Argb{0x96808080}},
    {10, Argb{0x8CFFFFFF}},
    {11, &kWindowSkin},
    {12, Block{kHundred, sizeof kHundred}},
    {13, 0},
    {14, &kCaptionButtons},
    {15, false},
    {16, true},
    {17, true},
    {18, true},
    {19, 4},
    {20, false},
    {21, 0},
    {22, false},
    {23, 255},
    {24, &kTitleFont},
    {25, Colour{0xFFFFFF}},
    {26, true},
    {27, 255},
    {28, -1},
    {29, -1},
    {30, -1},
    {31, -1},
    {32, Picture{"window_icon.jpg"}},
    {33, kWindowTitle},
    {34, kEmpty},
    {35, false},
    {36, 15},
    {37, kEmpty},
    {38, kEmpty},
    {39, 0},
    {40, 0},
    {41, 0},
};

#define VELMARIN_BUTTON_SETTINGS(caption)                                               \
  {8, caption}, {9, &kButtonSkin}, {10, &kButtonFont}, {11, Colour{0xFFFFFF}}, {12, true}, \
      {13, 255}, {14, kEmpty}, {15, false}, {16, 0}, {17, 0}

constexpr PropertyInit kButton1Settings[] = {VELMARIN_BUTTON_SETTINGS("本地导入图片")};
constexpr PropertyInit kButton2Settings[] = {VELMARIN_BUTTON_SETTINGS("剪辑板导入图片")};
constexpr PropertyInit kButton3Settings[] = {VELMARIN_BUTTON_SETTINGS("高清保存到桌面")};
constexpr PropertyInit kButton4Settings[] = {VELMARIN_BUTTON_SETTINGS("复制到剪辑板")};
#undef VELMARIN_BUTTON_SETTINGS

constexpr PropertyInit kCaptionLabelSettings[] = {
    {8, kInitialCaption}, {9, 0},  {10, true},          {11, 0},
    {12, &kCaptionFont},  {13, Colour{0xFFFFFF}},        {14, Argb{0}},
    {15, true},           {16, 255}, {17, 0},           {18, Colour{0xFF0000}},
    {19, Colour{0x0000FF}}, {20, kEmpty}, {21, false},  {22, 0},
};

constexpr PropertyInit kOpacityLabelSettings[] = {
    {8, "透明度："},      {9, 4},    {10, true},          {11, 0},
    {12, kDefaultFont},   {13, Colour{0xFF8800}},        {14, Argb{0}},
    {15, true},           {16, 255}, {17, 0},           {18, Colour{0xFF0000}},
    {19, Colour{0x0000FF}}, {20, kEmpty}, {21, false},  {22, 0},
};

// Display mode, frame count, current frame, animate, picture, skin, visible,
// alpha, corner radius, cursors, disabled, kit setting.
#define VELMARIN_PICTURE_SETTINGS(frames, frame, animate, picture, alpha)                   \
  {8, 1}, {9, frames}, {10, frame}, {11, animate}, {12, Picture{picture}}, {13, &kCardSkin}, \
      {14, true}, {15, alpha}, {16, 0}, {17, kEmpty}, {18, false}, {19, 0}

constexpr PropertyInit kLogoSettings[] = {VELMARIN_PICTURE_SETTINGS(60, 2, true, "logo.gif", 255)};
constexpr PropertyInit kThumbSettings[] = {VELMARIN_PICTURE_SETTINGS(0, 1, false, "thumb.png", 255)};
constexpr PropertyInit kStreakSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "light_streak.png", 255)};
constexpr PropertyInit kFrameSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "glow_frame.png", 255)};
constexpr PropertyInit kPhotoSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "default_photo.png", 150)};
constexpr PropertyInit kHandSettings[] = {VELMARIN_PICTURE_SETTINGS(0, 1, false, "hand.png", 255)};
constexpr PropertyInit kBackgroundSettings[] = {
    VELMARIN_PICTURE_SETTINGS(0, 1, false, "panel_background.png", 255)};
#undef VELMARIN_PICTURE_SETTINGS

// The range comes before the position so the position 150 is never held to
// a narrower range on its way in.
constexpr PropertyInit kSliderSettings[] = {
    {9, 0},     {10, 255},          {8, 150},   {11, false}, {12, 0},     {13, 73},
    {14, 0},    {15, 46},           {16, 1},    {17, -1},    {18, false}, {19, 10},
    {20, 10},   {21, 8},            {22, &kSliderSkin},      {23, true},  {24, 255},
    {25, kEmpty}, {26, false},      {27, 0},
};

constexpr PropertyInit kEditSettings[] = {
    {8, kInitialCaption}, {9, true},   {10, true},  {11, 1},    {12, 0},
    {13, 0},              {14, "*"},   {15, &kEditSkin},        {16, 0},
    {17, 0},              {18, 0},     {19, &kEditFont},        {20, Colour{0x000000}},
    {21, true},           {22, 255},   {23, Argb{0xFF000000}},  {24, Argb{0x3C0088FF}},
    {25, kEmpty},         {26, false}, {27, 15},    {28, 0},
};

// ---- Bindings ----

constexpr Binding kOnFormCreatedBinding[] = {{0, kOnFormCreated}};
constexpr Binding kOnCaptionTextChangedBinding[] = {{0, kOnCaptionTextChanged}};
constexpr Binding kOnTransparencyChangedBinding[] = {{0, kOnTransparencyChanged}};
constexpr Binding kOnImportLocalPictureBinding[] = {{0, kOnImportLocalPicture}};
constexpr Binding kOnImportClipboardPictureBinding[] = {{0, kOnImportClipboardPicture}};
constexpr Binding kOnSaveToDesktopBinding[] = {{0, kOnSaveToDesktop}};
constexpr Binding kOnCopyToClipboardBinding[] = {{0, kOnCopyToClipboard}};

constexpr std::span<const Binding> kNone{};

// Definition order: the first control lies on top.
constexpr ControlDef kControls[] = {
    {"通用对话框1", ControlKind::CommonDlg, 0x1601327D, 8, 8, 16, 24, 0, kNone, {}},
    {"编辑框EX2", ControlKind::EditboxEx, 0x1601327B, 568, 176, 248, 232, 0,
     kOnCaptionTextChangedBinding, kEditSettings},
    {"标签EX2", ControlKind::LabelEx, 0x16013278, 328, 80, 216, 312, 0, kNone, kCaptionLabelSettings},
    {"图片框EX7", ControlKind::PictureEx, 0x16013276, 560, 544, 264, 128, 0, kNone, kLogoSettings},
    {"按钮EX4", ControlKind::ButtonEx, 0x16013274, 568, 136, 120, 32, 0, kOnCopyToClipboardBinding,
     kButton4Settings},
    {"按钮EX3", ControlKind::ButtonEx, 0x16013273, 696, 136, 120, 32, 0, kOnSaveToDesktopBinding,
     kButton3Settings},
    {"按钮EX2", ControlKind::ButtonEx, 0x16013272, 696, 96, 120, 32, 0,
     kOnImportClipboardPictureBinding, kButton2Settings},
    {"按钮EX1", ControlKind::ButtonEx, 0x16013271, 568, 96, 120, 32, 0, kOnImportLocalPictureBinding,
     kButton1Settings},
    {"标签EX1", ControlKind::LabelEx, 0x1601326F, 568, 56, 56, 32, 0, kNone, kOpacityLabelSettings},
    {"滑块条EX1", ControlKind::SliderbarEx, 0x1601326E, 624, 56, 200, 32, 0,
     kOnTransparencyChangedBinding, kSliderSettings},
    {"图片框EX3", ControlKind::PictureEx, 0x16013268, 24, 344, 582, 328, 0, kNone, kThumbSettings},
    {"图片框EX6", ControlKind::PictureEx, 0x1601326C, -57, 421, 470, 119, 0, kNone, kStreakSettings},
    {"图片框EX5", ControlKind::PictureEx, 0x1601326B, 32, 80, 287, 416, 0, kNone, kFrameSettings},
    {"图片框EX1", ControlKind::PictureEx, 0x16013266, 40, 88, 271, 400, 0, kNone, kPhotoSettings},
    {"图片框EX2", ControlKind::PictureEx, 0x16013267, 24, 344, 582, 328, 0, kNone, kHandSettings},
    {"图片框EX4", ControlKind::PictureEx, 0x1601326A, 8, 56, 552, 616, 0, kNone, kBackgroundSettings},
    {"窗口EX1", ControlKind::WindowEx, 0x16011A52, 0, -8, 60, 60, 0, kNone, kWindowSkinSettings},
};

constexpr WindowDef kMainWindow{
    kMainWindowId,
    {"主窗口", ControlKind::Window, kWindowControlId, 50, 50, 828, 701, kVisible, kOnFormCreatedBinding,
     {}},
    kControls,
};

}  // namespace

const runtime::WindowDef& MainWindowDefinition() { return kMainWindow; }

const char* InitialCaptionText() { return kInitialCaption; }

}  // namespace velmarin::ui

// What the kit's controls need from the platform, as pure interfaces:
// decoding pictures, drawing text, timers and the window itself. The Win32
// glue implements them with GDI+ and user32; tests use fakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/rect.h"
#include "kit/pixels/pixmap.h"
#include "kit/pixels/scale.h"
#include "kit/widgets/ahead.h"

namespace velmarin::kit {

// One frame of a decoded picture, premultiplied, at the picture's own size.
struct Frame {
  Pixmap pixels;
  int delay_cs = 0;  // the frame's delay in hundredths of a second (0 for stills)
};

struct DecodedPicture {
  std::vector<Frame> frames;  // at least one
  int frame_count = 0;        // frames in time: a GIF's count, 0 for a still picture
};

// A picture opened for decoding: its size and frames are known, and each
// frame is decoded only when asked for, so that a picture costs no more than
// the frames that are shown, and holds none of them itself.
class PictureSource {
 public:
  virtual ~PictureSource() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  // Frames in time: a GIF's count, 0 for a still picture (which has one frame).
  int frame_count() const { return frame_count_; }
  // The frames there are, at least one.
  std::size_t frames() const { return delays_.size(); }
  // Each frame's delay in hundredths of a second; 0 where the picture gives none.
  const std::vector<int>& delays() const { return delays_; }

  // Frame `index` (from 0), premultiplied, at the picture's size; empty when
  // it does not decode. Frames asked for in order cost the least.
  virtual Pixmap DecodeFrame(std::size_t index) = 0;

  // Whether frame 0 decodes, found as cheaply as the source can.
  virtual bool FirstFrameDecodes() { return !DecodeFrame(0).empty(); }

  // Frame `index` at width x height, as Scaled makes it of DecodeFrame's; a
  // source that can read its frame scaled does so, without the frame at
  // full size. Empty as for DecodeFrame, or when memory runs out.
  virtual Pixmap DecodeFrameAt(std::size_t index, int width, int height) {
    Pixmap frame = DecodeFrame(index);
    if (frame.empty() || (frame.width() == width && frame.height() == height)) return frame;
    return Scaled(frame.view(), width, height);
  }

 protected:
  int width_ = 0, height_ = 0;
  int frame_count_ = 0;
  std::vector<int> delays_;  // one per frame
};

// A picture opened, its first frame known to decode: what a picture box needs
// of new bytes before it can draw them.
struct OpenedPicture {
  std::unique_ptr<PictureSource> source;  // null when the bytes are no picture
  bool first_decodes = false;
  // The first frame at the picture's size, where it was read; a decoder may
  // leave it to be read at the size it is drawn.
  Pixmap first;
};

// `source` with its first frame decoded.
inline OpenedPicture WithFirstFrame(std::unique_ptr<PictureSource> source) {
  OpenedPicture opened;
  opened.source = std::move(source);
  if (opened.source) opened.first = opened.source->DecodeFrame(0);
  opened.first_decodes = !opened.first.empty();
  return opened;
}

// What a picture box would make of some bytes.
enum class PictureVerdict {
  kShows,        // a picture
  kEmpty,        // no bytes at all
  kNotAPicture,  // bytes the decoder does not read, or a damaged picture
  kTooLarge,     // a picture larger than the program can hold
};

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // The picture in `bytes`, opened but not decoded yet; null when the bytes
  // are empty or are no picture the decoder reads. The source keeps its own
  // copy of whatever it still needs of the bytes.
  virtual std::unique_ptr<PictureSource> Open(const std::uint8_t* bytes, std::size_t size) = 0;

  // Opens the picture and makes sure its first frame decodes, on a thread of
  // its own where the decoder can, so that the caller goes on meanwhile.
  // `bytes` must stay as they are until the result is taken. This one does
  // it at once, and reads the first frame.
  virtual Ahead<OpenedPicture> OpenAhead(const std::uint8_t* bytes, std::size_t size) {
    return Ahead<OpenedPicture>::Done(WithFirstFrame(Open(bytes, size)));
  }

  // Every frame of the picture, decoded now; null as for Open, or when not
  // even the first frame decodes. A damaged animation keeps the frames before
  // the first one that does not decode.
  std::unique_ptr<DecodedPicture> Decode(const std::uint8_t* bytes, std::size_t size);

  // Whether a picture box given these bytes would show a picture, and if not
  // why, so that a caller can refuse them before the box drops the picture it
  // has. A decoder may keep what it opened here, with the first frame that
  // the check decoded, for the next Open of the same bytes, so that a checked
  // picture is decoded once.
  virtual PictureVerdict Check(const std::uint8_t* bytes, std::size_t size) {
    if (bytes == nullptr || size == 0) return PictureVerdict::kEmpty;
    const std::unique_ptr<PictureSource> source = Open(bytes, size);
    return source && !source->DecodeFrame(0).empty() ? PictureVerdict::kShows : PictureVerdict::kNotAPicture;
  }
};

// A font as the kit draws it (see FontDef for the meaning of each field).
struct FontSpec {
  std::string face;  // code page 936
  int size = 12;     // pixels; below 1 means 12
  int style = 0;
  int alpha = 254;   // clamped to 0..254
  int rendering = 6;
  std::uint32_t effect_colour = 0xFFFFFF;  // 0x00BBGGRR
  int effect_alpha = 235;
};

struct TextLayout {
  Rect box;               // the layout rectangle, in the target's pixels
  int horizontal = 0;     // 0 near, 1 centre, 2 far
  int vertical = 0;
  bool wrap = true;
};

// A font's line: its height and the distance from its top to the baseline, in pixels.
struct FontLine {
  int height = 0;
  int ascent = 0;
};

// Advances and glyph places are counted in 1/64 pixel, so that a line's
// characters add up without rounding on the way.
constexpr int kAdvanceUnit = 64;

// windows.h makes DrawText a macro (DrawTextA/W); glue that includes it
// before this header must still see the kit's own name.
#ifdef DrawText
#undef DrawText
#endif

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // Draws the text (code page 936, CR LF line breaks) over `target`, clipped
  // to the layout box, in `colour` (0x00BBGGRR) at the font's alpha.
  virtual void DrawText(PixmapView target, std::string_view cp936, const FontSpec& font,
                        std::uint32_t colour, const TextLayout& layout) = 0;
  // Width and height of the text laid out on one line (for carets and thumbs).
  virtual Rect MeasureText(std::string_view cp936, const FontSpec& font) = 0;

  // Lines laid out by the kit itself (edit box, label): the advance of one
  // character (one or two bytes of code page 936) in 1/64 pixels, the
  // font's line, and one line drawn with its i-th character at
  // x + glyph_x[i] / 64, the line's top at y, clipped to `clip`.
  virtual int CharacterAdvance(std::string_view cp936_character, const FontSpec& font) {
    return MeasureText(cp936_character, font).w * kAdvanceUnit;
  }
  virtual FontLine FontLineOf(const FontSpec& font) {
    const int h = MeasureText("Ag", font).h;
    return {h, h * 4 / 5};
  }
  virtual void DrawLine(PixmapView target, std::string_view cp936, const int* glyph_x, int x, int y,
                        const FontSpec& font, std::uint32_t colour, const Rect& clip) {
    (void)glyph_x;
    TextLayout layout;
    layout.box = Rect{x, y, clip.right() - x, clip.bottom() - y}.intersect(clip);
    layout.wrap = false;
    DrawText(target, cp936, font, colour, layout);
  }
};

// Timers of the kit, delivered back through KitWindow::OnTimer on the UI thread.
using TimerId = std::uint32_t;

// The window that the kit draws into and takes input from.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // Copies `area` of the window picture to the screen now.
  virtual void Present(const Rect& area) = 0;
  // Repeating until stopped; starting a running timer again gives it the new period.
  virtual void StartTimer(TimerId id, int milliseconds) = 0;
  virtual void StopTimer(TimerId id) = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual void FocusWindow() = 0;  // give the window the keyboard focus
  // Posts WM_CLOSE: the window may go only once the caller has returned.
  virtual void RequestClose() = 0;
  virtual void RequestMinimise() = 0;  // WM_SYSCOMMAND SC_MINIMIZE
  // A left press at this window point starts the system's move (hit code
  // HTCAPTION) or sizing (HTLEFT..HTBOTTOMRIGHT) loop.
  virtual void BeginSystemDrag(int hit_code) = 0;
  // The clipboard's text in code page 936, empty when none; `lossy`, when
  // given, tells whether a character had no code page 936 form.
  virtual std::string ClipboardText(bool* lossy) = 0;
  virtual void SetClipboardText(std::string_view cp936) = 0;
  // The program's message box with this text (code page 936); the window
  // takes no input until the user closes it.
  virtual void ShowNotice(std::string_view cp936) = 0;
};

struct KitServices {
  PictureDecoder* decoder = nullptr;
  TextPainter* text = nullptr;
};

}  // namespace velmarin::kit

// Pictures decoded with GDI+ from memory: every format GDI+ reads, each frame when it is asked for.
#pragma once

#include "kit/platform/gdiplus_win.h"
#include "kit/widgets/ahead_worker.h"
#include "kit/widgets/checked_picture.h"
#include "kit/widgets/services.h"

namespace velmarin::kit {

class GdiplusDecoder final : public PictureDecoder {
 public:
  GdiplusDecoder();

  // Null when the bytes are empty, are no picture, or GDI+ did not start.
  std::unique_ptr<PictureSource> Open(const std::uint8_t* bytes, std::size_t size) override;
  // On the decoder's worker threads, started in the order asked for; the
  // work shares nothing with the decoder but GDI+'s start-up, which lasts as
  // long as the decoder.
  Ahead<OpenedPicture> OpenAhead(const std::uint8_t* bytes, std::size_t size) override;
  // Opens and decodes the first frame, and keeps both for the next Open of the same bytes.
  PictureVerdict Check(const std::uint8_t* bytes, std::size_t size) override;

 private:
  // Touches nothing of the decoder's own but the session: any thread may call it.
  std::unique_ptr<PictureSource> OpenNew(const std::uint8_t* bytes, std::size_t size);

  gdiplus::Session session_;
  CheckedPicture checked_;
  // Last: it finishes its queue, which uses the session, before anything goes.
  AheadWorker worker_;
};

}  // namespace velmarin::kit

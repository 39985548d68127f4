// A frame of an animation kept as only the 16 x 16 tiles where it differs from
// a key frame of the same size, in one block: the tile count, the tile numbers
// (row by row, left to right) and the pixels of those tiles, each tile's rows
// in turn. Tiles at the right and bottom edges are as narrow or short as the
// picture leaves them. A frame identical to its key holds no block at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

class FrameTiles {
 public:
  static constexpr int kTileSize = 16;

  // A frame no different from its key.
  FrameTiles() = default;

  // The tiles of `frame` that differ from `key`, byte for byte. Nothing when
  // the two differ in size or memory for the block cannot be had.
  static std::optional<FrameTiles> Split(ConstPixmapView key, ConstPixmapView frame);

  // Writes the kept tiles over `copy`, a copy of the key, which then holds the
  // frame. False, with nothing written, when there are tiles and `copy` is not
  // the key's size.
  bool WriteOver(PixmapView copy) const;

  // Writes the key's own pixels back over this frame's tiles in `copy`, which
  // then holds the key again. False, with nothing written, as for WriteOver.
  bool Restore(ConstPixmapView key, PixmapView copy) const;

  std::size_t tile_count() const { return block_ ? block_[0] : 0; }

 private:
  FrameTiles(int width, int height) : width_(width), height_(height) {}

  // Calls row(tile, y) for each row y of each kept tile, in the order the
  // block holds their pixels.
  template <typename Row>
  void ForEachKeptTile(Row row) const;

  std::unique_ptr<std::uint32_t[]> block_;
  int width_ = 0, height_ = 0;
};

}  // namespace velmarin::kit

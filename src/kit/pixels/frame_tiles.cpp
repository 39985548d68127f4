// Splitting a frame into the tiles where it differs from its key, and putting it together again.
#include "kit/pixels/frame_tiles.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

namespace velmarin::kit {
namespace {

// Tile numbers and pixels share the block's words.
static_assert(std::is_same_v<Pixel, std::uint32_t>);

constexpr int kTile = FrameTiles::kTileSize;

// Tiles along a side of `length` pixels, the last perhaps partial.
std::uint32_t TilesAlong(int length) { return static_cast<std::uint32_t>((length + kTile - 1) / kTile); }

// Tile `number` of a width x height picture, cut to the picture at its right and bottom edges.
Rect TileRect(std::uint32_t number, int width, int height) {
  const std::uint32_t across = TilesAlong(width);
  const int x = static_cast<int>(number % across) * kTile;
  const int y = static_cast<int>(number / across) * kTile;
  return {x, y, std::min(kTile, width - x), std::min(kTile, height - y)};
}

bool TileDiffers(ConstPixmapView key, ConstPixmapView frame, const Rect& tile) {
  const std::size_t bytes = sizeof(Pixel) * static_cast<std::size_t>(tile.w);
  for (int y = tile.y; y < tile.bottom(); ++y)
    if (std::memcmp(key.row(y) + tile.x, frame.row(y) + tile.x, bytes) != 0) return true;
  return false;
}

// Calls visit(number, rect) for each tile of `frame` that differs from `key`, in number order.
template <typename Visit>
void ForEachDifferingTile(ConstPixmapView key, ConstPixmapView frame, Visit visit) {
  const std::uint32_t tiles = TilesAlong(frame.width) * TilesAlong(frame.height);
  for (std::uint32_t number = 0; number < tiles; ++number) {
    const Rect tile = TileRect(number, frame.width, frame.height);
    if (TileDiffers(key, frame, tile)) visit(number, tile);
  }
}

}  // namespace

template <typename Row>
void FrameTiles::ForEachKeptTile(Row row) const {
  if (!block_) return;
  const std::uint32_t count = block_[0];
  const std::uint32_t* numbers = block_.get() + 1;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Rect tile = TileRect(numbers[i], width_, height_);
    for (int y = tile.y; y < tile.bottom(); ++y) row(tile, y);
  }
}

std::optional<FrameTiles> FrameTiles::Split(ConstPixmapView key, ConstPixmapView frame) {
  if (key.width != frame.width || key.height != frame.height) return std::nullopt;
  // Tile numbers are 32 bits; no picture this large is ever made.
  if (!frame.empty() &&
      static_cast<unsigned long long>(frame.width) * static_cast<unsigned long long>(frame.height) > Pixmap::kMaxPixels)
    return std::nullopt;
  FrameTiles tiles(frame.width, frame.height);
  if (frame.empty()) return tiles;

  // Counted first, so that the block is one allocation of its exact size.
  unsigned long long count = 0, pixels = 0;
  ForEachDifferingTile(key, frame, [&](std::uint32_t, const Rect& tile) {
    ++count;
    pixels += static_cast<unsigned long long>(tile.w) * static_cast<unsigned long long>(tile.h);
  });
  if (count == 0) return tiles;
  const unsigned long long words = 1 + count + pixels;
  if (words > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t)) return std::nullopt;
  tiles.block_.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(words)]);
  if (!tiles.block_) return std::nullopt;

  std::uint32_t* numbers = tiles.block_.get();
  *numbers++ = static_cast<std::uint32_t>(count);
  Pixel* out = numbers + count;
  ForEachDifferingTile(key, frame, [&](std::uint32_t number, const Rect& tile) {
    *numbers++ = number;
    for (int y = tile.y; y < tile.bottom(); ++y, out += tile.w)
      std::memcpy(out, frame.row(y) + tile.x, sizeof(Pixel) * static_cast<std::size_t>(tile.w));
  });
  return tiles;
}

bool FrameTiles::WriteOver(PixmapView copy) const {
  if (copy.width != width_ || copy.height != height_) return !block_;
  const Pixel* in = block_ ? block_.get() + 1 + block_[0] : nullptr;  // the pixels follow the numbers
  ForEachKeptTile([&](const Rect& tile, int y) {
    std::memcpy(copy.row(y) + tile.x, in, sizeof(Pixel) * static_cast<std::size_t>(tile.w));
    in += tile.w;
  });
  return true;
}

bool FrameTiles::Restore(ConstPixmapView key, PixmapView copy) const {
  if (key.width != width_ || key.height != height_ || copy.width != width_ || copy.height != height_) return !block_;
  ForEachKeptTile([&](const Rect& tile, int y) {
    std::memcpy(copy.row(y) + tile.x, key.row(y) + tile.x, sizeof(Pixel) * static_cast<std::size_t>(tile.w));
  });
  return true;
}

}  // namespace velmarin::kit

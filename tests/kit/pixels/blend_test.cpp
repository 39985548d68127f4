#include "kit/pixels/blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/pixels.h"

namespace velmarin::kit {
namespace {

constexpr int kEdgeAlphas[] = {0, 1, 127, 128, 254, 255, -1, 256 + 40};

TEST(BlendSpan, Sse2MatchesReferenceOnRandomSpans) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<unsigned> any;
  constexpr int kPad = 8;
  std::vector<int> lengths;
  for (int n = 0; n <= 40; ++n) lengths.push_back(n);
  lengths.insert(lengths.end(), {63, 64, 65, 828, 1001});
  for (const bool malformed : {false, true}) {
    for (const int alpha : kEdgeAlphas) {
      for (const int n : lengths) {
        for (int misalign = 0; misalign < 4; ++misalign) {
          SCOPED_TRACE(testing::Message() << "alpha " << alpha << " length " << n << " dst offset " << misalign
                                          << (malformed ? " malformed" : ""));
          // Colour above alpha never comes from our pictures, but both paths
          // must still agree on it (both saturate).
          std::vector<Pixel> src(n + kPad), a(n + 2 * kPad);
          for (Pixel& p : src) p = malformed ? any(rng) : test::RandomPremultiplied(rng);
          for (Pixel& p : a) p = test::RandomPremultiplied(rng);
          std::vector<Pixel> b = a;
          // The same blend over a copy of dst elsewhere, at its own alignment.
          const int under_offset = (misalign + 1) % 4;
          std::vector<Pixel> under(n + 2 * kPad);
          std::copy(a.begin() + misalign, a.begin() + misalign + n, under.begin() + under_offset);
          const int src_offset = (misalign * 3 + 1) % 4;
          BlendSpanScalar(a.data() + misalign, src.data() + src_offset, n, static_cast<unsigned>(alpha));
          BlendSpanSse2(b.data() + misalign, src.data() + src_offset, n, static_cast<unsigned>(alpha));
          const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
          ASSERT_TRUE(diff.first == a.end()) << "pixel " << diff.first - a.begin() - misalign << std::hex
                                             << ": scalar " << *diff.first << ", sse2 " << *diff.second;
          for (const BlendOntoFn onto : {&BlendSpanOntoScalar, &BlendSpanOntoSse2}) {
            std::vector<Pixel> c(a.size(), 0x12345678u);
            onto(c.data() + misalign, under.data() + under_offset, src.data() + src_offset, n,
                 static_cast<unsigned>(alpha));
            ASSERT_TRUE(std::equal(a.begin() + misalign, a.begin() + misalign + n, c.begin() + misalign))
                << (onto == &BlendSpanOntoScalar ? "scalar" : "sse2") << " onto a copy";
          }
        }
      }
    }
  }
}

// Values worked out by hand from d = s*k/255 + d*(255 - a*k/255)/255, each
// division rounded to nearest.
TEST(BlendSpan, GivesExactlyRoundedResults) {
  struct Case {
    Pixel dst, src;
    int alpha;
    Pixel want;
  };
  const Case cases[] = {
      {0xFF0000FFu, 0x80402010u, 255, 0xFF40208Fu},  // half-covered over opaque blue
      {0xFF000000u, 0xFFFFFFFFu, 150, 0xFF969696u},  // white at 150 over black
      {0xFFFFFFFFu, 0xFFFFFFFFu, 150, 0xFFFFFFFFu},  // white over white stays white
      {0xFFFFFFFFu, 0x01000000u, 255, 0xFFFEFEFEu},  // a >> 8 shortcut would give 0xFEFDFDFD
      {0x80808080u, 0x00000000u, 200, 0x80808080u},  // transparent leaves dst
      {0x80808080u, 0xFF102030u, -1, 0xFF102030u},   // opaque at full alpha replaces
      {0x80808080u, 0xFF102030u, 256, 0x80808080u},  // alpha 256 is 0 in its low byte
      {0x40102030u, 0x80800000u, 64, 0x582E1C2Au},
  };
  // Eight pixels on an aligned row, so the SSE2 body sees them, not just its tail.
  Pixmap dst(8, 1), src(8, 1);
  for (const Case& c : cases) {
    for (const BlendSpanFn fn : {&BlendSpanScalar, &BlendSpanSse2}) {
      dst.view().fill(c.dst);
      src.view().fill(c.src);
      fn(dst.data(), src.data(), 8, static_cast<unsigned>(c.alpha));
      for (int i = 0; i < 8; ++i)
        ASSERT_EQ(dst.data()[i], c.want) << std::hex << c.src << " over " << c.dst << " at " << std::dec << c.alpha;
    }
  }
}

TEST(BlendSpan, ForcingScalarSwitchesTheKernel) {
  ForceScalarKernels(true);
  EXPECT_EQ(BlendSpan(), &BlendSpanScalar);
  ForceScalarKernels(false);
#if defined(__x86_64__) || defined(__SSE2__)
  EXPECT_EQ(BlendSpan(), &BlendSpanSse2);
#endif
}

// A 3x3 opaque layer placed on a 6x5 picture at full alpha must land exactly
// on the part of the picture inside the clip, and nowhere else.
TEST(BlendPixmap, ClipsToPictureAndClipRect) {
  struct Case {
    int x, y;
    Rect clip;
  };
  const Case cases[] = {
      {1, 1, {0, 0, 6, 5}},   {-1, -2, {0, 0, 6, 5}}, {4, 3, {0, 0, 6, 5}},  {-2, 3, {-9, -9, 99, 99}},
      {1, 1, {2, 0, 2, 5}},   {0, 0, {1, 1, 1, 1}},   {-5, 0, {0, 0, 6, 5}}, {6, 0, {0, 0, 6, 5}},
      {0, 0, {3, 3, 0, 0}},   {2147483600, 0, {0, 0, 6, 5}}, {-2147483600, -2147483600, {0, 0, 6, 5}},
  };
  constexpr Pixel kBackground = 0x80204060u;
  Pixmap layer(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) layer.view().at(x, y) = MakePixel(255, x, y, 7);

  for (const bool copy : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (copy ? "copy" : "blend") << " at " << c.x << "," << c.y);
      Pixmap picture(6, 5);
      picture.view().fill(kBackground);
      if (copy)
        CopyPixmap(picture.view(), layer.view(), c.x, c.y, c.clip);
      else
        BlendPixmap(picture.view(), layer.view(), c.x, c.y, -1, c.clip);
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
          const long long lx = static_cast<long long>(x) - c.x, ly = static_cast<long long>(y) - c.y;
          const bool covered = lx >= 0 && lx < 3 && ly >= 0 && ly < 3 && c.clip.contains(x, y);
          const Pixel want = covered ? layer.view().at(static_cast<int>(lx), static_cast<int>(ly)) : kBackground;
          ASSERT_EQ(picture.view().at(x, y), want) << "at " << x << "," << y;
        }
      }
    }
  }
}

TEST(CopyPixmap, KeepsTranslucentPixelsUnblended) {
  Pixmap picture(2, 1), layer(2, 1);
  picture.view().fill(0xFFFFFFFFu);
  layer.view().fill(0x40102030u);
  CopyPixmap(picture.view(), layer.view(), 1, 0, picture.view().bounds());
  EXPECT_EQ(picture.view().at(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(picture.view().at(1, 0), 0x40102030u);
}

}  // namespace
}  // namespace velmarin::kit

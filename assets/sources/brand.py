"""Velmarin's mark and its uses: the application icon, the window's icon
picture and the animated logo.

The mark is a white photo card, tilted, with a second card behind it, on a
brand-blue tile; the card shows the same hills and sun as the default photo.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

import raster as R
from palette import BRAND, BRAND_DARK, BRAND_DEEP, BRAND_LIGHT

LATIN_BOLD = "/usr/share/fonts/opentype/inter/Inter-Bold.otf"
LATIN_SEMIBOLD = "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf"


def _rotated(x, y, cx, cy, angle):
    ca, sa = np.cos(angle), np.sin(angle)
    return (x - cx) * ca + (y - cy) * sa + cx, -(x - cx) * sa + (y - cy) * ca + cy


def _card_mark(x, y, cx, cy, size, detail=True):
    """Coverages of the mark's parts around (cx, cy), size across: the card
    behind, the card in front, and the picture on the front card."""
    bw, bh = size * 0.62, size * 0.74
    bx, by = _rotated(x, y, cx + size * 0.07, cy - size * 0.02, np.radians(12))
    back = R.sd_round_rect(bx, by, cx + size * 0.07 - bw / 2, cy - size * 0.02 - bh / 2,
                           cx + size * 0.07 + bw / 2, cy - size * 0.02 + bh / 2, size * 0.08)
    angle = np.radians(-8 if detail else 0)
    fx, fy = _rotated(x, y, cx - size * 0.05, cy + size * 0.03, angle)
    fcx, fcy = cx - size * 0.05, cy + size * 0.03
    front = R.sd_round_rect(fx, fy, fcx - bw / 2, fcy - bh / 2, fcx + bw / 2, fcy + bh / 2, size * 0.08)
    # The picture: hills and a sun inside a window of the card.
    m = size * 0.075
    win = R.sd_round_rect(fx, fy, fcx - bw / 2 + m, fcy - bh / 2 + m, fcx + bw / 2 - m, fcy + bh * 0.16,
                          size * 0.04)
    hills = R.sd_polygon(fx, fy, [(fcx - bw / 2 + m, fcy + bh * 0.16), (fcx - bw * 0.16, fcy - bh * 0.10),
                                  (fcx + bw * 0.04, fcy + bh * 0.05), (fcx + bw * 0.16, fcy - bh * 0.03),
                                  (fcx + bw / 2 - m, fcy + bh * 0.16)])
    sun = R.sd_circle(fx, fy, fcx + bw * 0.18, fcy - bh * 0.22, size * 0.055)
    return back, front, win, np.maximum(hills, win), sun


def _tile(x, y, n, ss):
    """The icon's rounded brand tile with the mark, as a premultiplied layer."""
    tile = R.sd_round_rect(x, y, n * 0.03, n * 0.03, n * 0.97, n * 0.97, n * 0.22)
    t = (x + (n - y)) / (2 * n)
    fill = R.gradient(t, [(0.0, BRAND_DARK), (0.55, BRAND), (1.0, BRAND_LIGHT)])
    layer = R.colour_field(fill, R.coverage(tile, ss))
    detail = n >= 32
    back, front, win, hills, sun = _card_mark(x, y, n * 0.5, n * 0.5, n * (0.98 if detail else 1.05), detail)
    layer = R.over(layer, R.solid(R.coverage(back, ss) * 0.45, (255, 255, 255)))
    shadow = R.blur(R.coverage(front, ss), n * ss * 0.03) * 0.25
    layer = R.over(layer, R.solid(R.shift(shadow, max(1, n * ss // 40), 0), BRAND_DEEP))
    layer = R.over(layer, R.solid(R.coverage(front, ss), (255, 255, 255)))
    layer = R.over(layer, R.solid(R.coverage(win, ss), (206, 222, 255)))
    layer = R.over(layer, R.solid(R.coverage(hills, ss) * R.coverage(win, ss), BRAND))
    layer = R.over(layer, R.solid(R.coverage(sun, ss), (255, 196, 110)))
    return layer


def icon_image(n):
    """The application icon at n x n pixels, straight RGBA."""
    ss = max(4, 256 // n)
    x, y = R.grid(n, n, ss)
    return R.to_straight_u8(R.downsample(_tile(x, y, n, ss), ss))


def window_icon():
    """The 100x100 icon picture on white, for a JPEG."""
    n, ss = 100, 4
    x, y = R.grid(n, n, ss)
    white = R.solid(np.ones((n * ss, n * ss), dtype=np.float32), (255, 255, 255))
    return R.to_straight_u8(R.downsample(R.over(white, _tile(x, y, n, ss)), ss))[..., :3]


# --- the animated logo ------------------------------------------------------------------------

LOGO_W, LOGO_H = 400, 200
FRAMES = 60


def _text_mask(text, font_path, size, origin, tracking=0.0, scale=4):
    """Coverage of a line of text at origin (left, baseline), in logo pixels."""
    font = ImageFont.truetype(font_path, size * scale)
    canvas = Image.new("L", (LOGO_W * scale, LOGO_H * scale), 0)
    draw = ImageDraw.Draw(canvas)
    pen = origin[0] * scale
    for ch in text:
        draw.text((pen, origin[1] * scale), ch, fill=255, font=font, anchor="ls")
        pen += draw.textlength(ch, font=font) + tracking * scale
    a = np.asarray(canvas, dtype=np.float32) / 255.0
    return a.reshape(LOGO_H, scale, LOGO_W, scale).mean(axis=(1, 3))


def _logo_base():
    ss = 3
    x, y = R.grid(LOGO_W, LOGO_H, ss)
    t = (x / LOGO_W) * 0.7 + (1 - y / LOGO_H) * 0.3
    bg = R.gradient(t, [(0.0, (60, 100, 230)), (0.5, BRAND), (1.0, (132, 172, 255))])
    glow = np.exp(-(((x - 120) / 150.0) ** 2 + ((y - 70) / 110.0) ** 2))[..., None]
    bg = bg * (1 - 0.25 * glow) + 0.25 * glow * np.array((190, 212, 255)) / 255.0
    layer = R.colour_field(bg, np.ones(x.shape, dtype=np.float32))
    back, front, win, hills, sun = _card_mark(x, y, 88, 100, 112)
    layer = R.over(layer, R.solid(R.coverage(back, ss) * 0.40, (255, 255, 255)))
    shadow = R.shift(R.blur(R.coverage(front, ss), 4 * ss), 3 * ss, 1 * ss) * 0.30
    layer = R.over(layer, R.solid(shadow, BRAND_DEEP))
    layer = R.over(layer, R.solid(R.coverage(front, ss), (255, 255, 255)))
    layer = R.over(layer, R.solid(R.coverage(win, ss), (206, 222, 255)))
    layer = R.over(layer, R.solid(R.coverage(hills, ss) * R.coverage(win, ss), BRAND))
    layer = R.over(layer, R.solid(R.coverage(sun, ss), (255, 196, 110)))
    base = R.downsample(layer, ss)[..., :3]
    card = R.downsample(R.coverage(front, ss), ss)
    word = _text_mask("Velmarin", LATIN_BOLD, 50, (162, 110), tracking=-0.5)
    tag = _text_mask("QUORVEL", LATIN_SEMIBOLD, 14, (165, 138), tracking=5.2)
    return base, card, word, tag


def _sparkle(x, y, cx, cy, size):
    dx, dy = np.abs(x - cx), np.abs(y - cy)
    arm = size / 2
    rays = np.maximum(np.exp(-dy / 0.8) * np.clip(1 - dx / arm, 0, 1) ** 2,
                      np.exp(-dx / 0.8) * np.clip(1 - dy / arm, 0, 1) ** 2)
    return np.clip(rays + np.exp(-(dx * dx + dy * dy) / (size * 0.14) ** 2), 0, 1)


SPARKLES = [(146, 44, 20.0, 0.0), (36, 156, 15.0, 0.35), (372, 66, 17.0, 0.62)]


def logo_frames():
    """The logo's 60 frames as (200, 400, 3) float arrays: a band of light
    sweeps over the mark and the name, then the sparkles twinkle alone until
    the loop begins again."""
    base, card, word, tag = _logo_base()
    x, y = R.grid(LOGO_W, LOGO_H)
    frames = []
    for f in range(FRAMES):
        phase = f / FRAMES
        img = base.copy()
        # The sweep crosses in the first two thirds of the loop, out of sight
        # at its start and end, so the loop has no seam.
        p = -120 + (LOGO_W + 240) * min(phase / 0.66, 1.0)
        band = np.exp(-(((x + 0.45 * y) - p - 45) / 30.0) ** 2)
        img = img + (1 - img) * (0.30 * band)[..., None]
        # The name is a pale blue-white that the sweep lights to white.
        ink = np.array((214, 228, 255)) / 255.0
        ink = ink + (1 - ink) * band[..., None]
        img = img * (1 - word[..., None]) + ink * word[..., None]
        tag_ink = np.array((222, 233, 255)) / 255.0
        img = img * (1 - 0.9 * tag[..., None]) + tag_ink * 0.9 * tag[..., None]
        for cx, cy, size, offset in SPARKLES:
            s = max(0.0, np.sin(2 * np.pi * (phase - offset))) ** 2
            if s > 0.01:
                a = _sparkle(x, y, cx, cy, size * (0.5 + 0.5 * s)) * s
                img = img * (1 - a[..., None]) + a[..., None]
        frames.append(np.clip(img, 0, 1))
    return frames


def logo_indexed(frames):
    """One palette of 255 colours for all frames (the GIF writer keeps the
    last entry), and each frame mapped to it without dithering (the picture
    is smooth: dithering would only add grain).

    The palette starts from a median cut of the frames and is then refined by
    a few rounds of k-means, which spreads the colours evenly along the
    gradients, so no band shows."""
    pixels = np.concatenate([R.rgb_u8(f).reshape(-1, 3) for f in frames]).astype(np.float32)
    sample = pixels[::7]
    seed_img = Image.fromarray(sample.astype(np.uint8).reshape(1, -1, 3), "RGB")
    seed = seed_img.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    centres = np.array(seed.getpalette()[:765], dtype=np.float32).reshape(-1, 3)
    for _ in range(12):
        nearest = _nearest(sample, centres)
        sums = np.zeros_like(centres)
        np.add.at(sums, nearest, sample)
        counts = np.bincount(nearest, minlength=len(centres)).astype(np.float32)
        used = counts > 0
        centres[used] = sums[used] / counts[used, None]
    palette = np.zeros((256, 3), dtype=np.uint8)
    palette[:len(centres)] = np.clip(np.rint(centres), 0, 255)
    indexed = [_nearest(R.rgb_u8(f).reshape(-1, 3).astype(np.float32), palette[:len(centres)].astype(np.float32))
               .astype(np.uint8).reshape(f.shape[:2]) for f in frames]
    return indexed, palette


def _nearest(pixels, palette, chunk=20000):
    out = np.empty(len(pixels), dtype=np.int64)
    p2 = (palette ** 2).sum(axis=1)
    for i in range(0, len(pixels), chunk):
        block = pixels[i:i + chunk]
        d = p2[None, :] - 2.0 * block @ palette.T
        out[i:i + chunk] = np.argmin(d, axis=1)
    return out

"""The photo shown until the user loads one: a calm landscape in the brand's
blues at dusk, with a picture sign and a short line asking for a photo.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

import raster as R

W, H = 458, 677
SS = 3
CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
CJK_FONT_SC = 2  # the collection's simplified Chinese face
PROMPT = "导入你的照片"


def _ridge(x, base, waves):
    """A hill line: base height plus a few sine waves (amplitude, period, phase)."""
    y = np.full_like(x, base)
    for amp, period, phase in waves:
        y += amp * np.sin(2 * np.pi * x / period + phase)
    return y


def _sky(x, y):
    t = y / H
    sky = R.gradient(t, [(0.0, (72, 108, 232)), (0.30, (116, 142, 246)), (0.50, (182, 170, 244)),
                         (0.62, (248, 196, 206))])
    # The sun, low and soft, and its warm glow.
    sx, sy = W * 0.78, H * 0.585
    r = np.hypot(x - sx, y - sy)
    glow = np.exp(-(r / 120.0) ** 2)[..., None]
    sky = sky * (1 - 0.55 * glow) + np.array((255, 236, 214)) / 255.0 * 0.55 * glow
    disc = R.coverage(r - 34.0, SS)[..., None]
    sky = sky * (1 - disc) + np.array((255, 240, 220)) / 255.0 * disc
    # A few early stars high up.
    for cx, cy, r0 in ((52, 46, 1.3), (118, 92, 0.9), (396, 40, 1.2), (330, 150, 0.8), (428, 118, 1.0),
                       (208, 26, 0.8), (78, 176, 0.7)):
        star = np.exp(-((x - cx) ** 2 + (y - cy) ** 2) / (r0 * r0))[..., None] * 0.9
        sky = sky * (1 - star) + star
    return sky


def _clouds(x, y):
    a = np.zeros_like(x)
    for cx, cy, rx, ry in ((96, 170, 90, 15), (150, 160, 60, 20), (360, 108, 80, 12), (318, 118, 46, 16),
                           (250, 246, 70, 9)):
        a = np.maximum(a, np.exp(-(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) ** 1.5))
    return a * 0.55


def _landscape():
    x, y = R.grid(W, H, SS)
    img = _sky(x, y)
    c = _clouds(x, y)[..., None]
    img = img * (1 - c) + c
    # Hills, far to near: each lighter in the haze, darker and bluer closer.
    hills = [
        (_ridge(x, H * 0.60, [(16, 310, 0.4), (9, 130, 1.9), (3, 47, 0.3)]), (164, 172, 240), (190, 190, 246)),
        (_ridge(x, H * 0.67, [(22, 420, 2.3), (8, 160, 0.2), (3, 61, 1.1)]), (120, 140, 236), (150, 164, 244)),
        (_ridge(x, H * 0.75, [(26, 520, 4.1), (10, 190, 2.8), (4, 73, 0.6)]), (84, 118, 228), (104, 138, 238)),
        (_ridge(x, H * 0.86, [(20, 600, 1.0), (9, 230, 3.3), (3, 83, 2.0)]), (52, 88, 204), (70, 106, 220)),
    ]
    for ridge, top, bottom in hills:
        cover = R.coverage(ridge - y, SS)[..., None]
        shade = R.gradient((y - ridge) / 160.0, [(0.0, top), (1.0, bottom)])
        img = img * (1 - cover) + shade * cover
    return R.downsample(img, SS)


def _picture_sign(img):
    """A white picture sign (a frame with hills and a sun) and a plus badge."""
    x, y = R.grid(W, H, SS)
    cx, cy = W / 2, H * 0.30
    fw, fh = 118.0, 92.0
    frame = R.sd_round_rect(x, y, cx - fw / 2, cy - fh / 2, cx + fw / 2, cy + fh / 2, 14.0)
    outline = R.coverage(np.abs(frame) - 3.6, SS)
    inner_hills = np.minimum(
        R.sd_polygon(x, y, [(cx - 40, cy + 28), (cx - 12, cy - 6), (cx + 10, cy + 16), (cx + 22, cy + 4),
                            (cx + 42, cy + 28)]) - 2.0,
        R.sd_circle(x, y, cx + 22, cy - 16, 9.5))
    glyph = np.maximum(outline, R.coverage(inner_hills, SS))
    badge_c = (cx + fw / 2 - 4, cy + fh / 2 - 4)
    badge = R.sd_circle(x, y, *badge_c, 21.0)
    plus = np.minimum(R.sd_segment(x, y, badge_c[0] - 9, badge_c[1], badge_c[0] + 9, badge_c[1], 2.8),
                      R.sd_segment(x, y, badge_c[0], badge_c[1] - 9, badge_c[0], badge_c[1] + 9, 2.8))
    # Clear a ring around the badge so it sits on the frame, not in it.
    glyph = glyph * R.coverage(-(badge - 5.0), SS)
    glyph = R.downsample(glyph, SS)
    shadow = R.blur(glyph, 6.0) * 0.28
    img = img * (1 - shadow[..., None]) + np.array((40, 60, 150)) / 255.0 * shadow[..., None]
    img = img * (1 - glyph[..., None]) + glyph[..., None]
    badge_a = R.downsample(R.coverage(badge, SS), SS)[..., None]
    img = img * (1 - badge_a) + np.array((97, 142, 255)) / 255.0 * badge_a
    plus_a = R.downsample(R.coverage(plus, SS), SS)[..., None]
    return img * (1 - plus_a) + plus_a


def _prompt(img):
    """The prompt line under the sign, white on the sky with a soft shadow."""
    scale = 4
    font = ImageFont.truetype(CJK_FONT, 36 * scale, index=CJK_FONT_SC)
    canvas = Image.new("L", (W * scale, H * scale), 0)
    draw = ImageDraw.Draw(canvas)
    left, top, right, bottom = draw.textbbox((0, 0), PROMPT, font=font)
    tx = (W * scale - (right - left)) / 2 - left
    ty = H * 0.415 * scale - top
    draw.text((tx, ty), PROMPT, fill=255, font=font)
    text = np.asarray(canvas, dtype=np.float32).reshape(H, scale, W, scale).mean(axis=(1, 3)) / 255.0
    shadow = R.shift(R.blur(text, 3.0), 2, 1) * 0.40
    img = img * (1 - shadow[..., None]) + np.array((40, 60, 150)) / 255.0 * shadow[..., None]
    return img * (1 - text[..., None]) + text[..., None]


def default_photo():
    """The 458x677 opaque placeholder photo."""
    img = _landscape()
    img = _picture_sign(img)
    img = _prompt(img)
    return R.rgb_u8(img)

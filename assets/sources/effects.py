"""Light on the card: the glowing frame around the photo and the lens flare
that streaks across its lower part. Both are white light on transparency.
"""
import numpy as np

import raster as R

SS = 3


def glow_frame():
    """A 287x416 soft white outline about 8 pixels wide, clear inside.

    The frame's box is 8 pixels larger than the photo's on every side and its
    picture starts 5 pixels in, so the bright core, 5 pixels in from the
    picture's edge, runs just along the photo's rim."""
    w, h = 287, 416
    x, y = R.grid(w, h, SS)
    inset = 5.0
    d = R.sd_round_rect(x, y, inset, inset, w - inset, h - inset, 7.0)
    core = R.coverage(np.abs(d) - 1.1, SS)
    halo = 0.55 * np.exp(-(d / 2.6) ** 2) + 0.22 * np.exp(-(d / 5.0) ** 2)
    alpha = np.maximum(core * 0.96, halo)
    # Nothing inside the photo: cut the faint tail of the glow to zero.
    alpha *= R.smoothstep(-11.0, -8.0, d)
    alpha = np.maximum(alpha, _sparkle(x, y, inset + 1.0, inset + 1.0, 20.0) * 0.95)
    alpha = np.maximum(alpha, _sparkle(x, y, w - inset - 1.0, h - inset - 1.0, 26.0) * 0.95)
    layer = R.solid(np.clip(alpha, 0.0, 1.0), (255, 255, 255))
    return R.to_straight_u8(R.downsample(layer, SS))


def _sparkle(x, y, cx, cy, size):
    """A four-pointed star of light, size pixels from tip to tip."""
    dx, dy = np.abs(x - cx), np.abs(y - cy)
    arm = size / 2
    rays = np.maximum(np.exp(-dy / 0.9) * np.clip(1 - dx / arm, 0, 1) ** 2,
                      np.exp(-dx / 0.9) * np.clip(1 - dy / arm, 0, 1) ** 2)
    glow = np.exp(-(dx * dx + dy * dy) / (size * 0.12) ** 2)
    return np.clip(rays + glow, 0.0, 1.0)


def light_streak():
    """A 470x119 white lens flare: a thin line of light, brightest in the
    middle, fading to both ends, with a soft bloom and a small star."""
    w, h = 470, 119
    x, y = R.grid(w, h, SS)
    cx, cy = w / 2, h / 2
    dx, dy = (x - cx) / (w / 2), y - cy
    along = np.clip(1 - np.abs(dx), 0, 1)
    # The line thins towards its ends as it fades.
    width = 0.7 + 2.2 * along ** 2
    line = np.exp(-(dy / width) ** 2) * along ** 1.6
    bloom = np.exp(-(dx / 0.30) ** 2 - (dy / 13.0) ** 2) * 0.55
    haze = np.exp(-(dx / 0.65) ** 2 - (dy / 5.0) ** 2) * 0.30
    star = np.exp(-np.abs(x - cx) / 1.1) * np.clip(1 - np.abs(dy) / (h * 0.45), 0, 1) ** 3 * 0.85
    core = np.exp(-((x - cx) ** 2 + dy ** 2) / 30.0)
    alpha = 1 - (1 - line) * (1 - bloom) * (1 - haze) * (1 - star) * (1 - core)
    # A cool blue at the tails, white at the heart.
    tint = R.gradient(along, [(0.0, (170, 205, 255)), (0.6, (225, 238, 255)), (1.0, (255, 255, 255))])
    layer = R.colour_field(tint, np.clip(alpha, 0, 1).astype(np.float32))
    out = R.to_straight_u8(R.downsample(layer, SS))
    return out

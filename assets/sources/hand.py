"""The hand that holds the photo card: an open right hand seen from the palm,
entering from the right with its fingers to the left, and its thumb, which is
drawn on its own so that the program can put it over the card.

Both pictures come from one model: every part of the hand is a rounded tube
or pad given by a signed distance field; their domes are merged into one
height field, lit from the upper left, and shaded with a skin ramp. The hand
and the thumb are lit from the same model, so they meet without a seam where
the thumb grows out of the palm.
"""
import numpy as np

import chrome
import raster as R

W, H = 582, 328
SS = 3

# The hand's own frame: s runs along the hand towards the finger tips, w across
# it towards the little finger; (0, 0) is the middle finger's knuckle.
ORIGIN = np.array((276.0, 198.0))
TILT = np.radians(13.0)
AXIS = np.array((-np.cos(TILT), -np.sin(TILT)))
ACROSS = np.array((AXIS[1], -AXIS[0]))

# The model is drawn this much larger than its numbers say, about a point
# near the thumb's tip, which keeps its place on the card.
SCALE = 1.12
ANCHOR = (262.0, 100.0)

LIGHT = np.array([-0.36, -0.52, 0.78])
LIGHT = LIGHT / np.linalg.norm(LIGHT)

SKIN = [
    (0.00, (180, 106, 86)),
    (0.30, (212, 142, 115)),
    (0.55, (234, 174, 144)),
    (0.75, (245, 195, 166)),
    (0.90, (250, 211, 186)),
    (1.00, (254, 225, 205)),
]
CREASE = np.array((170, 96, 80)) / 255.0
BLUSH = np.array((230, 132, 118)) / 255.0
NAIL = [(0.0, (232, 168, 160)), (0.55, (246, 198, 188)), (1.0, (253, 233, 224))]

# Fingers: knuckle (s, w), length, width, sideways bow. Creases as fractions of
# the length: where the finger meets the palm, the middle joint, the last joint.
FINGERS = [
    ((-4.0, -46.0), 104.0, 30.0, -3.0),  # index
    ((0.0, -15.5), 116.0, 31.0, -1.5),   # middle
    ((-4.0, 15.0), 108.0, 29.5, 0.5),    # ring
    ((-13.0, 42.5), 86.0, 25.0, 2.5),    # little
]
FAN = np.radians(2.2)  # each finger turns this much from its neighbour
FINGER_CREASES = (0.07, 0.44, 0.47, 0.73)

# The thumb, nail towards the viewer: from its root in the ball of the thumb
# up over the card's lower right corner.
THUMB = [(-104.0, -38.0), (-66.0, -62.0), (-30.0, -79.0), (6.0, -89.0), (34.0, -94.0)]
THUMB_RADII = [32.0, 23.5, 21.0, 21.0, 18.0]

# Where the thumb fades into the palm, in picture x: right of the light
# streak's box, which ends at window x 412.
FADE_FROM, FADE_TO = 397.0, 413.0

# Lines of the palm in (s, w): three control points each, and their strength.
PALM_LINES = [
    (((-26.0, 52.0), (-30.0, 6.0), (-12.0, -30.0)), 0.22),   # heart line
    (((-40.0, -54.0), (-84.0, -56.0), (-124.0, -24.0)), 0.26),  # life line
]


def at(s, w):
    p = ORIGIN + s * AXIS + w * ACROSS
    return (float(p[0]), float(p[1]))


def _local(x, y):
    px, py = x - ORIGIN[0], y - ORIGIN[1]
    return px * AXIS[0] + py * AXIS[1], px * ACROSS[0] + py * ACROSS[1]


class Part:
    """One dome of the hand: a field d (negative inside), the width over which
    its edge rounds off, how high that rounding rises, and how much higher
    its middle sits."""

    def __init__(self, d, bevel, rise, lift=0.0):
        self.d = d
        self.bevel = bevel
        self.rise = rise
        self.lift = lift

    def height(self):
        depth = np.clip(-self.d / self.bevel, 0.0, 1.0)
        # Between a circle and a parabola: round, but not so steep at the
        # outline that the edges turn dark.
        dome = self.rise * (0.6 * np.sqrt(1.0 - (1.0 - depth) ** 2) + 0.4 * (1.0 - (1.0 - depth) ** 2))
        rise = R.smoothstep(0.0, 2.0 * self.bevel, -self.d)
        return np.where(self.d < 0, dome + self.lift * rise, -1e3).astype(np.float32)


def _bump(s, w, cs, cw, rs, rw, angle=0.0):
    """A smooth rise with no edge of its own, for the pads of the palm."""
    ca, sa = np.cos(angle), np.sin(angle)
    u = ((s - cs) * ca + (w - cw) * sa) / rs
    v = (-(s - cs) * sa + (w - cw) * ca) / rw
    return np.exp(-(u * u + v * v)).astype(np.float32)


def _finger_frame(index):
    """Knuckle, direction and length of a finger, in picture pixels."""
    (s0, w0), length, width, bow = FINGERS[index]
    angle = (index - 1.5) * FAN
    ds, dw = np.cos(angle), np.sin(angle)
    tip = (s0 + length * ds, w0 + length * dw)
    return (s0, w0), tip, length, width, bow


def _finger(x, y, index):
    (s0, w0), tip, length, width, bow = _finger_frame(index)
    base = (s0 - 12.0 * (tip[0] - s0) / length, w0 - 12.0 * (tip[1] - w0) / length)  # starts inside the palm
    mid = ((s0 + tip[0]) / 2, (w0 + tip[1]) / 2 + bow)
    pts = [at(s, w) for s, w in R.quad_bezier(base, mid, tip, 8)]
    # Plump at the base, slimmer at each joint, a rounded pad at the tip.
    radii = [width * f for f in (0.53, 0.52, 0.50, 0.47, 0.46, 0.45, 0.43, 0.40)]
    return R.sd_polyline_cone(x, y, pts, radii)


def _finger_creases(s, w, index):
    """Strength of the fine folds across a finger's joints."""
    (s0, w0), tip, length, width, _ = _finger_frame(index)
    ds, dw = (tip[0] - s0) / length, (tip[1] - w0) / length
    along = ((s - s0) * ds + (w - w0) * dw) / length
    across = (-(s - s0) * dw + (w - w0) * ds) / (0.5 * width)
    fade = np.clip(1.0 - across * across, 0.0, 1.0) ** 2
    lines = np.zeros_like(s)
    for f in FINGER_CREASES:
        # The folds bow slightly towards the tip in the middle of the finger.
        off = (along - f) * length + 1.5 * (1.0 - across * across)
        lines = np.maximum(lines, np.exp(-(off / 0.9) ** 2))
    return lines * fade


def _path_lines(x, y, paths):
    out = np.zeros_like(x)
    for ctrl, strength in paths:
        pts = R.quad_bezier(*[at(*p) for p in ctrl], 16)
        d = np.full(x.shape, np.inf, dtype=np.float32)
        for a, b in zip(pts, pts[1:]):
            d = np.minimum(d, R.sd_segment(x, y, a[0], a[1], b[0], b[1]))
        t = _along(x, y, pts)
        taper = np.maximum(np.sin(np.pi * t), 0.0) ** 0.7  # thin at both ends
        out = np.maximum(out, strength * taper * np.exp(-(d / 1.6) ** 2))
    return out


def _along(x, y, pts):
    """Position along a path, 0 at its first point and 1 at its last."""
    (ax, ay), (bx, by) = pts[0], pts[-1]
    return np.clip(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2), 0, 1)


def _thumb_frame():
    """The thumb's last segment: its tip point and unit directions along and across."""
    (ax, ay), (bx, by) = at(*THUMB[-2]), at(*THUMB[-1])
    length = np.hypot(bx - ax, by - ay)
    u = np.array(((bx - ax) / length, (by - ay) / length))
    tip = np.array((bx, by)) + u * THUMB_RADII[-1]
    return tip, u, np.array((-u[1], u[0]))


def _nail(x, y):
    """The thumb nail: its coverage and a 0..1 coordinate from root to free edge."""
    tip, u, v = _thumb_frame()
    a = (x - tip[0]) * u[0] + (y - tip[1]) * u[1]   # 0 at the tip, negative behind it
    b = (x - tip[0]) * v[0] + (y - tip[1]) * v[1]
    # Seen a little from above: the nail sits off the thumb's middle line.
    d = R.sd_round_rect(a, b, -29.0, -12.5, -3.5, 7.0, 8.0)
    return R.coverage(d * SCALE, SS), np.clip((a + 29.0) / 25.5, 0.0, 1.0), d


def _model(x, y):
    s, w = _local(x, y)
    parts = {}
    # Palm: a broad pad from the knuckles to the wrist, with the ball of the
    # thumb on the index side and a softer pad on the little finger's side.
    palm = R.sd_ellipse(s, w, -62.0, 0.0, 72.0, 56.5)
    palm = R.smooth_union(palm, R.sd_round_rect(s, w, -110.0, -50.0, 2.0, 50.0, 24.0), 10.0)
    thenar = R.sd_ellipse(s, w, -92.0, -40.0, 50.0, 28.0, np.radians(-28))
    palm = R.smooth_union(palm, thenar, 16.0)
    forearm = R.sd_round_cone(s, w, (-140.0, 2.0), (-420.0, 8.0), 47.0, 56.0)
    palm = R.smooth_union(palm, forearm, 40.0)
    pads = (8.0 * _bump(s, w, -90.0, -36.0, 44.0, 26.0, np.radians(-28))
            + 5.0 * _bump(s, w, -84.0, 36.0, 46.0, 20.0)
            + 3.0 * _bump(s, w, -10.0, 0.0, 14.0, 60.0)
            - 4.0 * _bump(s, w, -150.0, 0.0, 16.0, 90.0))  # the wrist dips a little
    parts["palm"] = Part(palm, 40.0, 24.0, pads)
    for i in range(4):
        r = FINGERS[i][2] * 0.5
        parts[f"finger{i}"] = Part(_finger(x, y, i), r, r * 0.9, 5.0)
    thumb_pts = [at(*p) for p in THUMB]
    thumb = R.sd_polyline_cone(x, y, thumb_pts, THUMB_RADII)
    # The thumb rises from the palm towards the viewer: higher toward its tip.
    t = _along(x, y, thumb_pts)
    # It rises towards the viewer from its root, where it is one with the palm.
    parts["thumb"] = Part(thumb, 20.0, 18.0, 8.0 + 10.0 * R.smoothstep(0.2, 0.6, t))
    return parts, t, (s, w)


def _normals(height, ss):
    gy, gx = np.gradient(height, 1.0 / (ss * SCALE))
    n = np.stack([-np.clip(gx, -6, 6), -np.clip(gy, -6, 6), np.ones_like(gx)], axis=-1)
    return n / np.linalg.norm(n, axis=-1, keepdims=True)


def _shade(parts, names, details, ss, thumb=None):
    # The fingers meet the palm in a soft fold rather than a sharp one.
    height = parts[names[0]].height()
    for n in names[1:]:
        height = -R.smooth_union(-height, -parts[n].height(), 4.0)
    if thumb is not None:
        # Filleted, not creased: the thumb grows out of the palm.
        height = -R.smooth_union(-height, -thumb.height(), 18.0)
    inside = height > -100
    # A little smoothing takes the ridges out of the fields' insides.
    height = R.blur(np.where(inside, height, 0.0), 1.5 * ss)
    n = _normals(height, ss)
    lit = np.clip((n @ LIGHT + 0.30) / 1.30, 0.0, 1.0)
    colour = R.gradient(lit, SKIN)
    # Creases and hollows: where the surface sits below its surroundings.
    cavity = np.clip((R.blur(height, 4 * ss) - height) / 7.0, 0.0, 1.0)
    lines = np.maximum(cavity, details)[..., None]
    colour = colour * (1 - 0.30 * lines) + CREASE * 0.30 * lines * 0.75
    # Skin lets light through at its edges: warmer and redder where it turns away.
    rim = (np.clip(1.0 - n[..., 2], 0.0, 1.0) ** 1.5)[..., None]
    colour = colour * (1 - 0.35 * rim) + BLUSH * 0.35 * rim
    # A soft sheen where the surface faces the light.
    half = LIGHT + np.array([0, 0, 1.0])
    half /= np.linalg.norm(half)
    sheen = (np.clip(n @ half, 0, 1) ** 40)[..., None]
    colour = colour + 0.06 * sheen
    return np.clip(colour, 0, 1).astype(np.float32), n


def _paint_nail(colour, n, x, y):
    cover, along, d = _nail(x, y)
    base = R.gradient(along, NAIL)
    shade = np.clip((n @ LIGHT + 0.45) / 1.45, 0.0, 1.0)[..., None]
    nail = base * (0.75 + 0.30 * shade)
    # A gloss along the nail, and the fold of skin around its root.
    tip, u, v = _thumb_frame()
    b = (x - tip[0]) * v[0] + (y - tip[1]) * v[1]
    gloss = np.exp(-((b + 6.5) / 2.2) ** 2) * R.smoothstep(0.1, 0.5, along) * (1 - R.smoothstep(0.8, 1.0, along))
    nail = nail + 0.22 * gloss[..., None]
    fold = np.exp(-((d + 0.3) / 1.1) ** 2) * (1.0 - R.smoothstep(0.75, 1.0, along))
    out = colour * (1 - cover[..., None]) + np.clip(nail, 0, 1) * cover[..., None]
    return out * (1 - 0.22 * fold[..., None]) + CREASE * 0.22 * fold[..., None]


def _veiled(colour, y):
    """The thumb as seen through the thumb box's own card, which the program
    lays over the hand but under the thumb: so the two match in tone."""
    box_row = 5 + y * (H - 10) / H - 0.5  # the picture is stretched into the box less 5 pixels a side
    grey = chrome.card_fill_in_box(box_row, H) / 255.0
    a = chrome.CARD_FILL_ALPHA
    return colour * (1 - a) + (grey * a)[..., None]


def render():
    """Returns (hand, thumb) as straight 8-bit RGBA arrays of 582x328."""
    px, py = R.grid(W, H, SS)
    x = ANCHOR[0] + (px - ANCHOR[0]) / SCALE
    y = ANCHOR[1] + (py - ANCHOR[1]) / SCALE
    parts, t_thumb, (s, w) = _model(x, y)
    hand_names = ["palm"] + [f"finger{i}" for i in range(4)]

    details = _path_lines(x, y, PALM_LINES)
    for i in range(4):
        inside = parts[f"finger{i}"].d < -0.5
        details = np.where(inside, np.maximum(details, 0.36 * _finger_creases(s, w, i)), details)
    colour_h, _ = _shade(parts, hand_names, details, SS)
    colour_t, n_t = _shade(parts, hand_names, np.zeros_like(x), SS, thumb=parts["thumb"])
    colour_t = _paint_nail(colour_t, n_t, x, y)

    d_hand = np.min([parts[n].d for n in hand_names], axis=0)
    a_hand = R.coverage(d_hand * SCALE, SS)
    a_thumb_full = R.coverage(parts["thumb"].d * SCALE, SS)
    # The thumb fades into the ball of the thumb where the palm lies beneath it,
    # right of the light streak's box: the streak's card dims the hand but not
    # the thumb, and a fade under it would show as a seam.
    a_thumb = a_thumb_full * np.maximum(1.0 - R.smoothstep(FADE_FROM, FADE_TO, px), 1.0 - a_hand)

    hand = R.colour_field(colour_h, a_hand)
    shadow = R.shift(R.blur(a_hand, 5 * SS), 4 * SS, 3 * SS) * 0.20
    hand = R.over(R.solid(shadow, (20, 30, 70)), hand)

    colour_t = _veiled(colour_t, py)
    thumb = R.colour_field(colour_t, a_thumb)
    # Its shadow falls on the card, not on the palm it grows from.
    caster = a_thumb_full * R.smoothstep(0.3, 0.6, t_thumb)
    t_shadow = R.shift(R.blur(caster, 4 * SS), 6 * SS, 4 * SS) * (1.0 - a_hand) * 0.36
    thumb = R.over(R.solid(t_shadow, (15, 20, 60)), thumb)

    return (R.to_straight_u8(R.downsample(hand, SS)), R.to_straight_u8(R.downsample(thumb, SS)))

"""The skins of the window and its controls: the window's background, the
picture-box card, the buttons, the slider, the edit box's menu and scroll-bar
pieces, and the caption buttons.

Skins are drawn nine-sliced, so each is laid out around its margins: what lies
in a margin is drawn unscaled, what lies between margins is stretched and so
must look right stretched (plain, or graded only across the stretch).
"""
import numpy as np

import raster as R
from palette import BRAND, BRAND_DARK, BRAND_LIGHT, BRAND_PALE

SS = 4


def _rounded(w, h, box, radius, ss=SS):
    """Coverage of a rounded rectangle box = (x0, y0, x1, y1) in pixel edges."""
    x, y = R.grid(w, h, ss)
    return R.downsample(R.coverage(R.sd_round_rect(x, y, *box, radius), ss), ss)


def _rim(w, h, box, radius, width=1.0, ss=SS):
    """Coverage of a line of the given width just inside a rounded rectangle."""
    x, y = R.grid(w, h, ss)
    d = R.sd_round_rect(x, y, *box, radius)
    inside = R.coverage(d, ss) * R.coverage(-(d + width), ss)
    return R.downsample(inside, ss)


def _vertical(h, w, stops, y0=0.0, y1=None):
    """A colour field graded top to bottom between rows y0 and y1."""
    y1 = h if y1 is None else y1
    t = (np.arange(h, dtype=np.float32) + 0.5 - y0) / (y1 - y0)
    return np.broadcast_to(R.gradient(t, stops)[:, None, :], (h, w, 3)).copy()


# --- picture-box card ------------------------------------------------------------------

CARD_FILL_ALPHA = 0.37
CARD_FILL_TOP, CARD_FILL_BOTTOM = 196.0, 150.0  # grey at rows 4 and 27


def card_fill_grey(row):
    """The card's fill grey at a row of the 33-row skin (4..27)."""
    return CARD_FILL_TOP + (CARD_FILL_BOTTOM - CARD_FILL_TOP) * (row - 4) / 23.0


def card_fill_in_box(y, height):
    """The card's fill grey at row y of a picture box height rows high, as
    nine-slice drawing stretches the skin's middle rows 5..25 over it."""
    middle = np.clip((y + 0.5 - 5) * 21.0 / (height - 12) + 5 - 0.5, 5, 25)
    row = np.where(y < 5, y, np.where(y >= height - 7, y - height + 33, middle))
    return card_fill_grey(np.clip(row, 4, 27))


def card_skin():
    """The translucent grey card behind every picture box, 32x33.

    Margins 5, 5, 7, 7 and insets 5: around a picture there stay visible, on
    the left, a shadow column, the border, the inner line and two columns of
    fill; on top, two shadow rows, the border, the inner line and a row of
    fill; on the right and bottom, the border and a four-pixel shadow."""
    w, h = 32, 33
    px = np.zeros((h, w, 4), dtype=np.float32)  # straight RGBA, 0..1

    def put(rows, cols, rgb, alpha):
        px[rows, cols, :3] = np.asarray(rgb, dtype=np.float32) / 255.0
        px[rows, cols, 3] = alpha

    # Fill: grey darkening downward, graded over the rows the picture box
    # stretches, so the grade spans any height.
    for r in range(4, 28):
        g = card_fill_grey(r)
        put(r, slice(3, 26), (g, g, g + 3), CARD_FILL_ALPHA)
    # Inner line, a touch more opaque than the fill.
    put(slice(3, 28), 2, (214, 214, 218), 0.47)
    put(slice(3, 28), 26, (170, 170, 174), 0.47)
    put(3, slice(2, 27), (222, 222, 226), 0.47)
    put(27, slice(2, 27), (150, 150, 154), 0.47)
    # Border: light grey at 80 %, its corners softened.
    put(slice(2, 29), 1, (232, 232, 236), 0.80)
    put(slice(2, 29), 27, (232, 232, 236), 0.80)
    put(2, slice(1, 28), (232, 232, 236), 0.80)
    put(28, slice(1, 28), (232, 232, 236), 0.80)
    for r, c in ((2, 1), (2, 27), (28, 1), (28, 27)):
        px[r, c, 3] = 0.55
    # Drop shadow: faint above and to the left, deeper to the right and below,
    # where it fades over four pixels; it starts a little in from the corners
    # as a shadow cast down and to the right does.
    fall = [0.22, 0.14, 0.07, 0.025]
    ease = {2: 0.30, 3: 0.60, 4: 0.85}
    for i, a in enumerate(fall):
        for r in range(2, 29):
            put(r, 28 + i, (0, 0, 0), a * ease.get(r, 1.0))
        for c in range(1, 28):
            put(29 + i, c, (0, 0, 0), a * ease.get(c + 1, 1.0))
    for i in range(4):
        for j in range(4):
            dist = np.hypot(i + 0.5, j + 0.5) - 0.7
            put(29 + j, 28 + i, (0, 0, 0), float(np.interp(dist, [0, 1, 2, 3, 4], fall + [0.0])))
    put(0, slice(2, 28), (0, 0, 0), 0.03)
    put(1, slice(1, 28), (0, 0, 0), 0.06)
    put(slice(3, 29), 0, (0, 0, 0), 0.06)
    put(1, 0, (0, 0, 0), 0.02)
    put(2, 0, (0, 0, 0), 0.04)
    put(29, 0, (0, 0, 0), 0.03)
    put(29, 1, (0, 0, 0), 0.05)
    return _straight_u8(px)


def _straight_u8(px):
    out = np.clip(np.rint(px * 255.0), 0, 255).astype(np.uint8)
    out[out[..., 3] == 0] = 0
    return out


# --- buttons ---------------------------------------------------------------------------

BUTTON_STATES = {
    # top and bottom of the face, the edge, the strength of the top highlight
    "normal": ((124, 166, 255), (84, 128, 246), (62, 104, 222), 0.35),
    "hover": ((150, 186, 255), (110, 154, 255), (82, 126, 238), 0.45),
    "pressed": ((104, 96, 226), (126, 116, 240), (78, 70, 196), 0.0),
    "disabled": ((206, 209, 216), (184, 188, 196), (162, 166, 176), 0.30),
}


def button(state):
    """A 104x35 rounded button face; margins 10, content insets 5."""
    w, h = 104, 35
    top, bottom, edge, shine = BUTTON_STATES[state]
    box = (0.5, 0.5, w - 0.5, h - 1.5)
    radius = 7.0
    layer = R.layer(h, w)
    # A soft contact shadow under the face (not for the pressed or disabled face).
    if state in ("normal", "hover"):
        shadow = _rounded(w, h, (1.5, 2.0, w - 1.5, h - 0.2), radius) * 0.16
        layer = R.over(layer, R.solid(shadow, (30, 50, 120)))
    face = _rounded(w, h, box, radius)
    # Grade across the middle rows; the 10-row margins keep their ends.
    layer = R.over(layer, R.colour_field(_vertical(h, w, [(0.0, top), (1.0, bottom)], 1.0, h - 2.0), face))
    if shine:
        hi = _rim(w, h, (1.5, 1.5, w - 1.5, h - 2.5), radius - 1, 1.0) * _vertical_mask(h, w, 1.0, 6.0)
        layer = R.over(layer, R.solid(hi * shine, (255, 255, 255)))
    if state == "pressed":
        # Pressed in: a shade inside the top edge instead of a highlight.
        inner = _rim(w, h, (1.5, 1.5, w - 1.5, h - 2.5), radius - 1, 2.0) * _vertical_mask(h, w, 1.0, 7.0)
        layer = R.over(layer, R.solid(inner * 0.25, (40, 30, 120)))
    layer = R.over(layer, R.solid(_rim(w, h, box, radius, 1.0) * 0.9, edge))
    return R.to_straight_u8(layer)


def _vertical_mask(h, w, y0, y1):
    """1 above row y0, fading to 0 at row y1."""
    t = 1.0 - R.smoothstep(y0, y1, np.arange(h, dtype=np.float32) + 0.5)
    return np.broadcast_to(t[:, None], (h, w))


# --- slider ----------------------------------------------------------------------------


def slider_track():
    """The 69x24 track: a translucent white bar with a grey rim, margins 5.

    The slider draws it only 10 pixels high, which leaves its top five rows
    and its bottom five: the radius stays within them."""
    w, h = 69, 24
    box = (0.5, 0.5, w - 0.5, h - 0.5)
    layer = R.solid(_rounded(w, h, box, 5.0) * 0.62, (255, 255, 255))
    # A groove: a faint shade inside the top edge.
    groove = _rim(w, h, (1.5, 1.5, w - 1.5, h - 1.5), 4.0, 1.5) * _vertical_mask(h, w, 1.0, 4.0)
    layer = R.over(layer, R.solid(groove * 0.10, (40, 60, 110)))
    layer = R.over(layer, R.solid(_rim(w, h, box, 5.0, 1.0) * 0.95, (178, 184, 196)))
    return R.to_straight_u8(layer)


def slider_thumb(state):
    """The 11x22 thumb; margins and insets 3, 5, 3, 5. The pressed thumb is
    opaque: its corners are painted the window's white instead of clear."""
    w, h = 11, 22
    box = (0.5, 0.5, w - 0.5, h - 0.5)
    face_rgb, rim_rgb = {
        "normal": ((255, 255, 255), (138, 178, 255)),
        "hover": ((214, 217, 223), (160, 165, 176)),
        "pressed": ((196, 216, 255), BRAND_DARK),
    }[state]
    face = _rounded(w, h, box, 3.0)
    layer = R.solid(face, face_rgb)
    if state != "pressed":
        sheen = face * (1.0 - _vertical_mask(h, w, 4.0, h - 2.0)) * 0.10
        layer = R.over(layer, R.solid(sheen, (60, 80, 130)))
    layer = R.over(layer, R.solid(_rim(w, h, box, 3.0, 1.2), rim_rgb))
    if state == "pressed":
        white = R.solid(np.ones((h, w), dtype=np.float32), (255, 255, 255))
        return R.to_straight_u8(R.over(white, layer))[..., :3]
    return R.to_straight_u8(layer)


# --- edit box: menu and scroll bars -------------------------------------------------------


def menu_highlight(strong):
    """A 262x34 highlight bar for the edit box's menu: brand blue, or a pale blue."""
    w, h = 262, 34
    box = (1.0, 1.0, w - 1.0, h - 1.0)
    face = _rounded(w, h, box, 4.0)
    if strong:
        fill = _vertical(h, w, [(0.0, BRAND_LIGHT), (1.0, BRAND)], 1.0, h - 1.0)
        layer = R.colour_field(fill, face)
        layer = R.over(layer, R.solid(_rim(w, h, box, 4.0) * 0.8, BRAND_DARK))
    else:
        fill = _vertical(h, w, [(0.0, (236, 243, 255)), (1.0, BRAND_PALE)], 1.0, h - 1.0)
        layer = R.colour_field(fill, face * 0.95)
        layer = R.over(layer, R.solid(_rim(w, h, box, 4.0) * 0.9, (150, 184, 255)))
    return R.to_straight_u8(layer)


def _stroke(w, h, points, width, ss=SS):
    x, y = R.grid(w, h, ss)
    d = np.full(x.shape, np.inf, dtype=np.float32)
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        d = np.minimum(d, R.sd_segment(x, y, ax, ay, bx, by, width / 2))
    return R.downsample(R.coverage(d, ss), ss)


def _triangle(w, h, pts, ss=SS):
    x, y = R.grid(w, h, ss)
    # Slightly rounded, so the small glyph does not look jagged.
    return R.downsample(R.coverage(R.sd_polygon(x, y, pts) - 0.35, ss), ss)


def menu_mark():
    """An 18x18 check mark."""
    a = _stroke(18, 18, [(4.2, 9.4), (7.6, 12.8), (13.8, 5.2)], 2.2)
    return R.to_straight_u8(R.solid(a, BRAND_DARK))


def menu_arrow():
    """A 9x10 submenu arrow, pointing right."""
    a = _triangle(9, 10, [(2.6, 1.6), (7.2, 5.0), (2.6, 8.4)])
    return R.to_straight_u8(R.solid(a, (86, 92, 108)))


def scroll_thumb(vertical):
    """A 13x59 (or 59x13) scroll-bar thumb: a slim grey pill."""
    w, h = (13, 59) if vertical else (59, 13)
    box = (3.0, 1.0, w - 3.0, h - 1.0) if vertical else (1.0, 3.0, w - 1.0, h - 3.0)
    face = _rounded(w, h, box, 3.5)
    layer = R.solid(face * 0.85, (188, 193, 203))
    layer = R.over(layer, R.solid(_rim(w, h, box, 3.5) * 0.6, (160, 166, 178)))
    return R.to_straight_u8(layer)


ARROW_COLOURS = {"normal": (140, 146, 160), "hover": BRAND, "pressed": BRAND_DARK}


def scroll_arrow(direction, state):
    """A scroll-bar arrow: 10x9 up or down, 9x10 left or right."""
    up = [(1.6, 6.6), (5.0, 2.4), (8.4, 6.6)]
    if direction in ("up", "down"):
        w, h = 10, 9
        pts = up if direction == "up" else [(x, h - y) for x, y in up]
    else:
        w, h = 9, 10
        pts = [(y, x) for x, y in up]
        if direction == "right":
            pts = [(w - x, y) for x, y in pts]
    if state == "pressed":  # pushed one pixel down, as a pressed button is
        pts = [(x, y + 0.5) for x, y in pts]
    return R.to_straight_u8(R.solid(_triangle(w, h, pts), ARROW_COLOURS[state]))


# --- window ------------------------------------------------------------------------------

# Rows of the window skin; its bottom 30 rows are the window's bottom 30.
TITLE_ROWS = 47        # the blue title band: rows 0..46
TITLE_LINE = 47        # a darker line under it
BODY_TOP = 48          # white from here down
BOTTOM_LINE = 92       # a light line above the bottom band
BOTTOM_BAND = 93       # the bottom band: rows 93..109
WINDOW_W, WINDOW_H = 451, 110
STRETCH_X = (80, 191)  # columns stretched across the window


def window_skin():
    """The window's 451x110 opaque background, drawn nine-sliced with margins
    80, 60, 260, 30: a blue title band with faint facets, a white body edged
    in light blue, and a blue band along the bottom.

    Columns 80..190 are stretched about four times across, so there the band
    is graded only from top to bottom; the facets stay in the columns that
    are drawn unscaled."""
    w, h = WINDOW_W, WINDOW_H
    rgb = np.ones((h, w, 3), dtype=np.float32)
    band = _vertical(TITLE_ROWS, w, [(0.0, (112, 156, 255)), (1.0, (86, 131, 250))])
    band = band + _facets(w, TITLE_ROWS)
    rgb[:TITLE_ROWS] = np.clip(band, 0, 1)
    rgb[TITLE_LINE] = np.array((66, 106, 214)) / 255.0
    # The body's light-blue edge, two pixels wide, down both sides.
    edge = np.array((186, 207, 255)) / 255.0
    rgb[BODY_TOP:BOTTOM_BAND, 0:2] = edge
    rgb[BODY_TOP:BOTTOM_BAND, w - 2:w] = edge
    rgb[BOTTOM_LINE] = np.array((214, 226, 255)) / 255.0
    rgb[BOTTOM_BAND:] = _vertical(h - BOTTOM_BAND, w, [(0.0, (96, 140, 255)), (1.0, (80, 124, 246))])
    return R.rgb_u8(rgb)


def _facets(w, h):
    """Faint diagonal facets as a signed change of brightness, zero in the
    stretched columns and fading towards them."""
    x, y = R.grid(w, h, SS)
    # A slanted grid of cells, each cut in two triangles; every triangle gets
    # its own small step of light from an integer hash of its cell, the same
    # on every machine.
    u = x / 34.0 + y / 52.0
    v = y / 21.0 - x / 140.0
    cu, cv = np.floor(u), np.floor(v)
    upper = (u - cu) > (v - cv)
    cell = (cu.astype(np.int64) * 73856093) ^ (cv.astype(np.int64) * 19349663) ^ (upper * 83492791)
    light = ((cell % 1009) / 1008.0 - 0.5) * 0.075
    # Stronger to the right, behind the caption buttons; none in the middle.
    right = R.smoothstep(STRETCH_X[1] + 4, STRETCH_X[1] + 150, x)
    left = (1.0 - R.smoothstep(16.0, STRETCH_X[0] - 4, x)) * 0.7
    f = R.downsample(light * np.maximum(right, left), SS)
    return f[..., None]


CAPTION_COLOURS = {"white": (255, 255, 255), "light": (214, 220, 232), "dark": (70, 78, 96)}


def caption_glyph(kind, tone):
    """A 21x15 caption button glyph: a minimise bar or a close cross."""
    w, h = 21, 15
    if kind == "minimise":
        a = _stroke(w, h, [(6.0, 8.5), (15.0, 8.5)], 1.6)
    else:
        a = np.maximum(_stroke(w, h, [(6.5, 3.5), (14.5, 11.5)], 1.6),
                       _stroke(w, h, [(14.5, 3.5), (6.5, 11.5)], 1.6))
    return R.to_straight_u8(R.solid(a, CAPTION_COLOURS[tone]))

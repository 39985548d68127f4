"""Drawing helpers shared by the picture makers: supersampled grids, signed
distance shapes, premultiplied layers and deterministic PNG output.

Conventions: a layer is a float32 array (h, w, 4) of premultiplied RGBA in 0..1.
Shapes are signed distance fields in output pixels (negative inside), measured
at pixel centres; coverage() turns one into anti-aliased alpha.
"""
import numpy as np
from PIL import Image

# --- grids and resampling ---------------------------------------------------


def grid(width, height, ss=1, origin=(0.0, 0.0)):
    """Pixel-centre coordinates in output pixels for a canvas supersampled ss times."""
    xs = (np.arange(width * ss, dtype=np.float32) + 0.5) / ss + origin[0]
    ys = (np.arange(height * ss, dtype=np.float32) + 0.5) / ss + origin[1]
    return np.meshgrid(xs, ys)


def downsample(a, ss):
    """Box-averages ss x ss blocks: the supersampled canvas back to output pixels."""
    if ss == 1:
        return a
    h, w = a.shape[0] // ss, a.shape[1] // ss
    return a.reshape(h, ss, w, ss, *a.shape[2:]).mean(axis=(1, 3))


# --- signed distance shapes ---------------------------------------------------


def coverage(d, ss=1):
    """Alpha of a shape: one supersampled pixel of smooth edge."""
    return np.clip(0.5 - d * ss, 0.0, 1.0).astype(np.float32)


def sd_circle(x, y, cx, cy, r):
    return np.hypot(x - cx, y - cy) - r


def sd_round_rect(x, y, x0, y0, x1, y1, r):
    """Axis-aligned rectangle [x0, x1] x [y0, y1] with corner radius r."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = np.abs(x - cx) - hx, np.abs(y - cy) - hy
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    return outside + np.minimum(np.maximum(qx, qy), 0) - r


def sd_segment(x, y, ax, ay, bx, by, r=0.0):
    """Capsule around the segment a-b (a line of width 2r)."""
    px, py = x - ax, y - ay
    vx, vy = bx - ax, by - ay
    t = np.clip((px * vx + py * vy) / (vx * vx + vy * vy), 0.0, 1.0)
    return np.hypot(px - vx * t, py - vy * t) - r


def sd_round_cone(x, y, a, b, ra, rb):
    """Two discs of radii ra at a and rb at b joined by their common tangents."""
    px, py = x - a[0], y - a[1]
    bx, by = b[0] - a[0], b[1] - a[1]
    h = bx * bx + by * by
    qx = np.abs(px * by - py * bx) / h
    qy = (px * bx + py * by) / h
    cb = ra - rb
    cx = np.sqrt(h - cb * cb)
    k = cx * qy - cb * qx
    m = cx * qx + cb * qy
    n = qx * qx + qy * qy
    d_a = np.sqrt(h * n) - ra
    d_b = np.sqrt(np.maximum(h * (n + 1.0 - 2.0 * qy), 0.0)) - rb
    return np.where(k < 0, d_a, np.where(k > cx, d_b, m - ra)).astype(np.float32)


def sd_polyline_cone(x, y, points, radii):
    """A tube through points whose radius goes through radii: round cones joined."""
    d = None
    for i in range(len(points) - 1):
        di = sd_round_cone(x, y, points[i], points[i + 1], radii[i], radii[i + 1])
        d = di if d is None else np.minimum(d, di)
    return d


def sd_ellipse(x, y, cx, cy, rx, ry, angle=0.0):
    """Approximate distance to a rotated ellipse (exact on the axes, good enough
    for soft shapes)."""
    ca, sa = np.cos(angle), np.sin(angle)
    px, py = x - cx, y - cy
    u = (px * ca + py * sa) / rx
    v = (-px * sa + py * ca) / ry
    k0 = np.hypot(u, v)
    k1 = np.hypot(u / rx, v / ry)
    return (k0 * (k0 - 1.0) / np.maximum(k1, 1e-6)).astype(np.float32)


def sd_polygon(x, y, pts):
    """Exact distance to a simple polygon."""
    pts = [tuple(map(float, p)) for p in pts]
    d = np.full(x.shape, np.inf, dtype=np.float32)
    inside = np.zeros(x.shape, dtype=bool)
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        d = np.minimum(d, sd_segment(x, y, ax, ay, bx, by))
        crosses = ((ay > y) != (by > y)) & (x < (bx - ax) * (y - ay) / (by - ay + 1e-12) + ax)
        inside ^= crosses
    return np.where(inside, -d, d).astype(np.float32)


def smooth_union(a, b, k):
    """Union of two fields whose seam is filleted over about k pixels."""
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0.0, 1.0)
    return (b * (1 - h) + a * h - k * h * (1 - h)).astype(np.float32)


def quad_bezier(p0, p1, p2, n):
    t = np.linspace(0.0, 1.0, n)[:, None]
    p0, p1, p2 = (np.array(p, dtype=np.float64) for p in (p0, p1, p2))
    return [tuple(p) for p in (1 - t) ** 2 * p0 + 2 * (1 - t) * t * p1 + t * t * p2]


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return (t * t * (3 - 2 * t)).astype(np.float32)


# --- layers -----------------------------------------------------------------------


def layer(h, w):
    return np.zeros((h, w, 4), dtype=np.float32)


def solid(alpha, rgb):
    """A premultiplied layer of one colour (0..255 ints or 0..1 floats) under alpha."""
    c = np.asarray(rgb, dtype=np.float32)
    if c.max() > 1.0:
        c = c / 255.0
    out = np.empty(alpha.shape + (4,), dtype=np.float32)
    out[..., :3] = c * alpha[..., None]
    out[..., 3] = alpha
    return out


def colour_field(rgb, alpha):
    """A premultiplied layer from a per-pixel colour field (h, w, 3) in 0..1."""
    out = np.empty(alpha.shape + (4,), dtype=np.float32)
    out[..., :3] = rgb * alpha[..., None]
    out[..., 3] = alpha
    return out


def over(dst, src):
    """src over dst, both premultiplied; returns the result."""
    return src + dst * (1.0 - src[..., 3:4])


def gradient(t, stops):
    """Colours at t (any shape, 0..1) from [(position, (r, g, b)), ...] in 0..255."""
    pos = np.array([s[0] for s in stops], dtype=np.float32)
    cols = np.array([s[1] for s in stops], dtype=np.float32) / 255.0
    t = np.clip(t, 0.0, 1.0)
    return np.stack([np.interp(t, pos, cols[:, i]) for i in range(3)], axis=-1).astype(np.float32)


def _box_blur_axis(a, r, axis):
    """Mean over a window of 2r + 1 along axis, the edges extended."""
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    c = np.cumsum(np.pad(a, pad, mode="edge"), axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur(a, sigma):
    """Near-Gaussian blur of a 2-D field: three box passes per axis."""
    if sigma <= 0:
        return a.astype(np.float32)
    # Box width whose three-fold convolution has the wanted variance.
    r = max(1, int(round((np.sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)))
    out = a.astype(np.float32)
    for axis in (0, 1):
        for _ in range(3):
            out = _box_blur_axis(out, r, axis)
    return out


def shift(a, dy, dx):
    """Moves a field by whole pixels, filling the uncovered edge with zeros."""
    out = np.zeros_like(a)
    h, w = a.shape[:2]
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = a[ys, xs]
    return out


# --- output ---------------------------------------------------------------------


def to_straight_u8(premul):
    """Premultiplied float RGBA to straight 8-bit RGBA, rounding to nearest."""
    a = np.clip(premul[..., 3], 0.0, 1.0)
    rgb = np.where(a[..., None] > 1e-6, premul[..., :3] / np.maximum(a[..., None], 1e-6), 0.0)
    out = np.empty(premul.shape[:2] + (4,), dtype=np.uint8)
    out[..., :3] = np.clip(np.rint(rgb * 255.0), 0, 255)
    out[..., 3] = np.clip(np.rint(a * 255.0), 0, 255)
    out[out[..., 3] == 0] = 0  # fully transparent pixels carry no colour
    return out


def rgb_u8(rgb):
    return np.clip(np.rint(np.asarray(rgb) * 255.0), 0, 255).astype(np.uint8)


def save_png(path, pixels):
    """Writes an (h, w, 3) or (h, w, 4) uint8 array as an 8-bit RGB or RGBA PNG.

    Pillow adds no time stamps or text chunks, and zlib at a fixed level gives
    the same bytes on every run."""
    mode = {3: "RGB", 4: "RGBA"}[pixels.shape[2]]
    Image.fromarray(np.ascontiguousarray(pixels), mode).save(path, format="PNG", compress_level=9)

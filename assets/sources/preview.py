"""Draws the 828x701 window as the program composes it, from the pictures in a
folder, to judge the pictures together: the skins nine-sliced, every picture
box's card under its picture, the layers in their order and alphas.

    python3 preview.py PICTURES_DIR OUT.png [PANEL.png]

The text is drawn with the fonts at hand, close to but not exactly as the
program draws it."""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

WINDOW = (828, 701)
PANEL = (8, 56, 552, 616)
CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CARD_MARGINS = (5, 5, 7, 7)

# Picture boxes, bottom to top: file, place and size, alpha.
BOXES = [
    ("panel_background.png", (8, 56, 552, 616), 255),
    ("hand.png", (24, 344, 582, 328), 255),
    ("default_photo.png", (40, 88, 271, 400), 150),
    ("glow_frame.png", (32, 80, 287, 416), 255),
    ("light_streak.png", (-57, 421, 470, 119), 255),
    ("thumb.png", (24, 344, 582, 328), 255),
]
LOGO = ("logo.gif", (560, 544, 264, 128), 255)
TITLE = "Velmarin\u3000用途：业务宣传，无需会PS，一键生成图片装逼！"
CAPTION = "Quorvel\n\n让每一张照片都会说话\n\n合作热线 400-000-0000"
BUTTONS = [("本地导入图片", (568, 96)), ("剪辑板导入图片", (696, 96)), ("高清保存到桌面", (696, 136)),
           ("复制到剪辑板", (568, 136))]


def premul(img):
    a = np.asarray(img.convert("RGBA"), dtype=np.float32) / 255.0
    a[..., :3] *= a[..., 3:4]
    return a


def scale(p, w, h):
    """Bilinear scaling of a premultiplied picture, channel by channel."""
    if p.shape[1] == w and p.shape[0] == h:
        return p
    if w <= 0 or h <= 0:
        return np.zeros((max(h, 0), max(w, 0), 4), dtype=np.float32)
    chans = [np.asarray(Image.fromarray(p[..., c], "F").resize((w, h), Image.BILINEAR)) for c in range(4)]
    return np.stack(chans, axis=-1)


def nine_slice(p, margins, w, h):
    sh, sw = p.shape[:2]
    left, top, right, bottom = margins
    if (w, h) == (sw, sh):
        return p
    if (sw > w or sh > h) and (w < left + right or h < top + bottom):
        return scale(p, w, h)
    out = np.zeros((h, w, 4), dtype=np.float32)
    xs = [(0, left, 0, left), (left, sw - right, left, w - right), (sw - right, sw, w - right, w)]
    ys = [(0, top, 0, top), (top, sh - bottom, top, h - bottom), (sh - bottom, sh, h - bottom, h)]
    for sy0, sy1, dy0, dy1 in ys:
        for sx0, sx1, dx0, dx1 in xs:
            if dx1 > dx0 and dy1 > dy0 and sx1 > sx0 and sy1 > sy0:
                out[dy0:dy1, dx0:dx1] = scale(p[sy0:sy1, sx0:sx1], dx1 - dx0, dy1 - dy0)
    return out


def blend(dst, src, x, y, alpha=255):
    """src over dst at (x, y), faded by alpha, clipped to dst."""
    h, w = src.shape[:2]
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, dst.shape[1]), min(y + h, dst.shape[0])
    if x1 <= x0 or y1 <= y0:
        return
    s = src[y0 - y:y1 - y, x0 - x:x1 - x] * (alpha / 255.0)
    d = dst[y0:y1, x0:x1]
    dst[y0:y1, x0:x1] = s + d * (1 - s[..., 3:4])


def picture_box(folder, name, w, h, frame0=False):
    card = premul(Image.open(os.path.join(folder, "card_skin.png")))
    box = nine_slice(card, CARD_MARGINS, w, h)
    img = Image.open(os.path.join(folder, name))
    if frame0:
        img.seek(0)
    pic = scale(premul(img), w - 10, h - 10)
    blend(box, pic, 5, 5)
    return box


def text_layer(text, font, fill, size=WINDOW, xy=(0, 0), halo=None, anchor="la", spacing=6):
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if halo:
        glow = Image.new("RGBA", size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).multiline_text(xy, text, font=font, fill=halo, anchor=anchor, spacing=spacing,
                                            stroke_width=2, stroke_fill=halo)
        img.alpha_composite(glow)
    d.multiline_text(xy, text, font=font, fill=fill, anchor=anchor, spacing=spacing)
    return premul(img)


def compose(folder):
    win = np.zeros((WINDOW[1], WINDOW[0], 4), dtype=np.float32)
    skin = premul(Image.open(os.path.join(folder, "window_skin.png")))
    blend(win, nine_slice(skin, (80, 60, 260, 30), *WINDOW), 0, 0)
    font12 = ImageFont.truetype(CJK, 12, index=2)
    blend(win, text_layer(TITLE, font12, (255, 255, 255, 254), xy=(15, 23), anchor="lm"), 0, 0)
    blend(win, premul(Image.open(os.path.join(folder, "caption_minimise_white.png"))), 771, 17)
    blend(win, premul(Image.open(os.path.join(folder, "caption_close_white.png"))), 792, 17)
    for name, (x, y, w, h), alpha in BOXES:
        blend(win, picture_box(folder, name, w, h), x, y, alpha)
    # The right column: the opacity label and slider, the buttons.
    blend(win, text_layer("透明度：", font12, (0, 136, 255, 254), size=(56, 32), xy=(28, 16), anchor="mm",
                          halo=(255, 255, 255, 235)), 568, 56)
    track = premul(Image.open(os.path.join(folder, "slider_track.png")))
    blend(win, nine_slice(track, (5, 5, 5, 5), 200, 10), 624, 67)
    thumb = premul(Image.open(os.path.join(folder, "slider_thumb_normal.png")))
    blend(win, thumb, 624 + round((200 - 11) * 150 / 255), 61)
    button = premul(Image.open(os.path.join(folder, "button_normal.png")))
    for caption, (x, y) in BUTTONS:
        blend(win, nine_slice(button, (10, 10, 10, 10), 120, 32), x, y)
        blend(win, text_layer(caption, font12, (255, 255, 255, 254), size=(120, 32), xy=(60, 16),
                              anchor="mm"), x, y)
    name, (x, y, w, h), alpha = LOGO
    blend(win, picture_box(folder, name, w, h, frame0=True), x, y, alpha)
    font18 = ImageFont.truetype(CJK, 18, index=2)
    blend(win, text_layer(CAPTION, font18, (255, 255, 255, 254), size=(216, 312)), 328, 80)
    # The edit box: its own background and frame, then the same text in black.
    edit = Image.new("RGBA", (248, 232), (255, 255, 255, 255))
    ImageDraw.Draw(edit).rectangle((0, 0, 247, 231), outline=(200, 208, 224, 255))
    blend(win, premul(edit), 568, 176)
    blend(win, text_layer(CAPTION, font18, (0, 0, 0, 254), size=(240, 224), xy=(4, 2)), 568, 176)
    return win


def to_image(p):
    a = np.clip(p[..., 3:4], 1e-6, 1)
    rgb = np.clip(p[..., :3] / a, 0, 1)
    return Image.fromarray(np.rint(rgb * 255).astype(np.uint8), "RGB")


def main(folder, out, panel_out=None):
    img = to_image(compose(folder))
    img.save(out)
    if panel_out:
        x, y, w, h = PANEL
        img.crop((x, y, x + w, y + h)).save(panel_out)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: preview.py PICTURES_DIR OUT.png [PANEL.png]")
    main(*sys.argv[1:])

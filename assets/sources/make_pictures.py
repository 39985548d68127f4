"""Makes every built-in picture and the application icon from these sources.

    python3 make_pictures.py PICTURES_DIR ICON_PATH

Same sources, same Debian packages: same bytes."""
import os
import sys

import numpy as np
from PIL import Image

import brand
import chrome
import effects
import encoders
import hand
import photo
import raster as R
from palette import BRAND

ICON_SIZES = (16, 24, 32, 48, 64)


def panel_background():
    return np.broadcast_to(np.array(BRAND, dtype=np.uint8), (2000, 2000, 3)).copy()


def pictures():
    """Every PNG, by file name."""
    hand_rgba, thumb_rgba = hand.render()
    out = {
        "panel_background.png": panel_background(),
        "hand.png": hand_rgba,
        "thumb.png": thumb_rgba,
        "glow_frame.png": effects.glow_frame(),
        "light_streak.png": effects.light_streak(),
        "default_photo.png": photo.default_photo(),
        "card_skin.png": chrome.card_skin(),
        "slider_track.png": chrome.slider_track(),
        "window_skin.png": chrome.window_skin(),
        "edit_menu_highlight_1.png": chrome.menu_highlight(strong=True),
        "edit_menu_highlight_2.png": chrome.menu_highlight(strong=False),
        "edit_menu_mark.png": chrome.menu_mark(),
        "edit_menu_arrow.png": chrome.menu_arrow(),
        "edit_vscroll_thumb.png": chrome.scroll_thumb(vertical=True),
        "edit_hscroll_thumb.png": chrome.scroll_thumb(vertical=False),
    }
    for state in ("normal", "hover", "pressed", "disabled"):
        out[f"button_{state}.png"] = chrome.button(state)
    for state in ("normal", "hover", "pressed"):
        out[f"slider_thumb_{state}.png"] = chrome.slider_thumb(state)
        for direction in ("up", "down", "left", "right"):
            out[f"edit_arrow_{direction}_{state}.png"] = chrome.scroll_arrow(direction, state)
    for kind in ("minimise", "close"):
        for tone in ("white", "light", "dark"):
            out[f"caption_{kind}_{tone}.png"] = chrome.caption_glyph(kind, tone)
    return out


def main(pictures_dir, icon_path):
    os.makedirs(pictures_dir, exist_ok=True)
    for name, pixels in sorted(pictures().items()):
        R.save_png(os.path.join(pictures_dir, name), pixels)
    frames, palette = brand.logo_indexed(brand.logo_frames())
    encoders.write_gif(os.path.join(pictures_dir, "logo.gif"), frames, palette, delay_cs=3)
    Image.fromarray(brand.window_icon(), "RGB").save(
        os.path.join(pictures_dir, "window_icon.jpg"), format="JPEG", quality=92, subsampling=0,
        progressive=False, optimize=False)
    encoders.write_ico(icon_path, [brand.icon_image(n) for n in ICON_SIZES])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_pictures.py PICTURES_DIR ICON_PATH")
    main(sys.argv[1], sys.argv[2])

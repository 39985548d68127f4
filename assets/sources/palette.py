"""The colours of Velmarin's look: one brand blue and its family."""

BRAND = (97, 142, 255)        # the panel's blue; everything else is kin to it
BRAND_LIGHT = (138, 176, 255)
BRAND_PALE = (214, 227, 255)
BRAND_DARK = (58, 100, 226)
BRAND_DEEP = (34, 62, 170)
VIOLET = (116, 102, 236)
WHITE = (255, 255, 255)

# The floors of src/: one static library per layer, built from its own folder,
# linking only the layers it uses. A layer sees the headers of its own folder
# and of the layers below it, and nothing else: each library's include root
# (build/<preset>/layers/<layer>/) holds a link to its own folder alone, and the
# roots of lower layers come with the libraries it links. An include of a
# higher layer finds no file, and the build stops at it. A file of src/ outside
# every layer's folder stops the configuration.

#              layer         folder         uses (what they use comes along)
velmarin_layer(base          base)
velmarin_layer(runtime       runtime        USES base)
velmarin_layer(kit_pixels    kit/pixels     USES base)
velmarin_layer(kit_compose   kit/compose    USES kit_pixels)
velmarin_layer(kit_widgets   kit/widgets    USES kit_compose runtime)
velmarin_layer(kit_platform  kit/platform   USES kit_widgets)
velmarin_layer(ui            ui             USES runtime)
velmarin_layer(picture       picture        USES kit_platform)
velmarin_layer(app           app            USES ui picture)

velmarin_check_layout()

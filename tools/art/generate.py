#!/usr/bin/env python3
"""Writes the game's SVG art under assets/art/ and the sprite table assets/sprites/sprites.json.

The SVG files are the art's source and are committed; the build renders each of them to
sprites/<name>.png at the pixel size in the table (see assets/CMakeLists.txt). Run this after
changing a drawing: python3 tools/art/generate.py
"""
import json
import re
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import board  # noqa: E402
import guide  # noqa: E402
import icons  # noqa: E402
import mapart  # noqa: E402
import meta  # noqa: E402
import result  # noqa: E402
import skins  # noqa: E402
import splash  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
TABLE = os.path.join(ROOT, "assets", "sprites", "sprites.json")

# Sprites are drawn in reference units (720x1280 screen) and rendered at this many pixels a unit.
SCALE = 1
# Pixels a unit of the sprites that players look at closely: icons, buttons, text-like art, faces, the
# store's cards. 1.5 is exactly sharp on a 1080x1920 phone. The rest (soft glows, full-screen
# backgrounds, the large pictures of the splash and the capsule machine, the paint of the board's 3D
# shapes, the map's pictures, which are textures of their own as well) keeps SCALE, to hold memory
# down: every 4 megapixels more is one more atlas page.
SHARP = 1.5
SHARP_FOLDERS = {"ui", "icons", "result", "guide", "board"}
# Large and plain, or soft by nature: sharper would cost an atlas page (16 MB) for little to see.
SOFT = {"glow_burst", "glow_soft", "glow_gold", "board_plank", "board_base", "shadow_blob", "wheel_dial"}


def texture_only_names():
    """The pictures that only materials use, as textures of their own (assets/materials/*.json names
    them "sprites/<name>.png"), and that nothing draws as a sprite: the atlas leaves them out."""
    used = set()
    for f in os.listdir(os.path.join(ROOT, "assets", "materials")):
        if f.endswith(".json"):
            used.update(re.findall(r'"sprites/([a-z0-9_]+)\.png"', open(os.path.join(ROOT, "assets", "materials", f),
                                                                       encoding="utf-8").read()))
    # a name quoted anywhere else (a page, a widget, the code) may be drawn as a sprite: keep those
    text = []
    for top in ("assets", "src"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            rel = os.path.relpath(dirpath, ROOT).split(os.sep)
            if rel[:2] in (["assets", "materials"], ["assets", "art"]):
                continue
            for f in files:
                if f.endswith((".json", ".cpp", ".h")) and f != "sprites.json":
                    text.append(open(os.path.join(dirpath, f), encoding="utf-8").read())
    text = "\n".join(text)
    return {n for n in used if '"%s"' % n not in text and "sprite:%s" % n not in text}


def sharpness(name, folder):
    if name in SOFT:
        return SCALE
    if folder in SHARP_FOLDERS or (folder == "skins" and name.endswith("_icon")):
        return SHARP
    return SCALE


class Registry:
    def __init__(self):
        self.sprites = []
        self.names = set()
        self.textures = texture_only_names()

    def add(self, name, folder, doc, slice_=None, note=None):
        if name in self.names:
            raise SystemExit("sprite name used twice: " + name)
        self.names.add(name)
        scale = sharpness(name, folder)
        entry = {"name": name, "source": "art/%s/%s.svg" % (folder, name),
                 "size": [round(doc.w * scale), round(doc.h * scale)]}
        if scale != SCALE:
            entry["scale"] = scale
        if name in self.textures:
            entry["atlas"] = False
        if slice_:
            entry["slice"] = [round(v * scale, 2) for v in slice_]
        if note:
            entry["note"] = note
        self.sprites.append((entry, doc))


def stable_ids(svg):
    """Renames the ids of one drawing to i1, i2, ... in order of appearance, so that a drawing's text
    depends on it alone and not on how many drawings were made before it."""
    ids = re.findall(r'id="([^"]+)"', svg)
    mapping = {old: "i%d" % (k + 1) for k, old in enumerate(ids)}
    svg = re.sub(r'id="([^"]+)"', lambda m: 'id="%s"' % mapping[m.group(1)], svg)
    return re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s)" % mapping[m.group(1)], svg)


def main():
    reg = Registry()
    for family in (ui, icons, result, splash, mapart, board, skins, meta, guide):
        family.build(reg)
    written = set()
    for entry, doc in reg.sprites:
        path = os.path.join(ROOT, "assets", entry["source"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        svg = stable_ids(doc.svg())
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if svg != old:  # untouched drawings keep their time stamp, so the build renders only what changed
            with open(path, "w", encoding="utf-8") as f:
                f.write(svg)
        written.add(os.path.normpath(path))
    # Drawings that no family makes any more are removed, so the folder and the table agree.
    for dirpath, _, files in os.walk(ART):
        for f in files:
            p = os.path.normpath(os.path.join(dirpath, f))
            if p.endswith(".svg") and p not in written:
                os.remove(p)
    os.makedirs(os.path.dirname(TABLE), exist_ok=True)
    table = {
        "about": "Sprites rendered from SVG at build time into sprites/<name>.png. size is in pixels; "
                 "slice is the 9-slice border in pixels as [left, bottom, right, top]; scale (pixels a "
                 "unit) is given where a sprite differs from the table's; atlas false marks a picture "
                 "that only materials use as a texture.",
        "scale": SCALE,
        "sprites": [e for e, _ in reg.sprites],
    }
    # One sprite a line, so that a change to a drawing shows as a one-line change of the table.
    lines = ",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in table["sprites"])
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write('{\n "about": %s,\n "scale": %d,\n "sprites": [\n%s\n ]\n}\n' % (
            json.dumps(table["about"]), SCALE, lines))
    # The skins' materials: their paint and finish live with their drawings.
    for name, material in skins.materials().items():
        with open(os.path.join(ROOT, "assets", "materials", name + ".json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(material) + "\n")
    print("%d sprites" % len(reg.sprites))


if __name__ == "__main__":
    main()

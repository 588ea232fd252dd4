#!/usr/bin/python3
"""Builds the six embedded fonts from the fetched npm packages and Debian's Open Sans.

Doto becomes "LED Dot-Matrix" and Open Sans becomes "Selawik": the program asks for its
fonts by those family names.
"""
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

OPEN_SANS = Path("/usr/share/fonts/truetype/open-sans")


def rename(font, family, style):
    full = family if style == "Regular" else f"{family} {style}"
    postscript = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, family), (2, style), (3, f"{postscript};kavo"),
                          (4, full), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def build(source, target, flavor, family=None, style="Regular"):
    font = TTFont(source)
    if family:
        rename(font, family, style)
    font.flavor = flavor
    font.save(target)


def main():
    out = Path(sys.argv[1])
    fonts = out / "fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    npm = out / "npm"
    build(npm / "fontsource-michroma/files/michroma-latin-400-normal.woff",
          fonts / "Michroma-Regular.ttf", None)
    build(npm / "fontsource-doto/files/doto-latin-400-normal.woff",
          fonts / "LED Dot-Matrix.ttf", None, "LED Dot-Matrix")
    # Selawik's four weights come from the nearest Open Sans faces.
    for face, source in (("Regular", "OpenSans-Regular.ttf"),
                         ("SemiBold", "OpenSans-Semibold.ttf"),
                         ("SemiLight", "OpenSans-Light.ttf"),
                         ("Bold", "OpenSans-Bold.ttf")):
        build(OPEN_SANS / source, fonts / f"Selawik-{face}.woff2", "woff2", "Selawik", face)


if __name__ == "__main__":
    main()

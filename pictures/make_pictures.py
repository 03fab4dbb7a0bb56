#!/usr/bin/env python3
"""Draws the program's two pictures and writes them as JPEG files beside this script.

background.jpg: 1600 x 1200, progressive; a pale paper with a faint grid, light enough
that thin red and green lines stay easy to see on it. Four scans only (the DC of all
components, then the AC of each), which decodes in about half the time of the usual ten.
translasi.jpg: 335 x 800, baseline; soft cyan bands for the graphical button.

Needs python3 and cjpeg (Debian package libjpeg-turbo-progs). Run it from anywhere.
"""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def background_pixel(x, y):
    # A gentle diagonal wash from pale blue-grey to warm paper.
    t = (x / 1600 + y / 1200) / 2
    r = 236 + 12 * t
    g = 240 + 6 * t
    b = 248 - 14 * t
    # A faint grid every 40 pixels, fainter still between the major lines.
    if x % 160 < 2 or y % 160 < 2:
        r, g, b = r - 18, g - 14, b - 6
    elif x % 40 == 0 or y % 40 == 0:
        r, g, b = r - 8, g - 6, b - 2
    return r, g, b


def button_pixel(x, y):
    wave = math.sin(y / 18.0 + x / 60.0)
    r = 190 + 20 * wave
    g = 245 + 8 * wave
    b = 250
    return r, g, b


def write_ppm(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            for channel in pixel(x, y):
                rows.append(max(0, min(255, int(round(channel)))))
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height))
        out.write(rows)


FOUR_SCANS = """0,1,2: 0-0, 0, 0;
0: 1-63, 0, 0;
1: 1-63, 0, 0;
2: 1-63, 0, 0;
"""


def encode(name, width, height, pixel, progressive):
    with tempfile.TemporaryDirectory() as scratch:
        ppm = os.path.join(scratch, "picture.ppm")
        write_ppm(ppm, width, height, pixel)
        args = ["cjpeg", "-quality", "85", "-optimize"]
        if progressive:
            scans = os.path.join(scratch, "scans.txt")
            with open(scans, "w") as out:
                out.write(FOUR_SCANS)
            args += ["-scans", scans]
        args += ["-outfile", os.path.join(HERE, name), ppm]
        subprocess.run(args, check=True)


if __name__ == "__main__":
    encode("background.jpg", 1600, 1200, background_pixel, progressive=True)
    encode("translasi.jpg", 335, 800, button_pixel, progressive=False)

#!/usr/bin/python3
"""Draws the program's two pictures and writes them as JPEG files beside this script.

background.jpg: 1600 x 1200, progressive, shown stretched to 785 x 533 pixels behind the
axes. It is graph paper whose lines pass through the origin (pixel 240, 184 as shown) and
lie one square = 120 twips = 8 shown pixels apart, so every corner of the triangle as it
starts sits on a crossing. Every fifth line (600 twips) is bolder, every tenth (1200 twips)
bolder still, and the bolder lines carry their Cartesian value in twips along the axes.
Each line is placed in the 1600 x 1200 pixels so that, once the window has stretched the
picture, it covers exactly one shown pixel column or row. Four scans only (the DC of all components, then the AC of each),
which decodes in about half the time of the usual ten.

translasi.jpg: 335 x 800, baseline; soft cyan bands for the graphical button.

Needs Debian's python3, python3-pil, fonts-dejavu-core and cjpeg (libjpeg-turbo-progs).
Run it from anywhere.
"""
import math
import os
import subprocess
import tempfile
from fractions import Fraction

from PIL import Image, ImageChops, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))

SHOWN = (785, 533)            # pixels the window stretches the picture to
STORED = (1600, 1200)         # pixels stored in the JPEG
ORIGIN = (240, 184)           # origin in shown pixels: (3600, 2760) twips
TWIPS_PER_PIXEL = 15
SQUARE = 120                  # twips to a square: 840, 1320, 240 and 1920 are multiples
MEDIUM_EVERY = 5              # squares from one bolder line to the next (600 twips)
MAJOR_EVERY = 10              # squares from one boldest line to the next (1200 twips)
SAMPLES = 4                   # drawing samples to a shown pixel, each way

# The axes as the window draws them, in shown pixels: labels stay along their length.
X_AXIS_SPAN = (0, 488)
Y_AXIS_SPAN = (8, 376)

PAPER_TOP_LEFT = (248, 250, 253)
PAPER_BOTTOM_RIGHT = (252, 251, 244)
# Ink of a plain line, of one every 600 twips and of one every 1200 twips, as printed on white.
LINES = ((210, 224, 240), (162, 188, 223), (106, 141, 199))
TEXT = (44, 62, 112)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_PIXELS = 10


def paper():
    """A gentle wash from cool to warm white."""
    corners = Image.new("RGB", (2, 2))
    corners.putdata([PAPER_TOP_LEFT, PAPER_TOP_LEFT, PAPER_TOP_LEFT, PAPER_BOTTOM_RIGHT])
    return corners.resize(STORED, Image.BILINEAR)


def grid_lines(origin, shown):
    """Shown pixels of the lines from one edge to the other, each with its rank counted
    from the origin: 0 for a plain line, 1 every 600 twips, 2 every 1200 twips."""
    step = SQUARE // TWIPS_PER_PIXEL
    for pixel in range(origin % step, shown, step):
        squares = abs(pixel - origin) // step
        yield pixel, 2 if squares % MAJOR_EVERY == 0 else 1 if squares % MEDIUM_EVERY == 0 else 0


def line_coverage(shown_pixel, shown, stored):
    """How much of each stored pixel a line on one shown pixel covers.

    The window has the JPEG decoder halve the picture and then scales the half to the
    shown size, smoothly or by taking the nearest pixel. So the line covers the stored
    pixels of its shown pixel's span, which smooth scaling gives back, and the pair of
    stored pixels that nearest-pixel scaling samples for it. Every line is equally wide
    (the widest such union), centred on it, so lines of one rank carry equal ink."""
    scale = stored / shown
    span = (shown_pixel * scale, (shown_pixel + 1) * scale)
    # Nearest-pixel scaling samples the half-size pixel under the shown pixel's centre,
    # the lower one where the centre falls on a border.
    half = math.ceil(Fraction((2 * shown_pixel + 1) * (stored // 2), 2 * shown)) - 1
    pair = (2 * half, 2 * half + 2)
    middle = (min(span[0], pair[0]) + max(span[1], pair[1])) / 2
    start, end = middle - (scale + 1) / 2, middle + (scale + 1) / 2
    return {pixel: min(end, pixel + 1) - max(start, pixel)
            for pixel in range(max(0, math.floor(start)), min(stored, math.ceil(end)))}


def line_filter(origin, shown, stored):
    """One stored row (or column) of ink filters: white where there is no line."""
    ink = [(255, 255, 255)] * stored
    for shown_pixel, rank in grid_lines(origin, shown):
        colour = LINES[rank]
        for pixel, cover in line_coverage(shown_pixel, shown, stored).items():
            ink[pixel] = tuple(round(255 - cover * (255 - channel)) for channel in colour)
    return ink


def draw_grid(picture):
    """Prints the lines on the paper like ink: where two cross, both show."""
    columns = Image.new("RGB", (STORED[0], 1))
    columns.putdata(line_filter(ORIGIN[0], SHOWN[0], STORED[0]))
    rows = Image.new("RGB", (1, STORED[1]))
    rows.putdata(line_filter(ORIGIN[1], SHOWN[1], STORED[1]))
    picture = ImageChops.multiply(picture, columns.resize(STORED, Image.NEAREST))
    return ImageChops.multiply(picture, rows.resize(STORED, Image.NEAREST))


def draw_values(picture):
    """The twips of every bolder line along the axes, drawn at four samples to a shown
    pixel and squeezed like the rest, on a halo of paper that keeps them readable."""
    size = (SHOWN[0] * SAMPLES, SHOWN[1] * SAMPLES)
    halo, text = Image.new("L", size), Image.new("L", size)
    halo_draw, text_draw = ImageDraw.Draw(halo), ImageDraw.Draw(text)
    font = ImageFont.truetype(FONT, FONT_PIXELS * SAMPLES)

    def label(words, anchor, at):
        place = (at[0] * SAMPLES, at[1] * SAMPLES)
        halo_draw.text(place, words, font=font, fill=255, anchor=anchor,
                       stroke_width=SAMPLES, stroke_fill=255)
        text_draw.text(place, words, font=font, fill=255, anchor=anchor)

    step = SQUARE // TWIPS_PER_PIXEL * MEDIUM_EVERY
    for x, rank in grid_lines(ORIGIN[0], SHOWN[0]):
        twips = (x - ORIGIN[0]) * TWIPS_PER_PIXEL
        if rank and twips and X_AXIS_SPAN[0] + step // 2 <= x <= X_AXIS_SPAN[1] - step // 4:
            label(str(twips), "mt", (x + 0.5, ORIGIN[1] + 3))
    for y, rank in grid_lines(ORIGIN[1], SHOWN[1]):
        twips = (ORIGIN[1] - y) * TWIPS_PER_PIXEL
        if rank and twips and Y_AXIS_SPAN[0] + step // 4 <= y <= Y_AXIS_SPAN[1] - step // 4:
            label(str(twips), "rm", (ORIGIN[0] - 3, y + 0.5))
    label("0", "rt", (ORIGIN[0] - 3, ORIGIN[1] + 3))

    picture = Image.composite(Image.new("RGB", STORED, PAPER_TOP_LEFT), picture,
                              halo.resize(STORED, Image.BOX))
    return Image.composite(Image.new("RGB", STORED, TEXT), picture,
                           text.resize(STORED, Image.BOX))


def background():
    return draw_values(draw_grid(paper()))


def button():
    picture = Image.new("RGB", (335, 800))
    pixels = []
    for y in range(800):
        for x in range(335):
            wave = math.sin(y / 18.0 + x / 60.0)
            pixels.append((round(190 + 20 * wave), round(245 + 8 * wave), 250))
    picture.putdata(pixels)
    return picture


FOUR_SCANS = """0,1,2: 0-0, 0, 0;
0: 1-63, 0, 0;
1: 1-63, 0, 0;
2: 1-63, 0, 0;
"""


def encode(name, picture, progressive):
    with tempfile.TemporaryDirectory() as scratch:
        ppm = os.path.join(scratch, "picture.ppm")
        picture.save(ppm)
        args = ["cjpeg", "-quality", "85", "-optimize"]
        if progressive:
            scans = os.path.join(scratch, "scans.txt")
            with open(scans, "w") as out:
                out.write(FOUR_SCANS)
            args += ["-scans", scans]
        args += ["-outfile", os.path.join(HERE, name), ppm]
        subprocess.run(args, check=True)


if __name__ == "__main__":
    encode("background.jpg", background(), progressive=True)
    encode("translasi.jpg", button(), progressive=False)

#!/usr/bin/env python3
"""Regenerates every picture under assets/images/.

    python3 assets/src/make_images.py

Needs Python 3, ImageMagick (`convert`) and librsvg (the library, or the
`rsvg-convert` program). Icons are defined in icons.py; the larger pictures
(backgrounds, logo, placeholders, the loading animation) are drawn here.
The SVG text of every PNG is also written to assets/src/svg/ for reference.
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import icons  # noqa: E402
import svgrender  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "images"))
SRC = os.path.join(HERE, "svg")

# One dark look: deep navy surfaces and a single purple accent.
NAVY_TOP = "#0F1427"
NAVY_BOTTOM = "#070A14"
NAVY_MATTE = "#0C1020"     # what the loading animation's edges are blended against
SURFACE_TOP = "#1D2338"
SURFACE_BOTTOM = "#11151F"
ACCENT = "#B43FEB"
ACCENT_LIGHT = "#D98CFF"
ACCENT_DEEP = "#6C2BD9"

ICON_PNG_SIZE = 128


def run(*args):
    subprocess.run(list(args), check=True)


def write_png(name, svg_text, w, h, post=None):
    with open(os.path.join(SRC, name.rsplit(".", 1)[0] + ".svg"), "w") as fh:
        fh.write(svg_text)
    out = os.path.join(OUT, name)
    svgrender.render(svg_text, w, h, out)
    if post:
        post(out)
    # Strip text chunks and timestamps so that regenerating gives identical files.
    run("convert", out, "-strip", "-define", "png:exclude-chunks=date,time", "PNG32:" + out)


def dither(path):
    """Large dark gradients band visibly in 8 bits; a faint noise hides the steps."""
    run("convert", path, "-channel", "RGB", "-attenuate", "0.18", "+noise", "Uniform",
        "+channel", path)


def svg_doc(w, h, body, view=None, defs=""):
    vb = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


ACCENT_GRAD = (f'<linearGradient id="accent" x1="0" y1="0" x2="1" y2="1">'
               f'<stop offset="0" stop-color="{ACCENT_LIGHT}"/><stop offset="0.5" stop-color="{ACCENT}"/>'
               f'<stop offset="1" stop-color="{ACCENT_DEEP}"/></linearGradient>')

# The brand mark on a 64 x 64 grid: an "N" whose right stroke turns into a play symbol.
MARK_TRIANGLE = "M35 14.5v35a3 3 0 0 0 4.6 2.5l19.6-17.5a3 3 0 0 0 0-4.9L39.6 12A3 3 0 0 0 35 14.5z"


def mark(n_colour="#ffffff", ident="mk"):
    return (f'<mask id="{ident}" maskUnits="userSpaceOnUse" x="-100" y="-100" width="264" height="264">'
            f'<rect x="-100" y="-100" width="264" height="264" fill="#fff"/>'
            f'<path d="{MARK_TRIANGLE}" fill="#000" stroke="#000" stroke-width="7" stroke-linejoin="round"/>'
            f'</mask>'
            f'<path mask="url(#{ident})" d="M9 51V13l27 33" fill="none" stroke="{n_colour}" stroke-width="8" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{MARK_TRIANGLE}" fill="url(#accent)"/>')


# ---------------------------------------------------------------------------------------------
def make_icons():
    for name, body in icons.PNG_ICONS.items():
        write_png(name + ".png", icons.svg(body, ICON_PNG_SIZE), ICON_PNG_SIZE, ICON_PNG_SIZE)
    for name, body in icons.SVG_ICONS.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(icons.svg(body))


def make_logo():
    # 5 : 3, as the home screen draws it (100 x 60); the mark is centred.
    w, h = 500, 300
    vb_w = 64 * w / h
    body = f'<g>{mark()}</g>'
    write_png("logo.png", svg_doc(w, h, body, view=f"{-(vb_w - 64) / 2:.3f} 0 {vb_w:.3f} 64",
                                  defs=ACCENT_GRAD), w, h)


def app_icon_svg():
    defs = (ACCENT_GRAD +
            '<linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#232A4A"/><stop offset="1" stop-color="#0A0D19"/></linearGradient>'
            f'<radialGradient id="glow" cx="0.85" cy="0.95" r="0.75">'
            f'<stop offset="0" stop-color="{ACCENT}" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="{ACCENT}" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0.22"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0.04"/></linearGradient>')
    body = ('<rect x="16" y="16" width="480" height="480" rx="108" fill="url(#tile)"/>'
            '<rect x="16" y="16" width="480" height="480" rx="108" fill="url(#glow)"/>'
            '<rect x="19" y="19" width="474" height="474" rx="105" fill="none" stroke="url(#rim)" stroke-width="6"/>'
            f'<g transform="translate(256 256) scale(4.6) translate(-33.5 -32)">{mark(ident="ai")}</g>')
    return svg_doc(512, 512, body, defs=defs)


def make_app_icon():
    svg = app_icon_svg()
    write_png("app_icon.png", svg, 512, 512)
    write_png("app_icon_256.png", svg, 256, 256)
    os.remove(os.path.join(SRC, "app_icon_256.svg"))


def ribbons(w, h, count, y0, amp, tilt, opacity, ident, phase=0.0):
    """A family of slowly drifting curves: a soft light ribbon across the picture."""
    defs = (f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{w}" y2="0">'
            f'<stop offset="0" stop-color="{ACCENT}" stop-opacity="0"/>'
            f'<stop offset="0.35" stop-color="{ACCENT}" stop-opacity="{opacity}"/>'
            f'<stop offset="0.7" stop-color="#ffffff" stop-opacity="{opacity * 0.6:.3f}"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
    paths = []
    for i in range(count):
        t = i / max(1, count - 1)
        # Lines start close together, fan out in the middle and meet again: a twisted ribbon.
        d = (f"M{-200} {y0 + i * 4:.1f} "
             f"C{w * 0.30:.1f} {y0 - amp * (1.0 + 0.9 * t) + i * 6:.1f} "
             f"{w * 0.62:.1f} {y0 + amp * (0.4 + 1.2 * math.sin(phase + t * 1.4)) + i * 9:.1f} "
             f"{w + 200} {y0 + tilt + i * 3:.1f}")
        paths.append(f'<path d="{d}" fill="none" stroke="url(#{ident})" stroke-width="{1.4 + 1.6 * (1 - t):.2f}"/>')
    return defs, "".join(paths)


def background_svg(w, h, calm):
    defs = (f'<linearGradient id="base" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{NAVY_TOP}"/><stop offset="1" stop-color="{NAVY_BOTTOM}"/></linearGradient>'
            '<radialGradient id="vig" cx="0.5" cy="0.45" r="0.75">'
            '<stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>')

    def glow(ident, cx, cy, r, colour, op):
        return (f'<radialGradient id="{ident}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">'
                f'<stop offset="0" stop-color="{colour}" stop-opacity="{op}"/>'
                f'<stop offset="0.5" stop-color="{colour}" stop-opacity="{op * 0.35:.3f}"/>'
                f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')

    if calm:
        defs += glow("g1", w * 0.88, -h * 0.15, w * 0.55, ACCENT, 0.22)
        defs += glow("g2", w * 0.05, h * 1.05, w * 0.45, "#2B3F9E", 0.22)
        rd, rp = ribbons(w, h, 22, h * 0.34, h * 0.16, -h * 0.30, 0.10, "rb", phase=2.2)
    else:
        defs += glow("g1", w * 0.12, h * 1.05, w * 0.6, ACCENT, 0.30)
        defs += glow("g2", w * 0.95, -h * 0.1, w * 0.5, "#2B3F9E", 0.26)
        rd, rp = ribbons(w, h, 26, h * 0.66, h * 0.22, -h * 0.26, 0.16, "rb", phase=0.6)
    defs += rd
    body = (f'<rect width="{w}" height="{h}" fill="url(#base)"/>'
            f'<rect width="{w}" height="{h}" fill="url(#g1)"/>'
            f'<rect width="{w}" height="{h}" fill="url(#g2)"/>'
            f'{rp}'
            f'<rect width="{w}" height="{h}" fill="url(#vig)"/>')
    return svg_doc(w, h, body, defs=defs)


def make_backgrounds():
    w, h = 2560, 1440
    write_png("background.png", background_svg(w, h, calm=False), w, h)
    write_png("bg_settings.png", background_svg(w, h, calm=True), w, h)


def surface_defs():
    return (f'<linearGradient id="surf" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{SURFACE_TOP}"/><stop offset="1" stop-color="{SURFACE_BOTTOM}"/>'
            f'</linearGradient>'
            f'<radialGradient id="hl" cx="0.5" cy="0.42" r="0.6">'
            f'<stop offset="0" stop-color="{ACCENT}" stop-opacity="0.10"/>'
            f'<stop offset="1" stop-color="{ACCENT}" stop-opacity="0"/></radialGradient>')


def placeholder_svg(w, h, icon_body, icon_size, opacity=0.32):
    s = icon_size / 24
    body = (f'<rect width="{w}" height="{h}" fill="url(#surf)"/><rect width="{w}" height="{h}" fill="url(#hl)"/>'
            f'<g opacity="{opacity}" transform="translate({(w - icon_size) / 2:.1f} {(h - icon_size) / 2:.1f}) '
            f'scale({s:.4f})">{icon_body}</g>')
    return svg_doc(w, h, body, defs=surface_defs())


# A picture with a small "x" badge: the poster could not be loaded.
_BADGE = "M17.5 13.2a4.3 4.3 0 1 0 0.01 0z"
BROKEN_PICTURE = (
    '<defs><mask id="bp" maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">'
    '<rect width="24" height="24" fill="#fff"/>'
    '<circle cx="17.5" cy="17.5" r="6.3" fill="#000"/></mask></defs>'
    '<g mask="url(#bp)">' + icons.rect(2.5, 3.5, 18, 15, 2.5) + icons.s("M3 15.5l5-5 4 4 2.5-2.5 4 4")
    + icons.circle(15, 8, 1.6) + '</g>'
    + icons.circle(17.5, 17.5, 4.3) + icons.s("M16 16l3 3M19 16l-3 3", 1.7))


TV_OFF = icons.knockout(icons.ART["live"], "M3.5 3.5l17 17", ident="tvo")


def make_placeholders():
    write_png("def_image.png", placeholder_svg(400, 600, icons.ART["movie"], 120), 400, 600)
    write_png("err_image.png", placeholder_svg(400, 600, BROKEN_PICTURE, 120), 400, 600)
    write_png("live_def_image.png", placeholder_svg(400, 400, icons.ART["live"], 140), 400, 400)
    write_png("live_error.png", placeholder_svg(400, 400, TV_OFF, 140), 400, 400)


def make_no_signal():
    w, h = 1920, 1080
    defs = ('<radialGradient id="bg" cx="0.5" cy="0.5" r="0.75">'
            '<stop offset="0" stop-color="#1A2136"/><stop offset="1" stop-color="#05070D"/></radialGradient>'
            f'<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{ACCENT}" stop-opacity="0.22"/>'
            f'<stop offset="1" stop-color="{ACCENT}" stop-opacity="0"/></radialGradient>')
    bands = ""
    for y, hh, op in ((120, 26, 0.025), (300, 8, 0.04), (455, 60, 0.018), (700, 14, 0.035),
                      (820, 40, 0.02), (960, 6, 0.04)):
        bands += f'<rect x="0" y="{y}" width="{w}" height="{hh}" fill="#fff" opacity="{op}"/>'
    signal = (icons.circle(12, 9.5, 1.9, filled=True) + icons.s("M12 11.5V21")
              + icons.s("M8.6 6.1a4.8 4.8 0 0 0 0 6.8M15.4 6.1a4.8 4.8 0 0 1 0 6.8")
              + icons.s("M5.6 3.1a9 9 0 0 0 0 12.8M18.4 3.1a9 9 0 0 1 0 12.8"))
    art = icons.knockout(signal, "M3.5 2.5l17 18", ident="ns")
    size = 300
    body = (f'<rect width="{w}" height="{h}" fill="url(#bg)"/>{bands}'
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="380" ry="380" fill="url(#halo)"/>'
            f'<circle cx="{w / 2}" cy="{h / 2}" r="250" fill="none" stroke="#fff" stroke-opacity="0.06" stroke-width="3"/>'
            f'<g opacity="0.8" transform="translate({(w - size) / 2} {(h - size) / 2}) scale({size / 24})">{art}</g>')
    write_png("no_signal.png", svg_doc(w, h, body, defs=defs), w, h)


def make_connection():
    w, h = 800, 500
    gear = icons.gear_path(cx=0, cy=0, outer=88, inner=68, teeth=9)
    servers = ""
    for i in range(3):
        y = 80 + i * 100
        servers += (f'<rect x="200" y="{y}" width="330" height="78" rx="18" fill="#fff" fill-opacity="0.04" '
                    f'stroke="#fff" stroke-width="9"/>'
                    f'<circle cx="245" cy="{y + 39}" r="10" fill="{ACCENT if i != 1 else "#fff"}"/>'
                    f'<circle cx="280" cy="{y + 39}" r="10" fill="#fff" fill-opacity="0.45"/>'
                    f'<path d="M395 {y + 39}h100" stroke="#fff" stroke-opacity="0.55" stroke-width="9" '
                    f'stroke-linecap="round"/>')
    defs = (ACCENT_GRAD +
            '<mask id="cut" maskUnits="userSpaceOnUse" x="0" y="0" width="800" height="500">'
            '<rect width="800" height="500" fill="#fff"/>'
            f'<path transform="translate(560 360)" d="{gear}" fill="#000" stroke="#000" stroke-width="40" '
            'stroke-linejoin="round"/></mask>'
            '<radialGradient id="floor" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0.16"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    sparkles = ""
    for x, y, r in ((120, 120, 6), (680, 110, 5), (150, 330, 4), (660, 210, 7), (90, 230, 3)):
        sparkles += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" fill-opacity="0.35"/>'
    body = (f'<ellipse cx="400" cy="460" rx="300" ry="22" fill="url(#floor)"/>'
            f'<g mask="url(#cut)">{servers}</g>{sparkles}'
            f'<path transform="translate(560 360)" d="{gear}" fill="url(#accent)" stroke="url(#accent)" '
            'stroke-width="10" stroke-linejoin="round"/>'
            '<circle cx="560" cy="360" r="30" fill="#fff"/>')
    write_png("image_connection.png", svg_doc(w, h, body, defs=defs), w, h)


def make_loading_gif(frames=36, size=200):
    """A comet arc circling the brand mark; GIF has 1-bit transparency, so each frame's
    soft edges are blended against the dark navy the animation is shown on."""
    tmp = tempfile.mkdtemp()
    try:
        cx = cy = size / 2
        radius, width, sweep, segs = 80, 10, 290, 72
        names = []
        for f in range(frames):
            rot = 360 * f / frames
            arcs = ""
            for k in range(segs):
                t = k / (segs - 1)
                a0 = math.radians(rot - sweep + sweep * k / segs - 90)
                a1 = math.radians(rot - sweep + sweep * (k + 1.6) / segs - 90)
                x0, y0 = cx + radius * math.cos(a0), cy + radius * math.sin(a0)
                x1, y1 = cx + radius * math.cos(a1), cy + radius * math.sin(a1)
                colour = _mix_ramp(t, [(0.0, "#1A1634"), (0.55, ACCENT_DEEP), (0.85, ACCENT), (1.0, "#F6EAFF")])
                arcs += (f'<path d="M{x0:.2f} {y0:.2f}A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f}" fill="none" '
                         f'stroke="{colour}" stroke-width="{width * (0.55 + 0.45 * t):.2f}" '
                         f'stroke-linecap="{"round" if k in (0, segs - 1) else "butt"}"/>')
            pulse = 1.0 + 0.06 * math.sin(2 * math.pi * f / frames)
            scale = 1.45 * pulse
            body = (arcs + f'<g transform="translate({cx} {cy}) scale({scale:.4f}) translate(-33.5 -32)">'
                    f'{mark(ident="lm")}</g>')
            frame_svg = svg_doc(size, size, body, defs=ACCENT_GRAD)
            if f == 0:
                with open(os.path.join(SRC, "loading_frame0.svg"), "w") as fh:
                    fh.write(frame_svg)
            raw = os.path.join(tmp, f"raw{f:03d}.png")
            svgrender.render(frame_svg, size, size, raw)
            flat = os.path.join(tmp, f"f{f:03d}.png")
            run("convert", raw, "(", "+clone", "-background", NAVY_MATTE, "-flatten", ")",
                "(", "-clone", "0", "-alpha", "extract", "-threshold", "35%", ")",
                "-delete", "0", "-alpha", "off", "-compose", "CopyOpacity", "-composite", flat)
            names.append(flat)
        out = os.path.join(OUT, "loading.gif")
        run("convert", "-delay", "3", "-loop", "0", "-dispose", "Background", *names,
            "-dither", "None", "-colors", "255", "+remap", out)
    finally:
        shutil.rmtree(tmp)


def _mix_ramp(t, stops):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0) if t1 > t0 else 0
            a = [int(c0[i:i + 2], 16) for i in (1, 3, 5)]
            b = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
            return "#" + "".join(f"{round(x + (y - x) * u):02X}" for x, y in zip(a, b))
    return stops[-1][1]


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(SRC, exist_ok=True)
    only = set(sys.argv[1:])
    steps = {"icons": make_icons, "logo": make_logo, "app_icon": make_app_icon,
             "backgrounds": make_backgrounds, "placeholders": make_placeholders,
             "no_signal": make_no_signal, "connection": make_connection, "loading": make_loading_gif}
    for name, step in steps.items():
        if not only or name in only:
            print("drawing", name)
            step()


if __name__ == "__main__":
    main()

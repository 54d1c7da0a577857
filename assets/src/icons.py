"""Line icons on a 24 x 24 grid: white, 2-unit rounded strokes, transparent
background, so QML can tint them. Shapes only use what Qt's SVG renderer
supports (paths, basic shapes, transforms); the few that need a knock-out
(a gap around a slash, a cut-out) use a mask and therefore ship as PNG only.
"""
import math

W = "#ffffff"
STROKE = f'fill="none" stroke="{W}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'


def s(d, width=None):
    """A stroked path."""
    if width is None:
        return f'<path d="{d}" {STROKE}/>'
    return (f'<path d="{d}" fill="none" stroke="{W}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def f(d, round_join=0.0):
    """A filled path; round_join > 0 also strokes it so its corners come out rounded."""
    if round_join:
        return (f'<path d="{d}" fill="{W}" stroke="{W}" stroke-width="{round_join}" '
                f'stroke-linejoin="round"/>')
    return f'<path d="{d}" fill="{W}"/>'


def rect(x, y, w, h, r, filled=False, width=2):
    if filled:
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{W}"/>'
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="none" stroke="{W}" '
            f'stroke-width="{width}" stroke-linejoin="round"/>')


def circle(cx, cy, r, filled=False, width=2):
    if filled:
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{W}"/>'
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{W}" stroke-width="{width}"/>'


def mirror(body):
    return f'<g transform="matrix(-1 0 0 1 24 0)">{body}</g>'


def knockout(body, cut_d, cut_width=5.5, ident="k"):
    """Draws body with a gap along cut_d (a line), then the line itself."""
    return (f'<defs><mask id="{ident}" maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">'
            f'<rect width="24" height="24" fill="#fff"/>'
            f'<path d="{cut_d}" stroke="#000" stroke-width="{cut_width}" stroke-linecap="round"/></mask></defs>'
            f'<g mask="url(#{ident})">{body}</g>' + s(cut_d))


def gear_path(cx=12.0, cy=12.0, outer=10.0, inner=7.6, teeth=8):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        for da, r in ((-0.27, inner), (-0.15, outer), (0.15, outer), (0.27, inner)):
            pts.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    d = f"M{pts[0][0]:.2f} {pts[0][1]:.2f}"
    for i in range(1, len(pts)):
        x, y = pts[i]
        if i % 4 == 0:  # along the root circle between two teeth
            d += f"A{inner} {inner} 0 0 1 {x:.2f} {y:.2f}"
        else:
            d += f"L{x:.2f} {y:.2f}"
    x, y = pts[0]
    d += f"A{inner} {inner} 0 0 1 {x:.2f} {y:.2f}Z"
    return d


def star_path(cx=12.0, cy=12.6, outer=9.6, inner=4.4):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + "L".join(pts) + "Z"


HEART = ("M12 20.3C9.3 18.6 3 14.4 3 9.2 3 6.3 5.2 4 8 4c1.7 0 3.1.9 4 2.2C12.9 4.9 14.3 4 16 4"
         "c2.8 0 5 2.3 5 5.2 0 5.2-6.3 9.4-9 11.1z")
PLAY = "M8 5.2v13.6a1 1 0 0 0 1.5.86l10.8-6.8a1 1 0 0 0 0-1.72L9.5 4.34A1 1 0 0 0 8 5.2z"
SKIP = "M5 6v12a1 1 0 0 0 1.57.82l8.6-6a1 1 0 0 0 0-1.64l-8.6-6A1 1 0 0 0 5 6z"
FAST = ("M2.5 7.1v9.8a.9.9 0 0 0 1.43.73L11 12.6v4.3a.9.9 0 0 0 1.43.73l7.9-5.1a.9.9 0 0 0 0-1.46"
        "l-7.9-5.1A.9.9 0 0 0 11 6.7v4.7L3.93 6.37A.9.9 0 0 0 2.5 7.1z")
GEAR = gear_path()

# The art shared between several names.
ART = {
    "home": s("M3 10.8 12 3.5l9 7.3") + s("M5.5 9v10.5a1 1 0 0 0 1 1H10v-6h4v6h3.5a1 1 0 0 0 1-1V9"),
    "live": rect(2, 7, 20, 14, 2.5) + s("M8 2.5l4 4 4-4") + f("M10 11v6l5-3z", 1.5),
    "history": s("M3.5 12A8.5 8.5 0 1 0 6 6") + s("M3 3.5v4.5h4.5") + s("M12 7.5v4.5l3 2"),
    "movie": rect(3, 3, 18, 18, 2.5) + s("M7.5 3v18M16.5 3v18M3 8h4.5M3 12h4.5M3 16h4.5M16.5 8H21M16.5 12H21M16.5 16H21"),
    "series": rect(2.5, 8.5, 19, 12.5, 2.5) + s("M5.5 5.5h13") + s("M8.5 2.5h7") + f("M10.2 12v5.5l4.6-2.75z", 1.4),
    "settings": s(GEAR) + circle(12, 12, 3),
    "reload": s("M20.5 12A8.5 8.5 0 1 1 18 6") + s("M20.5 3.5V8H16"),
    # a guide grid: the channel column, three rows of programmes of
    # different lengths
    "guide_grid": rect(2.5, 4, 19, 16, 2.5) + s("M7.5 4v16M7.5 9.3h14M7.5 14.7h14")
                  + s("M14 4v5.3M11.5 9.3v5.4M17 9.3v5.4M15 14.7V20"),
    "epg": rect(3, 4.5, 18, 16.5, 2.5) + s("M3 9.5h18M8 2.5v4M16 2.5v4M7 13.5h4M14 13.5h3M7 17h7"),
    "timer": circle(12, 13.5, 8) + s("M12 13.5v-4M9.5 2.5h5M12 2.5v3M18.2 6.8l1.6-1.6"),
    "audio": s("M9 18V5.5l11-2.5v12.5") + circle(6.5, 18, 2.5) + circle(17.5, 15.5, 2.5),
    "subtitle": rect(2, 5, 20, 14, 2.5) + s("M6 12.5h3.5M12.5 12.5H18M6 15.5h8M17 15.5h1"),
    "repeat": s("M17 2.5l3.5 3.5-3.5 3.5") + s("M3.5 11.5V10a4 4 0 0 1 4-4h13")
              + s("M7 21.5 3.5 18 7 14.5") + s("M20.5 12.5V14a4 4 0 0 1-4 4h-13"),
    "sort": s("M3.5 6h10M3.5 12h7M3.5 18h4.5") + s("M18 4v16M14.5 16.5 18 20l3.5-3.5"),
    "eye": s("M2.5 12S6 5.5 12 5.5 21.5 12 21.5 12 18 18.5 12 18.5 2.5 12 2.5 12z") + circle(12, 12, 3),
    "trash": s("M3.5 6.5h17M9 6.5V4.5a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1v2")
             + s("M5.5 6.5l1 13a1.5 1.5 0 0 0 1.5 1.4h8a1.5 1.5 0 0 0 1.5-1.4l1-13M10 11v5.5M14 11v5.5"),
    "heart": f(HEART),
    "heart_outline": s(HEART),
    "film_play": circle(12, 12, 9) + f("M10 8.6v6.8l5.4-3.4z", 1.6),
}

# Icons named by the screens (drawn to PNG) -------------------------------------------------
PNG_ICONS = {
    "menu_home": ART["home"],
    "menu_live": ART["live"],
    "menu_guide": ART["guide_grid"],
    "menu_catchup": ART["history"],
    "menu_movie": ART["movie"],
    "menu_series": ART["series"],
    "menu_setting": ART["settings"],
    "reload": ART["reload"],
    "epg_icon": ART["epg"],
    "timmer": ART["timer"],
    "pip_in": rect(2, 4, 20, 16, 2.5) + rect(12.5, 12, 6.5, 5, 1, filled=True)
              + s("M5.5 7.5l4.5 4.5") + s("M10 8v4H6"),
    "pip_out": rect(2, 4, 20, 16, 2.5) + rect(12.5, 12, 6.5, 5, 1, filled=True)
               + s("M10 12 5.5 7.5") + s("M5.5 11.5v-4h4"),
    "audiotrack": ART["audio"],
    "subtitle": ART["subtitle"],
    "loop": ART["repeat"],
    "exit-loop": knockout(ART["repeat"], "M4 3.5l16 17", ident="xl"),
    "check_on": ('<defs><mask id="c" maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">'
                 '<rect width="24" height="24" fill="#fff"/>'
                 '<path d="M7.5 12.3l3 3 6-6.3" fill="none" stroke="#000" stroke-width="2.4" '
                 'stroke-linecap="round" stroke-linejoin="round"/></mask></defs>'
                 '<rect x="2.5" y="2.5" width="19" height="19" rx="5" fill="#fff" mask="url(#c)"/>'),
    "check_off": rect(3.5, 3.5, 17, 17, 4.5),
    "parent": s("M12 2.8l7.5 2.9v5.9c0 4.6-3.1 8.4-7.5 9.8-4.4-1.4-7.5-5.2-7.5-9.8V5.7z")
              + circle(12, 10.5, 2) + s("M12 12.5v3"),
    "change_language": circle(12, 12, 9) + s("M3 12h18M12 3c2.6 2.6 3.9 5.6 3.9 9s-1.3 6.4-3.9 9"
                                             "c-2.6-2.6-3.9-5.6-3.9-9S9.4 5.6 12 3z"),
    "hiding": knockout(ART["eye"], "M4 3.5l16 17", ident="hd"),
    "clear": ART["trash"],
    "sort": ART["sort"],
    "update": s("M12 3.5v11M7.5 10.5l4.5 4.5 4.5-4.5") + s("M4 16.5v2.5a1.5 1.5 0 0 0 1.5 1.5h13a1.5 1.5 0 0 0 1.5-1.5v-2.5"),
    "playlist": s("M3.5 6h14M3.5 11h14M3.5 16h7") + f("M14.5 14v6l5-3z", 1.6),
    "subtitle_size": s("M3 7V5h11v2M8.5 5v14M6.5 19h4") + s("M14.5 12v-1.5h6.5V12M17.75 10.5V19M16.25 19h3"),
    "subtitle_color": s("M6 15.5 12 3l6 12.5M8.3 11h7.4") + rect(3, 18.5, 18, 3.5, 1.2, filled=True),
    "subtitle_background": ('<defs><mask id="sb" maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">'
                            '<rect width="24" height="24" fill="#fff"/>'
                            '<path d="M6 12.5h3.5M12.5 12.5H18M6 15.5h8M17 15.5h1" stroke="#000" stroke-width="2" '
                            'stroke-linecap="round"/></mask></defs>'
                            '<rect x="2" y="5" width="20" height="14" rx="2.5" fill="#fff" mask="url(#sb)"/>'),
}

# Icons shipped as SVG (Qt draws them as vectors) ------------------------------------------
SVG_ICONS = {
    # named by the screens
    "streaming": (rect(3, 12, 3.4, 9, 1.7, filled=True) + rect(8, 5, 3.4, 16, 1.7, filled=True)
                  + rect(13, 9, 3.4, 12, 1.7, filled=True) + rect(18, 3, 3.4, 18, 1.7, filled=True)),
    "automatic": (s("M20.5 12a8.5 8.5 0 0 1-14.8 5.7") + s("M3.5 12a8.5 8.5 0 0 1 14.8-5.7")
                  + s("M18.8 2.8v3.7h-3.7") + s("M5.2 21.2v-3.7h3.7") + s("M12 8.5V12l2.5 1.6")),
    # player controls
    "ic_play": f(PLAY),
    "ic_pause": rect(6, 4.5, 4.2, 15, 1.4, filled=True) + rect(13.8, 4.5, 4.2, 15, 1.4, filled=True),
    "ic_skip_next": f(SKIP) + rect(16.8, 5, 2.6, 14, 1.3, filled=True),
    "ic_skip_previous": mirror(f(SKIP) + rect(16.8, 5, 2.6, 14, 1.3, filled=True)),
    "ic_fast_forward": f(FAST),
    "ic_fast_rewind": mirror(f(FAST)),
    "ic_forward_10": (s("M12 3.5A8.5 8.5 0 1 0 20.5 12") + s("M9.5 1.2 12 3.5 9.5 5.8")
                      + s("M8.6 10.2 10 9v6.2", 1.7) + rect(12.6, 9, 3.4, 6.2, 1.7, width=1.7)),
    "ic_replay_10": mirror(s("M12 3.5A8.5 8.5 0 1 0 20.5 12") + s("M9.5 1.2 12 3.5 9.5 5.8"))
                    + s("M8.6 10.2 10 9v6.2", 1.7) + rect(12.6, 9, 3.4, 6.2, 1.7, width=1.7),
    "ic_volume_up": s("M3.5 9.5h3.2L11.5 5.5v13l-4.8-4H3.5a.5.5 0 0 1-.5-.5v-4a.5.5 0 0 1 .5-.5z")
                    + s("M15.5 9a4.2 4.2 0 0 1 0 6") + s("M18.5 6a8.5 8.5 0 0 1 0 12"),
    "ic_volume_down": s("M3.5 9.5h3.2L11.5 5.5v13l-4.8-4H3.5a.5.5 0 0 1-.5-.5v-4a.5.5 0 0 1 .5-.5z")
                      + s("M15.5 9a4.2 4.2 0 0 1 0 6"),
    "ic_volume_off": s("M3.5 9.5h3.2L11.5 5.5v13l-4.8-4H3.5a.5.5 0 0 1-.5-.5v-4a.5.5 0 0 1 .5-.5z")
                     + s("M15.5 9.5l5 5M20.5 9.5l-5 5"),
    "ic_speed": s("M4.2 17.5A9 9 0 1 1 19.8 17.5") + s("M12 13.5l4.2-4.7") + circle(12, 13.5, 1.8, filled=True)
                + s("M12 5.5v1.5M5.5 12.5H7M17 12.5h1.5"),
    "ic_aspect_ratio": rect(2, 5, 20, 14, 2.5) + s("M6 12.5V9h3.5M18 11.5V15h-3.5"),
    "ic_fullscreen": s("M4 9V5a1 1 0 0 1 1-1h4M15 4h4a1 1 0 0 1 1 1v4M20 15v4a1 1 0 0 1-1 1h-4M9 20H5a1 1 0 0 1-1-1v-4"),
    "ic_fullscreen_exit": s("M9 4v4a1 1 0 0 1-1 1H4M20 9h-4a1 1 0 0 1-1-1V4M15 20v-4a1 1 0 0 1 1-1h4M4 15h4a1 1 0 0 1 1 1v4"),
    "ic_pip": PNG_ICONS["pip_in"],
    "ic_episodes": ART["series"],
    "ic_settings": ART["settings"],
    "ic_lock": rect(4.5, 10.5, 15, 11, 2.5) + s("M7.5 10.5V7.5a4.5 4.5 0 0 1 9 0v3") + s("M12 14.5v3"),
    "ic_lock_open": rect(4.5, 10.5, 15, 11, 2.5) + s("M7.5 10.5V7.5a4.5 4.5 0 0 1 8.8-1.4") + s("M12 14.5v3"),
    "ic_live": (circle(12, 12, 2.2, filled=True) + s("M8.6 8.6a4.8 4.8 0 0 0 0 6.8M15.4 8.6a4.8 4.8 0 0 1 0 6.8")
                + s("M5.6 5.6a9 9 0 0 0 0 12.8M18.4 5.6a9 9 0 0 1 0 12.8")),
    "ic_archive": ART["history"],
    "ic_clock": circle(12, 12, 9) + s("M12 7v5l3.5 2"),
    "ic_calendar": rect(3, 4.5, 18, 16.5, 2.5) + s("M3 9.5h18M8 2.5v4M16 2.5v4"),
    "ic_tv": rect(2, 7, 20, 14, 2.5) + s("M8 2.5l4 4 4-4"),
    "ic_movie": ART["movie"],
    "ic_trailer": ART["film_play"],
    "ic_play_circle": ART["film_play"],
    # marks and small actions
    "ic_heart": ART["heart"],
    "ic_heart_outline": ART["heart_outline"],
    "ic_star": f(star_path(), 1.5),
    "ic_search": circle(10.5, 10.5, 6.5) + s("M15.5 15.5 20.5 20.5"),
    "ic_close": s("M6 6l12 12M18 6 6 18"),
    "ic_check": s("M5 12.5l4.5 4.5L19 7.5"),
    "ic_add": s("M12 5v14M5 12h14"),
    "ic_sort": ART["sort"],
    "ic_list": s("M9 6h11.5M9 12h11.5M9 18h11.5") + circle(4.5, 6, 1.4, filled=True)
               + circle(4.5, 12, 1.4, filled=True) + circle(4.5, 18, 1.4, filled=True),
    "ic_tag": s("M3 12.2V4a1 1 0 0 1 1-1h8.2a1 1 0 0 1 .7.3l8.3 8.3a1.5 1.5 0 0 1 0 2.1l-7.3 7.3"
                "a1.5 1.5 0 0 1-2.1 0L3.3 12.9a1 1 0 0 1-.3-.7z") + circle(7.8, 7.8, 1.5, filled=True),
    "ic_person": circle(12, 8, 4) + s("M4.5 20.5a7.5 7.5 0 0 1 15 0"),
    "ic_device": rect(2, 4, 20, 13, 2.5) + s("M8 21h8M12 17v4"),
    "ic_key": circle(7.5, 15.5, 4.5) + s("M10.7 12.3 20 3M16.5 6.5 19 9M14 9l2 2"),
    "ic_copy": rect(8.5, 8.5, 12.5, 12.5, 2.5) + s("M15.5 8.5V5a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v8.5a2 2 0 0 0 2 2h3.5"),
    "ic_edit": s("M4 20h4L19 9a2.8 2.8 0 0 0-4-4L4 16z") + s("M13.5 6.5l4 4"),
    "ic_delete": ART["trash"],
    "ic_open_external": s("M14 4h6v6M20 4l-9 9M18 14v5a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V7a1 1 0 0 1 1-1h5"),
    "ic_eye": ART["eye"],
    "ic_info": circle(12, 12, 9) + s("M12 11v5.5") + circle(12, 7.8, 1.2, filled=True),
    "ic_warning": s("M10.3 3.9 2.4 17.5a2 2 0 0 0 1.7 3h15.8a2 2 0 0 0 1.7-3L13.7 3.9a2 2 0 0 0-3.4 0z")
                  + s("M12 9.5v4") + circle(12, 17, 1.2, filled=True),
    "ic_arrow_back": s("M19.5 12h-15M11 5l-7 7 7 7"),
    "ic_chevron_left": s("M15 5.5 8.5 12l6.5 6.5"),
    "ic_chevron_right": s("M9 5.5l6.5 6.5L9 18.5"),
    "ic_chevron_up": s("M5.5 15 12 8.5l6.5 6.5"),
    "ic_chevron_down": s("M5.5 9l6.5 6.5L18.5 9"),
    "ic_home": ART["home"],
    "ic_reload": ART["reload"],
    # window buttons (a lighter stroke, as title bars usually have)
    "ic_window_minimize": s("M5.5 12h13", 1.6),
    "ic_window_maximize": rect(5, 5, 14, 14, 1.8, width=1.6),
    "ic_window_restore": rect(4.5, 8, 11.5, 11.5, 1.8, width=1.6)
                         + s("M8 8V6a1.5 1.5 0 0 1 1.5-1.5h8.5A1.5 1.5 0 0 1 19.5 6v8.5a1.5 1.5 0 0 1-1.5 1.5H16", 1.6),
    "ic_window_close": s("M6 6l12 12M18 6 6 18", 1.6),
}


def svg(body, size=24):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 24 24">{body}</svg>\n')

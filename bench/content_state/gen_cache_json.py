#!/usr/bin/env python3
"""Deterministic provider answers for the six catalogue lists, one file per
cache key of the playlist data store (saved-movies.json, saved-series.json ...).

usage: gen_cache_json.py N_MOVIES N_SERIES N_LIVE OUTDIR

Written the way a PHP panel's json_encode() writes (one line, '/' escaped,
non-ASCII as \\uXXXX), with the type wobble real panels show: ids as strings
now and then, null category ids, ratings as numbers or "". The vocabulary, the
JSON writer and the field helpers are the catalogue benchmark's
(bench/catalogue/gen_synth_json.py); the records here are shaped like the
lists the store caches.
"""
import os, random, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "catalogue"))
from gen_synth_json import (COUNTRIES, QUALITIES, WORDS, added, category_id, channel_icon, maybe_str,  # noqa: E402
                            rating_text, title, tmdb_id, tmdb_image, write_array)


def categories(rnd, n, prefix):
    return [{"category_id": str(i), "category_name": f"{prefix} | {title(rnd, 2)}", "parent_id": 0}
            for i in range(1, n + 1)]


def movies(rnd, n):
    out = []
    for i in range(n):
        rating = round(rnd.uniform(1, 9.5), 1)
        out.append({
            "num": i + 1, "name": f"{title(rnd, rnd.randint(1, 4))} ({rnd.randint(1950, 2025)})", "stream_type": "movie",
            "stream_id": maybe_str(rnd, 100000 + i), "stream_icon": tmdb_image(rnd, "w600"),
            "rating": rating_text(rnd, rating), "rating_5based": round(rating / 2, 1), "added": added(rnd), "is_adult": 0,
            "category_id": category_id(rnd, 400),
            "container_extension": rnd.choice(["mkv", "mp4", "mp4", "avi"]), "custom_sid": None, "direct_source": "",
            "tmdb": tmdb_id(rnd), "trailer": "",
        })
    return out


def series(rnd, n):
    out = []
    for i in range(n):
        rating = round(rnd.uniform(1, 9.5), 1)
        out.append({
            "num": i + 1, "name": title(rnd, rnd.randint(1, 4)), "series_id": maybe_str(rnd, 5000 + i),
            "cover": tmdb_image(rnd, "w600"),
            "plot": " ".join(rnd.choice(WORDS) for _ in range(20)), "cast": "A. Actor, B. Actor", "director": "C. Director",
            "genre": "Drama", "releaseDate": "2011-04-17", "last_modified": added(rnd),
            "rating": f"{rating}", "rating_5based": round(rating / 2, 1), "backdrop_path": [], "youtube_trailer": "",
            "episode_run_time": "45", "category_id": category_id(rnd, 150),
        })
    return out


def live(rnd, n):
    out = []
    for i in range(n):
        c = rnd.choice(COUNTRIES)
        arch = 1 if rnd.random() < 0.15 else 0
        out.append({
            "num": i + 1, "name": f"{c}: {title(rnd, rnd.randint(1, 3))} {rnd.choice(QUALITIES)}".rstrip(),
            "stream_type": "live", "stream_id": maybe_str(rnd, 1000 + i), "stream_icon": channel_icon(rnd),
            "epg_channel_id": None, "added": added(rnd), "is_adult": 0,
            "category_id": category_id(rnd, 300), "custom_sid": "",
            "tv_archive": arch, "direct_source": "", "tv_archive_duration": 3 if arch else 0,
        })
    return out


def main(argv):
    nm, ns, nl = (int(a) for a in argv[1:4])
    out = argv[4]
    rnd = random.Random(4242)
    vod, shows, channels = movies(rnd, nm), series(rnd, ns), live(rnd, nl)
    files = {
        "saved-movie-categories": categories(rnd, 420, "VOD"), "saved-series-categories": categories(rnd, 160, "SER"),
        "saved-channel-categories": categories(rnd, 320, "LIVE"), "saved-movies": vod, "saved-series": shows,
        "saved-channels": channels,
    }
    for key, arr in files.items():
        write_array(f"{out}/{key}.json", arr)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Deterministic provider answers for the six catalogue lists, one file per
cache key of the playlist data store (saved-movies.json, saved-series.json ...).

usage: gen_cache_json.py N_MOVIES N_SERIES N_LIVE OUTDIR

Written the way a PHP panel's json_encode() writes (one line, '/' escaped,
non-ASCII as \\uXXXX), with the type wobble real panels show: ids as strings
now and then, null category ids, ratings as numbers or "".
"""
import json, random, sys

NM, NS, NL = (int(a) for a in sys.argv[1:4])
OUT = sys.argv[4]
rnd = random.Random(4242)
WORDS = ("night day river stone last first black white red blue golden silent broken hidden lost "
         "city house road king queen war love death life star moon sun storm fire ice shadow light "
         "dream world heart man woman girl boy dog wolf secret game code mission island ocean").split()
INTL = ["Café", "Été", "Größe", "Señor", "Łódź", "Ночь", "Город", "Κόσμος", "東京", "夜の街", "서울", "القاهرة", "İstanbul", "🎬"]
HOST = "http://line.example-provider.test:8080"


def title(nw):
    ws = [rnd.choice(WORDS).capitalize() for _ in range(nw)]
    if rnd.random() < 0.12:
        ws[rnd.randrange(nw)] = rnd.choice(INTL)
    return " ".join(ws)


def php_json(obj):
    return json.dumps(obj, ensure_ascii=True, separators=(',', ':')).replace('/', '\\/')


def categories(n, prefix):
    return [{"category_id": str(i), "category_name": f"{prefix} | {title(2)}", "parent_id": 0} for i in range(1, n + 1)]


def maybe_str(v, p=0.01):
    return v if rnd.random() > p else str(v)


movies = []
for i in range(NM):
    rating = round(rnd.uniform(1, 9.5), 1)
    movies.append({
        "num": i + 1, "name": f"{title(rnd.randint(1, 4))} ({rnd.randint(1950, 2025)})", "stream_type": "movie",
        "stream_id": maybe_str(100000 + i), "stream_icon": f"https://image.tmdb.example/t/p/w600/{rnd.getrandbits(64):016x}.jpg",
        "rating": f"{rating}" if rnd.random() > 0.02 else rnd.choice(["", rating, 0]),
        "rating_5based": round(rating / 2, 1), "added": str(1500000000 + rnd.randint(0, 250000000)), "is_adult": 0,
        "category_id": str(rnd.randint(1, 400)) if rnd.random() > 0.01 else None,
        "container_extension": rnd.choice(["mkv", "mp4", "mp4", "avi"]), "custom_sid": None, "direct_source": "",
        "tmdb": str(rnd.randint(1, 999999)) if rnd.random() > 0.02 else rnd.choice(["", rnd.randint(1, 999999)]),
        "trailer": "",
    })

series = []
for i in range(NS):
    rating = round(rnd.uniform(1, 9.5), 1)
    series.append({
        "num": i + 1, "name": title(rnd.randint(1, 4)), "series_id": maybe_str(5000 + i),
        "cover": f"https://image.tmdb.example/t/p/w600/{rnd.getrandbits(64):016x}.jpg",
        "plot": " ".join(rnd.choice(WORDS) for _ in range(20)), "cast": "A. Actor, B. Actor", "director": "C. Director",
        "genre": "Drama", "releaseDate": "2011-04-17", "last_modified": str(1500000000 + rnd.randint(0, 250000000)),
        "rating": f"{rating}", "rating_5based": round(rating / 2, 1), "backdrop_path": [], "youtube_trailer": "",
        "episode_run_time": "45", "category_id": str(rnd.randint(1, 150)) if rnd.random() > 0.01 else None,
    })

live = []
for i in range(NL):
    c = rnd.choice(["UK", "US", "FR", "DE", "IT", "ES", "AR", "TR", "IN", "PL"])
    arch = 1 if rnd.random() < 0.15 else 0
    live.append({
        "num": i + 1, "name": f"{c}: {title(rnd.randint(1, 3))} {rnd.choice(['HD', 'FHD', 'SD', '4K', ''])}".rstrip(),
        "stream_type": "live", "stream_id": maybe_str(1000 + i),
        "stream_icon": f"{HOST}/images/{rnd.getrandbits(48):012x}.png" if rnd.random() > 0.2 else "",
        "epg_channel_id": None, "added": str(1500000000 + rnd.randint(0, 250000000)), "is_adult": 0,
        "category_id": str(rnd.randint(1, 300)) if rnd.random() > 0.01 else None, "custom_sid": "",
        "tv_archive": arch, "direct_source": "", "tv_archive_duration": 3 if arch else 0,
    })

files = {
    "saved-movie-categories": categories(420, "VOD"), "saved-series-categories": categories(160, "SER"),
    "saved-channel-categories": categories(320, "LIVE"), "saved-movies": movies, "saved-series": series,
    "saved-channels": live,
}
for key, arr in files.items():
    with open(f"{OUT}/{key}.json", "w", encoding="ascii") as f:
        f.write("[" + ",".join(php_json(o) for o in arr) + "]")

#!/usr/bin/env python3
"""The whole program against the bundled server with huge catalogues.

usage (under an X server, e.g. xvfb-run -a -s "-screen 0 1920x1080x24"):
  bench_app_start.py --build BUILD_DIR [--runs 3] [--only m3u|provider] [--scroll 2000]
                     [--search night] [--live-seconds 0] [--keep DIR]
  bench_app_start.py --data-only PORT --keep DIR [--only m3u|provider]   (the data alone)

Two playlists are generated and served by nuvarro-server on 127.0.0.1 (a free
port; every address in the data points there, so nothing is looked up):
  m3u       a 200,000-entry M3U playlist (bench/catalogue/gen_synth_m3u.py)
  provider  a provider account with 100,000 movies, 20,000 series and 20,000
            channels (bench/content_state/gen_cache_json.py), served as a
            captured panel
For each, the program (build/bin/NuvarroIPTVPlayer, run from a private copy
so that its own .env names the server) is started in a fresh home:
  first start  no catalogue cache: download, parse, store
  warm start   the stored catalogue
and reports, as medians over --runs starts each:
  catalogue    seconds from the process start to "catalogue loaded"
               (nuvarro.content log line)
  home         seconds to "root page HomeScreen" (nuvarro.ui debug line)
  rss home     resident memory (VmRSS) once the home screen has settled
then, for the m3u playlist, Live TV opened with a click (xdotool) and
its first channel playing (the server sees the stream request), and for the
provider, Movies opened, the poster grid scrolled past --scroll posters and a
search typed letter by letter: resident memory after each, and after the
same scroll and search once more (it should not grow).
"""
import argparse, os, re, shutil, signal, socket, sqlite3, statistics, struct, subprocess, sys, tempfile, threading
import time, urllib.parse, urllib.request, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
PANEL = "benchpanel"   # user = password = panel name
M3U_ENTRIES = 200000
MOVIES, SERIES, CHANNELS = 100000, 20000, 20000


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return float("nan")


def settled_rss(pid, max_wait=15.0):
    """RSS once it moves less than 2 MB over 2 s (or after max_wait)."""
    samples = []
    end = time.monotonic() + max_wait
    while time.monotonic() < end:
        samples.append(rss_mb(pid))
        if len(samples) >= 5 and max(samples[-5:]) - min(samples[-5:]) < 2.0:
            break
        time.sleep(0.5)
    return samples[-1]


# ---- data -----------------------------------------------------------------

def make_data(work, port, kinds=("m3u", "provider")):
    base = f"http://127.0.0.1:{port}"
    fixtures = os.path.join(work, "fixtures")
    os.makedirs(os.path.join(fixtures, "m3u"), exist_ok=True)
    panel = os.path.join(fixtures, "provider", "real", PANEL)
    os.makedirs(panel, exist_ok=True)
    gen = os.path.join(work, "gen")
    os.makedirs(gen, exist_ok=True)
    # M3U: the provider host becomes the server, the stream paths the panel's.
    raw = os.path.join(gen, "synth.m3u")
    if "m3u" in kinds:
        make_m3u(raw, base, fixtures)
    if "provider" in kinds:
        make_panel(gen, panel, base, port)
    # The server's own captured answers stay available beside ours.
    shutil.copytree(os.path.join(SRC, "tests/data/provider/shaped"), os.path.join(fixtures, "provider", "shaped"),
                    dirs_exist_ok=True)
    return fixtures, {"m3u": f"{base}/m3u/bench-200k.m3u",
                      "provider": f"{base}/get.php?username={PANEL}&password={PANEL}&type=m3u_plus&output=ts"}


def make_m3u(raw, base, fixtures):
    subprocess.run([sys.executable, os.path.join(SRC, "bench/catalogue/gen_synth_m3u.py"), str(M3U_ENTRIES), raw],
                   check=True, stdout=subprocess.DEVNULL)
    text = open(raw, encoding="utf-8").read()
    text = text.replace("http://line.example-provider.test:8080", base)
    text = text.replace("https://image.tmdb.example/t/p/", base + "/tmdb/t/p/")
    text = text.replace("/user123/pass456/", f"/{PANEL}/{PANEL}/").replace("username=user123&password=pass456",
                                                                            f"username={PANEL}&password={PANEL}")
    text = re.sub(r'tvg-logo="' + re.escape(base) + r'/images/', f'tvg-logo="{base}/images/logo/', text)
    open(os.path.join(fixtures, "m3u", "bench-200k.m3u"), "w", encoding="utf-8").write(text)


def make_panel(gen, panel, base, port):
    # Provider lists, one per action.
    subprocess.run([sys.executable, os.path.join(SRC, "bench/content_state/gen_cache_json.py"), str(MOVIES),
                    str(SERIES), str(CHANNELS), gen], check=True, stdout=subprocess.DEVNULL)
    actions = {"saved-movie-categories": "get_vod_categories", "saved-series-categories": "get_series_categories",
               "saved-channel-categories": "get_live_categories", "saved-movies": "get_vod_streams",
               "saved-series": "get_series", "saved-channels": "get_live_streams"}
    esc = base.replace("/", "\\/")
    for key, action in actions.items():
        body = open(os.path.join(gen, key + ".json"), encoding="ascii").read()
        body = body.replace("http:\\/\\/line.example-provider.test:8080\\/images\\/", esc + "\\/images\\/logo\\/")
        body = body.replace("http:\\/\\/line.example-provider.test:8080", esc)
        body = body.replace("https:\\/\\/image.tmdb.example\\/t\\/p\\/", esc + "\\/tmdb\\/t\\/p\\/")
        open(os.path.join(panel, action + ".json"), "w", encoding="ascii").write(body)
    auth = ('{"user_info":{"username":"%s","password":"%s","message":"","auth":1,"status":"Active",'
            '"exp_date":null,"is_trial":"0","active_cons":"0","created_at":"1526616000","max_connections":"3",'
            '"allowed_output_formats":["m3u8","ts"]},"server_info":{"url":"127.0.0.1","port":"%d",'
            '"https_port":"%d","server_protocol":"http","rtmp_port":"%d","timezone":"UTC",'
            '"timestamp_now":%d,"time_now":"2024-01-01 00:00:00","process":true}}'
            % (PANEL, PANEL, port, port, port, int(time.time())))
    open(os.path.join(panel, "auth.json"), "w").write(auth)


# ---- the store file (frames: length, key, value, CRC-32) ------------------

def read_store(path):
    out = {}
    data = open(path, "rb").read()
    pos = 0
    while pos + 8 <= len(data):
        (n,) = struct.unpack_from("<I", data, pos)
        if n < 8 or pos + n > len(data):
            break
        frame = data[pos:pos + n]
        klen = frame[5]
        key = frame[6:6 + klen].decode()
        rest = frame[6 + klen:n - 4]
        out[key] = rest[5:].decode("utf-8", "replace") if rest else None
        pos += n
    return out


def append_store(path, key, value):
    k, v = key.encode(), value.encode()
    body = bytes([1, len(k)]) + k + bytes([4]) + struct.pack("<I", len(v)) + v
    head = struct.pack("<I", 4 + len(body) + 4)
    frame = head + body
    with open(path, "ab") as f:
        f.write(frame + struct.pack("<I", zlib.crc32(frame) & 0xFFFFFFFF))


# ---- one run of the program -----------------------------------------------

class App:
    def __init__(self, bindir, home, env_extra=None):
        env = dict(os.environ)
        env.update({"HOME": home, "XDG_DATA_HOME": home + "/data", "XDG_CONFIG_HOME": home + "/config",
                    "XDG_CACHE_HOME": home + "/cache", "NV_FORCE_NULL_AUDIO": "1",
                    "QT_QPA_PLATFORM": "xcb", "LIBGL_ALWAYS_SOFTWARE": "1",
                    "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + home + "/no-bus",
                    "QT_LOGGING_RULES": "nuvarro.ui.debug=true\nnuvarro.player.debug=true",
                    "QT_MESSAGE_PATTERN": "%{category}: %{message}"})
        env.update(env_extra or {})
        self.t0 = time.monotonic()
        self.proc = subprocess.Popen([os.path.join(bindir, "NuvarroIPTVPlayer")], env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        self.lines = []
        self.events = {}
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            now = time.monotonic() - self.t0
            with self.cond:
                self.lines.append(line.rstrip())
                if "catalogue loaded" in line and "catalogue" not in self.events:
                    self.events["catalogue"] = now
                if "root page HomeScreen" in line and "home" not in self.events:
                    self.events["home"] = now
                self.cond.notify_all()
        with self.cond:
            self.events["exit"] = time.monotonic() - self.t0
            self.cond.notify_all()

    def wait(self, name, timeout=180):
        end = time.monotonic() + timeout
        with self.cond:
            while name not in self.events and "exit" not in self.events:
                left = end - time.monotonic()
                if left <= 0:
                    break
                self.cond.wait(left)
            if name not in self.events:
                tail = "\n".join(self.lines[-30:])
                raise RuntimeError(f"no '{name}' from the program; last lines:\n{tail}")
            return self.events[name]

    def window(self):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                               capture_output=True, text=True)
            ids = r.stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.2)
        raise RuntimeError("no window of the program")

    def keys(self, *names, delay_ms=120):
        win = self.window()
        subprocess.run(["xdotool", "windowactivate", "--sync", win], capture_output=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", win], capture_output=True)
        if names:
            subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *names], check=True)

    def click(self, x, y):
        win = self.window()
        subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "1"], check=True)

    def wheel(self, x, y, steps, delay_ms=30):
        win = self.window()
        subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "--repeat", str(steps),
                        "--delay", str(delay_ms), "5"], check=True)

    def type(self, text, delay_ms=400):
        subprocess.run(["xdotool", "type", "--delay", str(delay_ms), text], check=True)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Server:
    def __init__(self, build, port, fixtures, data):
        media = os.path.join(build, "media")
        self.log = open(os.path.join(data, "server.log"), "w")
        self.proc = subprocess.Popen([os.path.join(build, "bin", "nuvarro-server"), "--port", str(port),
                                      "--data", data, "--media", media, "--fixtures", fixtures, "--verbose",
                                      "--exit-with-parent"],
                                     stdout=subprocess.PIPE, stderr=self.log, text=True)
        first = self.proc.stdout.readline()
        if "listening" not in first:
            raise RuntimeError("the server did not start: " + first)
        self.data = data

    def requests_seen(self, needle):
        self.log.flush()
        return sum(1 for line in open(self.log.name, errors="replace") if needle in line)

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


def med(values):
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(SRC, "build"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--only", choices=["m3u", "provider"])
    ap.add_argument("--scroll", type=int, default=2000, help="posters to scroll past in the movies grid")
    ap.add_argument("--search", default="night")
    ap.add_argument("--live-seconds", type=int, default=0, help="play Live TV this much longer and measure again")
    ap.add_argument("--keep", help="work folder to keep (default: a temporary one)")
    ap.add_argument("--data-only", type=int, metavar="PORT",
                    help="only write the data of --only (default both) for a server on this port into --keep, "
                         "print its fixtures folder and stop (other benchmarks serve it themselves)")
    args = ap.parse_args()
    if args.data_only:
        if not args.keep:
            sys.exit("--data-only needs --keep")
        fixtures, _ = make_data(args.keep, args.data_only, [args.only] if args.only else ("m3u", "provider"))
        print(fixtures)
        return
    if not os.environ.get("DISPLAY"):
        sys.exit("needs an X server: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"")
    if not shutil.which("xdotool"):
        sys.exit("needs xdotool (apt-get install xdotool)")
    build = os.path.abspath(args.build)
    if not os.path.isdir(os.path.join(build, "media")):
        subprocess.run([os.path.join(SRC, "scripts/make-media.sh"), os.path.join(build, "media")], check=True)
    work = args.keep or tempfile.mkdtemp(prefix="nv-bench-app-")
    os.makedirs(work, exist_ok=True)
    port = free_port()
    print(f"generating data for 127.0.0.1:{port} in {work} ...", flush=True)
    fixtures, urls = make_data(work, port)
    # A private copy of the program, so that the .env beside it names our server.
    bindir = os.path.join(work, "bin")
    os.makedirs(bindir, exist_ok=True)
    shutil.copy2(os.path.join(build, "bin", "NuvarroIPTVPlayer"), bindir)
    with open(os.path.join(build, "bin", ".env")) as f:
        env_text = re.sub(r"127\.0\.0\.1:\d+", f"127.0.0.1:{port}", f.read())
    open(os.path.join(bindir, ".env"), "w").write(env_text)
    sdata = os.path.join(work, "server")
    os.makedirs(sdata, exist_ok=True)
    server = Server(build, port, fixtures, sdata)
    results = {}
    try:
        for kind in ([args.only] if args.only else ["m3u", "provider"]):
            results[kind] = bench_kind(kind, urls[kind], work, bindir, server, args)
    finally:
        server.stop()
    print()
    print("medians over %d starts (seconds from process start; MB resident)" % args.runs)
    for kind, r in results.items():
        for name, vals in r.items():
            unit = "MB" if name.startswith("rss") else "s"
            print(f"  {kind:9s} {name:28s} {med(vals):8.2f} {unit}   ({', '.join('%.2f' % v for v in vals)})")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)


def bench_kind(kind, url, work, bindir, server, args):
    home = os.path.join(work, "home-" + kind)
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    # Setup: the first run makes the device known to the backend.
    app = App(bindir, home)
    try:
        app.wait("home")
    finally:
        app.stop()
    db = sqlite3.connect(os.path.join(server.data, "backend.sqlite"))
    mac, key, dev = db.execute("SELECT mac_address, device_key, device_id FROM devices ORDER BY created_at DESC").fetchone()
    form = urllib.parse.urlencode({"mac_address": mac, "device_key": key, "playlist_name": "Bench " + kind,
                                   "playlist_url": url}).encode()
    base = url.split("/m3u/")[0].split("/get.php")[0]
    urllib.request.urlopen(base + "/portal/playlists/", form).read()
    (pid,) = db.execute("SELECT max(id) FROM playlists WHERE device_id = ? AND name = ?",
                        (dev, "Bench " + kind)).fetchone()
    db.close()
    storage = os.path.join(home, "data", "NuvarroIPTVPlayer", "localData")
    core = os.path.join(storage, "vorlit-core-box.box")
    append_store(core, "recent-playlist-id", str(pid))
    data_store = os.path.join(storage, f"oru-{pid}.box".lower())
    r = {k: [] for k in ("first start: catalogue", "first start: home", "warm start: catalogue", "warm start: home",
                         "rss home (warm)")}
    if kind == "m3u":
        r.update({"rss live tv playing": []})
        if args.live_seconds > 0:
            r["rss live tv, %d s later" % args.live_seconds] = []
    else:
        r.update({"rss movies + scroll": [], "rss + search": [], "rss again scroll + search": []})
    for run in range(args.runs):
        for f in (data_store, data_store[:-4] + ".lock"):
            if os.path.exists(f):
                os.remove(f)
        for warm in (False, True):
            app = App(bindir, home)
            try:
                cat = app.wait("catalogue")
                hom = app.wait("home")
                label = "warm start" if warm else "first start"
                r[label + ": catalogue"].append(cat)
                r[label + ": home"].append(hom)
                print(f"{kind} run {run + 1} {label}: catalogue {cat:.2f} s, home {hom:.2f} s", flush=True)
                if warm:
                    r["rss home (warm)"].append(settled_rss(app.proc.pid))
                    drive(kind, app, server, r, args)
            finally:
                app.stop()
    return r


# Places in the 1300 x 800 window (no window manager under Xvfb, so the
# window keeps that size): the menu entries and the movies screen's pieces.
MENU_X, MENU_LIVE_Y, MENU_MOVIES_Y = 44, 286, 422
SEARCH_XY = (351, 95)
GRID_XY = (900, 500)


def drive(kind, app, server, r, args):
    time.sleep(1.0)  # the home screen takes the mouse after its first layout
    if kind == "m3u":
        before = server.requests_seen("/live/")
        app.click(MENU_X, MENU_LIVE_Y)
        end = time.monotonic() + 60
        while server.requests_seen("/live/") == before and time.monotonic() < end:
            time.sleep(0.2)
        if server.requests_seen("/live/") == before:
            raise RuntimeError("Live TV did not start playing")
        time.sleep(3.0)  # a few seconds of video
        r["rss live tv playing"].append(settled_rss(app.proc.pid))
        print(f"  live tv playing: {r['rss live tv playing'][-1]:.0f} MB", flush=True)
        if args.live_seconds > 0:
            time.sleep(args.live_seconds)
            r["rss live tv, %d s later" % args.live_seconds].append(rss_mb(app.proc.pid))
            print("  %d s later: %.0f MB" % (args.live_seconds, r["rss live tv, %d s later" % args.live_seconds][-1]),
                  flush=True)
        return
    app.click(MENU_X, MENU_MOVIES_Y)
    time.sleep(3.0)
    # About half a row of five posters per wheel step: 2,000 posters are some 760 steps.
    steps = max(1, round(args.scroll * 0.38))
    for rnd in range(2):
        before = server.requests_seen("/tmdb/t/p/")
        app.wheel(*GRID_XY, steps)
        time.sleep(1.0)
        if rnd == 0:
            r["rss movies + scroll"].append(settled_rss(app.proc.pid))
            print("  posters requested while scrolling: %d (%d wheel steps)"
                  % (server.requests_seen("/tmdb/t/p/") - before, steps), flush=True)
        app.click(*SEARCH_XY)
        app.type(args.search)
        rss = settled_rss(app.proc.pid)
        r["rss + search" if rnd == 0 else "rss again scroll + search"].append(rss)
        app.keys(*(["BackSpace"] * len(args.search)))
        time.sleep(2.0)
    print("  movies + scroll: %.0f MB, + search %.0f MB, again %.0f MB" % (
        r["rss movies + scroll"][-1], r["rss + search"][-1], r["rss again scroll + search"][-1]), flush=True)


if __name__ == "__main__":
    main()

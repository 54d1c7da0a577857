#!/usr/bin/env python3
"""Guide import benchmark: a generated guide of 2,000 channels x 10 days
(about 510,000 programmes, about 160 MB of XML) and its .gz, made by the
bundled server's generated-guide route (the same bytes every run), with a
playlist that names every channel by its guide id.

Measured, each as a process of its own, wall time and peak resident memory:
  floor  zcat guide.xml.gz | expat_count   (a streaming expat pass that only
         counts elements)
  ours   nuvarro-cli guide --playlist guide.m3u at EPOCH: download of the .gz
         from loopback, decompress, parse, match and store, whole
  peer   node with @iptv/xmltv 1.0.1 parsing the uncompressed file from disk
Ratios are against the floor and the peer of the same run.

usage: bench_guide.py [--build DIR] [--expat-count EXE] [--runs N] [--peer-runs N]
                      [--channels N] [--days N] [--no-peer]
The peer is installed with npm into DIR/bench-node when it is not there yet.
"""
import argparse
import functools
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
# 2027-01-01 00:00 UTC: a fixed start keeps the guide's bytes the same in every run.
START = 1798761600
PEER = '@iptv/xmltv@1.0.1'


def timed_cmd(cmd, report):
    """cmd under /usr/bin/time, which writes its peak RSS to `report`. Measured
    this way, and not with wait4 here, because a child forked from this Python
    process would count Python's own pages in its peak."""
    return ['/usr/bin/time', '-f', '%M', '-o', report] + cmd


def peak_mb(report):
    with open(report) as f:
        return int(f.read().split()[-1]) / 1024.0


def run_measured(cmd):
    """Runs cmd; returns (wall seconds, peak RSS in MB, stdout, exit status, stderr)."""
    with tempfile.NamedTemporaryFile(suffix='.time') as report:
        t0 = time.perf_counter()
        p = subprocess.run(timed_cmd(cmd, report.name), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        wall = time.perf_counter() - t0
        rss = peak_mb(report.name) if p.returncode == 0 else 0.0
    return wall, rss, p.stdout.decode(errors='replace'), p.returncode, p.stderr.decode(errors='replace')


def floor_run(expat_count, gz):
    with tempfile.NamedTemporaryFile(suffix='.time') as zr, tempfile.NamedTemporaryFile(suffix='.time') as er:
        t0 = time.perf_counter()
        z = subprocess.Popen(timed_cmd(['zcat', gz], zr.name), stdout=subprocess.PIPE)
        e = subprocess.Popen(timed_cmd([expat_count], er.name), stdin=z.stdout, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        z.stdout.close()
        out, err = e.communicate()
        z.wait()
        wall = time.perf_counter() - t0
        if e.returncode != 0 or z.returncode != 0:
            sys.exit(f'floor failed: {err.decode(errors="replace")}')
        elements, programmes = (int(x) for x in out.split())
        return wall, peak_mb(zr.name), programmes, peak_mb(er.name)


def start_server(server):
    p = subprocess.Popen([server, '--port', '0', '--exit-with-parent'], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    line = p.stdout.readline().decode()
    m = re.match(r'listening 127\.0\.0\.1:(\d+)', line)
    if not m:
        p.kill()
        sys.exit(f'nuvarro-server did not start: {line!r}')
    return p, f'http://127.0.0.1:{m.group(1)}'


def download(url, path):
    tmp = path + '.part'
    with urllib.request.urlopen(url, timeout=600) as r, open(tmp, 'wb') as f:
        shutil.copyfileobj(r, f, 1 << 20)
    os.replace(tmp, path)


class _Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve_folder(folder):
    """A static file server on loopback for the .gz; returns (server, base address)."""
    httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(_Quiet, directory=folder))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd, f'http://127.0.0.1:{httpd.server_address[1]}'


def has_guide_command(cli):
    """Whether nuvarro-cli has the guide command (it lists its commands when run bare)."""
    if not os.path.exists(cli):
        return False
    p = subprocess.run([cli], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return re.search(rb'^\s+guide\b', p.stdout, re.M) is not None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', default=os.path.join(HERE, '..', '..', 'build'))
    ap.add_argument('--expat-count')
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('--peer-runs', type=int, default=1)
    ap.add_argument('--channels', type=int, default=2000)
    ap.add_argument('--days', type=int, default=10)
    ap.add_argument('--no-peer', action='store_true')
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    bindir = os.path.join(build, 'bin')
    expat_count = args.expat_count or os.path.join(bindir, 'expat_count')
    data = os.path.join(build, 'bench-data')
    os.makedirs(data, exist_ok=True)
    stem = f'guide-{args.channels}x{args.days}'
    xml, gz, m3u = (os.path.join(data, stem + ext) for ext in ('.xml', '.xml.gz', '.m3u'))
    at = START + (args.days // 2) * 86400 + 12 * 3600
    query = f'channels={args.channels}&days={args.days}&start={START}'

    # The guide, its .gz and its playlist, made once and kept.
    if not all(os.path.exists(p) for p in (xml, gz, m3u)):
        server, base = start_server(os.path.join(bindir, 'nuvarro-server'))
        try:
            print(f'generating {stem} ...', flush=True)
            download(f'{base}/xmltv/generated.xml?{query}', xml)
            download(f'{base}/xmltv/generated.m3u?{query}', m3u)
        finally:
            server.kill()
            server.wait()
        with open(gz + '.part', 'wb') as f:
            subprocess.run(['gzip', '-6', '-n', '-c', xml], stdout=f, check=True)
        os.replace(gz + '.part', gz)
    print(f'guide: {xml} ({os.path.getsize(xml) / 1e6:.1f} MB), .gz {os.path.getsize(gz) / 1e6:.1f} MB')

    results = {}

    # Floor.
    floor = [floor_run(expat_count, gz) for _ in range(args.runs)]
    programmes = floor[0][2]
    results['floor'] = (statistics.median(r[0] for r in floor), max(r[3] for r in floor))
    print(f'programmes: {programmes}')
    print(f'  floor  zcat | expat_count          wall {results["floor"][0]:7.2f} s   peak RSS {results["floor"][1]:7.1f} MB'
          f' (expat_count; zcat {max(r[1] for r in floor):.1f} MB)')

    # Ours: the playlist's header names the .gz on a loopback file server.
    cli = os.path.join(bindir, 'nuvarro-cli')
    httpd, files = serve_folder(data)
    try:
        # ---- our import: runs once `nuvarro-cli guide` exists ----
        if has_guide_command(cli):
            with tempfile.TemporaryDirectory() as tmp:
                playlist = os.path.join(tmp, 'guide.m3u')
                with open(m3u, encoding='utf-8') as src, open(playlist, 'w', encoding='utf-8') as dst:
                    src.readline()
                    dst.write(f'#EXTM3U x-tvg-url="{files}/{os.path.basename(gz)}"\n')
                    shutil.copyfileobj(src, dst)
                cmd = [cli, 'guide', '--playlist', playlist, 'at', str(at)]
                runs = []
                for _ in range(args.runs):
                    wall, rss, out, status, err = run_measured(cmd)
                    if status != 0:
                        sys.exit(f'nuvarro-cli guide failed ({status}): {out[:400]} {err[:400]}')
                    runs.append((wall, rss))
                summary = json.loads(out)
                results['ours'] = (statistics.median(r[0] for r in runs), max(r[1] for r in runs))
                src = summary.get('sources', [{}])[0]
                print(f'  ours   nuvarro-cli guide            wall {results["ours"][0]:7.2f} s   peak RSS '
                      f'{results["ours"][1]:7.1f} MB   (programmes {src.get("programmes")}, matched {src.get("matched")})')
        else:
            print('  ours   skipped: this nuvarro-cli has no "guide" command yet')
    finally:
        httpd.shutdown()

    # Peer.
    if not args.no_peer:
        node_dir = os.path.join(build, 'bench-node')
        modules = os.path.join(node_dir, 'node_modules')
        if not os.path.isdir(os.path.join(modules, '@iptv', 'xmltv')):
            subprocess.run(['npm', 'install', '--no-audit', '--no-fund', '--prefix', node_dir, PEER], check=True)
        cmd = ['node', os.path.join(HERE, 'xmltv_peer.js'), modules, xml]
        runs = []
        for _ in range(args.peer_runs):
            wall, rss, out, status, err = run_measured(cmd)
            if status != 0:
                print(f'  peer   failed ({status}): {err.strip()[-300:]}')
                break
            runs.append((wall, rss))
        if runs:
            results['peer'] = (statistics.median(r[0] for r in runs), max(r[1] for r in runs))
            print(f'  peer   node @iptv/xmltv 1.0.1       wall {results["peer"][0]:7.2f} s   peak RSS '
                  f'{results["peer"][1]:7.1f} MB   (programmes {out.split()[0]})')

    fw, fr = results['floor']
    if 'peer' in results:
        pw, pr = results['peer']
        print(f'  peer / floor: wall {pw / fw:.2f}x   memory {pr / fr:.1f}x')
    if 'ours' in results:
        ow, orss = results['ours']
        print(f'  ours / floor: wall {ow / fw:.2f}x   (goal <= 3)')
        if 'peer' in results:
            print(f'  peer / ours:  wall {pw / ow:.2f}x   (goal >= 5)')
        print(f'  ours peak RSS {orss:.1f} MB   (goal <= 100)')


if __name__ == '__main__':
    main()

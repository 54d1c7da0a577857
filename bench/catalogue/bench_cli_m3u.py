#!/usr/bin/env python3
"""Whole-command comparison: `nuvarro-cli m3u FILE` against node running the
npm parser iptv-playlist-parser on the same file, each as a process of its own
that reads the playlist, parses it and writes JSON to a file. Process start,
reading, parsing, writing and exit all count. Reports the median wall time
and CPU time (user + system) of several runs, and the ratios.

usage: bench_cli_m3u.py [--build DIR] [--runs N] [--m3u FILE] [--node-dir DIR]
The playlist defaults to DIR/bench-data/synth-200k.m3u (made on demand with
gen_synth_m3u.py); iptv-playlist-parser is installed with npm into
DIR/bench-node when it is not there yet.
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def timed(cmd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - t0
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', default=os.path.join(HERE, '..', '..', 'build'))
    ap.add_argument('--runs', type=int, default=5)
    ap.add_argument('--m3u')
    ap.add_argument('--node-dir')
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    m3u = args.m3u or os.path.join(build, 'bench-data', 'synth-200k.m3u')
    if not os.path.exists(m3u):
        os.makedirs(os.path.dirname(m3u), exist_ok=True)
        subprocess.run([sys.executable, os.path.join(HERE, 'gen_synth_m3u.py'), '200000', m3u], check=True)
    node_dir = os.path.abspath(args.node_dir or os.path.join(build, 'bench-node'))
    modules = os.path.join(node_dir, 'node_modules')
    if not os.path.isdir(os.path.join(modules, 'iptv-playlist-parser')):
        subprocess.run(['npm', 'install', '--no-audit', '--no-fund', '--prefix', node_dir, 'iptv-playlist-parser'],
                       check=True)
    cli = os.path.join(build, 'bin', 'nuvarro-cli')

    with tempfile.TemporaryDirectory() as tmp:
        out_cli = os.path.join(tmp, 'cli.json')
        out_node = os.path.join(tmp, 'node.json')
        # The CLI prints on stdout: the shell sends it to the file, as a user would.
        commands = {
            'nuvarro-cli m3u': ['sh', '-c', '"$0" m3u "$1" > "$2"', cli, m3u, out_cli],
            'node iptv-playlist-parser': ['node', os.path.join(HERE, 'iptv_parser_json.js'), modules, m3u, out_node],
        }
        results = {}
        for name, cmd in commands.items():
            timed(cmd)  # warm the page cache and the binaries
            runs = [timed(cmd) for _ in range(args.runs)]
            results[name] = (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs))
        sizes = {n: os.path.getsize(p) for n, p in (('cli', out_cli), ('node', out_node))}

    print(f'playlist: {m3u} ({os.path.getsize(m3u) / 1e6:.1f} MB), {args.runs} runs, medians')
    for name, (wall, cpu) in results.items():
        print(f'  {name:28s} wall {wall * 1000:8.1f} ms   cpu {cpu * 1000:8.1f} ms')
    print(f'  JSON written: nuvarro-cli {sizes["cli"] / 1e6:.1f} MB, node {sizes["node"] / 1e6:.1f} MB')
    (cw, cc), (nw, nc) = results['nuvarro-cli m3u'], results['node iptv-playlist-parser']
    print(f'  node / nuvarro-cli: wall {nw / cw:.2f}x   cpu {nc / cc:.2f}x   (goal >= 10)')


if __name__ == '__main__':
    main()

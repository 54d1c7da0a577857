// Times the npm parser iptv-playlist-parser on a playlist: reading the file and
// parsing it, the same work the native benchmark times. Prints milliseconds.
// usage: node iptv_parser_bench.js <node_modules dir> <file.m3u> [runs]
const path = require('path');
const fs = require('fs');
const parser = require(path.join(process.argv[2], 'iptv-playlist-parser'));
const file = process.argv[3];
const runs = Number(process.argv[4] || 1);
// Prints wall-clock milliseconds, then CPU milliseconds (user + system, all of
// node's threads): on a busy machine the CPU time is the steadier comparison.
for (let i = 0; i < runs; i++) {
  const c0 = process.cpuUsage();
  const t0 = process.hrtime.bigint();
  const text = fs.readFileSync(file, 'utf8');
  const result = parser.parse(text);
  const t1 = process.hrtime.bigint();
  const c1 = process.cpuUsage(c0);
  if (!result.items.length) throw new Error('no items');
  console.log((Number(t1 - t0) / 1e6).toFixed(3) + ' ' + ((c1.user + c1.system) / 1e3).toFixed(3));
}

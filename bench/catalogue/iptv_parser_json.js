// The whole job the way a node tool does it: read the playlist, parse it with
// the npm parser iptv-playlist-parser and write the result as JSON.
// usage: node iptv_parser_json.js <node_modules dir> <file.m3u> <out.json>
const path = require('path');
const fs = require('fs');
const parser = require(path.join(process.argv[2], 'iptv-playlist-parser'));
const text = fs.readFileSync(process.argv[3], 'utf8');
const result = parser.parse(text);
if (!result.items.length) throw new Error('no items');
fs.writeFileSync(process.argv[4], JSON.stringify(result) + '\n');

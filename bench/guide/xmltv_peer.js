// The npm peer: @iptv/xmltv parsing a whole XMLTV file read from local disk.
// Prints the programme count and the milliseconds the parse took.
// usage: node xmltv_peer.js <node_modules dir> <guide.xml>
const path = require('path');
const fs = require('fs');
const { parseXmltv } = require(path.join(process.argv[2], '@iptv', 'xmltv'));
const t0 = process.hrtime.bigint();
const text = fs.readFileSync(process.argv[3], 'utf8');
const guide = parseXmltv(text);
const t1 = process.hrtime.bigint();
const programmes = (guide.programmes || []).length;
if (!programmes) throw new Error('no programmes');
console.log(programmes + ' ' + (Number(t1 - t0) / 1e6).toFixed(1));

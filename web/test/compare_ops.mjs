// Compares the long double operations of the native build with the WebAssembly build's
// (conic_fingerprint ops): node compare_ops.mjs NATIVE.txt WEB.txt
// Arithmetic, sqrt and rint must give the same 64-bit result. The native sin, cos, atan and exp
// (the C library's x87 code) are not always correctly rounded while the web ones are, so these
// may differ by one unit in the last of the 64 bits, never more.
import fs from 'node:fs';

const kExact = new Set(['a', 'b', 'angle', 'add', 'sub', 'mul', 'div', 'sqrt', 'rint']);
const kOneUnit = new Set(['sin', 'cos', 'atan', 'exp']);

const read = (file) => fs.readFileSync(file, 'utf8').trim().split('\n').map((line) => line.split(' '));
const native = read(process.argv[2]);
const web = read(process.argv[3]);
if (native.length !== web.length || native.length === 0) {
  console.error(`ops: ${native.length} native results and ${web.length} web ones`);
  process.exit(1);
}
const value = ([, , significand, exponent]) => ({
  negative: significand[0] === '-',
  significand: BigInt(`0x${significand.slice(1)}`),
  exponent: Number(exponent),
});
const counts = {};
let failures = 0;
for (let i = 0; i < native.length; ++i) {
  const op = native[i][0];
  counts[op] ??= { total: 0, oneUnit: 0 };
  counts[op].total++;
  if (native[i].join(' ') === web[i].join(' ')) continue;
  const n = value(native[i]), w = value(web[i]);
  // Neighbours one unit apart, also across a power of two.
  const scaled = (v, e) => (e > v.exponent ? v.significand : v.significand << BigInt(v.exponent - e));
  const e = Math.min(n.exponent, w.exponent);
  const apart = scaled(n, e) - scaled(w, e);
  if (kOneUnit.has(op) && n.negative === w.negative && (apart === 1n || apart === -1n)) {
    counts[op].oneUnit++;
    continue;
  }
  if (++failures <= 20) console.error(`ops: native "${native[i].join(' ')}", web "${web[i].join(' ')}"`);
}
const summary = Object.entries(counts)
  .map(([op, c]) => (c.oneUnit ? `${op} ${c.oneUnit}/${c.total} one unit apart` : `${op} same`))
  .join(', ');
console.log(`web ops: ${summary}`);
if (failures > 0) {
  console.error(`ops: ${failures} results differ beyond what is allowed (${[...kExact].join(', ')} exact)`);
  process.exit(1);
}

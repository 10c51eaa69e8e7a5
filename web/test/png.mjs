// A small PNG decoder for the tests: 8-bit RGB/RGBA/grey and palette images of 1 to 8 bits, no
// interlace. Returns { width, height, rgba } with 4 bytes a pixel.
import zlib from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

export function decodePng(buffer) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  signature.forEach((byte, i) => {
    if (buffer[i] !== byte) throw new Error('not a PNG file');
  });
  let width = 0, height = 0, depth = 0, colourType = 0, palette = null;
  const data = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colourType = body[9];
      if (body[12] !== 0) throw new Error('interlaced PNG not supported');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 6: 4 }[colourType];
  if (!channels || (colourType !== 3 && colourType !== 0 && depth !== 8)) {
    throw new Error(`PNG colour type ${colourType} at ${depth} bits not supported`);
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const bitsPerPixel = channels * depth;
  const stride = Math.ceil((width * bitsPerPixel) / 8);
  const step = Math.max(1, bitsPerPixel / 8);
  const rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= step ? line[i - step] : 0;
      const up = previous[i];
      const upLeft = i >= step ? previous[i - step] : 0;
      const add = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (add === undefined) throw new Error(`bad PNG filter ${filter}`);
      line[i] = (line[i] + add) & 255;
    }
    rows.push(line);
    previous = line;
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const o = 4 * (y * width + x);
      const line = rows[y];
      if (colourType === 3 || colourType === 0) {
        const bit = x * depth;
        const value = (line[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        if (colourType === 3) {
          rgba.set([palette[3 * value], palette[3 * value + 1], palette[3 * value + 2], 255], o);
        } else {
          const grey = Math.round((value * 255) / ((1 << depth) - 1));
          rgba.set([grey, grey, grey, 255], o);
        }
      } else {
        const i = x * channels;
        rgba.set([line[i], line[i + 1], line[i + 2], channels === 4 ? line[i + 3] : 255], o);
      }
    }
  }
  return { width, height, rgba };
}

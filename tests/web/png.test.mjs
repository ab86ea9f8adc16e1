// The screenshot decoder against images encoded here with every row filter.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { deflateSync } from 'node:zlib';
import { decodePng } from './png.mjs';

function chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  return Buffer.concat([length, Buffer.from(type, 'latin1'), body, Buffer.alloc(4)]); // CRC unchecked
}

function paeth(left, up, upLeft) {
  const p = left + up - upLeft;
  const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
  return a <= b && a <= c ? left : b <= c ? up : upLeft;
}

// Encodes rows of bytes, row y with filter y % 5, so each filter meets varied neighbours.
function encode(width, height, channels, byteAt, { colourType = channels === 4 ? 6 : 2, bitDepth = 8 } = {}) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = bitDepth;
  header[9] = colourType;
  const stride = width * channels;
  const original = (x, y) => (x < 0 || y < 0 ? 0 : byteAt(x, y));
  const raw = [];
  for (let y = 0; y < height; y += 1) {
    const filter = y % 5;
    raw.push(filter);
    for (let x = 0; x < stride; x += 1) {
      const [left, up, upLeft] = [original(x - channels, y), original(x, y - 1), original(x - channels, y - 1)];
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      raw.push((original(x, y) - predicted) & 0xff);
    }
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(Buffer.from(raw))), chunk('IEND', Buffer.alloc(0))]);
}

// Bytes from a fixed pseudo-random sequence (a linear congruential one): the left part only
// 0..7, so the Paeth filter meets its ties, the rest 0..255, so the sums wrap around.
const BYTES = [];
for (let state = 12345, index = 0; index < 64 * 20; index += 1) {
  state = (Math.imul(state, 1103515245) + 12345) >>> 0;
  BYTES.push(state >>> 16);
}
const byteAt = (x, y) => BYTES[y * 64 + x] % (x < 24 ? 8 : 256);

test('RGBA and RGB images decode exactly through all five filters', () => {
  for (const channels of [4, 3]) {
    const [width, height] = [16, 20];
    const image = decodePng(encode(width, height, channels, byteAt));
    assert.deepEqual([image.width, image.height], [width, height]);
    for (let y = 0; y < height; y += 1) {
      for (let x = 0; x < width; x += 1) {
        const expected = [0, 1, 2].map((c) => byteAt(x * channels + c, y));
        expected.push(channels === 4 ? byteAt(x * channels + 3, y) : 255);
        assert.deepEqual(image.pixel(x, y), expected, `channels ${channels} pixel ${x},${y}`);
      }
    }
    assert.throws(() => image.pixel(width, 0), /outside/);
  }
});

test('formats it does not read are refused', () => {
  assert.throws(() => decodePng(Buffer.from('not a png at all')), /signature/);
  assert.throws(() => decodePng(encode(2, 2, 1, byteAt, { colourType: 3 })), /unsupported/);
  assert.throws(() => decodePng(encode(2, 2, 8, byteAt, { colourType: 6, bitDepth: 16 })), /unsupported/);
});

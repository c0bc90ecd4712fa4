// A replay file (gelmora-sim --record, or the game's own) turned into the
// gelmora-sim script of its controls, so that the page's check mode can play
// a recorded game. The script replays the run only where the check mode's
// rules are the recording's: seeds counting up from the first, and the
// simulator's pad button map (buttons 1 to 10 in order); anything else, and
// any control a script line cannot say, is refused.

const kMagic = 'GELMORA REPLAY\r\n';
const kFormat = 1;
const kPadButtons = 10;
// The controls' bits in the game's order, as script words.
const kHeldWords = ['kp8', 'kp9', 'kp6', 'kp3', 'kp2', 'kp1', 'kp4', 'kp7', 'start', 'select', 'esc'];
const kHatWords = new Map([
  [1, 'up'], [3, 'upright'], [2, 'right'], [6, 'downright'],
  [4, 'down'], [12, 'downleft'], [8, 'left'], [9, 'upleft'],
]);

function reader(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let at = 0;
  const take = (size) => {
    if (at + size > view.byteLength) throw new Error('the replay is cut short');
    const from = at;
    at += size;
    return from;
  };
  return {
    u8: () => view.getUint8(take(1)),
    u16: () => view.getUint16(take(2), true),
    u32: () => view.getUint32(take(4), true),
    u64: () => view.getBigUint64(take(8), true),
    text: (size) => new TextDecoder().decode(bytes.subarray(take(size), at)),
  };
}

// The words of one tick's controls.
function controlWords(held, padButtons, padAxes, padHats) {
  const words = kHeldWords.filter((_, bit) => held & (1 << bit));
  if (held >> kHeldWords.length) throw new Error(`controls ${held} hold bits no script word names`);
  if (padButtons) words.push(`pad=${padButtons}`);
  for (let axis = 0; axis < 8; axis++) {
    const sides = (padAxes >> (2 * axis)) & 3;
    if (sides === 3) throw new Error(`axis ${axis} is held both ways`);
    if (sides) words.push(`axis${axis}=${sides === 1 ? -32768 : 32767}`);
  }
  for (let hat = 0; hat < 2; hat++) {
    const directions = (padHats >> (4 * hat)) & 15;
    if (!directions) continue;
    if (!kHatWords.has(directions)) throw new Error(`hat ${hat} holds directions ${directions} no position names`);
    words.push(`hat${hat}=${kHatWords.get(directions)}`);
  }
  return words;
}

// { seed, script } of the replay in `bytes` (a Uint8Array).
export function replayToScript(bytes) {
  const read = reader(bytes);
  if (read.text(kMagic.length) !== kMagic) throw new Error('not a replay file');
  const format = read.u16();
  const options = read.u16();
  if (format !== kFormat || options !== 0) throw new Error(`replay format ${format}, options ${options}: not known`);
  read.text(read.u8()); // the game's version
  for (let item = 0; item < kPadButtons; item++) {
    const kind = read.u8();
    read.u8(); // index
    read.u8(); // way
    const mask = read.u64();
    if (kind !== 0 || mask !== 1n << BigInt(item)) throw new Error('the replay has its own pad button map');
  }
  const seeds = Array.from({ length: read.u32() }, () => read.u64());
  if (seeds.length === 0) throw new Error('the replay drew no seed');
  seeds.forEach((seed, n) => {
    if (seed !== seeds[0] + BigInt(n)) throw new Error(`seed ${n} is ${seed}, not the first plus ${n}`);
  });
  const lines = [];
  for (let runs = read.u32(); runs > 0; runs--) {
    const ticks = read.u32();
    const words = controlWords(read.u16(), read.u32(), read.u16(), read.u8());
    lines.push([ticks, ...words].join(' '));
  }
  return { seed: seeds[0], script: lines.join('\n') + '\n' };
}

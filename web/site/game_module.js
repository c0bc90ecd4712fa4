// The game's WebAssembly module and its calls, in the page's terms: texts as
// strings, pictures as RGBA pixels. `host` does what the game asks of the page:
//   present(rgba, width, height), playSound(effect), playMusic(times),
//   showMessage(title, text), fail(text).
import { wasiImports } from './wasi.js';

export async function loadGameModule(bytes, host) {
  let exports = null;
  const memory = () => exports.memory;
  const textAt = (at, length) => new TextDecoder().decode(new Uint8Array(memory().buffer, at, length));
  const { instance } = await WebAssembly.instantiate(bytes, {
    page: {
      present: (at, width, height) =>
        host.present(new Uint8ClampedArray(memory().buffer, at, width * height * 4), width, height),
      play_sound: (effect) => host.playSound(effect),
      play_music: (times) => host.playMusic(times),
      show_message: (titleAt, titleLength, textAt_, textLength) =>
        host.showMessage(textAt(titleAt, titleLength), textAt(textAt_, textLength)),
      fail: (at, length) => {
        const text = textAt(at, length);
        host.fail(text);
        throw new Error(text);
      },
    },
    wasi_snapshot_preview1: wasiImports(memory),
  });
  exports = instance.exports;
  exports._initialize();

  const cString = (at) => {
    if (at === 0) return null;
    const bytes = new Uint8Array(memory().buffer, at);
    return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
  };
  const handOver = (text) => {
    const bytes = new TextEncoder().encode(text);
    const at = exports.text_buffer(bytes.length);
    new Uint8Array(memory().buffer, at, bytes.length).set(bytes);
  };
  const handedBack = () => textAt(exports.text(), exports.text_length());

  return {
    version: cString(exports.version()),
    // The ten pad buttons' names, in the map's order.
    padButtonNames() {
      const names = [];
      for (let name; (name = cString(exports.pad_button_name(names.length + 1))) !== null; ) names.push(name);
      return names;
    },
    // The files the game loads: its pictures (null where a screen has none),
    // its sound effects by number, and the music.
    pictureFiles() {
      const files = [];
      for (let i = 0; ; i++) {
        const file = cString(exports.picture_file(i));
        if (file === null && i > 0) return files;
        files.push(file);
      }
    },
    soundFiles() {
      const files = [];
      for (let file; (file = cString(exports.sound_file(files.length))) !== null; ) files.push(file);
      return { effects: files.slice(0, -1), music: files[files.length - 1] };
    },
    // Hands over picture `index`, decoded by the browser into RGBA pixels.
    setPicture(index, rgba, width, height) {
      const at = exports.picture_pixels(index, width, height);
      const pixels = new Uint32Array(memory().buffer, at, width * height);
      for (let i = 0, j = 0; i < pixels.length; i++, j += 4) {
        pixels[i] = (rgba[j] << 16) | (rgba[j + 1] << 8) | rgba[j + 2];
      }
    },
    // Starts a game; returns the game's reports (a pad map it cannot read).
    start(firstSeed, padMapText, desktopWidth, desktopHeight) {
      if (padMapText !== null) handOver(padMapText);
      exports.start(BigInt(firstSeed), padMapText !== null ? 1 : 0, desktopWidth, desktopHeight);
      return handedBack();
    },
    setMarks(on) {
      exports.set_marks(on ? 1 : 0);
    },
    setKeyLetter(key, letter) {
      exports.set_key_letter(key, letter.codePointAt(0));
    },
    tick(c) {
      exports.tick(c.held, c.padButtons, c.padAxes, c.padHats, c.controllerButtons, c.leftX, c.leftY);
    },
    showPaused() {
      exports.show_paused();
    },
    onPlayField() {
      return exports.on_play_field() !== 0;
    },
    // Runs a simulator script headless: { status: 0, text: "TICK HASH" lines }
    // or { status: 2, text: the problem of a bad line }.
    check(firstSeed, script) {
      handOver(script);
      const status = exports.check(BigInt(firstSeed));
      return { status, text: handedBack() };
    },
    // The benchmark: the busiest tick, drawn, run again and again.
    benchPrepare() {
      exports.bench_prepare();
    },
    benchTick() {
      exports.bench_tick();
    },
    // The pad setup, as Stepgrid's: it begins with nothing captured, captures
    // what the pad holds as pad button `button` (1 to 10; true when it
    // captured something), and gives the map's line of the captures.
    setupBegin() {
      exports.setup_begin();
    },
    setupCapture(button, pad) {
      return exports.setup_capture(button, pad.buttons >>> 0, pad.axes, pad.hats) !== 0;
    },
    setupMap() {
      exports.setup_map();
      return handedBack();
    },
  };
}

// The page's platform: it loads the game's module, hands it the pictures the
// browser decoded, ticks it every 25 ms with the controls of the keyboard and
// the gamepad, puts its frames on the canvas and plays its sounds. With
// ?hashes=1 it runs a script headless instead (the check mode).
import { loadGameModule } from './game_module.js';
import { GameAudio } from './audio.js';
import { Keyboard, firstGamepad, kLetterKeyCodes, readGamepad } from './input.js';
import { PadSetupPanel } from './pad_setup.js';

const kTickMs = 25;
const kStored = { padMap: 'gelmora.padMap', muted: 'gelmora.muted', marks: 'gelmora.marks' };

const canvas = document.getElementById('screen');
const context2d = canvas.getContext('2d');
const statusLine = document.getElementById('status');

function say(text) {
  statusLine.textContent = text;
}

// What the game asks of the page.
const host = {
  audio: null,
  present(rgba, width, height) {
    context2d.putImageData(new ImageData(rgba, width, height), 0, 0);
    // When the first frame came, from the page's navigation on: the benchmark reads it.
    document.body.dataset.firstFrameMs ??= performance.now().toFixed(0);
  },
  playSound(effect) {
    host.audio?.playEffect(effect);
  },
  playMusic(times) {
    host.audio?.playMusic(times);
  },
  showMessage(title, text) {
    showBox(title, text);
  },
  fail(text) {
    stopped = true;
    say(`The game stopped: ${text}`);
    document.title = 'Gelmora: stopped';
  },
};
let stopped = false;

// A message of the game's, over the page until OK; the game waits meanwhile.
const box = document.getElementById('box');
function showBox(title, text) {
  box.querySelector('h2').textContent = title;
  box.querySelector('p').textContent = text;
  if (!box.open) box.showModal();
}

async function fetchBytes(file) {
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}

// Picture `file` decoded by the browser into RGBA pixels.
async function decodePicture(file) {
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
  const bitmap = await createImageBitmap(await response.blob());
  const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
  const scratch2d = scratch.getContext('2d');
  scratch2d.drawImage(bitmap, 0, 0);
  return scratch2d.getImageData(0, 0, bitmap.width, bitmap.height);
}

// Hands the game every picture it has a file for; a picture that cannot be
// had leaves its screen plain.
async function loadPictures(game) {
  await Promise.all(
    game.pictureFiles().map(async (file, index) => {
      if (file === null) return;
      try {
        const picture = await decodePicture(`pictures/${file}`);
        game.setPicture(index, picture.data, picture.width, picture.height);
      } catch (error) {
        console.warn(`Gelmora: pictures/${file}: ${error.message}: its screen stays plain`);
      }
    }),
  );
}

// A seed for a new game, as the desktop game takes one from its clock.
function freshSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (BigInt(words[0]) << 32n) | BigInt(words[1]);
}

// --- The check mode: a script run headless, its state hashes printed. ---

function runCheck(game, params) {
  const seed = params.get('seed') ?? '1';
  const out = document.getElementById('hashes');
  out.hidden = false;
  if (!/^[0-9]{1,20}$/.test(seed) || BigInt(seed) >= 1n << 64n) {
    out.textContent = `bad seed '${seed}' (a whole number from 0 to 18446744073709551615)`;
    document.title = 'failed';
    return;
  }
  try {
    const result = game.check(BigInt(seed), params.get('script') ?? '');
    out.textContent = result.text;
    document.title = result.status === 0 ? 'done' : 'failed';
  } catch (error) {
    out.textContent = `the game stopped: ${error.message}`;
    document.title = 'failed';
  }
}

// --- The benchmark mode: the busiest tick drawn, timed. ---

function runBench(game, params) {
  const ticks = Math.max(1, Math.min(100000, Number(params.get('ticks') ?? 2000)));
  const out = document.getElementById('hashes');
  out.hidden = false;
  game.benchPrepare();
  for (let i = 0; i < 200; i++) game.benchTick(); // warm
  const micros = [];
  for (let i = 0; i < ticks; i++) {
    const start = performance.now();
    game.benchTick();
    micros.push((performance.now() - start) * 1000);
  }
  micros.sort((a, b) => a - b);
  out.textContent = `drawn_tick_median_us ${micros[micros.length >> 1].toFixed(1)}\n`;
  document.title = 'done';
}

// --- Play. ---

class Player {
  constructor(game, audio) {
    this.game = game;
    this.audio = audio;
    this.keyboard = new Keyboard();
    this.timer = null;
    this.nextTick = 0;
    this.paused = false;
    this.setup = null; // the pad setup panel, while open
  }

  start() {
    const map = localStorage.getItem(kStored.padMap);
    const reports = this.game.start(freshSeed(), map, screen.width, screen.height);
    for (const line of reports.split('\n').filter(Boolean)) console.warn(`Gelmora: ${line}`);
    this.game.setMarks(localStorage.getItem(kStored.marks) === '1');
    this.audio.setMuted(localStorage.getItem(kStored.muted) === '1');
    this.showLetters();
    this.run();
  }

  // The letters the player's layout types on the letter block, for the how-to-play caps.
  async showLetters() {
    if (!navigator.keyboard?.getLayoutMap) return;
    try {
      const layout = await navigator.keyboard.getLayoutMap();
      kLetterKeyCodes.forEach((code, key) => {
        const letter = layout.get(code);
        if (letter && [...letter].length === 1) this.game.setKeyLetter(key, letter.toUpperCase());
      });
    } catch {
      // The page may not read the layout (in a frame, say): US letters stay.
    }
  }

  // The tick's deadlines run from now; a tick falling late is dropped, never caught up.
  run() {
    if (this.timer !== null || stopped) return;
    this.nextTick = performance.now();
    this.schedule();
  }

  halt() {
    clearTimeout(this.timer);
    this.timer = null;
  }

  schedule() {
    this.timer = setTimeout(() => this.onTimer(), Math.max(0, this.nextTick - performance.now()));
  }

  onTimer() {
    this.timer = null;
    if (stopped) return;
    const now = performance.now();
    if (now >= this.nextTick) {
      if (!box.open) this.tick();
      do this.nextTick += kTickMs;
      while (this.nextTick <= now);
    }
    if (!stopped) this.schedule();
  }

  tick() {
    // While the pad is being set up, it does not play.
    if (this.setup) this.setup.poll();
    const pad = readGamepad(this.setup ? null : firstGamepad());
    try {
      this.game.tick({ held: this.keyboard.sample(), ...pad });
    } catch (error) {
      if (!stopped) host.fail(error.message);
    }
  }

  // The game paused: no tick runs, the sound is held, the frame shows the
  // sign. A key or a pad button plays on, once the page is shown again.
  pause() {
    if (this.paused || stopped) return;
    this.paused = true;
    this.halt();
    this.audio.hold(true);
    this.game.showPaused();
    say('Paused: press a key or a pad button to play on.');
    this.padWatch = setInterval(() => {
      const pad = readGamepad(firstGamepad());
      if (!document.hidden && (pad.padButtons !== 0 || pad.controllerButtons !== 0)) this.playOn();
    }, 50);
  }

  playOn() {
    if (!this.paused) return;
    this.paused = false;
    clearInterval(this.padWatch);
    this.audio.hold(false);
    say('');
    this.run();
  }

  // The page hidden: the game stops (paused on the play field) and goes on when it is shown again.
  visibilityChanged() {
    if (document.hidden) {
      this.keyboard.releaseAll();
      if (this.game.onPlayField()) this.pause();
      else this.halt();
    } else if (!this.paused) {
      this.run();
    }
  }

  // A key of the game's, or of the page's own: F, M, K and P by the letter
  // they type on the player's layout, as the desktop game reads them (where a
  // layout puts one of them on the letter block, the block steers).
  keyDown(event) {
    this.audio.start();
    updateTitle(this.audio);
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const letter = this.keyboard.controlOf(event) === undefined ? event.key.toLowerCase() : '';
    if (letter === 'm') return this.toggleMute(); // muting does not play on
    if (this.paused) {
      const modifierAlone = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'NumLock'].includes(event.key);
      if (!event.repeat && !modifierAlone) this.playOn();
      event.preventDefault();
      return;
    }
    if (letter === 'f') return toggleFullscreen();
    if (letter === 'k') return this.toggleMarks();
    if (letter === 'p') {
      if (this.game.onPlayField()) this.pause();
      return;
    }
    if (this.keyboard.keyDown(event)) event.preventDefault();
  }

  toggleMute() {
    const muted = !this.audio.muted;
    this.audio.setMuted(muted);
    localStorage.setItem(kStored.muted, muted ? '1' : '0');
    showSettings(this);
  }

  toggleMarks() {
    const marks = localStorage.getItem(kStored.marks) !== '1';
    this.game.setMarks(marks);
    localStorage.setItem(kStored.marks, marks ? '1' : '0');
    showSettings(this);
  }
}

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.getElementById('stage').requestFullscreen().catch(() => {});
}

// Until the player's first key or click the page may not sound: its title says so.
function updateTitle(audio) {
  const title = audio.unlocked ? 'Gelmora' : 'Gelmora: press a key or click for sound';
  if (document.title === title) return;
  document.title = title;
  say(audio.unlocked ? 'Enter starts; F is full screen.' : 'Press a key or click for sound. Enter starts; F is full screen.');
}

function showSettings(player) {
  document.getElementById('mute').textContent = player.audio.muted ? 'Sound on (M)' : 'Mute (M)';
  document.getElementById('marks').textContent =
    localStorage.getItem(kStored.marks) === '1' ? 'Marks off (K)' : 'Marks on (K)';
}

function wirePage(player) {
  addEventListener('keydown', (event) => player.keyDown(event));
  addEventListener('keyup', (event) => {
    if (player.keyboard.keyUp(event)) event.preventDefault();
  });
  addEventListener('blur', () => player.keyboard.releaseAll());
  addEventListener('pointerdown', () => player.audio.start().then(() => updateTitle(player.audio)));
  document.addEventListener('visibilitychange', () => player.visibilityChanged());
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  document.getElementById('mute').addEventListener('click', () => player.toggleMute());
  document.getElementById('marks').addEventListener('click', () => player.toggleMarks());
  box.addEventListener('close', () => canvas.focus());
  addEventListener('gamepadconnected', (event) => say(`Gamepad: ${event.gamepad.id}`));
  addEventListener('gamepaddisconnected', () => say('The gamepad was unplugged.'));
  const panel = new PadSetupPanel(document.getElementById('pad-panel'), player.game, (map) => {
    if (map === null) localStorage.removeItem(kStored.padMap);
    else localStorage.setItem(kStored.padMap, map);
    player.halt();
    player.start(); // the map is read as a game starts
  });
  document.getElementById('pad-setup').addEventListener('click', () => panel.open());
  panel.onOpenChange = (open) => {
    player.setup = open ? panel : null;
  };
  showSettings(player);
}

async function main() {
  const params = new URLSearchParams(location.search);
  const game = await loadGameModule(await fetchBytes('gelmora.wasm'), host);
  if (params.get('hashes') === '1') return runCheck(game, params);
  await loadPictures(game);
  if (params.get('bench') === '1') return runBench(game, params);

  const audio = new GameAudio();
  host.audio = audio;
  const { effects, music } = game.soundFiles();
  audio.load(effects.map((file) => `sound/${file}`), `sound/${music}`);
  document.getElementById('version').textContent = `Gelmora ${game.version}`;
  const player = new Player(game, audio);
  wirePage(player);
  player.start();
  updateTitle(audio);
}

main().catch((error) => {
  say(`Gelmora cannot start: ${error.message}`);
  document.title = 'Gelmora: cannot start';
  console.error(error);
});

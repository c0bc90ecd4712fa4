// The game as it plays in the page: started with the map the browser keeps,
// ticked every 25 ms from performance.now() (absolute deadlines: a tick that
// falls late is dropped, never caught up), paused while the page is hidden
// during play, with the page's own keys beside the game's.
import { Keyboard, firstGamepad, kLetterKeyCodes, readGamepad } from './input.js';
import { PadSetupPanel } from './pad_setup.js';
import {
  box,
  gameStopped,
  kStored,
  say,
  showSettings,
  showSoundStart,
  stopGame,
  toggleFullscreen,
} from './page.js';

const kTickMs = 25;

// A seed for a new game, as the desktop game takes one from its clock.
function freshSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (BigInt(words[0]) << 32n) | BigInt(words[1]);
}

export class Player {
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
    if (this.timer !== null || gameStopped()) return;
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
    if (gameStopped()) return;
    const now = performance.now();
    if (now >= this.nextTick) {
      if (!box.open) this.tick();
      do this.nextTick += kTickMs;
      while (this.nextTick <= now);
    }
    if (!gameStopped()) this.schedule();
  }

  tick() {
    // While the pad is being set up, it does not play.
    if (this.setup) this.setup.poll();
    const pad = readGamepad(this.setup ? null : firstGamepad());
    try {
      this.game.tick({ held: this.keyboard.sample(), ...pad });
    } catch (error) {
      if (!gameStopped()) stopGame(error.message);
    }
  }

  // The game paused: no tick runs, the sound is held, the frame shows the
  // sign. A key or a pad button plays on, once the page is shown again.
  pause() {
    if (this.paused || gameStopped()) return;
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
    showSoundStart(this.audio);
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const letter = this.keyboard.controlOf(event) === undefined ? event.key.toLowerCase() : '';
    if (letter === 'm') return this.toggleMute(); // muting does not play on
    if (this.paused) {
      const modifierAlone = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'NumLock'].includes(event.key);
      if (!event.repeat && !modifierAlone && !document.hidden) this.playOn();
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

  showSettings() {
    showSettings(this.audio.muted, localStorage.getItem(kStored.marks) === '1');
  }

  toggleMute() {
    const muted = !this.audio.muted;
    this.audio.setMuted(muted);
    localStorage.setItem(kStored.muted, muted ? '1' : '0');
    this.showSettings();
  }

  toggleMarks() {
    const marks = localStorage.getItem(kStored.marks) !== '1';
    this.game.setMarks(marks);
    localStorage.setItem(kStored.marks, marks ? '1' : '0');
    this.showSettings();
  }

  // Wires the page's keys, buttons and pad panel to the game.
  wirePage() {
    addEventListener('keydown', (event) => this.keyDown(event));
    addEventListener('keyup', (event) => {
      if (this.keyboard.keyUp(event)) event.preventDefault();
    });
    addEventListener('blur', () => this.keyboard.releaseAll());
    addEventListener('pointerdown', () => this.audio.start().then(() => showSoundStart(this.audio)));
    document.addEventListener('visibilitychange', () => this.visibilityChanged());
    document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
    document.getElementById('mute').addEventListener('click', () => this.toggleMute());
    document.getElementById('marks').addEventListener('click', () => this.toggleMarks());
    addEventListener('gamepadconnected', (event) => say(`Gamepad: ${event.gamepad.id}`));
    addEventListener('gamepaddisconnected', () => say('The gamepad was unplugged.'));
    const panel = new PadSetupPanel(document.getElementById('pad-panel'), this.game, (map) => {
      if (map === null) localStorage.removeItem(kStored.padMap);
      else localStorage.setItem(kStored.padMap, map);
      // The map is read as a game starts: a new one, not paused.
      this.playOn();
      this.halt();
      this.start();
    });
    document.getElementById('pad-setup').addEventListener('click', () => panel.open());
    panel.onOpenChange = (open) => {
      this.setup = open ? panel : null;
    };
    this.showSettings();
  }
}

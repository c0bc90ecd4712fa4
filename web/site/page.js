// The page around the game: the canvas, the status line, the message box, the
// buttons' labels and what the browser keeps of the player's choices.
export const kStored = { padMap: 'gelmora.padMap', muted: 'gelmora.muted', marks: 'gelmora.marks' };

const canvas = document.getElementById('screen');
const context2d = canvas.getContext('2d');
const statusLine = document.getElementById('status');
export const box = document.getElementById('box');

export function say(text) {
  statusLine.textContent = text;
}

// Puts a frame of the game's on the canvas.
export function showFrame(rgba, width, height) {
  context2d.putImageData(new ImageData(rgba, width, height), 0, 0);
  // When the first frame came, from the page's navigation on: the benchmark reads it.
  document.body.dataset.firstFrameMs ??= performance.now().toFixed(0);
}

// A message of the game's, over the page until OK; the game waits meanwhile.
export function showBox(title, text) {
  box.querySelector('h2').textContent = title;
  box.querySelector('p').textContent = text;
  if (!box.open) box.showModal();
}
box.addEventListener('close', () => canvas.focus());

// A fault of the game's ends it: the page says why.
let stopped = false;
export function stopGame(text) {
  stopped = true;
  say(`The game stopped: ${text}`);
  document.title = 'Gelmora: stopped';
}
export function gameStopped() {
  return stopped;
}

export function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.getElementById('stage').requestFullscreen().catch(() => {});
}

// Until the player's first key or click the page may not sound: its title says so.
export function showSoundStart(audio) {
  const title = audio.unlocked ? 'Gelmora' : 'Gelmora: press a key or click for sound';
  if (document.title === title) return;
  document.title = title;
  say(audio.unlocked ? 'Enter starts; F is full screen.' : 'Press a key or click for sound. Enter starts; F is full screen.');
}

export function showSettings(muted, marks) {
  document.getElementById('mute').textContent = muted ? 'Sound on (M)' : 'Mute (M)';
  document.getElementById('marks').textContent = marks ? 'Marks off (K)' : 'Marks on (K)';
}

// The page's start: it loads the game's module, hands it the pictures the
// browser decoded and the sounds, and plays (player.js), or runs one of the
// maintainers' modes instead (page_modes.js: ?hashes=1, ?bench=1).
import { GameAudio } from './audio.js';
import { loadGameModule } from './game_module.js';
import { runBench, runCheck } from './page_modes.js';
import { say, showBox, showFrame, showSoundStart, stopGame } from './page.js';
import { Player } from './player.js';

// What the game asks of the page.
const host = {
  audio: null,
  present: showFrame,
  playSound(effect) {
    host.audio?.playEffect(effect);
  },
  playMusic(times) {
    host.audio?.playMusic(times);
  },
  showMessage: showBox,
  fail: stopGame,
};

// The server's answer for `file`; an error naming the file where there is none.
async function fetchFile(file) {
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  return response;
}

// Picture `file` decoded by the browser into RGBA pixels.
async function decodePicture(file) {
  const bitmap = await createImageBitmap(await (await fetchFile(file)).blob());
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
        console.warn(`Gelmora: ${error.message}: its screen stays plain`);
      }
    }),
  );
}

async function main() {
  const params = new URLSearchParams(location.search);
  const game = await loadGameModule(await (await fetchFile('gelmora.wasm')).arrayBuffer(), host);
  if (params.get('hashes') === '1') return runCheck(game, params);
  await loadPictures(game);
  if (params.get('bench') === '1') return runBench(game, params);

  const audio = new GameAudio();
  host.audio = audio;
  const { effects, music } = game.soundFiles();
  audio.load(effects.map((file) => `sound/${file}`), `sound/${music}`);
  document.getElementById('version').textContent = `Gelmora ${game.version}`;
  const player = new Player(game, audio);
  player.wirePage();
  player.start();
  showSoundStart(audio);
}

main().catch((error) => {
  say(`Gelmora cannot start: ${error.message}`);
  document.title = 'Gelmora: cannot start';
  console.error(error);
});


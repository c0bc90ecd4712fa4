// The page played as a player plays it: the title picture on the canvas, the
// keyboard's real key events, the sound let loose by the first key, and
// gamepads (Chromium's DevTools protocol has no gamepad to emulate, so the
// Gamepad API is stubbed in the page with a pad the test holds).
import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { blobAppears, blobOnCanvas, browserSuite, pictureShown, titleBecomes, waitInPage } from './harness.mjs';

const suite = await browserSuite();

const kWaitingTitle = 'Gelmora: press a key or click for sound';
// Long enough for the blob to crawl well to the right (about 6 pixels a
// tick), short enough that it stays off the field's right edge.
const kCrawlMs = 500;
const kLeastCrawl = 40;

// A new page in a context of its own (its own storage), the game started on
// the title screen; `prepare` runs in the page before its scripts.
async function openGame(prepare, argument) {
  const context = await suite.browser.newContext();
  const page = await context.newPage();
  if (prepare) await page.addInitScript(prepare, argument);
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(`${suite.site.url}index.html`);
  await titleBecomes(page, [kWaitingTitle], 15000);
  await pictureShown(page, 'pictures/title.png');
  return { page, problems, close: () => context.close() };
}

// The blob's place before and after `hold` (which holds its control for kCrawlMs).
async function crawl(page, hold) {
  const before = await blobAppears(page);
  await hold();
  const after = await blobOnCanvas(page);
  assert.ok(after, 'the blob is still on the canvas');
  return { before, after };
}

function assertCrawledRight({ before, after }) {
  assert.ok(after.x - before.x >= kLeastCrawl, `the blob went from x ${before.x} to ${after.x}`);
  assert.ok(Math.abs(after.y - before.y) < kLeastCrawl / 2, `the blob went from y ${before.y} to ${after.y}`);
}

// A gamepad the test holds, as the Gamepad API shows one: `window.testPad`
// lists the buttons held (by number); navigator.getGamepads() shows the pad.
function stubGamepad({ mapping, storedMap }) {
  if (storedMap !== null) localStorage.setItem('gelmora.padMap', storedMap);
  window.testPad = { held: [] };
  const button = (n) => {
    const pressed = window.testPad.held.includes(n);
    return { pressed, touched: pressed, value: pressed ? 1 : 0 };
  };
  const pad = () => ({
    id: 'Test pad',
    index: 0,
    connected: true,
    mapping,
    timestamp: performance.now(),
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, (_, n) => button(n)),
  });
  navigator.getGamepads = () => [pad(), null, null, null];
}

// Holds key `code` for `ms`, then lets go.
async function holdKey(page, code, ms) {
  await page.keyboard.down(code);
  await sleep(ms);
  await page.keyboard.up(code);
}

// Holds pad buttons `buttons` for `ms`, then lets go.
async function holdPad(page, buttons, ms) {
  await page.evaluate((held) => (window.testPad.held = held), buttons);
  await sleep(ms);
  await page.evaluate(() => (window.testPad.held = []));
}

describe('the page in Chromium', () => {
  after(() => suite.close());

  test('the title picture is on the canvas once the page has loaded', { skip: suite.skip }, async () => {
    const game = await openGame();
    try {
      // openGame waited for it; the page stays on it without a key.
      await sleep(300);
      await pictureShown(game.page, 'pictures/title.png', 1000);
      assert.deepEqual(game.problems, []);
    } finally {
      await game.close();
    }
  });

  test('keys: Enter starts, D held crawls the blob right, the sound starts', { skip: suite.skip }, async () => {
    const game = await openGame(() => {
      // Every AudioContext the page makes, kept to read its state, and held
      // until the page resumes it: headless Chromium lets sound start without
      // a key or a click, a browser on a desktop does not.
      window.audioContexts = [];
      const Made = window.AudioContext;
      window.AudioContext = class extends Made {
        constructor(...args) {
          super(...args);
          this.suspend();
          window.audioContexts.push(this);
        }
      };
    });
    const { page } = game;
    try {
      const soundState = () => page.evaluate(() => window.audioContexts.map((context) => context.state));
      assert.deepEqual(await soundState(), ['suspended']);
      await page.keyboard.press('Enter');
      await titleBecomes(page, ['Gelmora'], 5000);
      await waitInPage(page, 'the sound', () => window.audioContexts[0].state === 'running', null, 5000);
      assertCrawledRight(await crawl(page, () => holdKey(page, 'KeyD', kCrawlMs)));
      assert.deepEqual(game.problems, []);
    } finally {
      await game.close();
    }
  });

  // The page hidden during play (document.hidden stubbed, as headless Chromium
  // never hides a page): the game stops under its paused sign, and after the
  // page is shown again waits for a key to play on.
  test('a hidden page stops the game; shown again, a key plays on', { skip: suite.skip }, async () => {
    const game = await openGame(() => {
      window.hidePage = (hidden) => {
        Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      };
    });
    const { page } = game;
    // The canvas's pixels, summed up in one number.
    const canvasPixels = () =>
      page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let sum = 0;
        for (let i = 0; i < data.length; i++) sum = (sum * 31 + data[i]) >>> 0;
        return sum;
      });
    try {
      await page.keyboard.press('Enter');
      await blobAppears(page);
      await page.evaluate(() => window.hidePage(true));
      const paused = await canvasPixels();
      await sleep(kCrawlMs);
      assert.equal(await canvasPixels(), paused, 'nothing is drawn while the page is hidden');

      await page.evaluate(() => window.hidePage(false));
      await sleep(200);
      assert.equal(await canvasPixels(), paused, 'shown again, the game waits for a key');
      await page.keyboard.press('Space');
      assertCrawledRight(await crawl(page, () => holdKey(page, 'KeyD', kCrawlMs)));
      assert.deepEqual(game.problems, []);
    } finally {
      await game.close();
    }
  });

  const pads = [
    {
      name: 'a standard-mapping controller: Start, then the d-pad right',
      setup: { mapping: 'standard', storedMap: null },
      start: 9,
      right: 15,
    },
    {
      // The map kept in the page's storage, buttons in reverse: Start is
      // button 0, right button 7.
      name: 'another pad through the stored pad button map: its Start, then its right',
      setup: { mapping: '', storedMap: '512,256,128,64,32,16,8,4,2,1\r\n' },
      start: 0,
      right: 7,
    },
  ];
  for (const pad of pads) {
    test(pad.name, { skip: suite.skip }, async () => {
      const game = await openGame(stubGamepad, pad.setup);
      try {
        await holdPad(game.page, [pad.start], 200);
        assertCrawledRight(await crawl(game.page, () => holdPad(game.page, [pad.right], kCrawlMs)));
        assert.deepEqual(game.problems, []);
      } finally {
        await game.close();
      }
    });
  }

  // The page's pad setup: the ten pad buttons asked for in turn, each press
  // captured once let go, the map saved in the page's storage as Stepgrid
  // writes it, and the game started again plays with it.
  test('the pad setup captures ten buttons, saves the map and the pad plays with it', { skip: suite.skip }, async () => {
    const game = await openGame(stubGamepad, { mapping: '', storedMap: null });
    const { page } = game;
    try {
      await page.click('#pad-setup');
      await page.click('[data-action="begin"]');
      // Pad button k asked for (1 to 10, diagram order) is the pad's button 10 - k: the map comes out reversed.
      // Each button pressed once the panel asks for it, and held until the panel took it.
      const asking = (n) => document.querySelector('#pad-panel .instruction').textContent.includes(`(${n} of 10)`);
      const captured = (n) => document.querySelectorAll('#pad-panel li.captured').length === n;
      for (let k = 1; k <= 10; k++) {
        await waitInPage(page, `the ask for pad button ${k}`, asking, k, 5000);
        await page.evaluate((held) => (window.testPad.held = held), [10 - k]);
        await waitInPage(page, `pad button ${k}'s capture`, captured, k, 5000);
        await page.evaluate(() => (window.testPad.held = []));
      }
      await waitInPage(page, 'the setup', () => !document.querySelector('[data-action="save"]').disabled, null, 5000);
      await page.click('[data-action="save"]');
      assert.equal(await page.evaluate(() => localStorage.getItem('gelmora.padMap')), '512,256,128,64,32,16,8,4,2,1\r\n');
      assert.equal(await page.isVisible('#pad-panel'), false);

      await holdPad(page, [0], 200); // Start, the tenth
      assertCrawledRight(await crawl(page, () => holdPad(page, [7], kCrawlMs))); // right, the third
      assert.deepEqual(game.problems, []);
    } finally {
      await game.close();
    }
  });
});

// What the browser's tests share: the built site served from this machine,
// Debian's Chromium started headless, gelmora-sim run beside the page, and
// the game's canvas read back.
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repository = resolve(fileURLToPath(import.meta.url), '../../..');
export const siteFolder = resolve(process.env.GELMORA_SITE ?? join(repository, 'build-web/site'));
export const simulator = resolve(process.env.GELMORA_SIM ?? join(repository, 'build/bin/gelmora-sim'));
const chromiumPath = process.env.GELMORA_CHROMIUM ?? '/usr/bin/chromium';

const kContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
  '.mp3': 'audio/mpeg',
};

// Serves the site folder on 127.0.0.1 at a free port: { url, close() }.
export async function serveSite() {
  if (!existsSync(join(siteFolder, 'index.html'))) throw new Error(`no site in ${siteFolder}: build it with scripts/web.sh`);
  // The check mode's script comes in the address: a whole game's is far longer
  // than Node's 16 KB of headers by default.
  const server = createServer({ maxHeaderSize: 8 << 20 }, (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    const file = normalize(join(siteFolder, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(siteFolder + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kContentTypes[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  };
}

// Debian's Chromium, headless, in a fresh profile of its own (Playwright
// makes one for each launch): { browser } or, where it cannot start,
// { unavailable: why }, the tests' reason to skip.
export async function startChromium() {
  if (!existsSync(chromiumPath)) return { unavailable: `Chromium cannot start: ${chromiumPath} is not installed` };
  try {
    const browser = await chromium.launch({
      executablePath: chromiumPath,
      headless: true,
      timeout: 60000,
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    });
    return { browser };
  } catch (error) {
    // The first line, and what the browser said or how it ended.
    const said = error.message.match(/<stderr> (.*)/) ?? error.message.match(/<process did exit: (.*)>/);
    const why = [error.message.split('\n')[0], said?.[1]].filter(Boolean).join('; ');
    return { unavailable: `Chromium cannot start (${chromiumPath}): ${why}` };
  }
}

// The browser's tests' site and browser: { site, browser, skip: false,
// close() }, or where Chromium cannot start { skip: why, close() } with
// nothing left open: each test is skipped with the reason.
export async function browserSuite() {
  const site = await serveSite();
  const { browser, unavailable } = await startChromium();
  if (unavailable) {
    await site.close();
    return { skip: unavailable, close: async () => {} };
  }
  return {
    site,
    browser,
    skip: false,
    async close() {
      await browser.close();
      await site.close();
    },
  };
}

// The page's check run of `script` from `seed` in the suite's browser:
// { title ("done" or "failed"), text (its TICK HASH lines, or the problem) }.
export async function checkInPage(suite, seed, script) {
  const page = await suite.browser.newPage();
  try {
    const query = new URLSearchParams({ seed: String(seed), script, hashes: '1' });
    await page.goto(`${suite.site.url}index.html?${query}`);
    const title = await titleBecomes(page, ['done', 'failed'], 120000);
    return { title, text: await page.textContent('#hashes') };
  } finally {
    await page.close();
  }
}

// gelmora-sim's output for `args`; a run that fails fails the test.
export function runSimulator(args) {
  const run = spawnSync(simulator, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (run.error) throw new Error(`${simulator}: ${run.error.message} (build it, or set GELMORA_SIM)`);
  if (run.status !== 0) throw new Error(`gelmora-sim ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
  return run.stdout;
}

// Waits until `condition(argument)` holds in the page; a timeout fails
// saying what never came.
export async function waitInPage(page, what, condition, argument, timeout) {
  try {
    await page.waitForFunction(condition, argument, { timeout, polling: 50 });
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    throw new Error(`${what} did not come within ${timeout} ms (the page's title: '${await page.title()}')`);
  }
}

// Waits until the page's title is one of `titles`; returns it.
export async function titleBecomes(page, titles, timeout = 30000) {
  await waitInPage(page, `a title of ${titles.join(' or ')}`, (wanted) => wanted.includes(document.title), titles, timeout);
  return page.title();
}

// The colour of the blob's outline drawn this tick (narrow, light, unpowered).
const kBlobOutline = [70, 170, 220];

// Where the blob is on the canvas: the centre of the pixels of its outline
// ({ x, y, pixels }), null while none is drawn.
export async function blobOnCanvas(page) {
  return page.evaluate(([red, green, blue]) => {
    const canvas = document.getElementById('screen');
    const { data, width } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let x = 0;
    let y = 0;
    let pixels = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] !== red || data[i + 1] !== green || data[i + 2] !== blue) continue;
      x += (i / 4) % width;
      y += Math.floor(i / 4 / width);
      pixels += 1;
    }
    return pixels === 0 ? null : { x: x / pixels, y: y / pixels, pixels };
  }, kBlobOutline);
}

// Waits until the blob is on the canvas (a level is in play); returns where it is.
export async function blobAppears(page, timeout = 10000) {
  for (const end = Date.now() + timeout; Date.now() < end; await sleep(50)) {
    const blob = await blobOnCanvas(page);
    if (blob) return blob;
  }
  throw new Error(`the blob did not come on the canvas within ${timeout} ms: no level started`);
}

// Waits until the canvas shows picture `file` of the site, pixel for pixel
// (the picture decoded by the page, as the game's own are).
export async function pictureShown(page, file, timeout = 10000) {
  const same = async (name) => {
    const bitmap = await createImageBitmap(await (await fetch(name)).blob());
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const picture = scratch.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return shown.length === picture.length && shown.every((byte, i) => byte === picture[i]);
  };
  await waitInPage(page, `${file} on the canvas, pixel for pixel`, same, file, timeout);
}

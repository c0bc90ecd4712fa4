// The browser build's figures, for scripts/bench.sh: the busiest tick drawn
// in WebAssembly in Chromium (the page's bench mode, the median of TICKS
// ticks) and the time from the page's navigation to its first frame, the
// median of STARTS loads from a local server. Prints three lines:
//   browser_drawn_tick_median_us X
//   browser_first_frame_ms_median X
//   browser_first_frame_ms_each A B C ...
// Usage: node bench/browser/browser_bench.mjs [TICKS (2000)] [STARTS (5)]
// It serves the site in build-web/site (scripts/web.sh builds it) with the
// browser tests' server and Chromium (tests/web/packages.sh installs what
// they need).
import { serveSite, startChromium } from '../../tests/web/harness.mjs';

const ticks = Number(process.argv[2] ?? 2000);
const starts = Number(process.argv[3] ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const site = await serveSite();
const { browser, unavailable } = await startChromium();
if (unavailable) {
  console.error(`browser_bench: ${unavailable}`);
  await site.close();
  process.exit(1);
}
try {
  const page = await browser.newPage();
  await page.goto(`${site.url}index.html?bench=1&ticks=${ticks}`);
  await page.waitForFunction(() => document.title === 'done', null, { timeout: 600000 });
  const drawn = (await page.textContent('#hashes')).match(/drawn_tick_median_us ([0-9.]+)/)[1];
  console.log(`browser_drawn_tick_median_us ${drawn}`);

  const firsts = [];
  for (let i = 0; i < starts; i++) {
    const visit = await browser.newContext(); // a first visit each time: nothing cached
    const load = await visit.newPage();
    await load.goto(`${site.url}index.html`);
    await load.waitForFunction(() => document.body.dataset.firstFrameMs !== undefined, null, { timeout: 60000 });
    firsts.push(Number(await load.evaluate(() => document.body.dataset.firstFrameMs)));
    await visit.close();
  }
  console.log(`browser_first_frame_ms_median ${median(firsts)}`);
  console.log(`browser_first_frame_ms_each ${firsts.join(' ')}`);
} finally {
  await browser.close();
  await site.close();
}

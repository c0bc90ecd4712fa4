// The page's check mode plays a script headless and prints each tick's state
// hash: the same lines as gelmora-sim --state-hash, tick for tick, or the
// title "failed" for a script or seed it cannot run.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { browserSuite, checkInPage, runSimulator } from './harness.mjs';

const suite = await browserSuite();
// A folder for gelmora-sim's files, made at the first use.
let scratch = null;
const scratchFile = (name) => join((scratch ??= mkdtempSync(join(tmpdir(), 'gelmora-web-check-'))), name);

// gelmora-sim's run of `script` from `seed`: its --state-hash lines, and the
// screens the run showed.
function simulate(seed, script) {
  const file = scratchFile('script');
  writeFileSync(file, script);
  const run = ['--seed', String(seed), '--script', file];
  const shown = runSimulator([...run, '--fields', 'level']).split('\n').filter(Boolean);
  return {
    hashes: runSimulator([...run, '--state-hash']),
    screens: new Set(shown.map((line) => JSON.parse(line).screen)),
  };
}

// The built-in player's whole won game as a script of its controls.
function wonGame() {
  const script = scratchFile('won.script');
  runSimulator(['--seed', '3', '--bot', '--record-script', script]);
  return { seed: 3, script: readFileSync(script, 'utf8') };
}

// Where the page's lines first differ from the simulator's, null where they agree.
function firstDifference(page, simulator) {
  const pageLines = page.split('\n');
  const simulatorLines = simulator.split('\n');
  for (let n = 0; n < Math.max(pageLines.length, simulatorLines.length); n++) {
    if (pageLines[n] !== simulatorLines[n]) {
      return { line: n + 1, page: pageLines[n] ?? 'nothing', simulator: simulatorLines[n] ?? 'nothing' };
    }
  }
  return null;
}

const fixture = (name) => readFileSync(new URL(`scripts/${name}`, import.meta.url), 'utf8');

describe('the check mode in Chromium against gelmora-sim', () => {
  after(async () => {
    await suite.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  // Each run as { seed, script }.
  const runs = [
    { name: 'every device', run: () => ({ seed: 5, script: fixture('devices.script') }), reaches: 'play' },
    { name: 'a mash with two game overs', run: () => ({ seed: 1, script: fixture('mash.script') }), reaches: 'gameover' },
    { name: "the bot's whole won game", run: wonGame, reaches: 'win' },
  ];
  for (const { name, run, reaches } of runs) {
    test(`${name}: the same hash every tick`, { skip: suite.skip }, async () => {
      const { seed, script } = run();
      const expected = simulate(seed, script);
      assert.ok(expected.screens.has(reaches), `the script never shows ${reaches}: ${[...expected.screens]}`);
      const shown = await checkInPage(suite, seed, script);
      assert.equal(shown.title, 'done', shown.text.slice(0, 300));
      assert.equal(firstDifference(shown.text, expected.hashes), null);
    });
  }

  const refused = [
    { name: 'a bad control', seed: '1', script: '1 start\n5 kp5\n', says: /^script:2: bad control 'kp5'/ },
    { name: 'no tick count', seed: '1', script: '# comment\n\nstart\n', says: /^script:3: the line must start with a tick count/ },
    { name: 'a seed past 64 bits', seed: '18446744073709551616', script: '1 start\n', says: /^bad seed '18446744073709551616'/ },
    { name: 'a seed that is no number', seed: '-1', script: '1 start\n', says: /^bad seed '-1'/ },
  ];
  for (const bad of refused) {
    test(`${bad.name}: the title says failed, the page says why`, { skip: suite.skip }, async () => {
      const shown = await checkInPage(suite, bad.seed, bad.script);
      assert.equal(shown.title, 'failed');
      assert.match(shown.text, bad.says);
    });
  }
});

// The site as it is served: everything a player's browser may load.
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { siteFolder } from './harness.mjs';

const kMostSiteBytes = 3 * 1024 * 1024;

// Every file under `folder`, with its size.
function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [{ path, bytes: statSync(path).size }];
  });
}

test('the whole site (module, page, pictures, sounds, music) weighs under 3 MB', () => {
  const files = filesUnder(siteFolder);
  const names = files.map(({ path }) => path.slice(siteFolder.length + 1));
  for (const needed of ['index.html', 'gelmora.wasm', 'pictures/title.png']) assert.ok(names.includes(needed), needed);
  const bytes = files.reduce((sum, file) => sum + file.bytes, 0);
  const largest = files.sort((a, b) => b.bytes - a.bytes).slice(0, 3).map((file) => `${file.path} ${file.bytes}`);
  assert.ok(bytes < kMostSiteBytes, `the site weighs ${bytes} bytes; the largest files: ${largest.join(', ')}`);
});

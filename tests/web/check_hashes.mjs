// The page's check mode from the command line, for scripts/determinism.sh:
// prints the "TICK HASH" lines of the gelmora-sim script in SCRIPT_FILE run
// from SEED in Chromium, as gelmora-sim --seed SEED --script SCRIPT_FILE
// --state-hash prints them. Status 1, saying why, where the page fails or
// Chromium cannot start.
//   node tests/web/check_hashes.mjs SEED SCRIPT_FILE
import { readFileSync } from 'node:fs';
import { browserSuite, checkInPage } from './harness.mjs';

const [seed, scriptFile] = process.argv.slice(2);
if (seed === undefined || scriptFile === undefined) {
  console.error('usage: node tests/web/check_hashes.mjs SEED SCRIPT_FILE');
  process.exit(2);
}
const script = readFileSync(scriptFile, 'utf8');
const suite = await browserSuite();
if (suite.skip) {
  console.error(`check_hashes: ${suite.skip}`);
  process.exit(1);
}
try {
  const { title, text } = await checkInPage(suite, seed, script);
  if (title !== 'done') {
    console.error(`check_hashes: the page's check failed: ${text}`);
    process.exitCode = 1;
  } else {
    process.stdout.write(text);
  }
} catch (error) {
  // Its first line, cut short: the page's address holds the whole script.
  console.error(`check_hashes: ${error.message.split('\n')[0].slice(0, 200)}`);
  process.exitCode = 1;
} finally {
  await suite.close();
}

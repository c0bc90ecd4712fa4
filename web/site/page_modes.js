// The page's two modes for maintainers, run instead of play: the check mode
// (?hashes=1) runs a simulator script headless and prints its state hashes;
// the bench mode (?bench=1) times the busiest tick drawn.

// Runs the script of ?script= with the seeds from ?seed= (1 by default).
export function runCheck(game, params) {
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

// Times ?ticks= (2000 by default) busiest ticks, drawn, after 200 to warm up.
export function runBench(game, params) {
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

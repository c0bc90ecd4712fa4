// The pad setup in the page: the ten steps of Stepgrid in a small panel. Each
// pad button is asked for in turn and captured as Stepgrid captures it (by
// the game's module); the map's line is kept in the browser's storage.
import { firstGamepad, readGamepad } from './input.js';

const kStartText = 'Click Begin setup to start.';
const kNoPadText = 'No pad is seen yet: plug one in and press one of its buttons.';
const kTwoWaysText = 'Two directions at once: press only the one asked for.';
const kLetGoText = "Let go of the pad's buttons.";
const kCompleteText = 'Setup complete. Click Save to keep the map in this browser; the game starts again with it.';

export class PadSetupPanel {
  // `saved(map)`: the map's line to keep, or null to forget the map.
  constructor(element, game, saved) {
    this.element = element;
    this.game = game;
    this.saved = saved;
    this.onOpenChange = () => {};
    this.step = 0; // 0 before a setup, k while asking for pad button k, 11 when complete
    this.waitForRelease = false;
    this.list = element.querySelector('ol');
    this.instruction = element.querySelector('.instruction');
    this.names = game.padButtonNames();
    this.list.replaceChildren(
      ...this.names.map((name) => {
        const item = document.createElement('li');
        item.textContent = name;
        return item;
      }),
    );
    const button = (action) => element.querySelector(`[data-action="${action}"]`);
    this.saveButton = button('save');
    button('begin').addEventListener('click', () => this.begin());
    this.saveButton.addEventListener('click', () => {
      this.saved(this.game.setupMap());
      this.close();
    });
    button('forget').addEventListener('click', () => {
      this.saved(null);
      this.close();
    });
    button('close').addEventListener('click', () => this.close());
  }

  open() {
    this.element.hidden = false;
    this.step = 0;
    this.show(kStartText);
    this.onOpenChange(true);
  }

  close() {
    this.element.hidden = true;
    this.step = 0;
    this.onOpenChange(false);
  }

  begin() {
    this.game.setupBegin();
    this.step = 1;
    this.waitForRelease = true; // a button held as the setup begins is no capture
    this.saveButton.disabled = true;
    this.show(kLetGoText);
  }

  askText() {
    return `Press the button for ${this.names[this.step - 1]} on your pad (${this.step} of ${this.names.length}).`;
  }

  // Once a tick while open: captures what the pad holds for the step asked.
  poll() {
    if (this.step < 1 || this.step > this.names.length) return;
    const gamepad = firstGamepad();
    if (!gamepad) return this.show(kNoPadText);
    const pad = readGamepad(gamepad);
    const held = { buttons: pad.padButtons, axes: pad.padAxes, hats: pad.padHats };
    const holdsAny = held.buttons !== 0 || held.axes !== 0 || held.hats !== 0;
    if (this.waitForRelease) {
      this.waitForRelease = holdsAny;
      if (!holdsAny) this.show(this.askText());
      return;
    }
    if (!holdsAny) return;
    if (!this.game.setupCapture(this.step, held)) return this.show(kTwoWaysText);
    this.step += 1;
    this.waitForRelease = true;
    if (this.step > this.names.length) {
      this.saveButton.disabled = false;
      this.show(kCompleteText);
    } else {
      this.show(`Button ${this.step - 1} input acquired. Let go of it.`);
    }
  }

  show(text) {
    this.instruction.textContent = text;
    [...this.list.children].forEach((item, i) => {
      item.className = i + 1 === this.step ? 'asked' : i + 1 < this.step ? 'captured' : '';
    });
  }
}

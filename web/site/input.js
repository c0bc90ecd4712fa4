// The player's devices, sampled once a tick into the controls the game takes:
// the keyboard by the places of its keys (KeyboardEvent.code), and the first
// gamepad through the Gamepad API.

// The game's controls as bits, in the game's order.
const Control = { Up: 0, UpRight: 1, Right: 2, DownRight: 3, Down: 4, DownLeft: 5, Left: 6, UpLeft: 7, Start: 8, Select: 9 };

// The keys the game reads and the control each holds: the number pad (while
// Num Lock is on), the letter block round S, the arrows, Enter and Shift.
// Escape is the browser's own (it leaves full screen): it never ends the game.
const kKeyControls = new Map([
  ['Enter', Control.Start], ['NumpadEnter', Control.Start],
  ['ShiftLeft', Control.Select], ['ShiftRight', Control.Select],
  ['KeyW', Control.Up], ['KeyE', Control.UpRight], ['KeyD', Control.Right], ['KeyC', Control.DownRight],
  ['KeyX', Control.Down], ['KeyZ', Control.DownLeft], ['KeyA', Control.Left], ['KeyQ', Control.UpLeft],
  ['ArrowUp', Control.Up], ['ArrowRight', Control.Right], ['ArrowDown', Control.Down], ['ArrowLeft', Control.Left],
]);
const kNumberPad = new Map([
  ['Numpad8', Control.Up], ['Numpad9', Control.UpRight], ['Numpad6', Control.Right], ['Numpad3', Control.DownRight],
  ['Numpad2', Control.Down], ['Numpad1', Control.DownLeft], ['Numpad4', Control.Left], ['Numpad7', Control.UpLeft],
]);

// The letter block's keys, in the order the game letters the how-to-play caps.
export const kLetterKeyCodes = ['KeyQ', 'KeyW', 'KeyE', 'KeyA', 'KeyD', 'KeyZ', 'KeyX', 'KeyC'];

export class Keyboard {
  constructor() {
    this.held = new Map(); // code -> control bit, while down
    this.pressed = 0; // bits pressed since the last sample
  }

  // A key the game reads: true when it took it (the page then keeps it from scrolling).
  keyDown(event) {
    const control = this.controlOf(event);
    if (control === undefined) return false;
    this.held.set(event.code, control);
    this.pressed |= 1 << control;
    return true;
  }

  keyUp(event) {
    return this.held.delete(event.code);
  }

  // The page lost the keyboard: nothing is held any more.
  releaseAll() {
    this.held.clear();
  }

  // The bits held now or pressed since the last sample; the presses count as seen.
  sample() {
    let bits = this.pressed;
    for (const control of this.held.values()) bits |= 1 << control;
    this.pressed = 0;
    return bits;
  }

  controlOf(event) {
    if (kNumberPad.has(event.code)) return event.getModifierState('NumLock') ? kNumberPad.get(event.code) : undefined;
    return kKeyControls.get(event.code);
  }
}

// A standard-mapping controller's buttons by their Gamepad API number, as the
// game's controller layout numbers them.
const kControllerButtons = [
  [0, 1 << 0], // A
  [1, 1 << 1], // B
  [2, 1 << 2], // X
  [3, 1 << 3], // Y
  [8, 1 << 4], // Back
  [9, 1 << 5], // Start
  [12, 1 << 6], // d-pad up
  [13, 1 << 7], // d-pad down
  [14, 1 << 8], // d-pad left
  [15, 1 << 9], // d-pad right
];
const kPadButtonsRead = 32;
const kPadAxesRead = 8;
const kAxisNegative = 1;
const kAxisPositive = 2;

// A stick's position as the game counts it, -32768 to 32767.
function stickPosition(value) {
  return Math.max(-32768, Math.min(32767, Math.round(value * 32767)));
}

// What a gamepad holds in one poll. Every pad fills the pad's inputs, which
// the pad button map reads (buttons held, each axis past half its range; the
// Gamepad API shows no hats); a pad with the standard mapping is also a game
// controller, read through the game's controller layout.
export function readGamepad(gamepad) {
  const inputs = { padButtons: 0, padAxes: 0, padHats: 0, controllerButtons: 0, leftX: 0, leftY: 0 };
  if (!gamepad) return inputs;
  gamepad.buttons.slice(0, kPadButtonsRead).forEach((button, n) => {
    if (button.pressed) inputs.padButtons |= 1 << n;
  });
  inputs.padButtons >>>= 0;
  gamepad.axes.slice(0, kPadAxesRead).forEach((value, a) => {
    if (value <= -0.5) inputs.padAxes |= kAxisNegative << (2 * a);
    if (value >= 0.5) inputs.padAxes |= kAxisPositive << (2 * a);
  });
  if (gamepad.mapping === 'standard') {
    for (const [n, bit] of kControllerButtons) {
      if (gamepad.buttons[n]?.pressed) inputs.controllerButtons |= bit;
    }
    inputs.leftX = stickPosition(gamepad.axes[0] ?? 0);
    inputs.leftY = stickPosition(gamepad.axes[1] ?? 0);
  }
  return inputs;
}

// The first gamepad the browser shows. Browsers show a pad only once one of
// its buttons was pressed while the page was open.
export function firstGamepad() {
  if (!navigator.getGamepads) return null;
  return navigator.getGamepads().find((pad) => pad && pad.connected) ?? null;
}

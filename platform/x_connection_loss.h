#pragma once

struct SDL_Window;

// When the game's X connection breaks (its window killed by xkill, the server
// gone) Xlib calls a handler and then ends the process; so it does when the
// server refuses a request (the window destroyed by another client). The
// game's handlers give the display back over a connection of their own: the
// screen's layout as it was before the game switched the mode, when it is
// switched. Then they say what happened in one line naming the game and end it
// with status 1. Nothing else runs on the way out: the old connection is gone,
// and everything that would use it with it.

// Installs the handlers, once SDL has opened its X connection.
void HandleXConnectionLoss();

// Keeps the screen's layout as it is now, on the X display of `window`: the
// game is about to switch the mode. A layout kept already is kept on.
void KeepXScreenLayout(SDL_Window* window);
// Forgets the layout kept: the game has given the mode back itself.
void ForgetXScreenLayout();

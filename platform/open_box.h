#pragma once

// SDL shows a message box on X from a child process that it forks and waits
// for. While an OpenBox lives, the child forked for it is known, so that a
// signal that ends the game ends the box too instead of waiting for it to be
// answered. The child itself dies of the signals that end the game, as sent to
// the whole process group by a terminal.
class OpenBox {
 public:
  OpenBox();
  ~OpenBox();
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
};

// Ends the open box's child, now or as soon as it is forked. Safe in a signal
// handler; does nothing while no box is open.
void EndOpenBox();

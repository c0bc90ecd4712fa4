#pragma once

// The signals whose default action ends the process without a crash behind it:
// HUP (the terminal closed), INT, QUIT, TERM, USR1, USR2, ALRM, VTALRM, PROF,
// XCPU, XFSZ, POLL, PWR, STKFLT and the real-time ones. While they are caught
// the first one is noted instead of ending the game at once: the main loop
// ends, the shut-down gives the display back, and then the game dies of the
// signal, so that a shell sees 128 + its number. A signal the game was started
// with ignored (nohup, a background job) stays ignored. A message box open when
// one arrives is ended with it. When the game does not answer (its X server
// stopped, every call waiting on it), a second ending signal, or SIGALRM two
// seconds after the first, ends it at once of the first signal.

// Catches the signals above from now on.
void CatchEndingSignals();
// Gives them their default actions back; a signal already noted stays noted.
void ReleaseEndingSignals();

// Notes that `signal` is to end the game and ends an open message box; a
// second one ends the process at once. Safe in a signal handler; the first
// signal noted is the one the game dies of.
void NoteEndingSignal(int signal);
// The signal noted, or 0 while none is.
int EndingSignal();
// Dies of the noted signal by its default action; returns when none is noted.
void DieOfEndingSignal();

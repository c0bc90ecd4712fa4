#include "platform/display_restore.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/ending_signals.h"

namespace {

// Plain globals: the signal handlers and the atexit hook can reach nothing else.
Display* armedDisplay = nullptr;
DisplaySize savedSize{};
volatile std::sig_atomic_t restored = 0;
bool exitHookInstalled = false;

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};

// Longest a crashed game may spend giving the display back before it dies anyway.
constexpr unsigned kRestoreSeconds = 2;

extern "C" void RestoreAndDie(int signal, siginfo_t* info, void*) {
  // Sent by another process: the game itself is sound, so it leaves through
  // its normal shut-down, where talking to the display is safe, and dies of
  // the signal afterwards.
  if (info != nullptr && info->si_code <= 0 && info->si_pid != getpid()) {
    NoteEndingSignal(signal);
    return;
  }
  // A real crash may have struck inside the very code the restore needs: try,
  // but never hang at it (SIGALRM's default action ends the process).
  std::signal(SIGALRM, SIG_DFL);
  alarm(kRestoreSeconds);
  DisplayRestore::Restore();
  // The handler was reset on entry: raising again ends the process as the
  // signal would have.
  std::raise(signal);
}

extern "C" void RestoreAtExit() { DisplayRestore::Restore(); }

}  // namespace

DisplayRestore::DisplayRestore(Display& display, DisplaySize size) {
  armedDisplay = &display;
  savedSize = size;
  restored = 0;
  if (!exitHookInstalled) exitHookInstalled = std::atexit(RestoreAtExit) == 0;
  struct sigaction action {};
  action.sa_sigaction = RestoreAndDie;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER;
  for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
  CatchEndingSignals();
}

DisplayRestore::~DisplayRestore() {
  // A game ending of a signal keeps catching them until it dies of it: the rest
  // of the shut-down may wait on a stopped X server, and the alarm still ends it.
  if (EndingSignal() == 0) ReleaseEndingSignals();
  for (int signal : kCrashSignals) std::signal(signal, SIG_DFL);
  armedDisplay = nullptr;
}

void DisplayRestore::Restore() {
  if (armedDisplay == nullptr || restored) return;
  restored = 1;
  armedDisplay->SetMode(savedSize.width, savedSize.height);
}

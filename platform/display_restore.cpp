#include "platform/display_restore.h"

#include <csignal>
#include <cstdlib>

namespace {

// Plain globals: the signal handlers and the atexit hook can reach nothing else.
Display* armedDisplay = nullptr;
DisplaySize savedSize{};
volatile std::sig_atomic_t restored = 0;
bool exitHookInstalled = false;

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT};

extern "C" void RestoreAndDie(int signal) {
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
  action.sa_handler = RestoreAndDie;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

DisplayRestore::~DisplayRestore() {
  for (int signal : kFatalSignals) std::signal(signal, SIG_DFL);
  armedDisplay = nullptr;
}

void DisplayRestore::Restore() {
  if (armedDisplay == nullptr || restored) return;
  restored = 1;
  armedDisplay->SetMode(savedSize.width, savedSize.height);
}

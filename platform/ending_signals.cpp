#include "platform/ending_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "platform/open_box.h"

namespace {

constexpr int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR,  SIGSTKFLT};

std::atomic<int> noted{0};

// How long the game has to end by itself once a signal is noted. A game that
// has not by then (its X server stopped, say, and the game waiting on it) is
// ended by SIGALRM, which counts as a second ending signal.
constexpr unsigned kAnswerSeconds = 2;

// The signals whose default action this program replaced, so that only those
// are given back.
bool caught[NSIG] = {};

extern "C" void Note(int signal) { NoteEndingSignal(signal); }

template <typename Each>
void ForEachEndingSignal(Each each) {
  for (int signal : kEndingSignals) each(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) each(signal);
}

}  // namespace

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  ForEachEndingSignal([&](int signal) { sigaddset(&action.sa_mask, signal); });
  action.sa_flags = SA_RESTART;
  ForEachEndingSignal([&](int signal) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
    caught[signal] = sigaction(signal, &action, nullptr) == 0;
  });
}

void ReleaseEndingSignals() {
  ForEachEndingSignal([](int signal) {
    if (!caught[signal]) return;
    std::signal(signal, SIG_DFL);
    caught[signal] = false;
  });
}

void NoteEndingSignal(int signal) {
  int none = 0;
  if (!noted.compare_exchange_strong(none, signal)) {
    // The first signal was not answered: nothing the game waits on is worth
    // more than ending now, of that first signal.
    DieOfEndingSignal();
    return;
  }
  alarm(kAnswerSeconds);
  EndOpenBox();
}

int EndingSignal() { return noted.load(); }

void DieOfEndingSignal() {
  const int signal = noted.load();
  if (signal == 0) return;
  std::signal(signal, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  std::raise(signal);
}

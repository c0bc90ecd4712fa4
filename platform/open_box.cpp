#include "platform/open_box.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <new>
#include <stdexcept>

#include "platform/ending_signals.h"

namespace {

// Shared with the child: it writes its process id here, and sees whether the
// box is to end before it ever shows.
struct BoxChild {
  std::atomic<pid_t> pid{0};
  std::atomic<bool> ending{false};
};

BoxChild* child = nullptr;
std::atomic<bool> boxOpen{false};

// Runs in every child forked by this process; the box flag is the parent's at
// the fork.
extern "C" void InForkedChild() {
  if (!boxOpen.load()) return;
  ReleaseEndingSignals();
  child->pid.store(getpid());
  if (child->ending.load()) _exit(1);
}

BoxChild* MapSharedChild() {
  void* page = mmap(nullptr, sizeof(BoxChild), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) throw std::runtime_error("cannot share a page with a message box");
  pthread_atfork(nullptr, nullptr, InForkedChild);
  return new (page) BoxChild;
}

}  // namespace

OpenBox::OpenBox() {
  if (child == nullptr) child = MapSharedChild();
  child->pid.store(0);
  child->ending.store(false);
  boxOpen.store(true);
}

OpenBox::~OpenBox() {
  boxOpen.store(false);
  child->pid.store(0);
}

void EndOpenBox() {
  if (!boxOpen.load()) return;
  child->ending.store(true);
  const pid_t pid = child->pid.load();
  if (pid > 0) kill(pid, SIGTERM);
}

// first-frame-probe START_NS: waits until the X display ($DISPLAY, started with
// a black root window) shows anything but black along its middle row, then
// prints the milliseconds from START_NS (CLOCK_REALTIME, as `date +%s%N`) to
// that moment. scripts/bench.sh starts Gelmora at START_NS: the first frame it
// presents is the first thing on the screen. Gives up after 10 seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

bool MiddleRowLit(Display* display) {
  const Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int row = DisplayHeight(display, DefaultScreen(display)) / 2;
  XImage* image = XGetImage(display, root, 0, row, width, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool lit = false;
  for (int x = 0; x < width && !lit; ++x) lit = XGetPixel(image, x, 0) != 0;
  XDestroyImage(image);
  return lit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: first-frame-probe START_NS\n", stderr);
    return 2;
  }
  const long long startNs = std::atoll(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("first-frame-probe: cannot open the display\n", stderr);
    return 1;
  }
  const auto giveUp = std::chrono::system_clock::now() + std::chrono::seconds(10);
  while (!MiddleRowLit(display)) {
    if (std::chrono::system_clock::now() > giveUp) {
      std::fputs("first-frame-probe: nothing shown in 10 s\n", stderr);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const long long nowNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::printf("%.1f\n", static_cast<double>(nowNs - startNs) / 1e6);
  XCloseDisplay(display);
  return 0;
}

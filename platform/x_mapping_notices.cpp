#include "platform/x_mapping_notices.h"

#include <algorithm>
#include <array>
#include <optional>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
// Xlib's interface for the converters of wire events; it defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace {

// How many times a tick the connection is read while it brings nothing but
// notices: a backlog of a storm drains at Xlib's buffer (16 KB, 512 events) a read.
constexpr int kMostNoticeReadsPerTick = 64;

using WireToEvent = Bool (*)(::Display*, XEvent*, xEvent*);

// Xlib's own converters of the events that may turn into mapping notices, by event type.
std::array<WireToEvent, 128> original{};
// The notices held back since the last tick, by kind: the modifiers, the keyboard, the pointer's buttons.
std::array<std::optional<XMappingEvent>, 3> heldBack;

// Widens `held` to span the keys `notice` names too; the newest notice's other fields win.
void Merge(std::optional<XMappingEvent>& held, const XMappingEvent& notice) {
  if (!held) {
    held = notice;
    return;
  }
  const int first = std::min(held->first_keycode, notice.first_keycode);
  const int end = std::max(held->first_keycode + held->count, notice.first_keycode + notice.count);
  held = notice;
  held->first_keycode = first;
  held->count = end - first;
}

// Converts a wire event as Xlib would; a mapping notice is held back instead of queued.
Bool HoldBackMappingNotices(::Display* display, XEvent* event, xEvent* wire) {
  const Bool queued = original[wire->u.u.type & 0x7f](display, event, wire);
  if (!queued || event->type != MappingNotify) return queued;
  const int kind = event->xmapping.request;
  if (kind < 0 || kind >= static_cast<int>(heldBack.size())) return queued;
  Merge(heldBack[kind], event->xmapping);
  return False;
}

// Core notices, and the keyboard extension's, which Xlib turns into notices too.
void Intercept(::Display* display, int type) {
  const WireToEvent previous = XESetWireToEvent(display, type, HoldBackMappingNotices);
  if (previous != HoldBackMappingNotices) original[type] = previous;
}

}  // namespace

XMappingNotices::XMappingNotices(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  Intercept(display_, MappingNotify);
  int opcode = 0, keyboardEvent = 0, keyboardError = 0;
  if (XQueryExtension(display_, "XKEYBOARD", &opcode, &keyboardEvent, &keyboardError)) {
    Intercept(display_, keyboardEvent);
  }
}

bool XMappingNotices::Readable() const {
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  return poll(&connection, 1, 0) == 1;
}

void XMappingNotices::Release() {
  if (display_ == nullptr) return;
  // SDL's pump stops at the first read that queues nothing, which a storm's
  // backlog of held-back notices makes every read: read on here a while.
  for (int reads = 0; reads < kMostNoticeReadsPerTick && Readable(); ++reads) {
    if (XEventsQueued(display_, QueuedAfterReading) > 0) break;
  }
  XEvent event{};
  for (std::optional<XMappingEvent>& notice : heldBack) {
    if (!notice) continue;
    event.xmapping = *notice;
    notice.reset();
    XPutBackEvent(display_, &event);
  }
}

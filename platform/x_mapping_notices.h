#pragma once

struct SDL_Window;
struct _XDisplay;

// Another client that changes the keyboard mapping (a tool typing letters the
// layout lacks remaps a key for each) sends every client notices of each
// change, and SDL fetches the whole mapping from the server and rebuilds its
// keymap for every one: a storm of them kept the game inside SDL's event pump
// for seconds. Instead the notices are held back as Xlib reads them, merged
// into one of each kind, and released once a tick, before SDL reads the
// window's events: a storm costs one rebuild a tick.
class XMappingNotices {
 public:
  // Holds back the notices of SDL's X connection of `window` from now on; on
  // another window system nothing is held back.
  explicit XMappingNotices(SDL_Window* window);

  // Reads what the connection holds while it brings only notices (a bounded
  // number of times), then puts the notices held back since the last call into
  // the event queue, one of each kind, spanning every key they named.
  void Release();

 private:
  bool Readable() const;

  _XDisplay* display_ = nullptr;
};

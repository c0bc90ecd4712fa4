#pragma once
#include <optional>
#include <vector>

struct _XDisplay;

// The layout of an X screen as XRandR tells it: the screen's size and, for
// every CRTC, the mode it shows, where, turned how, on which outputs. Read
// before the game switches the display's mode, it is what puts the display
// back when the game can no longer do so through SDL.
struct XScreenLayout {
  struct Crtc {
    unsigned long id = 0;
    unsigned long mode = 0;  // 0: the CRTC is off
    int x = 0;
    int y = 0;
    unsigned short rotation = 0;
    std::vector<unsigned long> outputs;
  };
  int width = 0;
  int height = 0;
  int widthMm = 0;
  int heightMm = 0;
  std::vector<Crtc> crtcs;
};

// The layout of the default screen of `display`; nothing without XRandR 1.2.
std::optional<XScreenLayout> ReadXScreenLayout(_XDisplay* display);

// Puts `layout` back on the default screen of `display`: the screen first grown
// to hold every CRTC, then each CRTC that differs set as it was, then the
// screen sized as it was, the server held meanwhile. False when XRandR is
// missing or the server refused a request.
bool PutBackXScreenLayout(_XDisplay* display, const XScreenLayout& layout);

/*
 * Reads and restores an X screen's XRandR 1.2 layout: the screen size in pixels and millimetres
 * and each CRTC's mode, position, rotation and outputs. ReadXScreenLayout snapshots the current
 * resources; PutBackXScreenLayout grabs the server, widens the screen, resets only CRTCs whose
 * state differs, then sets the final size, counting refused requests through a temporary error
 * handler.
 */
#include "platform/x_screen_layout.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

namespace {

bool HasXRandR12(::Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  // CRTC configuration needs 1.2 or later; the major version is compared first, so 2.0 passes and
  // 1.1 does not.
  return XRRQueryExtension(display, &event, &error) && XRRQueryVersion(display, &major, &minor) &&
         (major > 1 || (major == 1 && minor >= 2));
}

XScreenLayout::Crtc ReadCrtc(::Display* display, XRRScreenResources* resources, RRCrtc id) {
  XScreenLayout::Crtc crtc;
  crtc.id = id;
  // When the info cannot be fetched the CRTC comes back with only its id, mode 0 and no outputs.
  if (XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, id)) {
    crtc.mode = info->mode;
    crtc.x = info->x;
    crtc.y = info->y;
    crtc.rotation = info->rotation;
    crtc.outputs.assign(info->outputs, info->outputs + info->noutput);
    XRRFreeCrtcInfo(info);
  }
  return crtc;
}

// Lets the put-back skip CRTCs already as kept; the outputs must match in the same order.
bool operator==(const XScreenLayout::Crtc& a, const XScreenLayout::Crtc& b) {
  return a.id == b.id && a.mode == b.mode && a.x == b.x && a.y == b.y && a.rotation == b.rotation &&
         a.outputs == b.outputs;
}

// The requests refused while the layout is put back; Xlib's handler is global.
int refusals = 0;
int CountRefusal(::Display*, XErrorEvent*) {
  // Returning instead of exiting keeps Xlib from ending the process, and the count makes the
  // put-back report false.
  ++refusals;
  return 0;
}

}  // namespace

std::optional<XScreenLayout> ReadXScreenLayout(::Display* display) {
  if (!HasXRandR12(display)) return std::nullopt;
  const int screen = DefaultScreen(display);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, RootWindow(display, screen));
  if (resources == nullptr) return std::nullopt;
  XScreenLayout layout;
  layout.width = DisplayWidth(display, screen);
  layout.height = DisplayHeight(display, screen);
  layout.widthMm = DisplayWidthMM(display, screen);
  layout.heightMm = DisplayHeightMM(display, screen);
  for (int i = 0; i < resources->ncrtc; ++i) layout.crtcs.push_back(ReadCrtc(display, resources, resources->crtcs[i]));
  XRRFreeScreenResources(resources);
  return layout;
}

bool PutBackXScreenLayout(::Display* display, const XScreenLayout& layout) {
  if (!HasXRandR12(display)) return false;
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (resources == nullptr) return false;
  // The handler is swapped before any request, so errors reported later by the final XSync are
  // counted too.
  const auto previousHandler = XSetErrorHandler(CountRefusal);
  refusals = 0;
  XGrabServer(display);
  // While the CRTCs change the screen must hold both their old and new places.
  const int width = std::max(DisplayWidth(display, screen), layout.width);
  const int height = std::max(DisplayHeight(display, screen), layout.height);
  if (width != DisplayWidth(display, screen) || height != DisplayHeight(display, screen)) {
    XRRSetScreenSize(display, root, width, height, layout.widthMm, layout.heightMm);
  }
  for (const XScreenLayout::Crtc& crtc : layout.crtcs) {
    if (ReadCrtc(display, resources, crtc.id) == crtc) continue;
    std::vector<RROutput> outputs(crtc.outputs.begin(), crtc.outputs.end());
    if (XRRSetCrtcConfig(display, resources, crtc.id, CurrentTime, crtc.x, crtc.y, crtc.mode, crtc.rotation,
                         outputs.data(), static_cast<int>(outputs.size())) != RRSetConfigSuccess) {
      // A failed CRTC set counts as a refusal even though it raises no X error.
      ++refusals;
    }
  }
  if (width != layout.width || height != layout.height) {
    XRRSetScreenSize(display, root, layout.width, layout.height, layout.widthMm, layout.heightMm);
  }
  XUngrabServer(display);
  // XSync sends the requests and waits for their errors, so refusals is complete before the old
  // handler returns.
  XSync(display, False);
  XSetErrorHandler(previousHandler);
  XRRFreeScreenResources(resources);
  return refusals == 0;
}

// The programs' icons, drawn on a 32-unit grid and scaled: Gelmora's green blob
// with a wobbly outline about to eat a red organism, and Stepgrid's floor pad,
// eight arrow buttons round an empty centre with one lit.
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assets.h"
#include "tools/picture_kit.h"

namespace assets {

namespace {

constexpr double kGrid = 32;  // the units the icons are drawn in

// A transparent size x size painting whose context draws in grid units.
Painting NewIcon(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  if (size != kGrid) cairo_scale(cr, size / kGrid, size / kGrid);
  return {surface, cr};
}

void DrawBlobIcon(cairo_t* cr) {
  constexpr int kPoints = 80;
  for (int i = 0; i <= kPoints; ++i) {
    const double angle = 2 * std::numbers::pi * i / kPoints;
    const double radius = 12 + 1.6 * std::sin(5 * angle) + 0.8 * std::cos(3 * angle);
    const double x = 14 + radius * std::cos(angle), y = 17 + radius * std::sin(angle);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_pattern_t* shade = cairo_pattern_create_radial(10, 12, 1, 14, 17, 14);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.75, 1.0, 0.70);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.10, 0.50, 0.15);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_source_rgb(cr, 0.05, 0.25, 0.08);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Ball(cr, 26, 6, 10, kRed);
}

void DrawPadIcon(cairo_t* cr) {
  cairo_rectangle(cr, 1, 1, 30, 30);
  cairo_set_source_rgb(cr, 0.18, 0.18, 0.22);
  cairo_fill(cr);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;  // the pad's empty centre
      const bool lit = row == 0 && column == 1;
      cairo_rectangle(cr, 3 + 9.3 * column, 3 + 9.3 * row, 7.4, 7.4);
      if (lit) {
        cairo_set_source_rgb(cr, 0.95, 0.20, 0.15);
      } else {
        cairo_set_source_rgb(cr, 0.25, 0.75, 0.30);
      }
      cairo_fill(cr);
    }
  }
}

void SaveIcon(void (*draw)(cairo_t*), int size, const std::string& path) {
  const Painting icon = NewIcon(size);
  draw(icon.cr);
  Save(icon, path);
}

// <folder>/<program>-<size>.png, put together piece by piece: g++ 12 at -O3
// sees overlapping copies in a chain of + that are not there.
std::string IconPath(const std::string& folder, const char* program, int size) {
  std::string path = folder;
  path += '/';
  path += program;
  path += '-';
  path += std::to_string(size);
  path += ".png";
  return path;
}

}  // namespace

void MakeIcon(const std::string& folder) { SaveIcon(DrawBlobIcon, 32, folder + "/icon.png"); }

void MakeDesktopIcons(const std::string& folder) {
  for (const int size : kDesktopIconSizes) {
    SaveIcon(DrawBlobIcon, size, IconPath(folder, "gelmora", size));
    SaveIcon(DrawPadIcon, size, IconPath(folder, "stepgrid", size));
  }
}

}  // namespace assets

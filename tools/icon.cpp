// The program's 32 x 32 icon: a green blob with a wobbly outline about to eat a red organism.
#include <cmath>
#include <numbers>

#include "tools/assets.h"
#include "tools/picture_kit.h"

namespace assets {

void MakeIcon(const std::string& folder) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  cairo_t* cr = cairo_create(surface);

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

  Save({surface, cr}, folder + "/icon.png");
}

}  // namespace assets

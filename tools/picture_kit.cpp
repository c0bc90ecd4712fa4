/*
 * Wraps cairo for the asset tools: NewPainting pairs an image surface with its context, the
 * drawing helpers take only the context, and Save or Free destroys both, so a Painting is not used
 * after either.
 */
#include "tools/picture_kit.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace assets {

Painting NewPainting(int width, int height) {
  // RGB24 has no alpha, so the painting is opaque and each pixel is a 32-bit word whose top byte
  // cairo ignores.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  return {surface, cairo_create(surface)};
}

void Free(Painting painting) {
  cairo_destroy(painting.cr);
  cairo_surface_destroy(painting.surface);
}

void Save(Painting painting, const std::string& path) {
  cairo_surface_flush(painting.surface);
  const cairo_status_t status = cairo_surface_write_to_png(painting.surface, path.c_str());
  // Freed before the status check, so a failed write still releases the surface and context before
  // the throw.
  Free(painting);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

void FillBackdrop(cairo_t* cr, Rgb top, Rgb bottom) {
  // The gradient runs over kScreenHeight rather than the painting's own height; cairo pads a
  // gradient past its ends, so a taller painting keeps the bottom colour below 600.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kScreenHeight);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);
}

static void SetFont(cairo_t* cr, double size, Weight weight) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void TextAt(cairo_t* cr, double x, double y, const std::string& text, double size, Weight weight, Rgb color) {
  SetFont(cr, size, weight);
  cairo_set_source_rgb(cr, color.r, color.g, color.b);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void CentredText(cairo_t* cr, double y, const std::string& text, double size, Weight weight, Rgb color) {
  CentredTextAt(cr, kScreenWidth / 2.0, y, text, size, weight, color);
}

void CentredTextAt(cairo_t* cr, double centreX, double y, const std::string& text, double size, Weight weight,
                   Rgb color) {
  SetFont(cr, size, weight);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Centring uses the advance width: a 200-wide advance about centre 400 starts the text at 300.
  const double x = centreX - extents.x_advance / 2;
  // The shadow's offset is size / 16 but at least 1: 15-point text gets 1, 90-point text about
  // 5.6.
  const double shadow = std::max(1.0, size / 16);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_move_to(cr, x + shadow, y + shadow);
  cairo_show_text(cr, text.c_str());
  TextAt(cr, x, y, text, size, weight, color);
}

void Ball(cairo_t* cr, double x, double y, double diameter, Rgb color) {
  const double radius = diameter / 2;
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.35, radius * 0.1, x, y, radius);
  cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, color.r + 0.45), std::min(1.0, color.g + 0.45),
                                   std::min(1.0, color.b + 0.45));
  cairo_pattern_add_color_stop_rgb(shade, 1, color.r * 0.55, color.g * 0.55, color.b * 0.55);
  cairo_set_source(cr, shade);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

}  // namespace assets

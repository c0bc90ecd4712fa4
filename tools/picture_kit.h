#pragma once
// Small cairo helpers shared by the screen pictures: backdrops, text, organism balls.
#include <cairo.h>

#include <string>

namespace assets {

struct Rgb {
  double r, g, b;
};

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The organism colours as the pictures show them, close to the ones the game draws.
constexpr Rgb kGreen{0.20, 0.80, 0.25};
constexpr Rgb kRed{0.90, 0.20, 0.20};
constexpr Rgb kBlue{0.20, 0.35, 0.95};
constexpr Rgb kYellow{0.95, 0.85, 0.15};
constexpr Rgb kLightBlue{0.55, 0.85, 1.00};
constexpr Rgb kBlack{0.12, 0.12, 0.14};

// An 800 x 600 opaque surface and its context; Save writes it as PNG and frees both.
struct Painting {
  cairo_surface_t* surface;
  cairo_t* cr;
};
Painting NewPainting(int width = kScreenWidth, int height = kScreenHeight);
void Save(Painting painting, const std::string& path);
void Free(Painting painting);

// A vertical gradient from top to bottom colour over the whole painting.
void FillBackdrop(cairo_t* cr, Rgb top, Rgb bottom);

enum class Weight { Regular, Bold };
// Text in DejaVu Sans; y is the baseline. Centred text has a soft shadow so it
// stays readable over any backdrop.
void CentredText(cairo_t* cr, double y, const std::string& text, double size, Weight weight, Rgb color);
void CentredTextAt(cairo_t* cr, double centreX, double y, const std::string& text, double size, Weight weight,
                   Rgb color);
void TextAt(cairo_t* cr, double x, double y, const std::string& text, double size, Weight weight, Rgb color);

// A shaded ball like the game's organisms: brighter toward a highlight.
void Ball(cairo_t* cr, double x, double y, double diameter, Rgb color);

}  // namespace assets

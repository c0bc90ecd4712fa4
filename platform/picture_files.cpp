#include "platform/picture_files.h"

#include <cairo.h>

#include <stdexcept>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The files of Image1 to Image6, in that order.
constexpr std::array<const char*, 6> kScreenFiles = {"title",  "playfield",     "gameover",
                                                     "youwin", "levelcomplete", "howtoplay"};

// Owns a cairo surface for the length of one load or save.
struct SurfaceHolder {
  cairo_surface_t* surface;
  ~SurfaceHolder() { cairo_surface_destroy(surface); }
};

std::runtime_error PictureError(const std::string& path, const std::string& problem) {
  return std::runtime_error("picture " + path + ": " + problem);
}

}  // namespace

Picture LoadPicture(const std::string& path) {
  SurfaceHolder image{cairo_image_surface_create_from_png(path.c_str())};
  const cairo_status_t status = cairo_surface_status(image.surface);
  if (status != CAIRO_STATUS_SUCCESS) throw PictureError(path, cairo_status_to_string(status));

  Picture picture;
  picture.name = path.substr(path.find_last_of('/') + 1);
  picture.width = cairo_image_surface_get_width(image.surface);
  picture.height = cairo_image_surface_get_height(image.surface);
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  cairo_surface_flush(image.surface);
  const unsigned char* data = cairo_image_surface_get_data(image.surface);
  const int stride = cairo_image_surface_get_stride(image.surface);
  // Both cairo formats a PNG loads into keep 0xAARRGGBB words; the screens are opaque.
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels[static_cast<size_t>(y) * picture.width + x] = row[x] & 0x00FFFFFF;
    }
  }
  return picture;
}

void SavePng(const uint32_t* pixels, int width, int height, const std::string& path) {
  SurfaceHolder image{cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)};
  cairo_status_t status = cairo_surface_status(image.surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image.surface);
    unsigned char* data = cairo_image_surface_get_data(image.surface);
    const int stride = cairo_image_surface_get_stride(image.surface);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFF;
    }
    cairo_surface_mark_dirty(image.surface);
    status = cairo_surface_write_to_png(image.surface, path.c_str());
  }
  if (status != CAIRO_STATUS_SUCCESS) throw PictureError(path, cairo_status_to_string(status));
}

std::unique_ptr<ScreenPictureSet> LoadScreenPictures(const std::string& programFolder) {
  auto set = std::make_unique<ScreenPictureSet>();
  for (size_t i = 0; i < kScreenFiles.size(); ++i) {
    const std::string path = programFolder + "/components/pictures/" + kScreenFiles[i] + ".png";
    set->pictures[i] = LoadPicture(path);
    const Picture& picture = set->pictures[i];
    if (picture.width != kScreenWidth || picture.height != kScreenHeight) {
      throw PictureError(
          path, std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels, not 800 x 600");
    }
  }
  const auto& p = set->pictures;
  set->screens = {&p[0], &p[1], &p[2], &p[3], &p[4], &p[5]};
  return set;
}

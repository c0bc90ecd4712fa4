/*
 * Loads the game's PNG pictures and writes pixels out as PNG, both through cairo. Each load reads
 * the whole file once through ReadPlainFile. It checks the header by hand with PngSizeOf, so a
 * file that is no PNG, or has the wrong size, is refused with a plain message before decoding. It
 * then decodes the same bytes through cairo's stream reader. The alpha byte is dropped both on
 * load and on save. Every failure throws a runtime_error.
 */
#include "platform/picture_files.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "common/printable.h"
#include "game/render/key_caps.h"
#include "game/world/field.h"
#include "platform/plain_file.h"

namespace {

constexpr int kLargestIcon = 256;
// Far above any of the game's pictures; a larger file is refused before it is read whole.
constexpr size_t kLargestPictureFile = size_t{64} << 20;

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the IHDR chunk's length and type, then width and height.
constexpr size_t kPngSizeEnd = 24;

// Owns a cairo surface for the length of one load or save.
struct SurfaceHolder {
  // The surface is destroyed as the holder leaves scope, so a throw after it is made does not leak
  // it.
  cairo_surface_t* surface;
  ~SurfaceHolder() { cairo_surface_destroy(surface); }
};

std::runtime_error PictureError(const std::string& path, const std::string& problem) {
  return std::runtime_error("picture " + path + ": " + problem);
}

std::string SizeText(PngSize size) { return std::to_string(size.width) + " x " + std::to_string(size.height); }

uint32_t BigEndian32(const unsigned char* bytes) {
  // The bytes are promoted to int before the shifts. Only the top byte needs the unsigned cast to
  // reach bit 31 without overflowing int.
  return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

}  // namespace

namespace {

// The picture's bytes, only from a plain file: a pipe or a device is refused, never waited on.
std::string ReadPictureFile(const std::string& path) {
  PlainFile file = ReadPlainFile(path, kLargestPictureFile);
  if (!file.problem.empty()) throw PictureError(path, file.problem);
  return std::move(file.bytes);
}

PngSize PngSizeOf(const std::string& path, const std::string& bytes) {
  // Only the first 24 bytes are looked at. A shorter file is judged by what it has, so a 5-byte
  // file with a wrong start is named as no PNG, not as truncated.
  const size_t count = std::min(bytes.size(), kPngSizeEnd);
  const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
  if (count == 0) throw PictureError(path, "not a PNG file: it is empty");
  // At most the signature's length is compared and shown, so the escaped excerpt never runs past
  // the file's own bytes.
  const size_t signatureBytes = std::min(count, sizeof kPngSignature);
  if (count < sizeof kPngSignature || std::memcmp(header, kPngSignature, signatureBytes) != 0) {
    throw PictureError(path, "not a PNG file: it starts with \"" +
                                 PrintableExcerpt(std::string_view(bytes.data(), signatureBytes)) + "\"");
  }
  if (count < kPngSizeEnd) {
    throw PictureError(path, "truncated: " + std::to_string(count) + " bytes, too few for a PNG header");
  }
  // The chunk type sits at offset 12, after the 8-byte signature and the chunk's 4-byte length.
  // Width and height follow at offsets 16 and 20.
  if (std::memcmp(header + 12, "IHDR", 4) != 0) throw PictureError(path, "damaged: no IHDR header after the signature");
  const uint32_t width = BigEndian32(header + 16);
  const uint32_t height = BigEndian32(header + 20);
  // Zero sizes and sizes above INT32_MAX are refused, so the cast to int below keeps the value.
  if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
    throw PictureError(
        path, "damaged: its header gives " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Where cairo's PNG reader stands in the bytes read from the file.
struct PngBytes {
  const std::string& bytes;
  size_t next = 0;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<PngBytes*>(closure);
  // cairo asks for exact lengths. A request past the end is a read error, so a cut-off file fails
  // instead of reading beyond the string. next never exceeds the size, so the subtraction cannot
  // wrap.
  if (source->bytes.size() - source->next < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, source->bytes.data() + source->next, length);
  source->next += length;
  return CAIRO_STATUS_SUCCESS;
}

Picture DecodePicture(const std::string& path, const std::string& bytes) {
  PngSizeOf(path, bytes);  // a file that is no PNG is named as such
  PngBytes source{bytes};
  SurfaceHolder image{cairo_image_surface_create_from_png_stream(ReadPngBytes, &source)};
  const cairo_status_t status = cairo_surface_status(image.surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PictureError(path, std::string("damaged PNG data (cairo: ") + cairo_status_to_string(status) + ")");
  }

  Picture picture;
  // The name is everything after the last slash. With no slash, npos + 1 wraps to 0, which gives
  // the whole path.
  picture.name = path.substr(path.find_last_of('/') + 1);
  picture.width = cairo_image_surface_get_width(image.surface);
  picture.height = cairo_image_surface_get_height(image.surface);
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  cairo_surface_flush(image.surface);
  const unsigned char* data = cairo_image_surface_get_data(image.surface);
  // The stride may exceed width times four, so each row is found by its own offset.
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

}  // namespace

PngSize ReadPngSize(const std::string& path) { return PngSizeOf(path, ReadPictureFile(path)); }

Picture LoadPicture(const std::string& path) { return DecodePicture(path, ReadPictureFile(path)); }

Picture LoadIcon(const std::string& path) {
  const std::string bytes = ReadPictureFile(path);
  const PngSize size = PngSizeOf(path, bytes);
  // The size comes from the header, so an oversized icon is refused before cairo makes a surface
  // for it. The same bytes then feed the decode.
  if (size.width > kLargestIcon || size.height > kLargestIcon) {
    throw PictureError(path, SizeText(size) + " pixels, larger than the 256 x 256 an icon may have");
  }
  return DecodePicture(path, bytes);
}

namespace {

// A new surface holding 0x00RRGGBB pixels as cairo draws them, for a
// SurfaceHolder; its status tells whether it could be made.
cairo_surface_t* SurfaceOf(const uint32_t* pixels, int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // A surface in an error state is returned as it is. The caller's status check turns it into an
  // exception, and the holder still destroys it.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return image;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFF;
  }
  // Tells cairo that its pixels were written directly, before it encodes them.
  cairo_surface_mark_dirty(image);
  return image;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void SavePng(const uint32_t* pixels, int width, int height, const std::string& path) {
  const SurfaceHolder image{SurfaceOf(pixels, width, height)};
  cairo_status_t status = cairo_surface_status(image.surface);
  // The write is tried only on a good surface, so the status reported is the first failure's.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(image.surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) throw PictureError(path, cairo_status_to_string(status));
}

void EncodePng(const uint32_t* pixels, int width, int height, std::string& png) {
  // The string is cleared first, so cairo's chunks build up from empty.
  png.clear();
  const SurfaceHolder image{SurfaceOf(pixels, width, height)};
  cairo_status_t status = cairo_surface_status(image.surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(image.surface, AppendBytes, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("PNG: ") + cairo_status_to_string(status));
}

namespace {

// A picture that must be exactly `wanted` in size, refused by its header otherwise.
Picture LoadPictureOfSize(const std::string& path, PngSize wanted) {
  const std::string bytes = ReadPictureFile(path);
  const PngSize size = PngSizeOf(path, bytes);
  if (size.width != wanted.width || size.height != wanted.height) {
    throw PictureError(path, SizeText(size) + " pixels, not " + SizeText(wanted));
  }
  return DecodePicture(path, bytes);
}

}  // namespace

std::unique_ptr<ScreenPictureSet> LoadScreenPictures(const std::string& dataFolder) {
  auto set = std::make_unique<ScreenPictureSet>();
  const std::string folder = dataFolder + "/pictures/";
  for (int screen = 0; screen < kScreenCount; ++screen) {
    // A screen with no file is skipped, and its byScreen entry stays as screens{} left it.
    if (kScreenPictureFiles[screen] == nullptr) continue;
    set->pictures[screen] = LoadPictureOfSize(folder + kScreenPictureFiles[screen], {kFieldWidth, kFieldHeight});
    // The set lives on the heap, so these pointers stay valid while the unique_ptr is passed on.
    set->screens.byScreen[screen] = &set->pictures[screen];
  }
  set->keyGlyphs = LoadPictureOfSize(folder + kKeyGlyphsFile, {kKeyGlyphSheetWidth, kKeyGlyphSheetHeight});
  set->screens.keyGlyphs = &set->keyGlyphs;
  return set;
}

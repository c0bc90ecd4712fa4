/*
 * Clips a rectangle of a picture against both the picture and the target image, then copies what
 * is left row by row.
 */
#include "platform/picture_copy.h"

#include <algorithm>

namespace {

// Moves a run's start forward until it lies in both the source and the target.
void TrimStart(int& from, int& to, int& length) {
  // Example: from = 2, to = -5 gives cut = 5, so from = 7, to = 0, and the run is 5 shorter. A
  // negative from is cut the same way.
  const int cut = std::max({0, -from, -to});
  from += cut;
  to += cut;
  length -= cut;
}

}  // namespace

void CopyPictureInto(const Picture& picture, PixelRect part, int x, int y, uint32_t* image, int width, int height,
                     size_t stride) {
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) return;
  int fromX = part.x, fromY = part.y, columns = part.width, rows = part.height;
  TrimStart(fromX, x, columns);
  TrimStart(fromY, y, rows);
  columns = std::min({columns, picture.width - fromX, width - x});
  rows = std::min({rows, picture.height - fromY, height - y});
  if (columns <= 0 || rows <= 0) return;
  for (int row = 0; row < rows; ++row) {
    std::copy_n(&picture.pixels[static_cast<size_t>(fromY + row) * picture.width + fromX], columns,
                image + static_cast<size_t>(y + row) * stride + x);
  }
}

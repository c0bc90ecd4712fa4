#pragma once
#include <cstddef>
#include <cstdint>

#include "game/render/canvas.h"

// Copies the part of a picture into an image of `width` x `height` pixels whose
// rows start `stride` pixels apart, the part's top left at (x, y): only what
// lies in the picture and in the image. A picture whose pixels do not fill its
// size copies nothing. Both canvases' CopyPicture.
void CopyPictureInto(const Picture& picture, PixelRect part, int x, int y, uint32_t* image, int width, int height,
                     size_t stride);

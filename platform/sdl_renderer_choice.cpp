/*
 * Asks SDL for its usual renderer, then checks through the renderer's name and OpenGL's
 * GL_RENDERER string whether that OpenGL is a rasterizer on the processor. Only then is it
 * destroyed and SDL's software renderer made in its place; a set SDL_HINT_RENDER_DRIVER skips the
 * check entirely.
 */
#include "platform/sdl_renderer_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

namespace {

// Whether the renderer's OpenGL is Mesa's rasterizer on the processor. The GL
// renderers leave their context current once made.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2" && name != "opengles") return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looked up at run time through SDL; when it is not found, the check answers no and SDL's pick
  // stays.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* drawnBy = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  if (drawnBy == nullptr) return false;
  const std::string_view glRenderer = reinterpret_cast<const char*>(drawnBy);
  for (const std::string_view rasterizer : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
    if (glRenderer.find(rasterizer) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

SDL_Renderer* CreateCheapestRenderer(SDL_Window* window) {
  SDL_Renderer* picked = SDL_CreateRenderer(window, -1, 0);
  if (picked == nullptr || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || !DrawsOnTheProcessor(picked)) {
    return picked;
  }
  SDL_DestroyRenderer(picked);
  if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return software;
  // The software renderer failed and the first pick is already destroyed, so SDL's usual choice is
  // made once more.
  return SDL_CreateRenderer(window, -1, 0);
}

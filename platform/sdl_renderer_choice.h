#pragma once

struct SDL_Window;
struct SDL_Renderer;

// SDL's renderer for `window`, the cheapest that works there: the one SDL picks,
// unless that one is OpenGL drawn by the processor (Mesa's llvmpipe or softpipe
// on a machine without a graphics card), where SDL's own software renderer shows
// the same frame for about a third of the work. Where the software renderer
// cannot draw (no plain window surface: Wayland, unusual depths) SDL's pick
// stays. SDL_RENDER_DRIVER, when set, decides alone. Null when no renderer works
// (SDL_GetError says why).
SDL_Renderer* CreateCheapestRenderer(SDL_Window* window);

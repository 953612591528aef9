// fallowmere-bare-window WIDTH HEIGHT: the least that a program can do to show a white window. It is the floor for the
// game's start and memory, and like the game it draws through OpenGL only when SDL_RENDER_DRIVER says so.
#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace {

void Paint(SDL_Window* window, SDL_Renderer* renderer) {
  if (renderer) {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  } else {
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xffffffff);
    SDL_UpdateWindowSurface(window);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_HIDDEN);
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  const bool accelerated = driver && std::string_view(driver) == "opengl";
  SDL_Renderer* renderer = accelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!window || (accelerated && !renderer)) return 1;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_ShowWindow(window);

  Paint(window, renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(window, renderer);
  }
  SDL_Quit();
}

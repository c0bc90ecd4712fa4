/*
 * Tracks one SDL game controller by its joystick instance id, which is -1 while none is open.
 * HandleEvent opens the first usable controller when one arrives, moves to another when the open
 * one is removed, and gathers button-down presses into pressed_. Poll merges those presses with
 * the buttons and left stick held now, then clears them, so a press released between two polls
 * still counts once.
 */
#include "platform/sdl_controller.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<SDL_GameControllerButton, ControllerButton>, 10> kLayoutButtons = {{
    {SDL_CONTROLLER_BUTTON_A, kControllerA},
    {SDL_CONTROLLER_BUTTON_B, kControllerB},
    {SDL_CONTROLLER_BUTTON_X, kControllerX},
    {SDL_CONTROLLER_BUTTON_Y, kControllerY},
    {SDL_CONTROLLER_BUTTON_BACK, kControllerBack},
    {SDL_CONTROLLER_BUTTON_START, kControllerStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kControllerDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kControllerDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kControllerDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kControllerDpadRight},
}};

// Buttons outside kLayoutButtons map to 0, so OR-ing them into pressed_ changes nothing.
uint16_t LayoutButton(Uint8 button) {
  for (const auto& [sdlButton, layoutButton] : kLayoutButtons) {
    if (button == sdlButton) return layoutButton;
  }
  return 0;
}

// The open controller of that instance id while it is plugged in, else null.
SDL_GameController* AttachedController(int32_t instanceId) {
  // A negative id means nothing is open, so SDL is not asked.
  SDL_GameController* controller = instanceId >= 0 ? SDL_GameControllerFromInstanceID(instanceId) : nullptr;
  return controller != nullptr && SDL_GameControllerGetAttached(controller) ? controller : nullptr;
}

}  // namespace

SdlController::SdlController() { OpenFirst(); }

SdlController::~SdlController() { CloseOpen(); }

void SdlController::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenFirst();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Only the removal of the open controller matters; after closing it, another plugged-in one
      // is tried.
      if (event.cdevice.which != instanceId_) break;
      CloseOpen();
      OpenFirst();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.which == instanceId_) pressed_ |= LayoutButton(event.cbutton.button);
      break;
    default:
      break;
  }
}

void SdlController::OpenFirst() {
  // Returns while one is open, so a second controller plugged in does not take over.
  if (instanceId_ >= 0) return;
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (!SDL_IsGameController(device)) continue;
    if (SDL_GameController* controller = SDL_GameControllerOpen(device)) {
      instanceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      return;
    }
  }
}

void SdlController::CloseOpen() {
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId_)) {
    SDL_GameControllerClose(controller);
  }
  // Clearing pressed_ keeps a removed controller's unpolled presses out of the next Poll.
  instanceId_ = -1;
  pressed_ = 0;
}

ControllerInputs SdlController::Poll() {
  ControllerInputs held;
  if (SDL_GameController* controller = AttachedController(instanceId_)) {
    for (const auto& [sdlButton, layoutButton] : kLayoutButtons) {
      if (SDL_GameControllerGetButton(controller, sdlButton)) held.buttons |= layoutButton;
    }
    held.leftX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    held.leftY = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  }
  held.buttons |= pressed_;
  pressed_ = 0;
  return held;
}

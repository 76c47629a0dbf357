/*
 * Turns SDL's key and pad button values into the codes the game works with, by plain lookup that
 * keeps no state between calls. A key passes first through the keypad step when NumLock is off,
 * then through the contiguous ranges, and last through a switch for the codes that follow no run.
 * Pad buttons take a separate switch.
 */
#include "platform/sdl/keymap.h"

namespace qlm {
namespace {

// With NumLock off the keypad keys are the keys printed under their digits; 5 is Clear.
SDL_Keycode KeypadWithoutNumLock(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_0: return SDLK_INSERT;
    case SDLK_KP_1: return SDLK_END;
    case SDLK_KP_2: return SDLK_DOWN;
    case SDLK_KP_3: return SDLK_PAGEDOWN;
    case SDLK_KP_4: return SDLK_LEFT;
    case SDLK_KP_5: return SDLK_CLEAR;
    case SDLK_KP_6: return SDLK_RIGHT;
    case SDLK_KP_7: return SDLK_HOME;
    case SDLK_KP_8: return SDLK_UP;
    case SDLK_KP_9: return SDLK_PAGEUP;
    case SDLK_KP_PERIOD: return SDLK_DELETE;
    // Other keys, the keypad's operators and Enter among them, come back unchanged, so the caller
    // need not test for a keypad key first.
    default: return key;
  }
}

}  // namespace

int VirtualKeyOf(SDL_Keycode key, Uint16 mod) {
  // This must come before the ranges below: keypad 4 becomes SDLK_LEFT here and ends as 0x25,
  // while with NumLock on it stays a digit and gives 0x61 + 3 = 0x64.
  if (!(mod & KMOD_NUM)) key = KeypadWithoutNumLock(key);
  // SDL's letter keycodes are lowercase ASCII and the virtual keys uppercase, so SDLK_c gives 'A'
  // + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
  // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 lies outside this run and has its own
  // case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_CLEAR: return 0x0C;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
    // Left and right modifiers share one code, so the game cannot tell the sides apart.
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
    case SDLK_LALT: case SDLK_RALT: return 0x12;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
  }
}

std::optional<PadButton> PadButtonOf(Uint8 controller_button) {
  switch (controller_button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::kSouth;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::kStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::kRight;
    // An empty optional, since the enumerator numbered 0 is a real button, kSouth.
    default: return std::nullopt;
  }
}

}  // namespace qlm

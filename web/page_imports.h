#pragma once
#include <cstddef>
#include <cstdint>

// What the page (web/site/gelmora.js) gives the game: the few things only the
// browser can do. Texts are UTF-8 bytes and their length.
#define GELMORA_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {
// Puts the frame on the page's canvas: width x height RGBA pixels, row by row.
GELMORA_PAGE_IMPORT(present) void PagePresent(const uint8_t* rgba, int width, int height);
// Plays a sound effect (SoundEffect's number), cutting off the one playing.
GELMORA_PAGE_IMPORT(play_sound) void PagePlaySound(int effect);
// Plays the music `times` times in a row.
GELMORA_PAGE_IMPORT(play_music) void PagePlayMusic(int times);
// A message box: its title and text.
GELMORA_PAGE_IMPORT(show_message)
void PageShowMessage(const char* title, size_t titleLength, const char* text, size_t textLength);
// A fault of the game: the page stops it and says so. Does not return.
[[noreturn]] GELMORA_PAGE_IMPORT(fail) void PageFail(const char* text, size_t length);
}

#include "game/shell/form1.h"

// Every caller in the game interrupts the effect before it, which is all the
// sound backend does; the flag is kept for the callers' sake.
void Form1::PlaySoundEffect(const char* name, int16_t /*interrupt*/) { sounds_.Play(name); }

void Form1::StartMusic() { music_.Play("music.mp3", 999); }

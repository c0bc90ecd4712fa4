#include "game/shell/form1.h"

void Form1::SpawnLevel() {}

void Form1::SpawnOrganisms(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}

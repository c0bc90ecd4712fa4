#include "game/shell/form1.h"

void Form1::MoveOrganisms() {}

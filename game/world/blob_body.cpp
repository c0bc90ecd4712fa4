#include "game/shell/form1.h"

void Form1::UpdateBlobBody() {}

void Form1::WobbleBlob() {}

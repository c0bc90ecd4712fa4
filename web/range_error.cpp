#include "game/world/numbers.h"
#include "web/page_imports.h"

// No exceptions here: the page stops the game and shows why.
void ReportRangeError(const std::string& what) { PageFail(what.data(), what.size()); }

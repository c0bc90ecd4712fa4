/*
 * Never returns, as its declaration demands: the throw leaves every caller.
 */
#include "game/world/numbers.h"

void ReportRangeError(const std::string& what) { throw RangeError(what); }

// Texts Stepgrid shows in FLTK labels and boxes: an "@" would start a symbol and
// cut the text short, so each is doubled and drawn as one.
#include <gtest/gtest.h>

#include "padsetup/setup_window.h"

namespace stepgrid {
namespace {

TEST(SymbolEscape, EveryAtSignIsDoubledAndNothingElseChanges) {
  const struct {
    const char* text;
    const char* shown;
  } kCases[] = {
      {"@", "@@"},
      {"Could not write /home/me@host/buttons.txt: Not a directory",
       "Could not write /home/me@@host/buttons.txt: Not a directory"},
      {"@@", "@@@@"},
      {"@-2->", "@@-2->"},
      {"Press only one button at a time", "Press only one button at a time"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(EscapeSymbols(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace stepgrid

/*
 * Runs a table of formats through TextFormat::Format to pin down which braces count: a plain
 * number with a matching argument is filled, doubled braces turn into literal ones, and other
 * forms stay as written.
 */
#include <gtest/gtest.h>

#include "Scripts/Shell/Text/TextFormat.h"

namespace {

// The "{10}" case passes eleven arguments, so a two-digit index must be read whole.
TEST(TextFormat, FillsNumberedPlaceholdersAndLeavesTheRest) {
  const struct {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {"{0} or {1}?", {"Yes", "No"}, "Yes or No?"},
      {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
      {"Close {0}?", {"Salon"}, "Close Salon?"},
      {"{2} stays", {"a"}, "{2} stays"},              // no such argument
      {"{x} {0:D2} { 0}", {"a"}, "{x} {0:D2} { 0}"},  // not a plain placeholder
      {"{{0}} is {0}", {"a"}, "{0} is a"},            // doubled braces are literal
      {"open { and close }", {}, "open { and close }"},
      {"{0", {"a"}, "{0"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"טקסט {0}", {"א"}, "טקסט א"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.format, c.args), c.expected) << c.format;
}

}  // namespace

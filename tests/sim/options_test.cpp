/*
 * Checks that ParseOptions turns each command-line option into its field of SimOptions, leaves
 * unset options at their defaults, and rejects bad arguments by throwing UsageError with a message
 * that names the fault. Each test calls the Parse wrapper and inspects either the returned options
 * or the caught error's text.
 */
#include "sim/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "sim/usage_error.h"

namespace {

using ::testing::HasSubstr;

SimOptions Parse(std::vector<std::string_view> arguments) { return ParseOptions(arguments); }

TEST(SimOptions, EveryOptionLands) {
  // The seed is the largest 64-bit unsigned value, so its parse must not lose the top bit; one
  // more than this is rejected below.
  const SimOptions options = Parse({"--seed", "18446744073709551615", "--script", "-", "--map", "m.txt", "--ticks",
                                    "1000000", "--fields", "health,blobX", "--frames", "out", "--every", "25",
                                    "--check", "--state-hash", "--marks"});
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  EXPECT_EQ(options.scriptPath, "-");
  EXPECT_EQ(options.mapPath, "m.txt");
  EXPECT_EQ(options.ticks, 1000000);
  ASSERT_EQ(options.fields.size(), 2u);
  // Fields are listed by comma in the order given, and each entry points at a table entry carrying
  // its name.
  EXPECT_STREQ(options.fields[0]->name, "health");
  EXPECT_STREQ(options.fields[1]->name, "blobX");
  EXPECT_EQ(options.framesFolder, "out");
  EXPECT_EQ(options.frameEvery, 25);
  EXPECT_TRUE(options.check);
  EXPECT_TRUE(options.stateHash);
  EXPECT_TRUE(options.marks);
  EXPECT_FALSE(options.help);
}

TEST(SimOptions, DefaultsAskForNothingButTheRun) {
  // A script alone is enough to run: no tick count, map, fields or frames folder is set, and the
  // seed falls back to 1.
  const SimOptions options = Parse({"--script", "run.txt"});
  EXPECT_EQ(options.seed, 1u);
  EXPECT_FALSE(options.ticks);
  EXPECT_FALSE(options.mapPath);
  EXPECT_TRUE(options.fields.empty());
  EXPECT_FALSE(options.framesFolder);
  EXPECT_FALSE(options.check);
  EXPECT_FALSE(options.stateHash);
  EXPECT_FALSE(options.marks);
}

TEST(SimOptions, FieldsAllNamesEveryFieldInOrder) {
  const SimOptions options = Parse({"--ticks", "1", "--fields", "all"});
  const std::span<const WorldField> all = WorldFields();
  ASSERT_EQ(options.fields.size(), all.size());
  // `--fields all` yields pointers into the WorldFields table itself, in table order, so entries
  // are compared by address rather than by name.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(options.fields[i], &all[i]);
}

TEST(SimOptions, HelpAndTheBotNeedNothingElse) {
  // Neither `--help` nor `--bot` needs a script or tick count, unlike `--check` alone in the cases
  // below.
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--bot"}).bot);
}

// Messages are matched as substrings, so a case may fix only the start of a longer message, as the
// two `--seed` overflow cases do. "all" is accepted only as the whole `--fields` value, an empty
// name after a trailing comma is unknown, and a repeated name is refused.
TEST(SimOptions, BadArgumentsAreNamed) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* message;
  } cases[] = {
      {{"--ticks", "1", "-x"}, "unknown argument '-x'"},
      {{"--ticks"}, "--ticks needs a value"},
      {{"--ticks", "-1"}, "--ticks needs a whole number of at least 0, not '-1'"},
      {{"--ticks", "12x"}, "--ticks needs a whole number"},
      {{"--seed", "-3", "--ticks", "1"}, "--seed needs a whole number"},
      {{"--seed", "18446744073709551616", "--ticks", "1"}, "--seed needs a whole number"},
      {{"--ticks", "1", "--frames", "f", "--every", "0"}, "--every needs a whole number of at least 1, not '0'"},
      {{"--ticks", "1", "--every", "5"}, "--every needs --frames"},
      {{"--ticks", "1", "--fields", "health,"}, "unknown field ''"},
      {{"--ticks", "1", "--fields", "Health"}, "unknown field 'Health'"},
      {{"--ticks", "1", "--fields", "health,blobX,health"}, "field 'health' listed twice"},
      {{"--ticks", "1", "--fields", "all,health"}, "unknown field 'all'"},
      {{"--check"}, "nothing to run: give --script, --ticks, --bot or --replay"},
      {{"--bot", "--script", "run.txt"}, "--bot and --script exclude each other"},
  };
  for (const auto& bad : cases) {
    try {
      Parse(bad.arguments);
      // Reaching this line means the arguments parsed without throwing, which the case counts as a
      // failure.
      ADD_FAILURE() << "accepted: " << bad.message;
    } catch (const UsageError& error) {
      EXPECT_THAT(error.what(), HasSubstr(bad.message));
    }
  }
}

}  // namespace

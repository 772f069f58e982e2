// The puzzle commands on the command line: which options go together, and
// their values read before anything runs.
#include "app/puzzle_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace lumora {
namespace {

TEST(PuzzleCommandLineTest, ReadsEachCommandWithItsOptions) {
  const auto generate =
      ReadCommandLine({"--level", "Hard", "--generate", "8x8-centre", "--seed", "007"}, "1");
  ASSERT_TRUE(generate.puzzle.has_value());
  EXPECT_EQ(generate.puzzle->kind, PuzzleRequest::Kind::Generate);
  EXPECT_EQ(generate.puzzle->board, "8x8-centre");
  EXPECT_EQ(generate.puzzle->level, PuzzleLevel::Hard);
  EXPECT_EQ(generate.puzzle->seed, "7");

  const auto unseeded = ReadCommandLine({"--generate", "6x10", "--level", "easy"}, "1");
  ASSERT_TRUE(unseeded.puzzle.has_value());
  // Without --seed the request carries no seed.
  EXPECT_FALSE(unseeded.puzzle->seed.has_value());

  const auto code = ReadCommandLine({"--puzzle", "1:6x10:k"}, "1");
  ASSERT_TRUE(code.puzzle.has_value());
  EXPECT_EQ(code.puzzle->kind, PuzzleRequest::Kind::Code);
  EXPECT_EQ(code.puzzle->code, "1:6x10:k");

  // --date is read into a CalendarDate, and --print is a flag of the request.
  const auto daily = ReadCommandLine({"--print", "--daily", "--date", "2027-01-31"}, "1");
  ASSERT_TRUE(daily.puzzle.has_value());
  EXPECT_EQ(daily.puzzle->kind, PuzzleRequest::Kind::Daily);
  EXPECT_TRUE(daily.puzzle->print);
  EXPECT_EQ(daily.puzzle->date, (CalendarDate{2027, 1, 31}));

  const auto today = ReadCommandLine({"--daily"}, "1");
  ASSERT_TRUE(today.puzzle.has_value());
  // --daily alone neither prints nor fixes a date.
  EXPECT_FALSE(today.puzzle->print);
  EXPECT_FALSE(today.puzzle->date.has_value());
}

TEST(PuzzleCommandLineTest, RefusesOptionsThatDoNotGoTogether) {
  struct Case {
    std::vector<std::string_view> args;
    std::string complaint;  // the first line on standard error
    // Whether the usage text follows the complaint.
    bool withUsage;
  };
  // Faults in how options combine come with the usage. Faults in a value do not: the level, a seed
  // of 2^64 (one past the largest allowed), or a date that is not zero-padded.
  const Case cases[] = {
      {{"--generate", "6x10"},
       "lumora: --generate needs --level (easy, medium, hard or expert)\n",
       true},
      {{"--level", "easy"}, "lumora: give one of --generate, --puzzle and --daily\n", true},
      {{"--daily", "--puzzle", "1:6x10:k"},
       "lumora: give one of --generate, --puzzle and --daily\n",
       true},
      {{"--generate", "6x10", "--level", "easy", "--print"},
       "lumora: --print does not go with --generate\n",
       true},
      {{"--daily", "--seed", "1"}, "lumora: --seed does not go with --daily\n", true},
      {{"--puzzle", "1:6x10:k", "--date", "2026-01-01"},
       "lumora: --date does not go with --puzzle\n",
       true},
      {{"--daily", "--daily"}, "lumora: --daily is given twice\n", true},
      {{"--generate", "--level", "easy"}, "lumora: --generate needs a value\n", true},
      {{"--daily", "today"}, "lumora: unexpected argument 'today'\n", true},
      {{"--generate", "6x10", "--level", "easiest"},
       "lumora: unknown level 'easiest' (easy, medium, hard or expert)\n",
       false},
      {{"--generate", "6x10", "--level", "easy", "--seed", "18446744073709551616"},
       "lumora: the seed must be a whole number from 0 to 18446744073709551615, not "
       "'18446744073709551616'\n",
       false},
      {{"--daily", "--date", "2026-1-1"},
       "lumora: '2026-1-1' is not a date: give YYYY-MM-DD, such as 2026-12-17\n",
       false},
  };
  for (const Case& c : cases) {
    const CommandLineAnswer answer = ReadCommandLine(c.args, "1");
    // Each refusal ends with status 2 and leaves no puzzle request.
    EXPECT_EQ(answer.exitStatus, 2) << c.complaint;
    EXPECT_FALSE(answer.puzzle.has_value()) << c.complaint;
    // Compares only the first line of standard error, up to and including its newline.
    EXPECT_EQ(answer.err.substr(0, answer.err.find('\n') + 1), c.complaint);
    // The usage may appear anywhere in standard error, so only its "Usage:" marker is looked for.
    EXPECT_EQ(answer.err.find("Usage:") != std::string::npos, c.withUsage) << c.complaint;
  }
}

}  // namespace
}  // namespace lumora

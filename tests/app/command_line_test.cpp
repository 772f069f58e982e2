// The command line: the game starts only without arguments; --help and
// --version answer and end; anything else is refused with the usage.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace lumora {
namespace {

// The first line of the --help text. The help must begin with it, and every refused case expects
// the whole help text after its complaint, so both outputs lead with this line.
constexpr std::string_view UsageLine = "Usage: lumora [--help | --version]\n";

// Returns the text up to and including its first newline. With no newline, find gives npos, npos +
// 1 wraps to 0, and the result is empty, so a complaint without its newline never matches.
std::string FirstLineOf(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

TEST(CommandLineTest, NoArgumentsStartTheGame) {
  // An empty exitStatus means ReadCommandLine does not end the program. With no output either,
  // nothing stands between the call and the game.
  const CommandLineAnswer answer = ReadCommandLine({}, "1.2.3");
  EXPECT_FALSE(answer.exitStatus.has_value());
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLineTest, VersionPrintsTheProgramAndItsVersion) {
  // The second argument is the version to report. The answer is the program's name, a space, that
  // version and a newline, with status 0.
  const CommandLineAnswer answer = ReadCommandLine({"--version"}, "1.2.3");
  EXPECT_EQ(answer.exitStatus, 0);
  EXPECT_EQ(answer.out, "lumora 1.2.3\n");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLineTest, HelpTellsTheKeysTheFilesAndTheTerminal) {
  const CommandLineAnswer answer = ReadCommandLine({"--help"}, "1.2.3");
  EXPECT_EQ(answer.exitStatus, 0);
  EXPECT_EQ(answer.err, "");
  EXPECT_TRUE(answer.out.starts_with(UsageLine)) << answer.out;
  // Each phrase only has to appear somewhere in the help, found as a substring.
  for (const char* part :
       {"pentomino",   "arrows",       "piece's letter", "Delete",         "Backspace",
        "Ctrl+Y",      "mouse",        "Page Up",        "Enter",          "Ctrl+C",
        "Esc",         "thonor",       "lumhelp.txt",    "solution files", "80 columns by 25 rows",
        "UTF-8",       "TERM",         "--version",      "man 6 lumora",   "puzzles",
        "Game select", "Board library"}) {
    EXPECT_NE(answer.out.find(part), std::string::npos) << "no \"" << part << "\" in\n"
                                                        << answer.out;
  }
  // It fits the 80 columns the game itself needs.
  size_t start = 0;
  // The loop walks the help one line at a time: end is the next newline, and start moves just past
  // it. A final line without a newline is not measured. The width is counted in bytes, so a line
  // holding multi-byte UTF-8 characters such as the box lines must be shorter on screen to pass.
  for (size_t end; (end = answer.out.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << answer.out.substr(start, end - start);
  }
}

TEST(CommandLineTest, ProgressAloneAsksForTheSummaryWithoutTheTerminal) {
  // ReadCommandLine only marks the request for --progress and prints nothing itself.
  const CommandLineAnswer answer = ReadCommandLine({"--progress"}, "1.2.3");
  EXPECT_TRUE(answer.showProgress);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
  // Without --progress the flag stays false.
  EXPECT_FALSE(ReadCommandLine({}, "1.2.3").showProgress);
}

// The complaint keeps its trailing newline, so its size is also where the usage text starts in
// standard error.
struct RefusedCase {
  std::vector<std::string_view> args;
  std::string complaint;  // the first line on standard error
};

TEST(CommandLineTest, ConfigAsksForTheSettingsAndThemeGoesWithTheGameOrConfig) {
  // --config leaves the exit open and sets printSettings. With no --theme given, the theme stays
  // empty rather than becoming "default".
  const CommandLineAnswer config = ReadCommandLine({"--config"}, "1.2.3");
  EXPECT_FALSE(config.exitStatus.has_value());
  EXPECT_TRUE(config.printSettings);
  EXPECT_EQ(config.theme, std::nullopt);

  // --theme may come before --config, and the chosen theme is carried along with the request to
  // print settings.
  const CommandLineAnswer themedConfig = ReadCommandLine({"--theme", "light", "--config"}, "1.2.3");
  EXPECT_TRUE(themedConfig.printSettings);
  EXPECT_EQ(themedConfig.theme, "light");

  // Without --config, a theme goes with starting the game: no exit and no settings printed.
  const CommandLineAnswer game = ReadCommandLine({"--theme", "colour-blind"}, "1.2.3");
  EXPECT_FALSE(game.exitStatus.has_value());
  EXPECT_FALSE(game.printSettings);
  EXPECT_EQ(game.theme, "colour-blind");

  // --board keeps its value as the text given, and it combines with --theme.
  const CommandLineAnswer board =
      ReadCommandLine({"--board", "6x10", "--theme", "high-contrast"}, "1.2.3");
  EXPECT_EQ(board.playBoard, "6x10");
  EXPECT_EQ(board.theme, "high-contrast");
}

TEST(CommandLineTest, ConfigPrintsTheSettingsAndEndsWithTwoForABadFile) {
  SettingsRead good;
  good.settings.bell = false;
  // With no faults, SettingsAnswer ends with status 0 and prints the settings as SettingsText
  // writes them.
  const CommandLineAnswer fine = SettingsAnswer(good);
  EXPECT_EQ(fine.exitStatus, 0);
  EXPECT_EQ(fine.out, SettingsText(good.settings));
  EXPECT_EQ(fine.err, "");

  SettingsRead bad = ReadSettings("bell = off\nbell = loud\ncolour = red\n", "conf");
  const CommandLineAnswer faults = SettingsAnswer(bad);
  // Faults end the program with UsageErrorStatus. The settings are still printed on standard
  // output, and the faults go to standard error.
  EXPECT_EQ(faults.exitStatus, UsageErrorStatus);
  EXPECT_EQ(faults.out, SettingsText(good.settings));
  EXPECT_EQ(faults.err,
            "conf:2: bell: 'loud' is neither on nor off\nconf:3: unknown setting 'colour'\n");
}

TEST(CommandLineTest, AnythingElseIsRefusedWithTheUsage) {
  // Short forms, changed case, attached values and a lone - or -- are all unknown options. With
  // several arguments, the one that breaks the rules is named, as 'thonor' after --help or '-v'
  // after --version.
  const RefusedCase cases[] = {
      {{"-h"}, "lumora: unknown option '-h'\n"},
      {{"--HELP"}, "lumora: unknown option '--HELP'\n"},
      {{"--help=all"}, "lumora: unknown option '--help=all'\n"},
      {{"-"}, "lumora: unknown option '-'\n"},
      {{"--"}, "lumora: unknown option '--'\n"},
      {{"6x10"}, "lumora: unexpected argument '6x10' (the game takes no settings)\n"},
      {{""}, "lumora: unexpected argument '' (the game takes no settings)\n"},
      {{"--help", "thonor"}, "lumora: unexpected argument 'thonor' (the game takes no settings)\n"},
      {{"--version", "-v"}, "lumora: unknown option '-v'\n"},
      {{"--help", "--version"}, "lumora: give only one of --help and --version\n"},
      {{"--version", "--version"}, "lumora: give only one of --help and --version\n"},
      {{"--progress", "--progress"}, "lumora: --progress takes nothing else\n"},
      {{"--progress", "6x10"}, "lumora: --progress takes nothing else\n"},
      {{"--help", "--progress"}, "lumora: --progress takes nothing else\n"},
      // Control characters would reach the terminal as commands; they show
      // escaped, as do C1 controls and bytes that are not UTF-8.
      {{"a\x1b[2J\x07\x7f"},
       "lumora: unexpected argument 'a\\x1b[2J\\x07\\x7f' (the game takes no settings)\n"},
      {{"--\xc2\x9b"
        "31m\xff"},
       "lumora: unknown option '--\\xc2\\x9b"
       "31m\\xff'\n"},
      {{"f\xc3\xa9"}, "lumora: unexpected argument 'f\xc3\xa9' (the game takes no settings)\n"},
      {{"--config", "6x10"}, "lumora: --config takes nothing else (but --theme)\n"},
      {{"--config", "--progress"}, "lumora: --config takes nothing else (but --theme)\n"},
      {{"--theme"}, "lumora: --theme needs a theme: default, high-contrast, colour-blind, light\n"},
      {{"--theme", "dark"},
       "lumora: no theme 'dark' (default, high-contrast, colour-blind, light)\n"},
      {{"--theme", "light", "--theme", "light"}, "lumora: give --theme only once\n"},
  };
  // The full help text, which every refusal repeats after its complaint.
  const std::string usage = ReadCommandLine({"--help"}, "1.2.3").out;
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.complaint);
    const CommandLineAnswer answer = ReadCommandLine(c.args, "1.2.3");
    // Every refusal gives the usage error status and writes nothing to standard output.
    EXPECT_EQ(answer.exitStatus, UsageErrorStatus);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(FirstLineOf(answer.err), c.complaint);
    // Whatever follows the complaint must be exactly the help text.
    EXPECT_EQ(answer.err.substr(c.complaint.size()), usage);
  }
}

}  // namespace
}  // namespace lumora

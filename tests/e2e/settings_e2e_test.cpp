// The settings file and --theme in the real game: rebound keys move the
// cursor and undo, a binding that would take a piece's letter is refused
// before the screen opens, each theme shows its colours, and --config
// prints settings that read back to the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/command_run.h"
#include "e2e/game_session.h"
#include "e2e/play_helpers.h"
#include "support/scratch_folder.h"

namespace lumora::testing {
namespace {

using namespace keys;

constexpr At WallCorner{5, 44};
// The tray's letters stand on row 18, piece i's at column 6i - 1.
constexpr At TrayLetter(int piece) { return {18, 6 * piece - 1}; }

constexpr int Empty = 0;

TEST(SettingsE2e, ReboundKeysMoveTheCursorAndUndo) {
  GameSession game;
  game.WriteSettings(
      "# vi-style moves\n"
      "key.left = h Left\n"
      "key.down = j Down\n"
      "key.up = k Up\n"
      "key.right = ; Right\n"
      "key.undo = ^Z\n");
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  // Down, right, down, up, left and right again: the X goes to row 2,
  // column 2, as arrows would put it.
  ASSERT_TRUE(game.TypeUntil(
      "j;jkh;x", [&] { return CellShows(game, SixByTen(2, 2), XColour); },
      "the X put with the rebound moves"));
  ASSERT_TRUE(game.TypeUntil(
      "\x1a", [&] { return CellShows(game, SixByTen(2, 2), Empty); }, "the X undone with Ctrl+Z"));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(SettingsE2e, ABindingThatTakesAPieceLetterIsRefusedAndTheLetterStillPutsThePiece) {
  GameSession game;
  game.WriteSettings("key.left = l\n");
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  // "l" still puts the L where the cursor is.
  ASSERT_TRUE(game.TypeUntil(
      End + "l", [&] { return CellShows(game, SixByTen(1, 1), 15); }, "the L put"));
  game.Type(CtrlC);
  ASSERT_TRUE(game.ExitWithYes());
  // The message stood on the terminal before the game's screen opened, and
  // is there again once it has closed (wrapped at the 80th column).
  const std::string file = (game.ConfigHome() / "lumora" / "config").string();
  std::string shown = game.Term().ScreenText();
  std::erase(shown, '\n');
  EXPECT_NE(shown.find(file + ":1: key.left: 'l' cannot be bound: it puts a piece; the keys "
                              "stay as they were"),
            std::string::npos)
      << game.Term().ScreenText();
}

// The terminal's palette index of a console colour: the two numberings
// trade blue and red, cyan and brown, and their bright forms.
constexpr int Palette(int console) {
  return (console & 0b1010) | ((console & 1) << 2) | ((console >> 2) & 1);
}

struct ThemeColours {
  const char* theme;
  const char* term;
  // Palette indices: the tray letters of piece 4 (red in the game's own
  // colours) and piece 9 (yellow), the screen, the walls and the X (light
  // red).
  int redPiece;
  int yellowPiece;
  int background;
  int wall;
  int x;
  bool letters;  // the letters view from the start
};

int ForeIndex(GameSession& game, At at) { return game.Term().CellAt(at.row, at.col).fore; }

TEST(SettingsE2e, EachThemeShowsItsColours) {
  const ThemeColours themes[] = {
      {"default", "xterm-256color", Palette(4), Palette(14), Palette(0), Palette(6), Palette(12),
       false},
      {"high-contrast", "xterm-256color", Palette(12), Palette(14), Palette(0), Palette(14),
       Palette(12), true},
      // Twelve colours apart for colour-blind eyes where there are 256,
      // warm and cool colours and the letters where there are fewer (88 on
      // rxvt-unicode).
      {"colour-blind", "xterm-256color", 25, 226, Palette(0), 130, 149, false},
      {"colour-blind", "rxvt-unicode", Palette(6), Palette(14), Palette(0), Palette(6), Palette(14),
       true},
      {"light", "xterm-256color", 203, 172, Palette(15), 94, 160, false},
      {"light", "rxvt-unicode", Palette(12), Palette(6), Palette(15), Palette(6), Palette(4),
       false},
  };
  for (const ThemeColours& t : themes) {
    SCOPED_TRACE(std::string(t.theme) + " on " + t.term);
    for (const bool fromFile : {false, true}) {
      SCOPED_TRACE(fromFile ? "from the settings file" : "from --theme");
      GameSession game({std::string("TERM=") + t.term});
      if (fromFile) {
        game.WriteSettings(std::string("theme = ") + t.theme + "\n");
        game.Start();
      } else {
        game.Start({"--theme", t.theme});
      }
      ASSERT_TRUE(game.WaitFor("Exit help: Esc,"));
      ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
      ASSERT_TRUE(game.WaitForScreenText("board_6x10"));
      if (std::string(t.theme) == "default") {
        EXPECT_TRUE(game.ScreenIs("board_6x10"));
      }
      EXPECT_EQ(ForeIndex(game, TrayLetter(4)), t.redPiece);
      EXPECT_EQ(ForeIndex(game, TrayLetter(9)), t.yellowPiece);
      EXPECT_EQ(game.Term().CellAt(TrayLetter(4).row, TrayLetter(4).col).back, t.background);
      EXPECT_EQ(ForeIndex(game, WallCorner), t.wall);
      // The X put at row 2, column 2: its letter in the letters view, else a
      // block.
      const At x = SixByTen(2, 2);
      const std::string glyph = t.letters ? "X" : "\u2588";
      ASSERT_TRUE(game.TypeUntil(
          Down + Right + "x",
          [&] { return game.Glyph(x.row, x.col) == glyph && ForeIndex(game, x) == t.x; }, "the X"));
      game.Type(CtrlC);
      EXPECT_TRUE(game.ExitWithYes());
    }
  }
}

TEST(SettingsE2e, NoColourWinsOverTheTheme) {
  GameSession game({"NO_COLOR=1"});
  game.Start({"--theme", "light"});
  ASSERT_TRUE(game.WaitFor("Exit help: Esc,"));
  ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
  // No colour at all: every cell in the terminal's own colours.
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(game.Term().CellAt(row, col).fore, -1) << row << "," << col;
      ASSERT_EQ(game.Term().CellAt(row, col).back, -1) << row << "," << col;
    }
  }
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(SettingsE2e, TheMouseOffLeavesMouseReportsOff) {
  for (const bool mouse : {true, false}) {
    SCOPED_TRACE(mouse ? "mouse on" : "mouse off");
    GameSession game;
    game.WriteSettings(mouse ? "" : "mouse = off\n");
    ASSERT_TRUE(StartOnTheFirstBoard(game));
    EXPECT_EQ(game.Term().MouseReporting(), mouse);
    game.Type(CtrlC);
    EXPECT_TRUE(game.ExitWithYes());
  }
}

// Runs lumora --config with XDG_CONFIG_HOME at home.
BoardCommand& RunConfig(std::optional<BoardCommand>& command, const std::filesystem::path& home,
                        const std::vector<std::string>& more = {}) {
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  std::vector<std::string> args = {"--config"};
  args.insert(args.end(), more.begin(), more.end());
  command.emplace(args);
  command->Finish();
  return *command;
}

TEST(SettingsE2e, ConfigPrintsTheSettingsInEffectWhichReadBackToTheSame) {
  ScratchFolder scratch{"lumora-config"};
  const std::filesystem::path file = WriteSettingsFile(
      scratch.path(), "theme = light\nbell = off\nkey.left = h Left\nkey.hint =\n");
  std::optional<BoardCommand> first;
  RunConfig(first, scratch.path());
  EXPECT_EQ(first->ExitCode(), 0);
  EXPECT_EQ(first->err, "");
  for (const char* line :
       {"theme = light\n", "bell = off\n", "mouse = on\n", "letters-view = off\n",
        "key.left = h Left\n", "key.hint =\n", "key.undo = Backspace\n"}) {
    EXPECT_NE(first->out.find(line), std::string::npos) << line << first->out;
  }
  // Saved as the settings file, it gives the same settings.
  WriteSettingsFile(scratch.path(), first->out);
  std::optional<BoardCommand> second;
  RunConfig(second, scratch.path());
  EXPECT_EQ(second->ExitCode(), 0);
  EXPECT_EQ(second->out, first->out);
  // --theme for one run changes what is in effect.
  std::optional<BoardCommand> themed;
  RunConfig(themed, scratch.path(), {"--theme", "colour-blind"});
  EXPECT_NE(themed->out.find("theme = colour-blind\n"), std::string::npos) << themed->out;
}

TEST(SettingsE2e, ConfigWithABadFileNamesEachBadLineAndEndsWithStatusTwo) {
  ScratchFolder scratch{"lumora-config"};
  const std::filesystem::path file =
      WriteSettingsFile(scratch.path(), "theme = dark\nkey.up = k\nkey.down = x\n");
  std::optional<BoardCommand> command;
  RunConfig(command, scratch.path());
  EXPECT_EQ(command->ExitCode(), 2);
  EXPECT_EQ(command->err,
            file.string() +
                ":1: theme: no theme 'dark' (default, high-contrast, colour-blind, light)\n" +
                file.string() +
                ":3: key.down: 'x' cannot be bound: it puts a piece; the keys stay as they were\n");
  EXPECT_NE(command->out.find("key.up = k\n"), std::string::npos) << command->out;
  EXPECT_NE(command->out.find("key.down = Down\n"), std::string::npos) << command->out;
  EXPECT_NE(command->out.find("theme = default\n"), std::string::npos) << command->out;
}

}  // namespace
}  // namespace lumora::testing

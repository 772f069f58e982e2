// Text typed at the real game in one burst, as when it is pasted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

// Names typed in one burst keep every character: the Table of Honor's name
// entry and the file name of "Save solutions".
TEST(TypingE2e, APastedNameKeepsEveryCharacter) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Save solutions"));
  ASSERT_TRUE(game.WaitFor("Save solutions to a file"));
  game.Type("pasted.txt\r");
  ASSERT_TRUE(game.WaitFor("OK.  File pasted.txt"));
  ASSERT_TRUE(game.TypeUntil(
      "1\r", [&] { return !game.Term().ScreenContains("OK.  File"); },
      "the count question to close"));
  ASSERT_TRUE(
      game.WaitFor([&] { return std::filesystem::exists(game.Dir() / "pasted.txt"); }, "the file"));

  ASSERT_TRUE(game.ChooseFromMenu("Game select"));
  ASSERT_TRUE(game.WaitFor("Choose the game board"));
  ASSERT_TRUE(game.TypeUntil(
      "e", [&] { return game.Highlighted() == "Expert game"; }, "Expert game highlighted"));
  ASSERT_TRUE(game.TypeUntil(Enter, "Time left"));
  ASSERT_TRUE(game.TypeUntil(Enter, "Exit expert mode? <Yes/No> ?"));
  ASSERT_TRUE(game.TypeUntil("y", "Enter Your name"));
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return game.Term().CursorRow() == 15 && game.Term().CursorCol() == 27; },
      "the name entry"));
  game.Type("Annabel");
  EXPECT_TRUE(game.WaitFor([&] { return game.TextAt(15, 26, 18) == " Annabel.........."; },
                           "the whole name"))
      << game.TextAt(15, 26, 18);
  // Esc leaves the entry (storing nothing); Ctrl+C then asks to exit.
  game.Type(Esc);
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing

// The game's own files in a working folder where they are not plain files:
// links out of the folder, FIFOs and devices. The game reads and writes
// nothing through a link or a device named "thonor" or "lumhelp.txt", and
// no FIFO ever holds it up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"
#include "support/scratch_folder.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;
using namespace keys;

// A file of someone else's, outside the game's folder.
struct OutsideFile {
  OutsideFile() { std::ofstream(path, std::ios::binary) << bytes; }
  ScratchFolder scratch{"lumora-outside"};
  const fs::path dir = scratch.path();
  const fs::path path = dir / "passwd";
  const std::string bytes = "root:x:0:0:root:/root:/bin/bash\n";
};

// An Expert game left at once, a name typed and the table stored.
::testing::AssertionResult StoreAnExpertScore(GameSession& game) {
  auto playing = StartAnExpertGame(game);
  if (!playing) return playing;
  auto asked = game.TypeUntil(Enter, "Exit expert mode? <Yes/No> ?");
  if (!asked) return asked;
  auto table = game.TypeUntil("y", "Enter Your name");
  if (!table) return table;
  auto entry = game.TypeUntil(
      Enter, [&] { return game.Term().CursorRow() == 15; }, "the name entry");
  if (!entry) return entry;
  auto named = game.TypeSlowly("Ann");
  if (!named) return named;
  auto shown = game.TypeUntil(Enter, "Ann..............");
  if (!shown) return shown;
  game.Type(Enter);
  return ::testing::AssertionSuccess();
}

// The Table of Honor shows the built-in table, and storing a score fails
// with the game's message, which a key then closes.
::testing::AssertionResult TheTableIsBuiltInAndNotStored(GameSession& game) {
  auto chosen = game.ChooseFromMenu("Table of Honor");
  if (!chosen) return chosen;
  auto table = game.WaitFor("Tuva");
  if (!table) return table;
  auto closed = game.TypeUntil(
      Enter, [&] { return !game.Term().ScreenContains("Tuva"); }, "the table to close");
  if (!closed) return closed;
  auto stored = StoreAnExpertScore(game);
  if (!stored) return stored;
  auto refused = game.WaitFor("Error in saving points, exciting!");
  if (!refused) return refused;
  game.Type("x");
  return game.WaitGone("Error in saving points");
}

TEST(FilesE2e, LinksNamedLikeTheGamesFilesAreNeitherReadNorWrittenThrough) {
  OutsideFile outside;
  GameSession game;
  fs::create_symlink(outside.path, game.Dir() / "thonor");
  fs::create_symlink(game.Dir() / "nowhere", game.Dir() / "lumhelp.txt");
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  // The help file, a link to nothing, is left alone.
  EXPECT_TRUE(fs::is_symlink(game.Dir() / "lumhelp.txt"));
  EXPECT_FALSE(fs::exists(game.Dir() / "nowhere"));
  ASSERT_TRUE(TheTableIsBuiltInAndNotStored(game));
  EXPECT_EQ(ReadFileBytes(outside.path), outside.bytes);
  EXPECT_TRUE(fs::is_symlink(game.Dir() / "thonor"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(FilesE2e, FifosNamedLikeTheGamesFilesHoldNothingUp) {
  GameSession game;
  ASSERT_EQ(mkfifo((game.Dir() / "lumhelp.txt").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((game.Dir() / "thonor").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((game.Dir() / "pipe").c_str(), 0644), 0);
  // Start-up shows its help; the Table of Honor shows the built-in table.
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Table of Honor"));
  ASSERT_TRUE(game.WaitFor("Tuva"));
  ASSERT_TRUE(game.TypeUntil(
      Esc, [&] { return !game.Term().ScreenContains("Tuva"); }, "the table to close"));
  // Saving solutions under the FIFO's name is a failed open.
  ASSERT_TRUE(game.ChooseFromMenu("Save solutions"));
  ASSERT_TRUE(game.WaitFor("Save solutions to a file"));
  game.Type("pipe");
  ASSERT_TRUE(game.TypeUntil(Enter, "could not open pipe"));
  game.Type("x");
  ASSERT_TRUE(game.WaitGone("could not open"));
  for (const char* name : {"lumhelp.txt", "thonor", "pipe"}) {
    EXPECT_EQ(fs::status(game.Dir() / name).type(), fs::file_type::fifo) << name;
  }
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// A terminal device named like the game's files: the table is not read
// from it (it would read keystrokes as the table's bytes) nor written to
// it. Making a device node takes privileges; without them there is nothing
// to test.
TEST(FilesE2e, DevicesNamedLikeTheGamesFilesAreNeitherReadNorWritten) {
  GameSession game;
  const dev_t terminal = makedev(5, 0);  // /dev/tty: whatever terminal opens it
  for (const char* name : {"thonor", "lumhelp.txt"}) {
    if (mknod((game.Dir() / name).c_str(), S_IFCHR | 0666, terminal) != 0)
      GTEST_SKIP() << "cannot make a device node here";
  }
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(TheTableIsBuiltInAndNotStored(game));
  for (const char* name : {"thonor", "lumhelp.txt"}) {
    EXPECT_EQ(fs::status(game.Dir() / name).type(), fs::file_type::character) << name;
  }
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing

/*
 * Tests HelpViewer in the scratch working folder. It writes lumhelp.txt once with CRLF lines and
 * leaves any existing entry of that name alone, whether file, link or FIFO. It still shows the
 * help in a folder that cannot be written. Other cases check the frame and rows, the F1 page of
 * further keys, that closing restores screen and colours, and the top line it returns after
 * scrolling. Tests that leave the script empty catch ScriptEnded so the open dialog can be
 * inspected.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/file_fault_places.h"
#include "support/test_program.h"
#include "ui/help_viewer.h"

namespace lumora {
namespace {

using testing::ReadBytes;
using testing::TestProgram;

std::string RowText(const Screen& s, int row, int col, int length) {
  // col is 1-based; substr throws if it lies past the row's end.
  return s.RowText(row).substr(col - 1, length);
}

TEST(HelpViewer, WritesTheHelpFileOnceWithCrLfLines) {
  TestProgram t;
  t.StartAs(2);
  t.con.Script("Esc");
  HelpViewer(t.con);
  const std::string bytes = ReadBytes("lumhelp.txt");
  ASSERT_FALSE(bytes.empty());
  size_t lines = 0;
  // Counts CRLF pairs, stepping past each one found.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 27u);
  EXPECT_TRUE(bytes.starts_with("Exit help: Esc,     Scroll help: PgUP, PgDn\r\n \r\n"));
  EXPECT_TRUE(bytes.ends_with("(Charset OEM 437 US or equivalent)  \r\n \r\n \r\n"));
  EXPECT_EQ(bytes.find("loppu"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("lumhelp.txt~"));
}

TEST(HelpViewer, AnExistingHelpFileIsNeitherShownNorOverwritten) {
  TestProgram t;
  t.StartAs(2);
  {
    std::ofstream out("lumhelp.txt", std::ios::binary);
    out << "my own notes\n";
  }
  t.con.Script("Esc");
  HelpViewer(t.con);
  EXPECT_EQ(ReadBytes("lumhelp.txt"), "my own notes\n");
  EXPECT_TRUE(t.con.Showed("Use arrow keys to move the cursor and press"));
}

// Anything named "lumhelp.txt" is left alone: a link, even one that names
// nothing, and a FIFO, which never holds the game up.
TEST(HelpViewer, AnyKindOfHelpFileIsLeftAlone) {
  namespace fs = std::filesystem;
  TestProgram t;
  t.StartAs(2);
  // The link names a file that does not exist; if the viewer wrote through it, "nowhere" would
  // then exist.
  fs::create_symlink(t.dir / "nowhere", "lumhelp.txt");
  t.con.Script("Esc");
  HelpViewer(t.con);
  EXPECT_TRUE(fs::is_symlink("lumhelp.txt"));
  EXPECT_FALSE(fs::exists("nowhere"));

  fs::remove("lumhelp.txt");
  ASSERT_EQ(mkfifo("lumhelp.txt", 0644), 0);
  const std::string answer = testing::AnswerWithin(10000, [&] {
    t.con.Script("Esc");
    HelpViewer(t.con);
    return std::string(t.con.Showed("Use arrow keys to move the cursor and press") ? "shown"
                                                                                   : "not shown");
  });
  EXPECT_EQ(answer, "shown");
  EXPECT_EQ(fs::status("lumhelp.txt").type(), fs::file_type::fifo);
}

TEST(HelpViewer, AFolderThatCannotBeWrittenStillShowsTheHelp) {
  TestProgram t;
  t.StartAs(2);
  const auto outcome = testing::InReadOnlyWorkingFolder([&]() -> std::string {
    t.con.Script("Esc");
    HelpViewer(t.con);  // an exception comes back as the outcome
    if (!t.con.Showed("Use arrow keys to move the cursor and press"))
      return "the help was not shown";
    if (t.con.PendingKeys() != 0) return "the help did not wait for its Esc";
    return "";
  });
  // When the read-only folder could not be set up, the test is skipped with the reason given.
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
}

TEST(HelpViewer, ShowsTheHeadingAndElevenBodyRowsInItsFrame) {
  TestProgram t;
  t.StartAs(2);
  // The script runs out while the help waits for a key, so the open dialog
  // stays on the screen to be looked at.
  EXPECT_THROW(HelpViewer(t.con), ScriptEnded);
  const Screen& s = t.screen;
  // The frame's corners are at rows 5 and 18, columns 16 and 65.
  EXPECT_EQ(s.At(5, 16).ch, 218);
  EXPECT_EQ(s.At(5, 65).ch, 191);
  EXPECT_EQ(s.At(18, 16).ch, 192);
  EXPECT_EQ(s.At(18, 65).ch, 217);
  EXPECT_EQ(s.At(5, 16).fore, 13);
  EXPECT_EQ(RowText(s, 6, 19, 43), "Exit help: Esc,     Scroll help: PgUP, PgDn");
  EXPECT_EQ(s.At(6, 19).fore, 15);
  EXPECT_EQ(RowText(s, 7, 19, 43), "Use arrow keys to move the cursor and press");
  EXPECT_EQ(s.At(7, 19).fore, 7);
  EXPECT_EQ(RowText(s, 16, 19, 14), "a given start.");
  // The eleventh body row, row 17, is blank at the start.
  EXPECT_EQ(RowText(s, 17, 19, 43), std::string(43, ' '));
}

TEST(HelpViewer, ClosesLeavingTheScreenAsItWas) {
  TestProgram t;
  t.StartAs(2);
  const auto before = t.con.Dump();
  const auto colours = t.con.ForeMap();
  t.con.Script("Down PgDn Esc");
  HelpViewer(t.con);
  EXPECT_EQ(t.con.Dump(), before);
  EXPECT_EQ(t.con.ForeMap(), colours);
}

// F1 turns from the help to a page of the keys its text does not name;
// a line under the frame says so. Enter and Esc close the help at once.
TEST(HelpViewer, F1TurnsToThePageOfTheFurtherKeys) {
  TestProgram t;
  t.StartAs(2);
  const auto before = t.con.Dump();
  const auto colours = t.con.ForeMap();
  // before and colours come from t before its dialog opened; later programs in the same start
  // state are compared with them.
  EXPECT_THROW(HelpViewer(t.con), ScriptEnded);
  const Screen& s = t.screen;
  EXPECT_EQ(RowText(s, 19, 20, 42), "F1: more keys (undo, hint, mouse, puzzles)");
  EXPECT_EQ(s.At(19, 20).fore, 13);

  TestProgram more;
  more.StartAs(2);
  more.con.Script("F1");
  EXPECT_THROW(HelpViewer(more.con), ScriptEnded);
  const Screen& m = more.screen;
  EXPECT_EQ(RowText(m, 6, 19, 43), "More keys    Exit: Esc,  Scroll: PgUP, PgDn");
  for (const char* line :
       {"Backspace  undo the last change to the board", "Ctrl+Y     redo what Backspace undid",
        "?          a hint: the next piece to lay, or",
        "F2         letters in the pieces' cells"}) {
    EXPECT_TRUE(more.con.Showed(line)) << line;
  }
  // On the further-keys page the F1 line under the frame is blank.
  EXPECT_EQ(RowText(m, 19, 18, 45), std::string(45, ' '));

  TestProgram closed;
  closed.StartAs(2);
  closed.con.Script("F1 PgDn PgDn PgDn Esc");
  HelpViewer(closed.con);
  EXPECT_TRUE(closed.con.Showed("New puzzles: ENTER, N, ENTER, then 0 for"));
  EXPECT_TRUE(closed.con.Showed("entry). A puzzle has pieces in place and"));
  EXPECT_TRUE(closed.con.Showed("More boards and the puzzles: ENTER, Game"));
  EXPECT_TRUE(closed.con.Showed("select, Board library (the list's last"));
  EXPECT_EQ(closed.con.Dump(), before);
  EXPECT_EQ(closed.con.ForeMap(), colours);

  // Esc or Enter as the first key closes without ever showing the further-keys page.
  for (const char* key : {"Esc", "Enter"}) {
    TestProgram closing;
    closing.StartAs(2);
    closing.con.Script(key);
    HelpViewer(closing.con);
    EXPECT_FALSE(closing.con.Showed("More keys")) << key;
    EXPECT_EQ(closing.con.Dump(), before) << key;
  }
}

struct HelpKeys {
  const char* keys;
  int topLine;
};

class HelpScrolling : public ::testing::TestWithParam<HelpKeys> {};

TEST_P(HelpScrolling, MovesTheTopLine) {
  TestProgram t;
  t.StartAs(2);
  t.con.Script(GetParam().keys);
  t.con.Script("Esc");
  // The value HelpViewer returns is the top line when it closed.
  EXPECT_EQ(HelpViewer(t.con), GetParam().topLine) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpScrolling,
    ::testing::Values(HelpKeys{"", 2}, HelpKeys{"Up", 1}, HelpKeys{"Home", 1}, HelpKeys{"End", 16},
                      HelpKeys{"PgDn", 12}, HelpKeys{"PgDn PgDn", 22},
                      HelpKeys{"PgDn PgDn PgDn", 16},
                      HelpKeys{"End Down Down Down Down Down Down Down Down Down Down", 26},
                      HelpKeys{"End Down Down Down Down Down Down Down Down Down Down Down", 16}));

}  // namespace
}  // namespace lumora

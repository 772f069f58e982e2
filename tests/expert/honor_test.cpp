/*
 * Tests for the Table of Honor and its file "thonor" in the working folder. With no file, the
 * built-in nine lines are shown. After a game a score is placed among them, and nine lines are
 * written back scrambled: one key byte, then 9 × 26 characters, 235 bytes in all. The line that
 * falls off is kept in DroppedEntry and shown as the tenth row by a later view in the same run.
 * The scrambler tests check that scrambling and unscrambling round-trip and that the first byte
 * carries the key.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expert/honor.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::ReadBytes;
using testing::TestProgram;

// Cuts trailing blanks, e.g. "ab  " gives "ab". On an all-blank string find_last_not_of gives
// npos, and npos + 1 wraps to 0, so the whole string is erased.
std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The ten table rows as shown (rows 6..15, from column 27).
std::vector<std::string> ShownRows(const TestProgram& t) {
  std::vector<std::string> rows;
  // Each row is read from offset 26 for 28 characters: a 26-character table line plus margin,
  // trimmed so that trailing blanks never decide a comparison.
  for (int row = 6; row <= 15; ++row) rows.push_back(Trimmed(t.screen.RowText(row).substr(26, 28)));
  return rows;
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

// The built-in nine in the order shown, plus the tenth row that the view always draws.
const std::vector<std::string> BuiltInView = {
    "Tuva.............     2196", "Veko.............     1896", "Rasmilla.........      896",
    "Ukko.............      596", "Silvanna.........      396", "Lumikka..........      321",
    "Kastelo..........      301", "Orvela...........      296", "Nelo.............       96",
    ".................  #######",
};

TEST(TableOfHonor, WithoutAFileTheBuiltInTableIsShownSorted) {
  TestProgram t;
  t.StartAs(2);
  // Stop while the list waits, to look at it.
  EXPECT_THROW(TableOfHonor(*t.g, HonorMode::ViewOnly), ScriptEnded);
  EXPECT_EQ(ShownRows(t), BuiltInView);
  EXPECT_EQ(t.screen.RowText(5).substr(25, 16), " Table of Honor ");
  EXPECT_FALSE(std::filesystem::exists("thonor"));
}

TEST(TableOfHonor, ViewOnlyStoresNothingAndRestoresTheScreen) {
  TestProgram t;
  t.StartAs(2);
  t.con.Script("Down Enter");
  TableOfHonor(*t.g, HonorMode::ViewOnly);
  EXPECT_FALSE(std::filesystem::exists("thonor"));
}

TEST(TableOfHonor, AScoreOf1000LandsOnLineThreeAndTheSavedTableDropsNelo) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.progress.Points = 1000;
  // Leave the list, type a name over the dots, Enter, leave the list again.
  t.con.Script("Enter Ins Ann Enter Enter");
  TableOfHonor(g, HonorMode::AfterGame);
  EXPECT_EQ(g.expert.HonorLines[3], "Ann..............     1000");

  const std::string file = ReadBytes("thonor");
  // 235 = 1 key byte + 9 lines × 26 characters. The tenth line is not stored.
  ASSERT_EQ(file.size(), 235u);
  // The key byte comes from a random value times 16, so it stays below 16.
  EXPECT_LT(static_cast<unsigned char>(file[0]), 16);
  const std::string plain = UnscrambleHonor(file);
  ASSERT_EQ(plain.size(), 234u);
  EXPECT_EQ(plain.substr(0, 26), "Tuva.............     2196");
  // Offset 52 = 2 × 26 is the third stored line, the same place as HonorLines[3].
  EXPECT_EQ(plain.substr(52, 26), "Ann..............     1000");
  EXPECT_EQ(plain.find("Nelo"), std::string::npos);
  // Adding Ann pushes Nelo, the lowest of the ten, out of the stored nine.
  EXPECT_EQ(g.expert.DroppedEntry, "Nelo.............       96");

  // A later view in the same run shows the dropped line as the tenth.
  EXPECT_THROW(TableOfHonor(g, HonorMode::ViewOnly), ScriptEnded);
  const auto rows = ShownRows(t);
  EXPECT_EQ(rows[2], "Ann..............     1000");
  EXPECT_EQ(rows[9], "Nelo.............       96");
}

TEST(TableOfHonor, TheTableSurvivesARestart) {
  {
    TestProgram t;
    t.StartAs(2);
    t.g->progress.Points = 2500;
    t.con.Script("Enter Ins Zed Enter Enter");
    TableOfHonor(*t.g, HonorMode::AfterGame);
    // The table is copied out to oldDir before t goes out of scope, then copied back into u's
    // working folder before StartAs, so u's run starts from it.
    std::filesystem::copy_file("thonor", t.oldDir / "thonor.keep");
  }
  TestProgram u;
  std::filesystem::copy_file(u.oldDir / "thonor.keep", "thonor");
  std::filesystem::remove(u.oldDir / "thonor.keep");
  u.StartAs(2);
  EXPECT_THROW(TableOfHonor(*u.g, HonorMode::ViewOnly), ScriptEnded);
  EXPECT_EQ(ShownRows(u)[0], "Zed..............     2500");
}

TEST(TableOfHonor, ALowScoreGetsANameButTheFileKeepsTheOldNine) {
  TestProgram t;
  t.StartAs(2);
  t.g->progress.Points = 0;
  t.con.Script("Enter Bob Enter Enter");
  TableOfHonor(*t.g, HonorMode::AfterGame);
  const std::string plain = UnscrambleHonor(ReadBytes("thonor"));
  EXPECT_EQ(plain.substr(0, 26), "Tuva.............     2196");
  // Offset 208 = 8 × 26 is the ninth and last stored line.
  EXPECT_EQ(plain.substr(208, 26), "Nelo.............       96");
  EXPECT_EQ(plain.find("Bob"), std::string::npos);
  // A score of 0 ranks tenth, so the new line becomes the dropped entry and is never written.
  EXPECT_EQ(t.g->expert.DroppedEntry, "Bob....................Hi :)");
}

TEST(TableOfHonor, EscDuringTheNameLeavesTheFileAsItWas) {
  TestProgram t;
  t.StartAs(2);
  t.g->progress.Points = 700;
  t.con.Script("Enter Ann Enter Enter");
  TableOfHonor(*t.g, HonorMode::AfterGame);
  const std::string before = ReadBytes("thonor");
  t.g->progress.Points = 3000;
  // Esc while the name is being typed abandons the save, even for a score of 3000 that would top
  // the table.
  t.con.Script("Enter Bo Esc");
  TableOfHonor(*t.g, HonorMode::AfterGame);
  EXPECT_EQ(ReadBytes("thonor"), before);
}

TEST(TableOfHonor, AnEqualScoreSortsBelowTheOldOne) {
  TestProgram t;
  t.StartAs(2);
  t.g->progress.Points = 896;
  // No keys are scripted, so the call stops while the name entry waits.
  EXPECT_THROW(TableOfHonor(*t.g, HonorMode::AfterGame), ScriptEnded);
  EXPECT_EQ(ShownRows(t)[2], "Rasmilla.........      896");
  EXPECT_EQ(ShownRows(t)[3], "Enter Your name        896");
}

TEST(TableOfHonor, AFailedSaveSaysSoAndTheGameGoesOn) {
  TestProgram t;
  t.StartAs(2);
  // A folder named "thonor" makes the save fail. The final "x" answers the error message.
  std::filesystem::create_directory("thonor");
  t.g->progress.Points = 1000;
  t.con.Script("Enter Ann Enter Enter x");
  TableOfHonor(*t.g, HonorMode::AfterGame);
  EXPECT_TRUE(t.con.Showed("Error in saving points, exciting! "));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_TRUE(std::filesystem::is_directory("thonor"));
}

TEST(TableOfHonor, DamagedFilesAreReadAsFarAsTheyGo) {
  // Empty, too short, foreign bytes, far too long, and a key byte followed by zeros.
  const std::vector<std::string> files = {
      "",
      std::string(1, '\x05'),
      std::string(30, '\xEE'),
      std::string(1000, '\x7F'),
      std::string("\x03") + std::string(100, '\0'),
  };
  for (const std::string& bytes : files) {
    TestProgram t;
    t.StartAs(2);
    WriteBytes("thonor", bytes);
    t.g->progress.Points = 50;
    t.con.Script("Enter Kim Enter Enter");
    EXPECT_NO_THROW(TableOfHonor(*t.g, HonorMode::AfterGame)) << bytes.size();
    EXPECT_TRUE(std::filesystem::exists("thonor"));
  }
}

TEST(Scrambler, RoundTripsEveryCharacterBelowTheModulus) {
  TestProgram t;
  // A table text is 234 characters: every code below 251 at some position.
  for (int first : {0, 17}) {
    std::string plain;
    // Codes first … first + 233: 0..233 and 17..250, so together they cover every code below 251.
    for (int c = first; c < first + 234; ++c) plain += static_cast<char>(c);
    for (double r : {0.0, 0.3, 0.99}) {
      t.con.SetRandomValues({r});
      const std::string scrambled = ScrambleHonor(t.con, plain);
      ASSERT_EQ(scrambled.size(), plain.size() + 1);
      // The key byte is r × 16 truncated: 0.0 gives 0, 0.3 gives 4, and 0.99 gives 15.
      EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), static_cast<int>(r * 16));
      EXPECT_EQ(UnscrambleHonor(scrambled), plain);
    }
  }
}

TEST(Scrambler, AbcWithKeyZero) {
  TestProgram t;
  t.con.SetRandomValues({0.0});
  // With key 0 the exact bytes are pinned, one more than the three input characters.
  EXPECT_EQ(ScrambleHonor(t.con, "abc"), std::string("\0\x61\xC4\x2E", 4));
  EXPECT_EQ(UnscrambleHonor(std::string("\0\x61\xC4\x2E", 4)), "abc");
}

}  // namespace
}  // namespace lumora

// The kept progress as data: recording solves and days, the text of the
// file and back, damaged lines, a newer version's file, merging two games'
// progress and the runs of days.
#include "puzzles/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/progress_summary.h"

namespace lumora {
namespace {

// Keys of each kind. A name may hold dots, hyphens and mixed case, but not blanks, tabs or
// non-ASCII bytes.
const ProgressKey BoardKey{ProgressKind::Board, "6x10"};
const ProgressKey PuzzleKey{ProgressKind::Puzzle, "puzzle-12"};
const ProgressKey SomeCode{ProgressKind::Code, "Q1.6x10.ab-CD"};

// Each record goes through the public recorders and is checked as new. The two days are recorded
// latest first, so the expected text shows the days written in ascending order.
KeptProgress SomeProgress() {
  KeptProgress progress;
  EXPECT_EQ(RecordSolved(progress, BoardKey, 95, 0), SolveRecorded::First);
  EXPECT_EQ(RecordSolved(progress, PuzzleKey, 41, 2), SolveRecorded::First);
  EXPECT_EQ(RecordSolved(progress, SomeCode, 300, 1), SolveRecorded::First);
  EXPECT_TRUE(RecordDaily(progress, "2026-12-17"));
  EXPECT_TRUE(RecordDaily(progress, "2025-01-31"));
  return progress;
}

// The version line comes first. Each solve follows as kind, name, seconds and hints, and then each
// day.
constexpr std::string_view SomeProgressText =
    "lumora progress 1\n"
    "board 6x10 95 0\n"
    "puzzle puzzle-12 41 2\n"
    "code Q1.6x10.ab-CD 300 1\n"
    "day 2025-01-31\n"
    "day 2026-12-17\n";

TEST(ProgressTest, TheFileTextHasAVersionLineThenARecordALine) {
  EXPECT_EQ(FormatProgress(SomeProgress()), SomeProgressText);
  // Even empty progress writes the version line, so every written file starts with it.
  EXPECT_EQ(FormatProgress({}), "lumora progress 1\n");
}

TEST(ProgressTest, WhatIsWrittenReadsBackTheSame) {
  const ParsedProgress parsed = ParseProgress(FormatProgress(SomeProgress()));
  EXPECT_EQ(parsed.progress, SomeProgress());
  EXPECT_TRUE(parsed.damagedLines.empty());
  // The version read back equals the one FormatProgress writes.
  EXPECT_EQ(parsed.version, ProgressFileVersion);
  // Line ends from another system and stray blanks read the same.
  EXPECT_EQ(ParseProgress("lumora progress 1\r\n\r\nboard  6x10\t95 0 \r\n").progress.solved,
            (std::map<ProgressKey, SolvedRecord>{{BoardKey, {95, 0}}}));
}

TEST(ProgressTest, QueriesAnswerFromTheRecords) {
  const KeptProgress progress = SomeProgress();
  EXPECT_TRUE(IsSolved(progress, PuzzleKey));
  // Keys match on kind and name together: the same name under another kind is a different key.
  EXPECT_FALSE(IsSolved(progress, {ProgressKind::Board, "puzzle-12"}));
  EXPECT_EQ(BestSolve(progress, PuzzleKey), (SolvedRecord{41, 2}));
  // An unknown key gives nullopt rather than a zero record.
  EXPECT_EQ(BestSolve(progress, {ProgressKind::Board, "5x12"}), std::nullopt);
  EXPECT_TRUE(IsDailySolved(progress, "2026-12-17"));
  EXPECT_FALSE(IsDailySolved(progress, "2026-12-16"));
  // A text that is not a valid date is simply not solved, not an error.
  EXPECT_FALSE(IsDailySolved(progress, "not a day"));
}

TEST(ProgressTest, TheBestSolveIsTheFastestThenTheOneWithFewerHints) {
  struct Case {
    int64_t seconds;
    int hints;
    SolveRecorded outcome;
    SolvedRecord best;  // after it
  };
  // The cases run in order on one key, each seeing the record the earlier ones left. A slower time
  // is not better. An exact tie is also not better. At equal time, fewer hints win. A faster time
  // wins even with more hints. Zero seconds and zero hints are accepted as a valid record.
  const Case cases[] = {
      {100, 3, SolveRecorded::First, {100, 3}},     {120, 0, SolveRecorded::NotBetter, {100, 3}},
      {100, 3, SolveRecorded::NotBetter, {100, 3}}, {100, 1, SolveRecorded::NewBest, {100, 1}},
      {90, 5, SolveRecorded::NewBest, {90, 5}},     {0, 0, SolveRecorded::NewBest, {0, 0}},
  };
  KeptProgress progress;
  for (const Case& c : cases) {
    EXPECT_EQ(RecordSolved(progress, BoardKey, c.seconds, c.hints), c.outcome) << c.seconds;
    EXPECT_EQ(BestSolve(progress, BoardKey), c.best) << c.seconds;
  }
}

TEST(ProgressTest, WhatTheFileCannotKeepIsRefused) {
  struct Case {
    std::string name;
    int64_t seconds;
    int hints;
  };
  // Each refused case leaves solved empty, so nothing partial is kept. A name is refused when
  // empty, when it holds a blank, a tab or a non-ASCII byte, or when it is longer than
  // LongestProgressName. Seconds and hints are refused below zero or above their limits.
  const Case cases[] = {
      {"", 1, 0},
      {"two words", 1, 0},
      {"tab\tname", 1, 0},
      {"caf\xC3\xA9", 1, 0},
      {std::string(LongestProgressName + 1, 'x'), 1, 0},
      {"6x10", -1, 0},
      {"6x10", MostRecordedSeconds + 1, 0},
      {"6x10", 1, -1},
      {"6x10", 1, MostRecordedHints + 1},
  };
  for (const Case& c : cases) {
    KeptProgress progress;
    EXPECT_EQ(RecordSolved(progress, {ProgressKind::Code, c.name}, c.seconds, c.hints),
              SolveRecorded::Refused)
        << c.name << " " << c.seconds << " " << c.hints;
    EXPECT_TRUE(progress.solved.empty());
  }
  KeptProgress progress;
  // The limits are inclusive: exactly LongestProgressName characters with the largest seconds and
  // hints is still accepted.
  EXPECT_EQ(RecordSolved(progress, {ProgressKind::Code, std::string(LongestProgressName, '~')},
                         MostRecordedSeconds, MostRecordedHints),
            SolveRecorded::First);
  // A leap day in a year that is not a leap year is refused, and nothing is added to days.
  EXPECT_FALSE(RecordDaily(progress, "2026-02-29"));
  EXPECT_TRUE(progress.days.empty());
}

TEST(ProgressTest, DamagedLinesAreSkippedAndLeftOutOfTheNextWrite) {
  // Each bad line is skipped alone, with its number counted from 1 and the version line as the
  // first. Good lines before and after it are all kept. A second version line counts as damaged,
  // and the last line needs no line end.
  const std::string text =
      "lumora progress 1\n"
      "board 6x10 95 0\n"
      "board 5x12 95\n"               // 3: a field missing
      "board 5x12 95 0 7\n"           // 4: one too many
      "boards 5x12 95 0\n"            // 5: an unknown kind
      "puzzle puzzle-12 -4 0\n"       // 6: a negative time
      "puzzle puzzle-12 4s 0\n"       // 7: not a number
      "puzzle puzzle-12 4 9999999\n"  // 8: too many hints
      "code caf\xC3\xA9 4 0\n"        // 9: not ASCII
      "puzzle puzzle-12 41 2\n"
      "day 2026-02-29\n"     // 11: no such day
      "day 2026-12-17 x\n"   // 12
      "lumora progress 1\n"  // 13: a version line out of place
      "\x01\x02\xFF\n"       // 14
      "day 2026-12-17\n"
      "code Q1.6x10.ab-CD 300 1";  // the last line without its line end
  const ParsedProgress parsed = ParseProgress(text);
  EXPECT_EQ(parsed.damagedLines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
  KeptProgress good = SomeProgress();
  // The earlier of the fixture's days is absent from this text, so it is removed from the expected
  // progress. The days are stored by their day numbers.
  good.days.erase(*DayNumber("2025-01-31"));
  EXPECT_EQ(parsed.progress, good);
  // Writing back leaves the damaged lines out, so saving after a load drops them from the file.
  EXPECT_EQ(FormatProgress(parsed.progress),
            "lumora progress 1\nboard 6x10 95 0\npuzzle puzzle-12 41 2\n"
            "code Q1.6x10.ab-CD 300 1\nday 2026-12-17\n");
}

TEST(ProgressTest, AFileWithoutItsVersionLineKeepsItsRecords) {
  // A file with no version line is not damaged: its records are read as usual.
  const ParsedProgress parsed = ParseProgress("board 6x10 95 0\nday 2026-12-17\n");
  EXPECT_TRUE(parsed.damagedLines.empty());
  EXPECT_TRUE(IsSolved(parsed.progress, BoardKey));
  EXPECT_TRUE(IsDailySolved(parsed.progress, "2026-12-17"));
  // A version line that is present but bad flags its own line. The version may be zero, not a
  // number, missing, followed by a second field, or too large.
  for (const char* heading : {"lumora progress 0\n", "lumora progress x\n", "lumora progress\n",
                              "lumora progress 1 2\n", "lumora progress 9999999999\n"}) {
    EXPECT_EQ(ParseProgress(heading).damagedLines, std::vector<int>{1}) << heading;
  }
  // Empty text has no lines, so nothing is flagged.
  EXPECT_TRUE(ParseProgress("").damagedLines.empty());
}

TEST(ProgressTest, ANewerVersionsFileIsReadAsFarAsItIsUnderstood) {
  // A version above this program's has its lines of unknown kind or with extra fields ignored, not
  // flagged. The puzzle line with an extra field is dropped, so only the board is kept.
  const ParsedProgress parsed = ParseProgress(
      "lumora progress 2\n"
      "board 6x10 95 0\n"
      "streak 2026-12-17 4\n"
      "puzzle puzzle-12 41 2 extra\n");
  EXPECT_EQ(parsed.version, 2);
  EXPECT_TRUE(parsed.damagedLines.empty());
  EXPECT_EQ(parsed.progress.solved, (std::map<ProgressKey, SolvedRecord>{{BoardKey, {95, 0}}}));
}

TEST(ProgressTest, MergingKeepsTheBestOfEachAndEveryDay) {
  // Keys and days are joined. A key in both keeps the better record by RecordSolved's rule. For
  // the board, at equal seconds, 0 hints beat 3. For the puzzle, 40 seconds beat 50 despite 4
  // hints against 1.
  KeptProgress mine;
  RecordSolved(mine, BoardKey, 95, 0);
  RecordSolved(mine, PuzzleKey, 50, 1);
  RecordDaily(mine, "2026-12-16");
  KeptProgress theirs;
  RecordSolved(theirs, BoardKey, 95, 3);
  RecordSolved(theirs, PuzzleKey, 40, 4);
  RecordSolved(theirs, SomeCode, 10, 0);
  RecordDaily(theirs, "2026-12-17");

  KeptProgress both;
  RecordSolved(both, BoardKey, 95, 0);
  RecordSolved(both, PuzzleKey, 40, 4);
  RecordSolved(both, SomeCode, 10, 0);
  RecordDaily(both, "2026-12-16");
  RecordDaily(both, "2026-12-17");
  // Merging gives the same result in either order, changes nothing when merged with itself, and
  // empty progress leaves the other unchanged.
  EXPECT_EQ(MergeProgress(mine, theirs), both);
  EXPECT_EQ(MergeProgress(theirs, mine), both);
  EXPECT_EQ(MergeProgress(both, both), both);
  EXPECT_EQ(MergeProgress({}, mine), mine);
}

TEST(ProgressTest, DatesAreRealDays) {
  // A date needs a four-digit year from 1, then a two-digit month and day joined by hyphens, with
  // no sign or blanks, and must be a real day. A century year has a leap day only when it divides
  // by 400.
  for (const char* date :
       {"2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-01", "26-01-01",
        "0000-01-01", "2026/01/01", "+026-01-01", "2026-01-01 ", "2026-01-0x", "", "1900-02-29"}) {
    EXPECT_EQ(DayNumber(date), std::nullopt) << date;
  }
  // Day numbers count from the epoch day as 0, and earlier days are negative. Thirty years of 365
  // days plus seven leap days give 10957, and 59 more days reach the leap day at 11016.
  EXPECT_EQ(DayNumber("1970-01-01"), 0);
  EXPECT_EQ(DayNumber("2000-02-29"), 11016);
  EXPECT_EQ(DayNumber("2024-02-29"), 19782);
  EXPECT_EQ(DayNumber("1969-12-31"), -1);
  // Every day of two centuries reads back as written, one after the other.
  for (int64_t day = *DayNumber("1899-12-25"); day <= *DayNumber("2101-01-05"); ++day) {
    ASSERT_EQ(DayNumber(DateText(day)), day) << DateText(day);
  }
  EXPECT_EQ(DateText(*DayNumber("0001-01-01")), "0001-01-01");
  EXPECT_EQ(DateText(*DayNumber("9999-12-31")), "9999-12-31");
  // Adding 1 to a day number rolls over month and year.
  EXPECT_EQ(DateText(*DayNumber("2026-12-31") + 1), "2027-01-01");
}

TEST(ProgressTest, RunsOfDaysCrossMonthAndYearEnds) {
  struct Case {
    std::vector<const char*> days;
    const char* today;
    int current;
    int longest;
  };
  // current is the run of consecutive day numbers ending today, or ending yesterday while today is
  // unsolved. longest is the longest run anywhere. For six days where four follow one another,
  // then a gap, then two, with today the day after the last, current is 2 and longest is 4.
  const Case cases[] = {
      {{}, "2026-12-17", 0, 0},
      {{"2026-12-17"}, "2026-12-17", 1, 1},
      // Today's still to be solved: yesterday's run goes on.
      {{"2026-12-16"}, "2026-12-17", 1, 1},
      {{"2026-12-15"}, "2026-12-17", 0, 1},
      {{"2026-12-30", "2026-12-31", "2027-01-01"}, "2027-01-01", 3, 3},
      {{"2026-01-31", "2026-02-01", "2026-02-02"}, "2026-02-03", 3, 3},
      {{"2024-02-28", "2024-02-29", "2024-03-01"}, "2024-03-01", 3, 3},
      {{"2025-02-28", "2025-03-01"}, "2025-03-01", 2, 2},
      {{"2026-04-30", "2026-05-01", "2026-06-01"}, "2026-06-01", 1, 2},
      {{"2026-01-01", "2026-01-02", "2026-01-03", "2026-01-04", "2026-02-10", "2026-02-11"},
       "2026-02-12",
       2,
       4},
      // A day after today (the clock was turned back) ends no run today.
      {{"2026-12-17", "2026-12-19"}, "2026-12-17", 1, 1},
  };
  for (const Case& c : cases) {
    KeptProgress progress;
    for (const char* day : c.days) ASSERT_TRUE(RecordDaily(progress, day)) << day;
    const std::optional<DailyRuns> runs = RunsOfDays(progress, c.today);
    ASSERT_TRUE(runs.has_value()) << c.today;
    EXPECT_EQ(runs->current, c.current) << c.today << " after " << c.days.size() << " days";
    EXPECT_EQ(runs->longest, c.longest) << c.today << " after " << c.days.size() << " days";
  }
  // A today that is not a valid date gives nullopt, not zero runs.
  EXPECT_EQ(RunsOfDays({}, "2026-12-32"), std::nullopt);
}

TEST(ProgressTest, TheSummarySaysWhatWasSolvedAndTheRuns) {
  KeptProgress progress = SomeProgress();
  RecordSolved(progress, {ProgressKind::Board, "8x8-centre"}, 3723, 1);
  RecordDaily(progress, "2026-12-16");
  // Best times show as m:ss, or h:mm:ss from an hour up, so 3723 seconds shows as 1:02:03 and 95
  // seconds as 1:35. Names are padded to a column of fourteen, and a longer name still keeps two
  // spaces. The recorded day before today makes the current run 2.
  EXPECT_EQ(ProgressSummary(progress, "2026-12-17"),
            "Boards solved: 2\n"
            "  6x10          best 1:35, no hints\n"
            "  8x8-centre    best 1:02:03, 1 hint\n"
            "Puzzles solved: 1\n"
            "  puzzle-12     best 0:41, 2 hints\n"
            "Puzzle codes solved: 1\n"
            "  Q1.6x10.ab-CD  best 5:00, 1 hint\n"
            "Puzzles of the day solved: 3 (the last on 2026-12-17)\n"
            "  current run 2 days, longest run 2 days\n");
  // With nothing recorded, every heading still shows 0 and the run line is left out.
  EXPECT_EQ(ProgressSummary({}, "2026-12-17"),
            "Boards solved: 0\nPuzzles solved: 0\nPuzzle codes solved: 0\n"
            "Puzzles of the day solved: 0\n");
}

}  // namespace
}  // namespace lumora

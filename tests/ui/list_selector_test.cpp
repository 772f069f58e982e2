#include "ui/list_selector.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/box.h"
#include "ui/ui_screens.h"

namespace lumora {
namespace {

using testing::Cells;
using testing::ExpectedScreen;
using testing::PaintBackdrop;
using testing::Shot;
using testing::TestProgram;
using testing::TrimmedDump;

// Opens the list with its highlight on `selection` and leaves there what the
// player did: the index of the entry chosen, or its negative when the list
// was left without a choice (Esc, Ctrl+Enter); 0 for an entry the line
// commands made. A list only drawn leaves it as it was.
void OpenList(Console& con, std::span<const std::string> items, int& selection, ListSetup setup) {
  setup.highlight = selection;
  const ListAnswer answer = ChooseFromList(con, setup, items);
  if (setup.mode == ListMode::DrawOnly) return;
  const int entry = answer.entry.value_or(0);
  selection = answer.chosen ? entry : -entry;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The texts of `rows` list rows from screen row `first`, as `width`
// columns from `col` show them, without their trailing blanks.
std::vector<std::string> ShownRows(const Screen& scr, int first, int col, int width, int rows) {
  std::vector<std::string> shown;
  for (int r = first; r < first + rows; ++r) {
    shown.push_back(WithoutTrailingBlanks(Cells(scr, r, col, width)));
  }
  return shown;
}

// Entries [from, from + count) as the list's rows show them.
std::vector<std::string> AsShown(const std::vector<std::string>& entries, int from, int count) {
  std::vector<std::string> shown;
  for (int j = from; j < from + count; ++j) {
    shown.push_back(WithoutTrailingBlanks(entries[static_cast<size_t>(j)]));
  }
  return shown;
}

const std::vector<std::string> MenuEntries = {
    "CHOOSE ",         "Solve",       "Put pieces", "Remove pieces",  "Show solutions",
    "Save solutions",  "Game select", "Vartel",     "Table of Honor", "DOS  cmd.exe",
    "Show statistics", "Help",        "Exit"};

std::vector<std::string> WithTitle(const std::vector<std::string>& entries) {
  std::vector<std::string> items{""};
  items.insert(items.end(), entries.begin(), entries.end());
  return items;
}

// The main menu as the menu command opens it: 13 entries that the line
// commands may grow to 30, rows 8 to 18, columns 7 to 29.
struct MainMenu : ::testing::Test {
  TestProgram t;
  const std::vector<std::string> menu = WithTitle(MenuEntries);
  int selection = 1;
  MainMenu() {
    t.StartAs(2);
    t.screen.Clear();  // the list alone, without the board and tray
  }
  void Open(ListMode mode = ListMode::Popup) {
    OpenList(t.con, menu, selection,
             {.row = 8,
              .col = 8,
              .width = 20,
              .height = 9,
              .fixedCount = 0,
              .mode = mode,
              .mostEntries = 30});
  }
  // Opens the menu on "CHOOSE " with the given keys; true when the list was
  // left, false when it still waits for a key.
  bool OpenWith(const std::string& keys, ListMode mode = ListMode::Popup) {
    selection = 1;
    t.con.Script(keys);
    try {
      Open(mode);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  // The nine entries the window shows.
  std::vector<std::string> Shown() const { return ShownRows(t.screen, 9, 9, 20, 9); }
  // The row whose background is the highlight's.
  int HighlightedRow() const {
    const auto back = t.con.BackMap();
    int found = 0;
    for (int r = 9; r <= 17; ++r) {
      if (back[r - 1].substr(7, 21) == std::string(21, '9')) {
        EXPECT_EQ(found, 0) << "two highlighted rows";
        found = r;
      }
    }
    return found;
  }
};

std::string Times(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key + " ";
  return out;
}

TEST_F(MainMenu, OpensWithChooseHighlightedAndNineEntriesVisible) {
  EXPECT_FALSE(OpenWith(""));
  EXPECT_EQ(TrimmedDump(t.con), ExpectedScreen("main_menu.txt"));
  EXPECT_EQ(HighlightedRow(), 9);
  const auto fore = t.con.ForeMap();
  const auto back = t.con.BackMap();
  EXPECT_EQ(fore[7].substr(6, 23), std::string(23, '3'));   // top frame line
  EXPECT_EQ(fore[17].substr(6, 23), std::string(23, '3'));  // bottom frame line
  for (int r = 9; r <= 17; ++r) {
    EXPECT_EQ(fore[r - 1][6], '3') << r;
    EXPECT_EQ(fore[r - 1].substr(7, 21), std::string(21, '6')) << r;
    EXPECT_EQ(fore[r - 1][28], '3') << r;
    if (r != 9) {
      EXPECT_EQ(back[r - 1].substr(6, 23), std::string(23, '0')) << r;
    }
  }
  EXPECT_FALSE(t.screen.CursorVisible());
}

TEST_F(MainMenu, NineDownsScrollToDosOnTheBottomRow) {
  EXPECT_FALSE(OpenWith(Times("Down", 9)));
  EXPECT_EQ(TrimmedDump(t.con), ExpectedScreen("main_menu_down9.txt"));
  EXPECT_EQ(HighlightedRow(), 17);
}

struct KeyCase {
  std::string keys;
  int selection;
};

class MenuKeys : public MainMenu, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeys, ChoosesTheHighlightedEntry) {
  const KeyCase& c = GetParam();
  EXPECT_TRUE(OpenWith(c.keys)) << c.keys;
  EXPECT_EQ(selection, c.selection) << c.keys;
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MenuKeys,
    ::testing::Values(
        KeyCase{"Enter", 1}, KeyCase{"Down Enter", 2}, KeyCase{Times("Down", 9) + "Enter", 10},
        KeyCase{Times("Down", 12) + "Enter", 13}, KeyCase{Times("Down", 20) + "Enter", 13},
        KeyCase{"Up Enter", 1}, KeyCase{Times("Down", 9) + "Up Enter", 9},
        KeyCase{Times("Down", 9) + Times("Up", 9) + "Enter", 1}, KeyCase{"End Enter", 13},
        KeyCase{"End Home Enter", 1}, KeyCase{"PgDn Enter", 5}, KeyCase{"Down Down PgDn Enter", 7},
        KeyCase{"PgDn PgDn PgDn Enter", 5}, KeyCase{"End PgUp Enter", 1},
        KeyCase{"Left Right Ins Del Enter", 1}));

INSTANTIATE_TEST_SUITE_P(Leaving, MenuKeys,
                         ::testing::Values(KeyCase{"Down Down Down Down Esc", -5},
                                           KeyCase{"CtrlEnter", -1}, KeyCase{"End Esc", -13},
                                           KeyCase{"Down CtrlEnter", -2}));

// Each "s" moves on to the next entry beginning with s, round and round.
INSTANTIATE_TEST_SUITE_P(QuickSearch, MenuKeys,
                         ::testing::Values(KeyCase{"s Enter", 2}, KeyCase{"s s Enter", 5},
                                           KeyCase{"s s s Enter", 6}, KeyCase{"s s s s Enter", 11},
                                           KeyCase{"s s s s s Enter", 2}, KeyCase{"S Enter", 2},
                                           KeyCase{"t Enter", 9}, KeyCase{"h e Enter", 13},
                                           KeyCase{"x Enter", 1}, KeyCase{"9 Enter", 1},
                                           KeyCase{"End c Enter", 1}, KeyCase{"d Enter", 10}));

TEST_F(MainMenu, QuickSearchScrollsTheFoundEntryIntoTheWindow) {
  EXPECT_FALSE(OpenWith("s s s s"));
  // "Show statistics" (entry 11) on the seventh row of a window showing
  // entries 5 to 13.
  EXPECT_EQ(HighlightedRow(), 15);
  EXPECT_EQ(Cells(t.screen, 9, 9, 14), "Show solutions");
  EXPECT_EQ(Cells(t.screen, 15, 9, 15), "Show statistics");
  EXPECT_EQ(Cells(t.screen, 17, 9, 4), "Exit");
}

TEST_F(MainMenu, DeletingHelpAndPastingItOnExitRestoresTheMenu) {
  EXPECT_TRUE(OpenWith("h Alt+d e Alt+p Enter"));
  EXPECT_EQ(selection, 12);
  EXPECT_EQ(t.con.Beeps().size(), 1u);
  EXPECT_FALSE(OpenWith("h Alt+d e Alt+p End"));
  EXPECT_EQ(Shown(), AsShown(MenuEntries, 4, 9));
  EXPECT_EQ(HighlightedRow(), 17);
}

TEST_F(MainMenu, DeletingShortensTheListAndChoosesTheEntryShown) {
  // "Put pieces" moves up into the place of "Solve" and answers as itself.
  EXPECT_TRUE(OpenWith("Down Alt+d Enter"));
  EXPECT_EQ(selection, 3);
  EXPECT_TRUE(t.con.Beeps().empty());
  EXPECT_FALSE(OpenWith("Down Alt+d End"));
  EXPECT_EQ(Shown(), AsShown(MenuEntries, 4, 9));
  EXPECT_EQ(HighlightedRow(), 17);
}

struct LineCommandCase {
  std::string keys;
  std::vector<std::string> changed;  // the entries after the command
  int firstShown;                    // the 0-based place of the window's first row among them
  int selection;                     // after Enter
};

class MenuLineCommands : public MainMenu, public ::testing::WithParamInterface<LineCommandCase> {};

TEST_P(MenuLineCommands, InsertsBeepAndGrowTheList) {
  const LineCommandCase& c = GetParam();
  EXPECT_TRUE(OpenWith(c.keys + " Enter")) << c.keys;
  EXPECT_EQ(selection, c.selection) << c.keys;
  EXPECT_EQ(t.con.Beeps().size(), 1u);
  EXPECT_FALSE(OpenWith(c.keys));
  EXPECT_EQ(Shown(), AsShown(c.changed, c.firstShown, 9)) << c.keys;
}

std::vector<std::string> MenuWith(int at, std::vector<std::string> replaced) {
  std::vector<std::string> out(MenuEntries.begin(), MenuEntries.begin() + at - 1);
  out.insert(out.end(), replaced.begin(), replaced.end());
  out.insert(out.end(), MenuEntries.begin() + at, MenuEntries.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MenuLineCommands,
    ::testing::Values(
        // An inserted entry is none of the caller's.
        LineCommandCase{"Down Down Alt+i", MenuWith(3, {"", "Put pieces"}), 0, 0},
        LineCommandCase{"Down Down Alt+i Down", MenuWith(3, {"", "Put pieces"}), 0, 3},
        // Both copies answer as the entry copied.
        LineCommandCase{"Down Alt+c", MenuWith(2, {"Solve", "Solve"}), 0, 2},
        LineCommandCase{"Down Alt+c Down", MenuWith(2, {"Solve", "Solve"}), 0, 2},
        // Nothing was cut in this call: the clipboard starts empty.
        LineCommandCase{"Alt+p", MenuWith(1, {"", "CHOOSE "}), 0, 0},
        // Split after six characters, the highlight following the rest; both
        // parts are new entries.
        LineCommandCase{"s s Alt+z", MenuWith(5, {"Show s", "olutions"}), 0, 0},
        LineCommandCase{"s s Alt+z Up", MenuWith(5, {"Show s", "olutions"}), 0, 0},
        LineCommandCase{Times("Down", 8) + "Alt+z", MenuWith(9, {"Table ", "of Honor"}), 1, 0},
        // A text no longer than the cut stays whole and stays its entry.
        LineCommandCase{"Down Alt+z", MenuWith(2, {"Solve", ""}), 0, 0},
        LineCommandCase{"Down Alt+z Up", MenuWith(2, {"Solve", ""}), 0, 2}));

TEST_F(MainMenu, SplittingOnTheBottomRowScrollsTheWindow) {
  EXPECT_FALSE(OpenWith(Times("Down", 8) + "Alt+z"));
  EXPECT_EQ(HighlightedRow(), 17);
  EXPECT_EQ(Cells(t.screen, 16, 9, 6), "Table ");
  EXPECT_EQ(Cells(t.screen, 17, 9, 8), "of Honor");
}

TEST_F(MainMenu, VanishesLeavingTheScreenAsItWas) {
  for (const char* keys :
       {"Enter", "Esc", "CtrlEnter", "Down Down PgDn s End Enter", "Alt+i Down Alt+d Enter"}) {
    PaintBackdrop(t.screen);
    t.screen.Locate(4, 50);
    const auto before = Shot(t.con);
    EXPECT_TRUE(OpenWith(keys)) << keys;
    EXPECT_EQ(Shot(t.con), before) << keys;
  }
}

TEST_F(MainMenu, DrawOnlyModeDrawsTheWindowThatReachesTheSelectionAndReadsNoKey) {
  selection = 12;
  t.con.Script("Enter");
  OpenList(
      t.con, menu, selection,
      {.row = 7, .col = 8, .width = 20, .height = 9, .fixedCount = 0, .mode = ListMode::DrawOnly});
  EXPECT_EQ(t.con.PendingKeys(), 1u);
  // Entries 4 to 12, nothing highlighted, and the list stays on the screen.
  EXPECT_EQ(Cells(t.screen, 8, 9, 13), "Remove pieces");
  EXPECT_EQ(Cells(t.screen, 16, 9, 4), "Help");
  EXPECT_EQ(t.con.BackMap()[7].substr(7, 21), std::string(21, '0'));
}

TEST(ListSelector, TheGameListOverTheMenuBackdrop) {
  TestProgram t;
  t.StartAs(2);
  t.screen.Clear();  // the lists alone, without the board and tray
  const std::vector<std::string> menu = WithTitle(MenuEntries);
  int selection = 7;
  OpenList(
      t.con, menu, selection,
      {.row = 7, .col = 8, .width = 20, .height = 9, .fixedCount = 0, .mode = ListMode::DrawOnly});

  const std::vector<std::string> games = {" Choose the game board ",
                                          "",
                                          "6x10 squares",
                                          "5x12 squares",
                                          "4x15 squares",
                                          "3x20 squares",
                                          "Hole in 8x8",
                                          "Expert game"};
  selection = 1;
  EXPECT_THROW(OpenList(t.con, games, selection,
                        {.row = 4,
                         .col = 13,
                         .width = 24,
                         .height = 7,
                         .fixedCount = 1,
                         .mode = ListMode::PopupByDigit}),
               ScriptEnded);
  EXPECT_EQ(TrimmedDump(t.con), ExpectedScreen("game_list.txt"));
  const auto fore = t.con.ForeMap();
  const auto back = t.con.BackMap();
  EXPECT_EQ(fore[3].substr(12, 23), std::string(23, 'e'));  // title in yellow
  EXPECT_EQ(back[5].substr(12, 25), std::string(25, '9'));  // "6x10 squares"
  EXPECT_EQ(back[4].substr(12, 25), std::string(25, '0'));  // the fixed entry
}

// The game list: a title, one fixed blank entry and the games, chosen in
// a popup where a digit picks an entry at once.
struct GameList : ::testing::Test {
  TestProgram t;
  int count = 7;
  int selection = 1;
  const std::vector<std::string> lines = {" Choose the game board ",
                                          "",
                                          "6x10 squares",
                                          "5x12 squares",
                                          "4x15 squares",
                                          "3x20 squares",
                                          "Hole in 8x8",
                                          "Expert game",
                                          "Cross4x",
                                          "Cross3x",
                                          "Cross5x"};
  GameList() { t.StartAs(2); }
  void Open(const std::string& keys, ListMode mode = ListMode::PopupByDigit) {
    t.con.Script(keys);
    OpenList(t.con, std::span(lines).first(static_cast<size_t>(count) + 1), selection,
             {.row = 4, .col = 13, .width = 24, .height = 7, .fixedCount = 1, .mode = mode});
  }
};

struct GameCase {
  int count;
  ListMode mode;
  std::string keys;
  int selection;
  size_t keysLeft;
};

class GameListKeys : public GameList, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameListKeys, ChoosesAGame) {
  const GameCase& c = GetParam();
  count = c.count;
  Open(c.keys, c.mode);
  EXPECT_EQ(selection, c.selection) << c.keys;
  EXPECT_EQ(t.con.PendingKeys(), c.keysLeft) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameListKeys,
    ::testing::Values(GameCase{7, ListMode::PopupByDigit, "Enter", 2, 0},
                      GameCase{7, ListMode::PopupByDigit, "Up Enter", 2, 0},
                      GameCase{7, ListMode::PopupByDigit, "Home Enter", 2, 0},
                      GameCase{7, ListMode::PopupByDigit, "6 Enter", 2, 1},
                      GameCase{7, ListMode::PopupByDigit, "4 Enter", 4, 1},
                      GameCase{7, ListMode::PopupByDigit, "Down 3 Enter", 5, 1},
                      GameCase{7, ListMode::PopupByDigit, "1 Enter", 2, 0},
                      GameCase{7, ListMode::Popup, "5 Enter", 3, 0},
                      GameCase{7, ListMode::Popup, "3 Down Enter", 6, 0},
                      GameCase{7, ListMode::PopupByDigit, "Down Down Down Down Esc", -6, 0},
                      GameCase{7, ListMode::PopupByDigit, "Down Down Down Down Down Down Enter", 7,
                               0},
                      GameCase{7, ListMode::PopupByDigit, "e Enter", 7, 0},
                      GameCase{7, ListMode::PopupByDigit, "c Enter", 2, 0},
                      GameCase{10, ListMode::PopupByDigit, "c Enter", 8, 0},
                      GameCase{10, ListMode::PopupByDigit, "c c Enter", 9, 0},
                      GameCase{10, ListMode::PopupByDigit, "c c c c Enter", 8, 0},
                      GameCase{10, ListMode::PopupByDigit, "End Enter", 10, 0},
                      GameCase{10, ListMode::PopupByDigit, "End Home Enter", 2, 0}));

TEST_F(GameList, UpOnTheFirstWindowRowChangesNothing) {
  EXPECT_THROW(Open("Up Up"), ScriptEnded);
  EXPECT_EQ(Cells(t.screen, 6, 14, 12), "6x10 squares");
  EXPECT_EQ(t.con.BackMap()[5].substr(12, 25), std::string(25, '9'));
}

TEST_F(GameList, DigitChoiceGivesTheScreenBack) {
  PaintBackdrop(t.screen);
  const auto before = Shot(t.con);
  Open("5");
  EXPECT_EQ(selection, 3);
  EXPECT_EQ(Shot(t.con), before);
}

TEST(ListSelector, AShortListLeavesTheRowsBelowItBlank) {
  TestProgram t;
  t.StartAs(2);
  const std::vector<std::string> items = {"Title", "one", "two", "three"};
  int selection = 2;
  PaintBackdrop(t.screen);
  t.con.Script("Down Down Down");
  EXPECT_THROW(OpenList(t.con, items, selection,
                        {.row = 5,
                         .col = 10,
                         .width = 12,
                         .height = 6,
                         .fixedCount = 0,
                         .mode = ListMode::Popup}),
               ScriptEnded);
  EXPECT_EQ(Cells(t.screen, 5, 10, 5), "Title");
  EXPECT_EQ(Cells(t.screen, 6, 10, 13), " one         ");
  EXPECT_EQ(Cells(t.screen, 8, 10, 13), " three       ");
  for (int r = 9; r <= 11; ++r) EXPECT_EQ(Cells(t.screen, r, 10, 13), std::string(13, ' '));
  EXPECT_EQ(t.con.BackMap()[7].substr(9, 13), std::string(13, '9'));  // "three"
}

TEST(ListSelector, ASelectionBeyondTheListStartsOnItsLastEntry) {
  TestProgram t;
  t.StartAs(2);
  const std::vector<std::string> items = {"", "one", "two", "three"};
  int selection = -8;
  t.con.Script("Enter");
  OpenList(
      t.con, items, selection,
      {.row = 5, .col = 10, .width = 12, .height = 6, .fixedCount = 0, .mode = ListMode::Popup});
  EXPECT_EQ(selection, 3);
}

TEST(ListSelector, TheHonorListIsNeitherSavedNorRestored) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.expert.HonorLines[0] = " Table of Honor ";
  for (int i = 1; i <= 9; ++i) g.expert.HonorLines[i] = "player " + std::to_string(i);
  int selection = 3;
  PaintBackdrop(t.screen);
  const auto saved = Shot(t.con);
  SaveScreen(g.scr);  // an earlier snapshot must survive the list
  t.screen.Clear();
  t.con.Script("Down Enter");
  OpenList(t.con, std::span(g.expert.HonorLines).first(10), selection,
           {.row = 5,
            .col = 26,
            .width = 28,
            .height = 10,
            .fixedCount = 0,
            .mode = ListMode::LeaveDrawn});
  EXPECT_EQ(selection, 4);
  EXPECT_EQ(Cells(t.screen, 5, 26, 16), " Table of Honor ");
  EXPECT_EQ(Cells(t.screen, 9, 26, 9), " player 4");
  EXPECT_EQ(t.con.BackMap()[8].substr(25, 29), std::string(29, '9'));
  RestoreScreen(g.scr);
  EXPECT_EQ(Shot(t.con), saved);
}

struct SmallListCase {
  std::string keys;
  int count;                       // entries given
  std::vector<std::string> shown;  // the four rows after the keys
  int selection;                   // after Enter
};

class SmallList : public ::testing::TestWithParam<SmallListCase> {};

// A list that the line commands may grow to four entries, all of them
// shown.
TEST_P(SmallList, LineCommandsStayWithinTheMostEntries) {
  const SmallListCase& c = GetParam();
  const std::vector<std::string> all = {"", "alpha", "beta", "gamma", "delta"};
  const std::span<const std::string> items = std::span(all).first(static_cast<size_t>(c.count) + 1);
  const ListSetup setup{.row = 5,
                        .col = 10,
                        .width = 12,
                        .height = 4,
                        .fixedCount = 0,
                        .mode = ListMode::LeaveDrawn,
                        .mostEntries = 4};
  TestProgram t;
  t.StartAs(2);
  int selection = 1;
  t.con.Script(c.keys + " Enter");
  OpenList(t.con, items, selection, setup);
  EXPECT_EQ(selection, c.selection) << c.keys;
  EXPECT_EQ(ShownRows(t.screen, 6, 11, 12, 4), c.shown) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SmallList,
    ::testing::Values(
        // A full list does not grow: every insert leaves the list as it is.
        SmallListCase{"Alt+i", 4, {"alpha", "beta", "gamma", "delta"}, 1},
        SmallListCase{"Down Alt+c", 4, {"alpha", "beta", "gamma", "delta"}, 2},
        SmallListCase{"End Alt+z", 4, {"alpha", "beta", "gamma", "delta"}, 4},
        // The pasted entry answers as the entry it was.
        SmallListCase{"Alt+d End Alt+p Alt+p", 4, {"beta", "gamma", "alpha", "delta"}, 1},
        // One free place: the first insert takes it, the second is refused.
        SmallListCase{"Alt+i Alt+i", 3, {"", "alpha", "beta", "gamma"}, 0},
        // The last entry is only emptied, and the list keeps one entry.
        SmallListCase{"Alt+d Alt+d", 2, {"", "", "", ""}, 0},
        SmallListCase{"Alt+d Alt+d Alt+p", 2, {"beta", "", "", ""}, 2}));

TEST(ListSelector, ARefusedInsertStillBeeps) {
  TestProgram t;
  t.StartAs(2);
  std::vector<std::string> items{""};
  for (int j = 1; j <= 30; ++j) items.push_back("entry " + std::to_string(j));
  int selection = 1;
  t.con.Script("Alt+i Alt+c Alt+p Alt+z End Alt+i Enter");
  OpenList(t.con, items, selection,
           {.row = 2,
            .col = 10,
            .width = 20,
            .height = 9,
            .fixedCount = 0,
            .mode = ListMode::LeaveDrawn,
            .mostEntries = 30});
  EXPECT_EQ(selection, 30);
  EXPECT_EQ(t.con.Beeps().size(), 5u);
  EXPECT_EQ(Cells(t.screen, 11, 11, 8), "entry 30");
  EXPECT_EQ(Cells(t.screen, 3, 11, 8), "entry 22");
}

// The line commands change what the list shows, never the entries it was
// given.
TEST(ListSelector, TheCallersEntriesStayAsTheyWere) {
  TestProgram t;
  t.StartAs(2);
  const std::vector<std::string> given = {"Title", "one", "two", "three"};
  std::vector<std::string> items = given;
  int selection = 1;
  t.con.Script("Alt+d Alt+i Down Alt+z Alt+c End Alt+p Enter");
  OpenList(t.con, items, selection,
           {.row = 5,
            .col = 10,
            .width = 12,
            .height = 6,
            .fixedCount = 0,
            .mode = ListMode::Popup,
            .mostEntries = 10});
  EXPECT_EQ(items, given);
}

TEST(AltLetterKey, GivesTheKeyboardScanCodeOfTheFirstLetter) {
  struct Case {
    const char* text;
    int code;
  };
  for (const Case& c : {Case{"q", 16}, Case{"p", 25}, Case{"i", 23}, Case{"a", 30}, Case{"l", 38},
                        Case{"d", 32}, Case{"z", 44}, Case{"c", 46}, Case{"m", 50}, Case{"C", 46},
                        Case{"copy", 46}, Case{"", 0}, Case{"1", 0}, Case{" ", 0}, Case{";", 0}}) {
    EXPECT_EQ(AltLetterKey(c.text), std::string(1, static_cast<char>(c.code)))
        << '"' << c.text << '"';
  }
}

// The mouse: a click on an entry chooses it as Enter would; the wheel
// moves the highlight as Up and Down do.
TEST_F(MainMenu, AClickOnAnEntryChoosesIt) {
  const std::vector<KeyCase> cases = {
      {"Click:11,12", 3},
      {"Click:9,8", 1},    // the blank before the text
      {"Click:17,28", 9},  // the last column of the bottom row
      {"WheelDown WheelDown Enter", 3},
      {"WheelDown WheelDown WheelUp Enter", 2},
      // Nine steps down scroll the window by one: row 9 shows entry 2.
      {Times("WheelDown", 9) + "Click:9,12", 2},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    selection = 1;
    EXPECT_TRUE(OpenWith(c.keys));
    EXPECT_EQ(selection, c.selection);
    EXPECT_EQ(t.con.PendingKeys(), 0u);
  }
}

TEST_F(MainMenu, ClicksBesideTheEntriesDoNothing) {
  // The frame's left and right lines, the title row above and the frame
  // below, and far off.
  EXPECT_FALSE(OpenWith("Click:11,7 Click:11,29 Click:8,12 Click:18,12 Click:1,1 Click:25,80"));
  EXPECT_EQ(HighlightedRow(), 9);
}

}  // namespace
}  // namespace lumora

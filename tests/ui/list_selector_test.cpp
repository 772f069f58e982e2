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

// The game list's capacity: the line commands may grow it to this many
// entries.
constexpr size_t GameListCapacity = 2001;

// Opens the list with its highlight on `selection` and leaves there what the
// player did: the entry chosen, or its negative when the list was left
// without a choice (Esc, Ctrl+Enter). A list only drawn leaves it as it was.
void OpenList(Console& con, std::span<std::string> items, int& count, int& selection,
              ListSetup setup) {
  setup.highlight = selection;
  const ListAnswer answer = ChooseFromList(con, setup, items, count);
  if (setup.mode != ListMode::DrawOnly) selection = answer.chosen ? answer.entry : -answer.entry;
}

const std::vector<std::string> MenuEntries = {
    "CHOOSE ",      "Solve",       "Put pieces", "Remove pieces",   "Show solutions",
    "Save solutions", "Game select", "Vartel",   "Table of Honor",  "DOS  cmd.exe",
    "Show statistics", "Help",      "Exit"};

// The main menu as the menu command opens it: 13 entries in an array of 31
// with the end marker after them, rows 8 to 18, columns 7 to 29.
struct MainMenu : ::testing::Test {
  TestProgram t;
  std::array<std::string, 31> menu{};
  int count = 13;
  int selection = 1;
  MainMenu() {
    t.StartAs(2);
    t.screen.Clear();  // the list alone, without the board and tray
    for (size_t i = 0; i < MenuEntries.size(); ++i) menu[i + 1] = MenuEntries[i];
    menu[14] = "menuLoppu";
  }
  void Open(ListMode mode = ListMode::Popup) {
    OpenList(t.con, menu, count, selection,
                 {.row = 8, .col = 8, .width = 20, .height = 9, .fixedCount = 0, .mode = mode});
  }
  // Opens the menu on the given keys; true when the list was left, false
  // when it still waits for a key.
  bool OpenWith(const std::string& keys, ListMode mode = ListMode::Popup) {
    t.con.Script(keys);
    try {
      Open(mode);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  std::vector<std::string> Entries() const {
    return std::vector<std::string>(menu.begin() + 1,
                                    menu.begin() + 1 + count);
  }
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
  EXPECT_EQ(count, 13);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MenuKeys,
    ::testing::Values(KeyCase{"Enter", 1}, KeyCase{"Down Enter", 2},
                      KeyCase{Times("Down", 9) + "Enter", 10},
                      KeyCase{Times("Down", 12) + "Enter", 13},
                      KeyCase{Times("Down", 20) + "Enter", 13}, KeyCase{"Up Enter", 1},
                      KeyCase{Times("Down", 9) + "Up Enter", 9},
                      KeyCase{Times("Down", 9) + Times("Up", 9) + "Enter", 1},
                      KeyCase{"End Enter", 13}, KeyCase{"End Home Enter", 1},
                      KeyCase{"PgDn Enter", 5}, KeyCase{"Down Down PgDn Enter", 7},
                      KeyCase{"PgDn PgDn PgDn Enter", 5}, KeyCase{"End PgUp Enter", 1},
                      KeyCase{"Left Right Ins Del Enter", 1}));

INSTANTIATE_TEST_SUITE_P(Leaving, MenuKeys,
                         ::testing::Values(KeyCase{"Down Down Down Down Esc", -5},
                                           KeyCase{"CtrlEnter", -1}, KeyCase{"End Esc", -13},
                                           KeyCase{"Down CtrlEnter", -2}));

// Each "s" moves on to the next entry beginning with s, round and round.
INSTANTIATE_TEST_SUITE_P(
    QuickSearch, MenuKeys,
    ::testing::Values(KeyCase{"s Enter", 2}, KeyCase{"s s Enter", 5}, KeyCase{"s s s Enter", 6},
                      KeyCase{"s s s s Enter", 11}, KeyCase{"s s s s s Enter", 2},
                      KeyCase{"S Enter", 2}, KeyCase{"t Enter", 9}, KeyCase{"h e Enter", 13},
                      KeyCase{"x Enter", 1}, KeyCase{"9 Enter", 1}, KeyCase{"End c Enter", 1},
                      KeyCase{"d Enter", 10}));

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
  EXPECT_EQ(Entries(), MenuEntries);
  EXPECT_EQ(count, 13);
  EXPECT_EQ(selection, 12);
  EXPECT_EQ(menu[14], "menuLoppu");
  EXPECT_EQ(t.con.Beeps().size(), 1u);
}

TEST_F(MainMenu, DeletingShortensTheListAndEmptiesTheOldLastPlace) {
  EXPECT_TRUE(OpenWith("Down Alt+d Enter"));
  EXPECT_EQ(count, 12);
  EXPECT_EQ(menu[2], "Put pieces");
  EXPECT_EQ(menu[12], "Exit");
  EXPECT_EQ(menu[13], "");
  EXPECT_EQ(selection, 2);
  EXPECT_TRUE(t.con.Beeps().empty());
}

struct LineCommandCase {
  std::string keys;
  std::vector<std::string> changed;  // entries 1.. after the command
  int selection;
};

class MenuLineCommands : public MainMenu,
                         public ::testing::WithParamInterface<LineCommandCase> {};

TEST_P(MenuLineCommands, InsertsBeepAndGrowTheList) {
  const LineCommandCase& c = GetParam();
  EXPECT_TRUE(OpenWith(c.keys)) << c.keys;
  EXPECT_EQ(count, 14);
  EXPECT_EQ(Entries(), c.changed);
  EXPECT_EQ(selection, c.selection);
  EXPECT_EQ(t.con.Beeps().size(), 1u);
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
        LineCommandCase{"Down Down Alt+i Enter", MenuWith(3, {"", "Put pieces"}), 3},
        LineCommandCase{"Down Alt+c Enter", MenuWith(2, {"Solve", "Solve"}), 2},
        // Nothing was cut in this call: the clipboard starts empty.
        LineCommandCase{"Alt+p Enter", MenuWith(1, {"", "CHOOSE "}), 1},
        // Split after six characters, the highlight following the rest.
        LineCommandCase{"s s Alt+z Enter", MenuWith(5, {"Show s", "olutions"}), 6},
        LineCommandCase{Times("Down", 8) + "Alt+z Enter", MenuWith(9, {"Table ", "of Honor"}),
                        10},
        LineCommandCase{"Down Alt+z Enter", MenuWith(2, {"Solve", ""}), 3}));

TEST_F(MainMenu, SplittingOnTheBottomRowScrollsTheWindow) {
  EXPECT_FALSE(OpenWith(Times("Down", 8) + "Alt+z"));
  EXPECT_EQ(HighlightedRow(), 17);
  EXPECT_EQ(Cells(t.screen, 16, 9, 6), "Table ");
  EXPECT_EQ(Cells(t.screen, 17, 9, 8), "of Honor");
}

TEST_F(MainMenu, VanishesLeavingTheScreenAsItWas) {
  for (const char* keys : {"Enter", "Esc", "CtrlEnter", "Down Down PgDn s End Enter",
                           "Alt+i Down Alt+d Enter"}) {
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
  OpenList(t.con, menu, count, selection,
               {.row = 7, .col = 8, .width = 20, .height = 9,
                .fixedCount = 0, .mode = ListMode::DrawOnly});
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
  std::array<std::string, 31> menu{};
  for (size_t i = 0; i < MenuEntries.size(); ++i) menu[i + 1] = MenuEntries[i];
  int count = 13;
  int selection = 7;
  OpenList(t.con, menu, count, selection,
               {.row = 7, .col = 8, .width = 20, .height = 9,
                .fixedCount = 0, .mode = ListMode::DrawOnly});

  const std::vector<std::string> games = {" Choose the game board ", "", "6x10 squares",
                                          "5x12 squares", "4x15 squares", "3x20 squares",
                                          "Hole in 8x8", "Expert game"};
  std::vector<std::string> gameItems(GameListCapacity);
  for (size_t i = 0; i < games.size(); ++i) gameItems[i] = games[i];
  int gameCount = 7;
  selection = 1;
  EXPECT_THROW(OpenList(t.con, gameItems, gameCount, selection,
                            {.row = 4, .col = 13, .width = 24, .height = 7,
                             .fixedCount = 1, .mode = ListMode::PopupByDigit}),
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
  std::vector<std::string> items = std::vector<std::string>(GameListCapacity);
  GameList() {
    t.StartAs(2);
    const std::vector<std::string> lines = {
        " Choose the game board ", "",        "6x10 squares", "5x12 squares",
        "4x15 squares",            "3x20 squares", "Hole in 8x8", "Expert game",
        "Cross4x",                 "Cross3x", "Cross5x"};
    for (size_t i = 0; i < lines.size(); ++i) items[i] = lines[i];
  }
  void Open(const std::string& keys, ListMode mode = ListMode::PopupByDigit) {
    t.con.Script(keys);
    OpenList(t.con, items, count, selection,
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
                      GameCase{7, ListMode::PopupByDigit,
                               "Down Down Down Down Down Down Enter", 7, 0},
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
  std::array<std::string, 10> items = {"Title", "one", "two", "three"};
  int count = 3;
  int selection = 2;
  PaintBackdrop(t.screen);
  t.con.Script("Down Down Down");
  EXPECT_THROW(OpenList(t.con, items, count, selection,
                            {.row = 5, .col = 10, .width = 12, .height = 6,
                             .fixedCount = 0, .mode = ListMode::Popup}), ScriptEnded);
  EXPECT_EQ(Cells(t.screen, 5, 10, 5), "Title");
  EXPECT_EQ(Cells(t.screen, 6, 10, 13), " one         ");
  EXPECT_EQ(Cells(t.screen, 8, 10, 13), " three       ");
  for (int r = 9; r <= 11; ++r) EXPECT_EQ(Cells(t.screen, r, 10, 13), std::string(13, ' '));
  EXPECT_EQ(t.con.BackMap()[7].substr(9, 13), std::string(13, '9'));  // "three"
}

TEST(ListSelector, ASelectionBeyondTheListStartsOnItsLastEntry) {
  TestProgram t;
  t.StartAs(2);
  std::array<std::string, 10> items = {"", "one", "two", "three"};
  int count = 3;
  int selection = -8;
  t.con.Script("Enter");
  OpenList(t.con, items, count, selection,
               {.row = 5, .col = 10, .width = 12, .height = 6,
                .fixedCount = 0, .mode = ListMode::Popup});
  EXPECT_EQ(selection, 3);
}

TEST(ListSelector, TheHonorListIsNeitherSavedNorRestored) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.expert.HonorLines[0] = " Table of Honor ";
  for (int i = 1; i <= 9; ++i) g.expert.HonorLines[i] = "player " + std::to_string(i);
  int count = 9;
  int selection = 3;
  PaintBackdrop(t.screen);
  const auto saved = Shot(t.con);
  SaveScreen(g.scr);  // an earlier snapshot must survive the list
  t.screen.Clear();
  t.con.Script("Down Enter");
  OpenList(t.con, g.expert.HonorLines, count, selection,
               {.row = 5, .col = 26, .width = 28, .height = 10,
                .fixedCount = 0, .mode = ListMode::LeaveDrawn});
  EXPECT_EQ(selection, 4);
  EXPECT_EQ(Cells(t.screen, 5, 26, 16), " Table of Honor ");
  EXPECT_EQ(Cells(t.screen, 9, 26, 9), " player 4");
  EXPECT_EQ(t.con.BackMap()[8].substr(25, 29), std::string(29, '9'));
  RestoreScreen(g.scr);
  EXPECT_EQ(Shot(t.con), saved);
}

struct ArrayCase {
  std::string keys;
  int count;                        // entries in use before
  std::vector<std::string> after;   // the whole array after
  int countAfter;
  int selection;
};

class SmallArray : public ::testing::TestWithParam<ArrayCase> {};

// A list in an array of five texts: the title and at most four entries.
TEST_P(SmallArray, LineCommandsStayInsideTheArray) {
  const ArrayCase& c = GetParam();
  TestProgram t;
  t.StartAs(2);
  std::array<std::string, 5> items = {"", "alpha", "beta", "gamma", "delta"};
  for (int j = c.count + 1; j < 5; ++j) items[j].clear();
  int count = c.count;
  int selection = 1;
  t.con.Script(c.keys);
  OpenList(t.con, items, count, selection,
               {.row = 5, .col = 10, .width = 12, .height = 4,
                .fixedCount = 0, .mode = ListMode::Popup});
  EXPECT_EQ(std::vector<std::string>(items.begin(), items.end()), c.after) << c.keys;
  EXPECT_EQ(count, c.countAfter) << c.keys;
  EXPECT_EQ(selection, c.selection) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SmallArray,
    ::testing::Values(
        // A full array does not grow: every insert leaves the list as it is.
        ArrayCase{"Alt+i Enter", 4, {"", "alpha", "beta", "gamma", "delta"}, 4, 1},
        ArrayCase{"Down Alt+c Enter", 4, {"", "alpha", "beta", "gamma", "delta"}, 4, 2},
        ArrayCase{"End Alt+z Enter", 4, {"", "alpha", "beta", "gamma", "delta"}, 4, 4},
        ArrayCase{"Alt+d End Alt+p Alt+p Enter", 4, {"", "beta", "gamma", "alpha", "delta"}, 4,
                  3},
        // One free place: the first insert takes it, the second is refused.
        ArrayCase{"Alt+i Alt+i Enter", 3, {"", "", "alpha", "beta", "gamma"}, 4, 1},
        // The last entry is only emptied, and the list keeps one entry.
        ArrayCase{"Alt+d Alt+d Enter", 2, {"", "", "", "", ""}, 1, 1},
        ArrayCase{"Alt+d Alt+d Alt+p Enter", 2, {"", "beta", "", "", ""}, 2, 1}));

TEST(ListSelector, ARefusedInsertStillBeeps) {
  TestProgram t;
  t.StartAs(2);
  std::array<std::string, 31> items;
  for (int j = 1; j <= 30; ++j) items[j] = "entry " + std::to_string(j);
  const auto before = items;
  int count = 30;
  int selection = 1;
  t.con.Script("Alt+i Alt+c Alt+p Alt+z End Alt+i Enter");
  OpenList(t.con, items, count, selection,
               {.row = 2, .col = 10, .width = 20, .height = 9,
                .fixedCount = 0, .mode = ListMode::Popup});
  EXPECT_EQ(items, before);
  EXPECT_EQ(count, 30);
  EXPECT_EQ(selection, 30);
  EXPECT_EQ(t.con.Beeps().size(), 5u);
}

TEST(AltLetterKey, GivesTheKeyboardScanCodeOfTheFirstLetter) {
  struct Case {
    const char* text;
    int code;
  };
  for (const Case& c : {Case{"q", 16}, Case{"p", 25}, Case{"i", 23}, Case{"a", 30},
                        Case{"l", 38}, Case{"d", 32}, Case{"z", 44}, Case{"c", 46},
                        Case{"m", 50}, Case{"C", 46}, Case{"copy", 46}, Case{"", 0},
                        Case{"1", 0}, Case{" ", 0}, Case{";", 0}}) {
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

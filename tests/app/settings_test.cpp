// The settings file: a table of good and bad lines, what each bad line
// says, and --config's text read back to the same settings.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/console.h"
#include "support/scratch_folder.h"

namespace lumora {
namespace {

using testing::ScratchFolder;

// The keys bound to the action, in the order they were given.
const std::vector<std::string>& Keys(const Settings& s, EditorAction action) {
  return s.keys.KeysOf(action);
}

TEST(SettingsTest, NoLinesGiveTheGamesOwnSettings) {
  // Comment lines, blank lines and lines of spaces change nothing. The result equals a
  // default-built Settings, whose theme is "default", with Up moving the cursor up and Backspace
  // undoing.
  const SettingsRead read = ReadSettings("# nothing but a comment\n\n   \n", "config");
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.settings, Settings{});
  EXPECT_EQ(read.settings.theme, "default");
  EXPECT_EQ(Keys(read.settings, EditorAction::CursorUp), std::vector<std::string>{KeyUp});
  EXPECT_EQ(Keys(read.settings, EditorAction::Undo), std::vector<std::string>{KeyBackspace});
}

struct GoodLine {
  const char* line;
  // The check that the line took effect, run on the settings read from that line alone.
  std::function<bool(const Settings&)> holds;
};

TEST(SettingsTest, GoodLinesTakeEffect) {
  // Spaces and tabs around the name, the = sign and the value are trimmed. on, yes, off and false
  // are all accepted. Letter keys are stored in upper case ("k" becomes "K"), and ^R is stored as
  // the byte \x12. An empty value leaves the action with no keys, and a key repeated in one line
  // is bound once.
  const GoodLine lines[] = {
      {"theme = light", [](const Settings& s) { return s.theme == "light"; }},
      {"theme=high-contrast", [](const Settings& s) { return s.theme == "high-contrast"; }},
      {"  theme =\tcolour-blind  ", [](const Settings& s) { return s.theme == "colour-blind"; }},
      {"letters-view = on", [](const Settings& s) { return s.lettersView; }},
      {"letters-view = yes", [](const Settings& s) { return s.lettersView; }},
      {"mouse = off", [](const Settings& s) { return !s.mouse; }},
      {"bell = false", [](const Settings& s) { return !s.bell; }},
      {"key.up = k Up",
       [](const Settings& s) {
         return Keys(s, EditorAction::CursorUp) == std::vector<std::string>{"K", KeyUp};
       }},
      {"key.left = h",
       [](const Settings& s) {
         return Keys(s, EditorAction::CursorLeft) == std::vector<std::string>{"H"};
       }},
      {"key.redo = ^R C-y",
       [](const Settings& s) {
         // ^R and C-y are two spellings of control keys. C-y comes out as KeyCtrlY.
         return Keys(s, EditorAction::Redo) == std::vector<std::string>{"\x12", KeyCtrlY};
       }},
      {"key.hint =", [](const Settings& s) { return Keys(s, EditorAction::Hint).empty(); }},
      // A key bound to another action leaves the one it had.
      {"key.undo = Delete",
       [](const Settings& s) {
         // Delete is take-off's key by default. Binding it to undo leaves take-off with no keys.
         return Keys(s, EditorAction::Undo) == std::vector<std::string>{KeyDelete} &&
                Keys(s, EditorAction::TakeOffPiece).empty();
       }},
      {"key.first-empty = End F5 End",
       [](const Settings& s) {
         return Keys(s, EditorAction::FirstEmptyCell) ==
                std::vector<std::string>{KeyEnd, std::string{'\0', 63}};
       }},
      {"# theme = light", [](const Settings& s) { return s == Settings{}; }},
  };
  for (const GoodLine& good : lines) {
    SCOPED_TRACE(good.line);
    const SettingsRead read = ReadSettings(good.line, "config");
    // The streamed front() is evaluated only when the expectation fails, which is when faults is
    // not empty.
    EXPECT_TRUE(read.faults.empty()) << read.faults.front();
    EXPECT_TRUE(good.holds(read.settings));
  }
}

struct BadLine {
  const char* line;
  const char* fault;
};

TEST(SettingsTest, EachBadLineIsNamedOnceAndChangesNothing) {
  // Some values refuse the whole line. A key that puts a piece refuses "J e" entirely, so J is not
  // bound either. ^C cannot be rebound. Non-ASCII letters and control bytes mark the line as
  // damaged.
  const BadLine lines[] = {
      {"theme light", "config:1: not a setting: \"name = value\" expected"},
      {"colour = red", "config:1: unknown setting 'colour'"},
      {"= on", "config:1: unknown setting ''"},
      {"theme = dark",
       "config:1: theme: no theme 'dark' (default, high-contrast, colour-blind, light)"},
      {"theme =", "config:1: theme: no theme '' (default, high-contrast, colour-blind, light)"},
      {"bell = loud", "config:1: bell: 'loud' is neither on nor off"},
      {"mouse =", "config:1: mouse: '' is neither on nor off"},
      {"key.jump = J", "config:1: no such action 'jump'"},
      {"key.up = k Upward",
       "config:1: key.up: 'Upward' is not a key (such as x, ^X, C-x, M-x, Up, PageDown, F5)"},
      {"key.left = l",
       "config:1: key.left: 'l' cannot be bound: it puts a piece; the keys stay as they were"},
      {"key.down = J e",
       "config:1: key.down: 'e' cannot be bound: it puts a piece; the keys stay as they were"},
      {"key.up = a",
       "config:1: key.up: 'a' cannot be bound: it puts a piece; the keys stay as they were"},
      {"key.menu = ^C",
       "config:1: key.menu: '^C' cannot be bound: it asks whether to end the game; the keys "
       "stay as they were"},
      {"theme = l\xc3\xa9ger", "config:1: a damaged line (characters a settings file never holds)"},
      {"bell = o\x01n", "config:1: a damaged line (characters a settings file never holds)"},
  };
  for (const BadLine& bad : lines) {
    SCOPED_TRACE(bad.line);
    const SettingsRead read = ReadSettings(bad.line, "config");
    // Exactly one fault per line, and the settings stay the defaults.
    EXPECT_EQ(read.faults, std::vector<std::string>{bad.fault});
    EXPECT_EQ(read.settings, Settings{});
  }
}

TEST(SettingsTest, TheRestOfAFileWithBadLinesStillApplies) {
  const SettingsRead read = ReadSettings(
      "# my keys\r\n"
      "key.left = h\r\n"
      "key.right = l\n"
      "wobble\n"
      "theme = light\n"
      "key.right = ; Right",
      "/home/me/.config/lumora/config");
  EXPECT_EQ(read.faults,
            (std::vector<std::string>{
                "/home/me/.config/lumora/config:3: key.right: 'l' cannot be bound: it puts a "
                "piece; the keys stay as they were",
                "/home/me/.config/lumora/config:4: not a setting: \"name = value\" expected"}));
  EXPECT_EQ(read.settings.theme, "light");
  EXPECT_EQ(Keys(read.settings, EditorAction::CursorLeft), std::vector<std::string>{"H"});
  EXPECT_EQ(Keys(read.settings, EditorAction::CursorRight),
            (std::vector<std::string>{";", KeyRight}));
}

TEST(SettingsTest, PrintedSettingsReadBackToTheSame) {
  // Printing and reading back must give equal settings and the same text again. The changed set
  // includes a control byte, a two-byte key, a space and "#", even though spaces separate keys and
  // "#" starts comments, so SettingsText must write them in a form that reads back unchanged.
  Settings defaults;
  Settings changed;
  changed.theme = "colour-blind";
  changed.lettersView = true;
  changed.mouse = false;
  changed.bell = false;
  changed.keys.Bind(EditorAction::CursorLeft, {"H", KeyLeft});
  changed.keys.Bind(EditorAction::CursorDown, {"J", KeyDown});
  changed.keys.Bind(EditorAction::CursorUp, {"K", KeyUp});
  changed.keys.Bind(EditorAction::CursorRight, {";", KeyRight});
  changed.keys.Bind(EditorAction::Redo, {"\x12", std::string{'\0', 37}, " ", "#"});
  changed.keys.Bind(EditorAction::Hint, {});
  for (const Settings& settings : {defaults, changed}) {
    const std::string text = SettingsText(settings);
    SCOPED_TRACE(text);
    const SettingsRead read = ReadSettings(text, "config");
    EXPECT_TRUE(read.faults.empty());
    EXPECT_EQ(read.settings, settings);
    // A second print of the read-back settings must match the first exactly, not just describe
    // equal settings.
    EXPECT_EQ(SettingsText(read.settings), text);
  }
}

TEST(SettingsTest, PrintedDefaultsNameEverySetting) {
  // The defaults text writes each setting out in full, each on its own line, rather than leaving
  // defaults unsaid.
  const std::string text = SettingsText(Settings{});
  for (const char* line : {"theme = default\n",
                           "letters-view = off\n",
                           "mouse = on\n",
                           "bell = on\n",
                           "key.up = Up\n",
                           "key.down = Down\n",
                           "key.left = Left\n",
                           "key.right = Right\n",
                           "key.next-solution = PageUp\n",
                           "key.previous-solution = PageDown\n",
                           "key.take-off = Delete\n",
                           "key.back = Home\n",
                           "key.first-empty = End\n",
                           "key.help = F1\n",
                           "key.letters = F2\n",
                           "key.menu = Enter\n",
                           "key.redraw = 0\n",
                           "key.hint = ?\n",
                           "key.undo = Backspace\n",
                           "key.redo = ^Y\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST(SettingsTest, TheFileLivesInTheConfigHome) {
  // An absolute config home is used as the base, with lumora/config under it. Otherwise the home
  // folder's .config is used.
  EXPECT_EQ(SettingsFilePath("/x/conf", "/home/me"),
            std::filesystem::path("/x/conf/lumora/config"));
  EXPECT_EQ(SettingsFilePath(nullptr, "/home/me"),
            std::filesystem::path("/home/me/.config/lumora/config"));
  // An empty or relative XDG_CONFIG_HOME is ignored.
  EXPECT_EQ(SettingsFilePath("", "/home/me"),
            std::filesystem::path("/home/me/.config/lumora/config"));
  EXPECT_EQ(SettingsFilePath("conf", "/home/me"),
            std::filesystem::path("/home/me/.config/lumora/config"));
  // With neither folder usable there is no settings path. An empty config home with a relative
  // home counts as neither.
  EXPECT_EQ(SettingsFilePath(nullptr, nullptr), std::nullopt);
  EXPECT_EQ(SettingsFilePath("", "relative"), std::nullopt);
}

TEST(SettingsTest, OnlyARegularFileOfModestSizeIsRead) {
  ScratchFolder scratch{"lumora-settings"};
  const std::filesystem::path file = scratch.path() / "config";
  // No file: the defaults, and nothing to say.
  SettingsRead read = LoadSettings(file);
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.settings, Settings{});
  // With no path at all, LoadSettings also reports nothing.
  EXPECT_TRUE(LoadSettings(std::nullopt).faults.empty());

  std::ofstream(file) << "bell = off\n";
  read = LoadSettings(file);
  EXPECT_TRUE(read.faults.empty());
  EXPECT_FALSE(read.settings.bell);

  // One byte over MostSettingsBytes refuses the whole file. No line of it is applied, and the
  // message names the limit.
  std::ofstream(file) << std::string(MostSettingsBytes + 1, '#');
  read = LoadSettings(file);
  EXPECT_EQ(read.faults,
            std::vector<std::string>{file.string() + ": larger than 65536 bytes; it is not read"});
  EXPECT_EQ(read.settings, Settings{});

  const std::filesystem::path folder = scratch.path() / "folder";
  std::filesystem::create_directory(folder);
  // A folder at the file's place is refused without being read, and the defaults stay.
  read = LoadSettings(folder);
  EXPECT_EQ(read.faults,
            std::vector<std::string>{folder.string() + ": not a regular file; it is not read"});
  EXPECT_EQ(read.settings, Settings{});
}

}  // namespace
}  // namespace lumora

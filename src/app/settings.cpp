/*
 * Reads and writes the settings file of plain "name = value" lines. LoadSettings checks that the
 * file is a regular file of at most MostSettingsBytes and passes its text to ReadSettings.
 * ReadSettings skips blank lines and '#' comments and sends each other line to ReadLine, which
 * hands "key."-prefixed names to key binding and all other names to the NamedSettings table. A bad
 * line never stops the reading: it adds a "file:line: why" fault, and the remaining lines are
 * still applied. SettingsText writes the same format back, using the same On/Off words and "key."
 * prefix.
 */
#include "app/settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "console/escaped_text.h"
#include "console/files.h"
#include "console/key_notation.h"
#include "console/themes.h"
#include "console/user_folders.h"

namespace lumora {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ConfigHomeBelowHome = ".config";
constexpr std::string_view SettingsFolderName = "lumora";
constexpr std::string_view SettingsFileName = "config";
constexpr std::string_view KeyPrefix = "key.";
constexpr char CommentMark = '#';
constexpr std::string_view On = "on";
constexpr std::string_view Off = "off";

// A carriage return counts as a blank, so CRLF line ends are trimmed away.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Words are split on blanks, so "a  b" gives two words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (true) {
    text = Trimmed(text);
    if (text.empty()) return words;
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

// Printable ASCII and tabs only: anything else is a damaged line.
bool IsPlainLine(std::string_view line) {
  for (const char ch : line) {
    const auto byte = static_cast<unsigned char>(ch);
    // Control bytes other than tab and carriage return are rejected, and so are DEL and every byte
    // above it; UTF-8 text is therefore a damaged line.
    if ((byte < ' ' && !IsBlank(ch)) || byte >= 0x7f) return false;
  }
  return true;
}

std::string Quoted(std::string_view text) { return "'" + EscapedText(text) + "'"; }

// A setting's value read into the settings, or why it cannot be ("" when
// it was read).
using ValueReader = std::function<std::string(Settings&, std::string_view)>;

// Three spellings each are accepted for on and off; on any other value the setting is left
// unchanged.
std::string ReadSwitch(bool& setting, std::string_view value) {
  if (value == On || value == "yes" || value == "true") {
    setting = true;
  } else if (value == Off || value == "no" || value == "false") {
    setting = false;
  } else {
    return Quoted(value) + " is neither on nor off";
  }
  return "";
}

// All words are checked before Bind is called, so one bad key leaves the action's keys as they
// were. An empty value passes an empty list to Bind.
std::string ReadKeys(Settings& s, EditorAction action, std::string_view value) {
  std::vector<std::string> keys;
  for (const std::string_view word : Words(value)) {
    const std::optional<std::string> key = KeyFromNotation(word);
    if (!key) return Quoted(word) + " is not a key (such as x, ^X, C-x, M-x, Up, PageDown, F5)";
    if (const std::string why = KeyKeptFromBinding(*key); !why.empty()) {
      return Quoted(word) + " cannot be bound: " + why + "; the keys stay as they were";
    }
    keys.push_back(*key);
  }
  s.keys.Bind(action, keys);
  return "";
}

struct NamedSetting {
  std::string_view name;
  ValueReader read;
};

// The table is built once and searched by exact name. A setting added here also needs its own line
// in SettingsText to be written back.
const std::vector<NamedSetting>& NamedSettings() {
  static const std::vector<NamedSetting> settings = {
      {"theme",
       [](Settings& s, std::string_view value) -> std::string {
         if (!IsThemeName(value)) return "no theme " + Quoted(value) + " (" + ThemeNameList() + ")";
         s.theme = value;
         return "";
       }},
      {"letters-view",
       [](Settings& s, std::string_view v) { return ReadSwitch(s.lettersView, v); }},
      {"mouse", [](Settings& s, std::string_view v) { return ReadSwitch(s.mouse, v); }},
      {"bell", [](Settings& s, std::string_view v) { return ReadSwitch(s.bell, v); }},
  };
  return settings;
}

// Reads one "name = value" line into the settings; "" when it was read,
// else what is wrong with it.
std::string ReadLine(Settings& s, std::string_view line) {
  if (!IsPlainLine(line)) return "a damaged line (characters a settings file never holds)";
  // The line is split at the first '=', so a value may itself contain '='.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "not a setting: \"name = value\" expected";
  const std::string_view name = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  // The "key." prefix is checked before the table, so no table name can start with it.
  if (name.starts_with(KeyPrefix)) {
    const std::optional<EditorAction> action = EditorActionNamed(name.substr(KeyPrefix.size()));
    if (!action) return "no such action " + Quoted(name.substr(KeyPrefix.size()));
    const std::string fault = ReadKeys(s, *action, value);
    return fault.empty() ? "" : std::string(name) + ": " + fault;
  }
  for (const NamedSetting& setting : NamedSettings()) {
    if (setting.name != name) continue;
    const std::string fault = setting.read(s, value);
    return fault.empty() ? "" : std::string(name) + ": " + fault;
  }
  return "unknown setting " + Quoted(name);
}

std::string_view Switch(bool on) { return on ? On : Off; }

}  // namespace

bool IsThemeName(std::string_view name) { return ThemeNamed(name).has_value(); }

std::string ThemeNameList() {
  std::string names;
  for (const Theme& theme : Themes()) {
    if (!names.empty()) names += ", ";
    names += theme.name;
  }
  return names;
}

SettingsRead ReadSettings(std::string_view text, std::string_view fileName) {
  SettingsRead read;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Comment and blank lines are counted too, so fault numbers match the file's real lines; a
    // last line without a newline is still read.
    ++number;
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == CommentMark) continue;
    const std::string fault = ReadLine(read.settings, content);
    if (!fault.empty()) {
      // The name is escaped so that a file name with odd bytes cannot garble the message.
      read.faults.push_back(EscapedText(fileName) + ":" + std::to_string(number) + ": " + fault);
    }
  }
  return read;
}

std::string SettingsText(const Settings& s) {
  std::string text =
      "# Lumora's settings: name = value; keys as x, ^X or C-x, M-x, Up, PageDown, F5.\n";
  text += "theme = " + s.theme + "\n";
  text += "letters-view = " + std::string(Switch(s.lettersView)) + "\n";
  text += "mouse = " + std::string(Switch(s.mouse)) + "\n";
  text += "bell = " + std::string(Switch(s.bell)) + "\n";
  // Every bindable action is written, even one without keys, as "key.<action> =". That reads back
  // as an empty key list.
  for (const EditorAction action : BindableActions()) {
    text += std::string(KeyPrefix) + std::string(EditorActionName(action)) + " =";
    for (const std::string& key : s.keys.KeysOf(action)) text += " " + KeyNotation(key);
    text += "\n";
  }
  return text;
}

std::optional<fs::path> SettingsFilePath(const char* xdgConfigHome, const char* home) {
  const std::optional<fs::path> configHome = UserFolder(xdgConfigHome, home, ConfigHomeBelowHome);
  if (!configHome) return std::nullopt;
  return *configHome / SettingsFolderName / SettingsFileName;
}

std::optional<fs::path> SettingsFileFromEnvironment() {
  const std::string home = HomeFromEnvironment();
  // An empty home is passed as null rather than as an empty string.
  return SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), home.empty() ? nullptr : home.c_str());
}

SettingsRead LoadSettings(const std::optional<fs::path>& file) {
  if (!file) return {};
  const std::string name = EscapedText(file->string());
  struct stat info {};
  if (stat(file->c_str(), &info) != 0) {
    // A missing file is not a fault: the defaults stay and no message is given.
    if (errno == ENOENT) return {};
    return {{}, {name + ": cannot be read: " + std::strerror(errno)}};
  }
  // Directories and other non-regular files are refused before any read is tried.
  if (!S_ISREG(info.st_mode)) return {{}, {name + ": not a regular file; it is not read"}};
  std::string bytes;
  const int error = ReadWholeFile(file->string(), bytes, MostSettingsBytes);
  // ReadWholeFile's EFBIG is reported as the size limit, not as a read error.
  if (error == EFBIG) {
    return {
        {},
        {name + ": larger than " + std::to_string(MostSettingsBytes) + " bytes; it is not read"}};
  }
  if (error != 0) return {{}, {name + ": cannot be read: " + std::strerror(error)}};
  // The raw file name is passed on; ReadSettings escapes it in each fault message.
  return ReadSettings(bytes, file->string());
}

}  // namespace lumora

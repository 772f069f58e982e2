// The player's settings file: plain text, one "name = value" a line, lines
// starting with "#" are comments. Reading is a pure function from the text
// to the settings and the faults of its bad lines; the rest of a file with
// bad lines still applies.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_keys.h"

namespace lumora {

// The largest settings file read.
inline constexpr size_t MostSettingsBytes = 64 * 1024;

struct Settings {
  std::string theme{"default"};
  bool lettersView = false;  // the letters view on at start
  bool mouse = true;
  bool bell = true;
  KeyBindings keys = KeyBindings::OfTheGame();
  bool operator==(const Settings&) const = default;
};

struct SettingsRead {
  Settings settings;
  // One "file:line: what" for each bad line, or "file: what" for a file
  // that could not be read at all.
  std::vector<std::string> faults;
};

// The settings of text, read over the defaults; fileName names the file in
// the faults.
SettingsRead ReadSettings(std::string_view text, std::string_view fileName);

// The settings as a settings file that ReadSettings reads back to the same.
std::string SettingsText(const Settings& settings);

// $XDG_CONFIG_HOME/lumora/config, or $HOME/.config/lumora/config; none
// without either (null: unset).
std::optional<std::filesystem::path> SettingsFilePath(const char* xdgConfigHome, const char* home);
// The same from this process's environment.
std::optional<std::filesystem::path> SettingsFileFromEnvironment();

// Reads the settings file: no file, or no place for one, gives the
// defaults; only a regular file of at most MostSettingsBytes is read.
SettingsRead LoadSettings(const std::optional<std::filesystem::path>& file);

// Whether a theme of that name exists, and the names of all, for messages.
bool IsThemeName(std::string_view name);
std::string ThemeNameList();

}  // namespace lumora

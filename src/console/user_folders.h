// The folders the program keeps a user's own files in, as the XDG base
// directories name them: a variable such as XDG_CONFIG_HOME when it holds
// an absolute path, otherwise a folder below the user's home.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The folder an XDG variable's value names (null: unset; empty or relative
// values are ignored), else home / belowHome; none when neither is an
// absolute path.
std::optional<std::filesystem::path> UserFolder(const char* xdgValue, const char* home,
                                                std::string_view belowHome);

// HOME from the environment, or the password entry's home when it is unset;
// "" when there is neither.
std::string HomeFromEnvironment();

}  // namespace lumora

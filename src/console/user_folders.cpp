/*
 * Finds the user's folders from an XDG value or from home, and finds home from HOME or the
 * password entry.
 */
#include "console/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lumora {

namespace {

bool IsAbsoluteFolder(const char* value) { return value != nullptr && value[0] == '/'; }

}  // namespace

std::optional<std::filesystem::path> UserFolder(const char* xdgValue, const char* home,
                                                std::string_view belowHome) {
  // A relative value such as "conf" fails this test and falls through to home.
  if (IsAbsoluteFolder(xdgValue)) return std::filesystem::path(xdgValue);
  if (IsAbsoluteFolder(home)) return std::filesystem::path(home) / belowHome;
  return std::nullopt;
}

std::string HomeFromEnvironment() {
  // A set but empty HOME is returned as it is; only an unset one falls back.
  if (const char* home = std::getenv("HOME")) return home;
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return "";
}

}  // namespace lumora

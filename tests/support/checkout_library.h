// The board library of the checkout that the tests were built from, and
// board pictures written in a test, for tests that run over boards.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/board_file.h"
#include "model/board_library.h"
#include "support/test_paths.h"

namespace lumora::testing {

// The library found as the game finds it.
inline BoardLibrary CheckoutLibrary() {
  const std::optional<std::filesystem::path> folder = FindBoardLibrary(LumoraBinary);
  if (!folder) return {{}, {"no board library beside " + std::string(LumoraBinary)}};
  return ReadBoardLibrary(*folder);
}

// The short names of the library's boards, one test each.
inline std::vector<std::string> LibraryNames() {
  std::vector<std::string> names;
  for (const LibraryBoard& entry : CheckoutLibrary().boards) names.push_back(entry.name);
  return names;
}

// A test's name for a board's short name: letters and digits, '_' for the rest.
inline std::string LibraryTestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The board of a board file's text; a text that is not one fails the test.
inline BoardPicture PictureOf(std::string_view text) {
  auto parsed = ParseBoardFile(text);
  if (const auto* fault = std::get_if<BoardFileError>(&parsed)) {
    ADD_FAILURE() << "not a board: " << fault->what;
    return {};
  }
  return std::get<BoardPicture>(parsed);
}

}  // namespace lumora::testing

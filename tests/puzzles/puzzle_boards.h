// Library boards by short name, for the puzzle tests.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "support/checkout_library.h"

namespace lumora::testing {

inline const BoardPicture& LibraryBoardNamed(std::string_view name) {
  static const BoardLibrary library = CheckoutLibrary();
  for (const LibraryBoard& entry : library.boards) {
    if (entry.name == name) return entry.board;
  }
  ADD_FAILURE() << "no library board " << name;
  static const BoardPicture none;
  return none;
}

}  // namespace lumora::testing

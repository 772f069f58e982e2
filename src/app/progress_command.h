// lumora --progress: the player's kept progress as plain text, without the
// terminal.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace lumora {

// The summary of the progress file (none: there is no place for one) as
// seen on today (YYYY-MM-DD): the summary on standard output, what went
// wrong with the file on standard error. Exit status 0 (a missing file is
// progress still to come), or 1 when there is no place for the file or it
// could not be read at all.
CommandLineAnswer ProgressCommandAnswer(const std::optional<std::filesystem::path>& file,
                                        std::string_view today);

// Today's local date as YYYY-MM-DD.
std::string LocalDateToday();

}  // namespace lumora

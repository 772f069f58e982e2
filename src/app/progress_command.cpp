/*
 * Answers lumora --progress without the terminal. ProgressCommandAnswer loads the progress file,
 * turns its status into prefixed lines for standard error, and puts the file's place and the
 * progress summary as of the given date on standard output. Only an unusable file sets
 * FailureStatus, and the summary is still given.
 */
#include "app/progress_command.h"

#include "app/puzzle_commands.h"

#include <ctime>

#include "console/escaped_text.h"
#include "puzzles/progress_file.h"
#include "puzzles/progress_summary.h"

namespace lumora {

namespace {

constexpr std::string_view MessagePrefix = "lumora: ";

}  // namespace

CommandLineAnswer ProgressCommandAnswer(const std::optional<std::filesystem::path>& file,
                                        std::string_view today) {
  CommandLineAnswer answer{0, "", ""};
  // With no place for a file, a NoPlace status is built so that ProgressStatusText gives the
  // wording, and nothing is loaded.
  if (!file) {
    const ProgressFileStatus noPlace{
        .fault = ProgressFault::NoPlace, .error = 0, .damagedLines = {}};
    for (const std::string& line : ProgressStatusText({}, noPlace)) {
      answer.err += std::string(MessagePrefix) + line + "\n";
    }
    answer.exitStatus = FailureStatus;
    return answer;
  }
  const LoadedProgress loaded = LoadProgress(*file);
  for (const std::string& line : ProgressStatusText(*file, loaded.status)) {
    answer.err += std::string(MessagePrefix) + line + "\n";
  }
  const ProgressFault fault = loaded.status.fault;
  // Only these two faults fail; with any other fault the exit status stays 0 and the summary
  // follows what could be read.
  if (fault == ProgressFault::NotAFile || fault == ProgressFault::Unreadable) {
    answer.exitStatus = FailureStatus;
  }
  // The path goes through EscapedText before it is printed.
  answer.out = "Progress kept in " + EscapedText(file->string()) + "\n\n" +
               ProgressSummary(loaded.progress, today);
  return answer;
}

std::string LocalDateToday() { return DateText(LocalToday()); }

}  // namespace lumora

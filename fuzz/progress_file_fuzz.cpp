// Arbitrary bytes as a progress file. Whatever the parser keeps must be
// written back as a file that reads the same with nothing damaged, and the
// damaged lines it names must be lines of the text, in order. Crashes,
// sanitizer reports and a broken promise stop the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzles/progress.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lumora::ParsedProgress parsed = lumora::ParseProgress(text);
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  int previous = 0;
  for (const int line : parsed.damagedLines) {
    Require(line > previous && line <= lines);
    previous = line;
  }
  const lumora::ParsedProgress again =
      lumora::ParseProgress(lumora::FormatProgress(parsed.progress));
  Require(again.damagedLines.empty() && again.version == lumora::ProgressFileVersion);
  Require(again.progress == parsed.progress);
  return 0;
}

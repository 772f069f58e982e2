// Arbitrary bytes as the Table of Honor file "thonor", read by the real
// TableOfHonor on a scripted console: viewed from the menu, or with a new
// score and a name, which stores the table again. Run in a scratch folder of
// its own. Crashes, sanitizer reports, library bound checks and a garbled
// score stop the fuzzer; the unscrambler is also checked against the
// scrambler.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "console/screen.h"
#include "expert/honor.h"
#include "model/games.h"
#include "model/program.h"
#include "support/scripted_console.h"

namespace {

void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "lumora-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  entered = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  lumora::Screen screen;
  lumora::ScriptedConsole con(screen);
  auto g = std::make_unique<lumora::Program>(con);
  {
    // The bytes are the file itself, or (mode bit 2) the table text that a
    // scrambled file holds, so that the fuzzer reaches the parsing directly.
    const std::string file = (mode & 2) ? lumora::ScrambleHonor(con, bytes) : bytes;
    std::FILE* out = std::fopen("thonor", "wb");
    if (out == nullptr) std::abort();
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
  }
  lumora::InitPalette(g->board);
  lumora::SetupGame(*g, lumora::Game::SixByTen);
  lumora::HonorMode honorMode = lumora::HonorMode::AfterGame;
  if (mode & 1) {
    // The menu's view of the table.
    honorMode = lumora::HonorMode::ViewOnly;
    con.Script("End Enter");
  } else {
    // A game's end: a score from the input, a name, stored.
    g->progress.Points = static_cast<float>(mode) * 37;
    con.Script("Down Enter Zed Enter Enter x");
  }
  try {
    lumora::TableOfHonor(*g, honorMode);
  } catch (const lumora::ScriptEnded&) {
  }

  // Every line shows a name of 17 characters and a score of at most ten
  // digits and a sign: nothing in a file makes more of a score.
  for (int line = 1; line <= 20; ++line) {
    const std::string& text = g->expert.HonorLines[line];
    if (text.size() > 17 + 11) std::abort();
    if (text.size() > 17 && text.find("--", 17) != std::string::npos) std::abort();
  }

  // Every character below the modulus survives a scramble and unscramble,
  // in a text as long as a stored table (nine lines of 26).
  std::string plain;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) < 251 && plain.size() < 9 * 26) plain += c;
  }
  if (lumora::UnscrambleHonor(lumora::ScrambleHonor(con, plain)) != plain) std::abort();
  return 0;
}

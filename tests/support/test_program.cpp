/*
 * Gives each test a Program over its own scripted console, run inside a fresh temporary folder
 * that becomes the process's working directory. The destructor destroys the program, returns to
 * the old directory and deletes the folder. StartAs sets the start-up values before setting up a
 * game. Helpers read screen rows and areas as UTF-8 and read files as lines or bytes.
 */
#include "support/test_program.h"

#include <unistd.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/cp437.h"
#include "model/games.h"

namespace lumora::testing {

// con is declared before g in the struct, so it is built before the Program that receives it.
TestProgram::TestProgram() : g(std::make_unique<Program>(con)) {
  oldDir = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "lumora-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
  dir = pattern;
  // The working directory is process-wide, so relative paths such as "lumhelp.txt" in tests land
  // in this folder.
  std::filesystem::current_path(dir);
}

TestProgram::~TestProgram() {
  g.reset();
  std::error_code ec;
  std::filesystem::current_path(oldDir, ec);
  // Owner rights are added back so remove_all can clear a folder a test made read-only; errors go
  // to ec so the destructor never throws.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dir, ec);
}

void TestProgram::StartAs(int game) {
  Program& p = *g;
  p.board.ShapeSteps = 4;
  p.board.PieceCount = 12;
  p.search.ShowLevel = 1;
  p.progress.HandSolved = 0;
  // The list sizes and ShowLevel are set before InitPalette and SetupGame run on them.
  InitPalette(p.board);
  SetupGame(p, static_cast<Game>(game));
}

std::vector<std::string> TestProgram::Rows(int first, int last) const {
  std::vector<std::string> rows;
  for (int r = first; r <= last; ++r) rows.push_back(con.RowUtf8(r));
  return rows;
}

std::vector<std::string> TestProgram::Area(int top, int left, int bottom, int right) const {
  std::vector<std::string> rows;
  for (int r = top; r <= bottom; ++r) {
    std::string row;
    for (int c = left; c <= right; ++c) AppendUtf8(row, Cp437ToUnicode[screen.At(r, c).ch]);
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  // ReadLines throws on a file it cannot open, while ReadBytes just gives an empty string.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace lumora::testing

#include "expert/honor.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "console/colours.h"
#include "console/files.h"
#include "console/screen.h"
#include "ui/box.h"
#include "ui/line_editor.h"
#include "ui/list_selector.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

constexpr const char* HonorFileName = "thonor";
// The scrambler's modulus: a prime, the same for writing and reading.
constexpr int Modulus = 251;
constexpr size_t MostBytesRead = 236;
constexpr size_t NameLength = 17;
constexpr size_t ScoreLength = 9;

// The table used until a game has been stored: nine made-up scores and two
// filler bytes.
std::string BuiltInTable() {
  static constexpr const char* Records[] = {
      "Veko.............000001896", "Rasmilla.........000000896", "Nelo.............000000096",
      "Tuva.............000002196", "Ukko.............000000596", "Silvanna.........000000396",
      "Orvela...........000000296", "Kastelo..........000000301", "Lumikka..........000000321",
  };
  std::string text;
  for (const char* record : Records) text += record;
  text += '\xA3';
  text += '\xC3';
  return text;
}

// A score as written in the table: sign position and digits.
std::string ScoreText(float score) {
  return NumberText(static_cast<long long>(std::llround(score)));
}

// The largest score a nine-character field holds in plain digits. A damaged
// file can hold a field that reads as far more (exponent notation).
constexpr double LargestScore = 999999999;

// The score of a field. A score whose score text (sign position and
// digits) would not fit the nine characters holds no score, like a field
// without a number: a longer line would shift every later record of the
// stored table. Single precision turns 99999999 into 100000000, so the
// test is on the text of the score as kept.
float ReadScore(const std::string& scoreText) {
  const double number = LeadingNumber(scoreText);
  if (!(std::fabs(number) <= LargestScore)) return 0.0f;
  const float score = static_cast<float>(number);
  return ScoreText(score).size() <= ScoreLength ? score : 0.0f;
}

// Name, then the score text right-aligned in nine columns.
std::string HonorLine(const std::string& name, const std::string& scoreText) {
  std::string line = name;
  if (scoreText.size() < ScoreLength) line.append(ScoreLength - scoreText.size(), ' ');
  return line + scoreText;
}

std::string Cut(std::string& text, size_t count) {
  std::string head = text.substr(0, count);
  text.erase(0, head.size());
  return head;
}

// The stored table, or the built-in one when "thonor" cannot be read. A
// link named "thonor" is never read through: the file is the game's own.
std::string LoadTableText() {
  std::string bytes;
  if (ReadFileHead(HonorFileName, MostBytesRead, bytes, Links::Refuse) != 0) return BuiltInTable();
  return UnscrambleHonor(bytes);
}

}  // namespace

std::string ScrambleHonor(Console& con, const std::string& plain) {
  con.Sleep(10);
  const int key = static_cast<int>(con.Random() * 16);
  std::string out(1, static_cast<char>(key));
  for (size_t p = 1; p <= plain.size(); ++p) {
    const int b = static_cast<unsigned char>(plain[p - 1]);
    int c = static_cast<int>(((p + key) * b) % Modulus);
    if (c == 0) c = b;
    out += static_cast<char>(c);
  }
  return out;
}

std::string UnscrambleHonor(const std::string& scrambled) {
  std::string out;
  if (scrambled.empty()) return out;
  const int key = static_cast<unsigned char>(scrambled[0]);
  for (size_t i = 2; i <= scrambled.size(); ++i) {
    const int c = static_cast<unsigned char>(scrambled[i - 1]);
    const int m = static_cast<int>(i) - 1 + key;
    int b = c;
    for (int j = 0; j <= 255; ++j) {
      if ((c + Modulus * j) % m == 0) {
        b = (c + Modulus * j) / m;
        break;
      }
    }
    out += static_cast<char>(b);
  }
  return out;
}

namespace {

// The scores of the table's lines, by line number.
using Scores = std::array<float, 21>;

// Reads the stored table into HonorLines 1.. and their scores; returns the
// number of lines read.
int ReadTable(ExpertData& expert, Scores& scores) {
  std::string text = LoadTableText();
  int i = 1;
  do {
    const std::string name = Cut(text, NameLength);
    const std::string scoreText = Cut(text, ScoreLength);
    scores[i] = ReadScore(scoreText);
    expert.HonorLines[i] = HonorLine(name, ScoreText(scores[i]));
    ++i;
  } while (text.size() >= 3 && i < 20);
  return i - 1;
}

// Where the line of a view without a game sorts: below every score a game
// gives.
constexpr float ViewOnlyScore = -2;

// Adds the game's line after the n lines read and sorts the table by score,
// highest first. Returns the name the line carries: the prompt for a name,
// or in a view without a game (no points) the entry that last dropped out
// of the table.
std::string AddGameLine(ExpertData& expert, std::optional<float> points, int n, Scores& scores) {
  const int line = n + 1;
  std::string name;
  if (points) {
    name = "Enter Your name  ";
    expert.HonorLines[line] = HonorLine(name, ScoreText(*points));
  } else {
    name = expert.DroppedEntry.empty() ? std::string(NameLength, '.') : expert.DroppedEntry;
    expert.HonorLines[line] = HonorLine(name, "#######");
  }
  scores[line] = points.value_or(ViewOnlyScore);
  for (int a = 1; a <= line - 1; ++a) {
    for (int b = a + 1; b <= line; ++b) {
      if (scores[a] < scores[b]) {
        std::swap(scores[a], scores[b]);
        std::swap(expert.HonorLines[a], expert.HonorLines[b]);
      }
    }
  }
  return name;
}

// The first line whose name begins as name does, or count + 1.
int16_t LineOfName(const ExpertData& expert, const std::string& name, int count) {
  for (int line = 1; line <= count; ++line) {
    if (expert.HonorLines[line].substr(0, 9) == name.substr(0, 9)) {
      return static_cast<int16_t>(line);
    }
  }
  return static_cast<int16_t>(count + 1);
}

// The table in its list; popup saves the screen before and restores it
// after, otherwise the list stays drawn.
void ShowTable(Console& con, const ExpertData& expert, int count, int line, ListMode mode) {
  ChooseFromList(con,
                 {.row = 5,
                  .col = 26,
                  .width = 28,
                  .height = 10,
                  .fixedCount = 0,
                  .mode = mode,
                  .highlight = line,
                  .mostEntries = static_cast<int>(expert.HonorLines.size()) - 1},
                 std::span(expert.HonorLines).first(static_cast<size_t>(count) + 1));
}

// Lets the player type a name over the start text on the table's screen
// row until Enter; nothing when Esc ended the typing.
std::optional<std::string> EnterName(Console& con, int row, std::string start) {
  EditedText name{.text = std::move(start), .cursor = 0};
  EditEnd end;
  do {
    end = EditLine(con,
                   {.row = row,
                    .col = 27,
                    .width = 15,
                    .foreColour = Colour::Yellow,
                    .backColour = Colour::Black},
                   name);
  } while (end.key != KeyEnter && end.key != KeyEsc);
  if (end.key == KeyEsc) return std::nullopt;
  return std::move(name.text);
}

// Writes the first nine lines. The whole table replaces the file at once: a
// failed save never leaves a damaged table behind. A link named "thonor" is
// refused, never written through.
void SaveTable(Program& g) {
  std::string table;
  for (int l = 1; l <= 9; ++l) table += g.expert.HonorLines[l];
  if (WriteWholeFile(HonorFileName, ScrambleHonor(g.con, table), Links::Refuse) != 0) {
    ShowMessage(g.con,
                {.row = 14,
                 .col = 28,
                 .width = 40,
                 .height = 1,
                 .headerCount = 1,
                 .firstLine = 0,
                 .lastLine = 1,
                 .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::LightMagenta,
                 .headerColour = Colour::LightGrey,
                 .bodyColour = Colour::White},
                "Error in saving points, exciting! ");
  }
}

}  // namespace

void TableOfHonor(Program& g, HonorMode mode) {
  Scores scores{};
  const int read = ReadTable(g.expert, scores);
  const bool viewOnly = mode == HonorMode::ViewOnly;
  const std::string newName = AddGameLine(
      g.expert, viewOnly ? std::nullopt : std::optional(g.progress.Points), read, scores);
  const int count = read + 1;
  const int16_t line = LineOfName(g.expert, newName, count);

  g.expert.HonorLines[0] = " Table of Honor ";
  g.scr.SetCursor(-1);
  // Browsing the list moves only the highlight, never the new entry's line.
  ShowTable(g.con, g.expert, count, line, ListMode::LeaveDrawn);
  if (viewOnly) {
    RestoreScreen(g.scr);
    return;
  }

  // The player's name goes on the new line.
  const std::optional<std::string> typed = EnterName(g.con, line + 5, "....................Hi :)");
  if (!typed) return;
  const std::string& entry = *typed;
  g.expert.DroppedEntry = line < 10 ? g.expert.HonorLines[10] : entry;
  RestoreScreen(g.scr);
  std::string& kept = g.expert.HonorLines[line];
  const std::string name = (entry + std::string(18, ' ')).substr(0, NameLength);
  kept = name + (kept.size() > NameLength ? kept.substr(NameLength) : std::string());
  ShowTable(g.con, g.expert, count, line, ListMode::Popup);
  SaveTable(g);
}

}  // namespace lumora

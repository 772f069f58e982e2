// The screen model: three pages of 25x80 cells (code page 437 byte,
// foreground, background), the cursor and the current colours. Page 1 is
// what the player sees; the terminal backend only renders it. Everything the
// program draws goes through here, so it is the single truth of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace lumora {

// Drawing that a busy caller owes the screen (Screen::Owe), done when the
// screen is next reached through a non-const Screen.
class OwedDrawing {
 public:
  // Draws what is owed. The screen has let go of it first, so the drawing
  // may use the screen freely.
  virtual void Draw() = 0;

 protected:
  ~OwedDrawing() = default;
};

// Every reader comes in two forms. Through a non-const Screen it first does
// any drawing owed to the screen, so that the program and the console
// backends see the screen as if it had been drawn at once; through a const
// Screen it changes nothing and shows the screen as drawn so far.
class Screen {
 public:
  static constexpr int Rows = 25;
  static constexpr int Cols = 80;
  static constexpr int PageCount = 3;

  struct Cell {
    uint8_t ch = ' ';
    uint8_t fore = 7;
    uint8_t back = 0;
    bool operator==(const Cell&) const = default;
  };
  using Page = std::array<std::array<Cell, Cols>, Rows>;

  Screen();

  // Cursor placement, 1-based. A row or column outside the screen keeps the
  // current one.
  void Locate(int row, int col);
  int CursorRow() const { return row_; }
  int CursorRow() {
    Settle();
    return row_;
  }
  // The column the next character goes to (1..80).
  int CursorCol() const { return col_ > Cols ? Cols : col_; }
  int CursorCol() {
    Settle();
    return std::as_const(*this).CursorCol();
  }

  // Cursor shape: 0 hides it, a positive size shows it at that size, -1 shows
  // it at its current size.
  void SetCursor(int size);
  bool CursorVisible() const { return cursorVisible_; }
  bool CursorVisible() {
    Settle();
    return cursorVisible_;
  }
  int CursorSize() const { return cursorSize_; }
  int CursorSize() {
    Settle();
    return cursorSize_;
  }

  // Colours 0..15; any other value keeps the current one.
  void Color(int fore, int back = -1);
  int Fore() const { return fore_; }
  int Fore() {
    Settle();
    return fore_;
  }
  int Back() const { return back_; }
  int Back() {
    Settle();
    return back_;
  }

  // Prints code page 437 bytes at the cursor in the current colours. A byte
  // 13 or 10 is a line end. Writing into column 80 leaves the cursor waiting
  // at the right edge; the next character goes to column 1 of the next row
  // (scrolling on row 25), so a text that ends exactly at column 80 never
  // scrolls the screen.
  void Print(std::string_view text);
  // Prints the text, then ends the line.
  void PrintLine(std::string_view text = {});
  // Ends the line: column 1 of the next row, scrolling on the last row.
  void NewLine();
  // A number as printed by itself: sign position, digits, one space.
  void PrintNumber(long long n);
  // Prints one byte, no control-code handling at all.
  void PutByte(uint8_t ch);

  // Spaces in the current colours, cursor to row 1, column 1.
  void Clear();

  // Whole-page copies, pages numbered 1..3.
  void CopyPage(int from, int to);

  const Cell& At(int row, int col, int page = 1) const {
    return pages_[page - 1][row - 1][col - 1];
  }
  // Access for writing: a cell of page 1 reached this way counts as changed.
  Cell& At(int row, int col, int page = 1) {
    Settle();
    if (page == 1) ++cellVersion_;
    return pages_[page - 1][row - 1][col - 1];
  }
  const Page& Visible() const { return pages_[0]; }
  const Page& Visible() {
    Settle();
    return pages_[0];
  }

  // Text of a row of page 1 as code page 437 bytes (80 bytes).
  std::string RowText(int row) const;
  std::string RowText(int row) {
    Settle();
    return std::as_const(*this).RowText(row);
  }

  // Raised on every change of page 1 or of the cursor; the terminal backend
  // compares it with what it last presented.
  uint64_t Generation() const { return generation_; }
  uint64_t Generation() {
    Settle();
    return generation_;
  }
  // Raised on every change of the cells of page 1 (not of the cursor). A
  // drawing that keeps a copy of what it wrote compares it to know whether
  // anything else has written to the screen since. Both numbers only tell
  // whether something changed since an earlier reading; how far they move
  // for one change is not fixed.
  uint64_t CellVersion() const { return cellVersion_; }
  uint64_t CellVersion() {
    Settle();
    return cellVersion_;
  }

  // Drawing owed to the screen: a busy caller (the search, drawing its
  // board after every step) can put its drawing off until the screen is
  // next written or read through a non-const Screen, which does it first.
  // One owed drawing at a time; the drawing must outlive the debt.
  void Owe(OwedDrawing& drawing) {
    Settle();
    owed_ = &drawing;
  }
  bool Owes() const { return owed_ != nullptr; }
  // Does the owed drawing now, if any.
  void Settle() {
    if (owed_ != nullptr) DoOwedDrawing();
  }

 private:
  void ScrollUp();
  void Touch() { ++generation_; }
  void DoOwedDrawing();

  std::array<Page, PageCount> pages_{};
  int row_ = 1;
  int col_ = 1;  // 81 = waiting at the right edge
  int fore_ = 7;
  int back_ = 0;
  bool cursorVisible_ = true;
  int cursorSize_ = 20;
  uint64_t generation_ = 1;
  uint64_t cellVersion_ = 1;
  OwedDrawing* owed_ = nullptr;
};

// A number in message texts: the sign position and the digits (" 5", "-5").
std::string NumberText(long long n);

// A number through a picture mask ("###########", "########.## sec"):
// right-aligned in the '#' positions, rounded half to even at the shown
// decimals, a 0 before the point below 1, "-" inside the field, the field
// widening for long numbers; other mask characters are copied.
std::string FormatMask(double value, std::string_view mask);

// The decimal number at the start of a text (leading blanks skipped),
// 0 when it holds none.
double LeadingNumber(std::string_view text);

}  // namespace lumora

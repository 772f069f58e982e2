// The services that differ between the real terminal and the tests: showing
// the screen buffer, keys, the clock, sleeping, the beep, random numbers, the
// command shell and ending the program.
//
// Key texts: "" for no key, one character for a character key (Enter 13,
// Ctrl+J 10, Esc 27, Backspace 8, Ctrl+C 3, Ctrl+Y 25), or NUL followed by the scan-code
// character for an extended key ("\0H" Up, "\0P" Down, "\0K" Left, "\0M"
// Right, "\0I" Page Up, "\0Q" Page Down, "\0G" Home, "\0O" End, "\0R" Insert,
// "\0S" Delete; Alt+letter gives NUL and the letter's scan code).
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace lumora {

// Extended key texts.
inline const std::string KeyUp{'\0', 'H'};
inline const std::string KeyDown{'\0', 'P'};
inline const std::string KeyLeft{'\0', 'K'};
inline const std::string KeyRight{'\0', 'M'};
inline const std::string KeyPageUp{'\0', 'I'};
inline const std::string KeyPageDown{'\0', 'Q'};
inline const std::string KeyHome{'\0', 'G'};
inline const std::string KeyEnd{'\0', 'O'};
inline const std::string KeyInsert{'\0', 'R'};
inline const std::string KeyDelete{'\0', 'S'};
inline const std::string KeyEnter{"\r"};
inline const std::string KeyCtrlEnter{"\n"};
inline const std::string KeyEsc{"\x1b"};
inline const std::string KeyBackspace{"\b"};
inline const std::string KeyCtrlC{"\x03"};
inline const std::string KeyCtrlY{"\x19"};
// F1 and F2: scan codes 59 and 60.
inline const std::string KeyF1{'\0', ';'};
inline const std::string KeyF2{'\0', '<'};

// Mouse events, where the terminal reports them, travel as key texts too:
// NUL, MouseMark, the action, then the screen row and column (1-based, at
// most 255) as one byte each. Code reads them through MouseKey and
// ReadMouseKey only, never by their bytes.
enum class MouseAction : char { Click = 'c', WheelUp = 'u', WheelDown = 'd' };

struct MouseEvent {
  MouseAction action = MouseAction::Click;
  int row = 0;
  int col = 0;
  bool operator==(const MouseEvent&) const = default;
};

inline constexpr char MouseMark = '\xff';  // a scan code no key has
inline constexpr int MouseKeyLength = 5;
inline constexpr int MousePlaceLimit = 255;

inline std::string MouseKey(const MouseEvent& event) {
  auto place = [](int n) { return static_cast<char>(std::clamp(n, 1, MousePlaceLimit)); };
  return {'\0', MouseMark, static_cast<char>(event.action), place(event.row), place(event.col)};
}

inline bool IsMouseKey(std::string_view key) {
  return key.size() == MouseKeyLength && key[0] == '\0' && key[1] == MouseMark;
}

// The mouse event a key text stands for; nothing for every other key.
inline std::optional<MouseEvent> ReadMouseKey(std::string_view key) {
  if (!IsMouseKey(key)) return std::nullopt;
  return MouseEvent{static_cast<MouseAction>(key[2]), static_cast<unsigned char>(key[3]),
                    static_cast<unsigned char>(key[4])};
}

// The controls stride of a real terminal (Console::ControlsStride).
inline constexpr int TerminalControlsStride = 32;

class Console {
 public:
  explicit Console(Screen& screen, int controlsStride = 1)
      : screen_(screen), controlsStride_(controlsStride) {}
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }

  // A search that calls its controls (the clock and a key read) after
  // every placement, some tens of nanoseconds apart, needs to call them only
  // every this many placements: the console looks at the keyboard and shows
  // frames every few milliseconds whatever the count. Consoles that count
  // every key read (the tests') keep 1.
  int ControlsStride() const { return controlsStride_; }

  // Shows the latest frame if the capped frame rate allows it now.
  virtual void Refresh() = 0;
  // Shows the latest frame now.
  virtual void Present() = 0;

  // Reads one key without waiting ("" when none). Shows a frame first,
  // within the frame-rate cap.
  virtual std::string ReadKey() = 0;
  // Waits up to timeout_ms for a key; "" when none came. Shows the latest
  // frame before waiting.
  virtual std::string WaitKeyFor(int timeout_ms) = 0;
  // Waits for a key however long it takes.
  virtual std::string WaitKey() = 0;
  // Drops every key typed so far.
  virtual void FlushKeys() = 0;

  // Seconds since local midnight, millisecond fraction.
  virtual double Clock() = 0;
  // Seconds from an arbitrary start on a clock that only runs forward: the
  // time a player takes, which setting the system time or a change of
  // daylight saving time must not move.
  virtual double SteadyClock() = 0;
  // Pauses the calling thread; shows the latest frame first.
  virtual void Sleep(int ms) = 0;
  // Holds a busy program for ms so that a person can follow what it shows
  // (the paced search): a pause like Sleep, the latest frame shown first,
  // but no wait for a key.
  virtual void Hold(int ms) { Sleep(ms); }
  virtual void Beep() = 0;

  // Colours the terminal shows: 256 (or more), 16, 8, or 0 for none.
  virtual int ColourCount() const { return 16; }

  // Uniform in [0, 1).
  virtual double Random() = 0;
  virtual void Randomize(double seed) = 0;

  // Runs the user's command shell in the same terminal and waits for it;
  // the caller redraws from the buffer afterwards. Returns "" when a shell
  // ran, else why none could start.
  virtual std::string RunShell() = 0;

  // Ends the program with the terminal restored.
  [[noreturn]] virtual void EndProgram(int code) = 0;

  // Whether the key reads hand mouse events over (see MouseScope); when
  // they do not, a mouse event is dropped as if it had never come.
  bool TakesMouse() const { return takesMouse_; }

 protected:
  // Whether a key may go to the reader now.
  bool Deliverable(std::string_view key) const { return takesMouse_ || !IsMouseKey(key); }

  Screen& screen_;
  int controlsStride_;

 private:
  friend class MouseScope;
  bool takesMouse_ = false;
};

// While it lives, the key reads of console hand mouse events over (take) or
// drop them. Only the readers that act on the mouse take it, so that a
// click never answers a dialog's "any key".
class MouseScope {
 public:
  explicit MouseScope(Console& console, bool take = true)
      : console_(console), was_(console.takesMouse_) {
    console.takesMouse_ = take;
  }
  ~MouseScope() { console_.takesMouse_ = was_; }
  MouseScope(const MouseScope&) = delete;
  MouseScope& operator=(const MouseScope&) = delete;

 private:
  Console& console_;
  bool was_;
};

}  // namespace lumora

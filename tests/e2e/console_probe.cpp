// A small program on the terminal console for the end-to-end tests: it draws
// every colour and every glyph, echoes the key texts it reads as decimal
// codes, runs the shell on "!", polls once per pause on "p" (as the slide
// show does) until an Esc comes, and ends on "q". Started with the argument
// "crash" it crashes right after taking the terminal over, to show that
// the terminal is left as it was found.
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "terminal/terminal_console.h"

int main(int argc, char** argv) {
  lumora::Screen screen;
  auto console = lumora::OpenTerminalConsole(screen);
  if (!console) return 1;
  if (argc > 1 && std::string(argv[1]) == "crash") std::raise(SIGSEGV);
  for (int c = 0; c < 16; ++c) {
    screen.Locate(1, c + 1);
    screen.Color(c, 0);
    screen.PutByte(static_cast<uint8_t>('A' + c));
    screen.Locate(2, c + 1);
    screen.Color(15, c);
    screen.PutByte(219);
  }
  screen.Color(7, 0);
  screen.Locate(3, 1);
  for (int b = 128; b < 208; ++b) screen.PutByte(static_cast<uint8_t>(b));
  screen.Locate(4, 1);
  for (int b = 208; b < 256; ++b) screen.PutByte(static_cast<uint8_t>(b));
  for (int b = 0; b < 32; ++b) screen.PutByte(static_cast<uint8_t>(b));
  screen.Locate(5, 1);
  screen.Print("keys:");
  screen.Locate(6, 1);
  for (;;) {
    const std::string key = console->WaitKey();
    if (key == "q") console->EndProgram(0);
    if (key == "!") {
      console->RunShell();
      continue;
    }
    if (key == "p") {
      // Reads without waiting once per pause; tells which read first found
      // bytes waiting at the terminal and which read returned the Esc.
      screen.Locate(7, 1);
      screen.Print("polling");
      int firstWaiting = 0;
      for (int read = 1;; ++read) {
        int waiting = 0;
        ioctl(STDIN_FILENO, FIONREAD, &waiting);
        if (waiting > 0 && firstWaiting == 0) firstWaiting = read;
        if (console->ReadKey() == "\x1b") {
          screen.Locate(7, 1);
          screen.Print("bytes waiting at read " + std::to_string(firstWaiting) +
                       ", Esc from read " + std::to_string(read) + ".");
          break;
        }
        console->Sleep(100);
      }
      continue;
    }
    screen.Locate(6, 1);
    screen.Print(std::string(40, ' '));
    screen.Locate(6, 1);
    std::string codes;
    for (unsigned char ch : key) codes += std::to_string(ch) + " ";
    screen.Print(codes + "/");
  }
}

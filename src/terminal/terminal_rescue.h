// Puts the terminal back the way the program found it when the program is
// ended by a signal or crashes: a signal-safe handler restores the saved
// terminal modes, writes the escape text that leaves full-screen mode, and
// then lets the signal end the process as it would have, so that the exit
// status still shows the signal.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace lumora {

// Remembers the modes of the terminal on fd (before anything changes them)
// and which ending signals the program was started with ignored. False when
// fd is not a terminal.
bool SaveTerminalModes(int fd);
// Puts the saved modes back.
void RestoreTerminalModes();

// From now on SIGTERM, SIGHUP, SIGINT, SIGQUIT (unless ignored at start) and
// the crash signals SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL restore the
// terminal before they end the process. resetText is written to outFd
// first (leave the alternate screen, show the cursor, plain attributes).
void ArmTerminalRescue(int outFd, std::string_view resetText);
// Back to the default handling, once the terminal has been restored.
void DisarmTerminalRescue();

// The command shell that runs meanwhile as the program's child, 0 for none.
// While one runs, an ending signal first hangs it up and waits for its end
// (killing it if it will not go), and takes the terminal back from the
// shell's process group, so that the program ends as at any other moment
// and leaves nothing behind.
void WatchChildShell(pid_t shell);

}  // namespace lumora

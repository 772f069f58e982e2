// Starting the user's command shell as a child process in the same terminal
// and waiting for it, apart from curses so that it can be tested alone.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace lumora {

// The shells to try, in order: $SHELL, the password entry's shell, then
// /bin/sh, each once.
std::vector<std::string> ShellCandidates();

// Starts the first of the programs that can be run, with no arguments, as
// a child process that has SIGINT and SIGQUIT at their defaults and no
// signal blocked. Returns
// its process id; -1 when none could be started, with reason saying why the
// first could not ("/bin/nosh: No such file or directory").
pid_t StartFirstProgram(const std::vector<std::string>& programs, std::string& reason);

// Waits until the child has ended. A child that stops (a shell's
// "suspend", or a stop signal) is continued, so that the wait never lasts
// for ever.
void WaitForChildEnd(pid_t child);

}  // namespace lumora

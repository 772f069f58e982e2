// Calls that go up the layers: the editor opens the main menu and keeps the
// Expert clock, which live above it. Start-up wires them to the real
// procedures; a test may wire its own or leave them empty (nothing happens).
#pragma once

namespace lumora {

class Console;
struct Program;

struct Seams {
  void (*MainMenu)(Program&) = nullptr;
  void (*ShowClock)(Program&) = nullptr;
  // True when the player stays in the Expert game.
  bool (*ExpertEndDialog)(Program&) = nullptr;
  void (*CheerBox)(Console&) = nullptr;
  // The help viewer, which F1 opens from the editor; it returns where the
  // player left the text.
  int (*HelpViewer)(Console&) = nullptr;
};

}  // namespace lumora

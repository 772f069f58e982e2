// Calls that go up the layers: the editor opens the main menu and keeps the
// Expert clock, which live above it. Start-up wires them to the real
// procedures; a test may wire its own or leave them empty (nothing happens).
#pragma once

namespace lumora {

struct Program;

struct Seams {
  void (*MainMenu)(Program&) = nullptr;
  void (*ShowClock)(Program&) = nullptr;
  void (*ExpertEndDialog)(Program&) = nullptr;
  void (*CheerBox)(Program&) = nullptr;
  // The help viewer, which F1 opens from the editor.
  void (*HelpViewer)(Program&) = nullptr;
};

}  // namespace lumora

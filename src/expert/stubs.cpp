// Placeholders until the Expert game lands.
#include "expert/expert.h"
#include "expert/honor.h"

namespace lumora {
// Each of these returns at once and leaves the program untouched, so no game, clock or dialog
// appears.
void PlayExpertGame(Program&) {}
void ExpertClock(Program&) {}
void DrawClockPanel(Program&) {}
void ShowClock(Program&) {}
void ExpertEndDialog(Program&) {}
void CheerBox(Program&) {}
void TableOfHonor(Program&) {}
// Scrambling returns the text as given and unscrambling returns its argument, so a round trip
// gives back the same text.
std::string ScrambleHonor(Program&, const std::string& plain) { return plain; }
std::string UnscrambleHonor(const std::string& scrambled) { return scrambled; }
}  // namespace lumora

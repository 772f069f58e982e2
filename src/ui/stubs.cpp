// Placeholders until the text UI toolkit lands.
#include "ui/box.h"
#include "ui/exit_question.h"
#include "ui/line_editor.h"
#include "ui/list_selector.h"
#include "ui/prompt_dialog.h"

namespace lumora {
// Every body here is empty: drawing, saving, restoring, the dialogs, the list and the editor all
// return without acting.
void DrawBox(Program&, int, int, int, int) {}
void SaveScreen(Program&) {}
void RestoreScreen(Program&) {}
void PrintPrintable(Program&, std::string_view) {}
void PromptDialog(Program&, int, int, int, int, int, int, int, int, int, int, int) {}
void ListSelector(Program&, std::span<std::string>, int, int, int, int, int16_t&, int, int16_t&,
                  int) {}
// Both lookups answer the same whatever the text: 0 and an empty string.
int LetterScanCode(std::string_view) { return 0; }
std::string AltLetterKey(std::string_view) { return {}; }
void LineEditor(Program&, int, int, int, std::string&, std::string&, int, int, int) {}
void ExitQuestion(Program&) {}
}  // namespace lumora

// HighScoresScreen::Init, Pellivar's form: the base steps, with the animated background
// PellivarFiles::MENU_BACKGROUND set, when none is, just before the new score is compared with
// the table.
#include "HighScoresScreen.h"

#include "PellivarFiles.h"

namespace Velmora
{
void HighScoresScreen::Init()
{
    Enter(PellivarFiles::MENU_BACKGROUND);
}
} // namespace Velmora

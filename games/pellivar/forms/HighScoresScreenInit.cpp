// HighScoresScreen::Init, Pellivar's form: the base steps, with the animated background
// "AnimatedBackgrounds/Background" set, when none is, just before the new score is compared
// with the table.
#include "HighScoresScreen.h"

namespace Velmora
{
void HighScoresScreen::Init()
{
    Enter("AnimatedBackgrounds/Background");
}
} // namespace Velmora

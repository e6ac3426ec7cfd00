// HighScoresScreen::Init, the base form.
#include "HighScoresScreen.h"

namespace Velmora
{
void HighScoresScreen::Init()
{
    Enter();
}
} // namespace Velmora

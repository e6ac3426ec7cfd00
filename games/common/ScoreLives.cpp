/*
 * Keeps the score and lives and writes them to two labels. ScoreChange only moves the target,
 * which the label reaches through later ScoreShow calls, while LivesSet writes its label at once.
 */
#include "ScoreLives.h"

#include "ExtraLifeModulo.h"
#include "GameScreen.h"

#include <cstdio>

namespace Velmora
{
namespace
{
const char* const SCORE_LABEL = "MainGame.ScorePanel.ScoreText";
const char* const LIVES_LABEL = "MainGame.LivesPanel.LivesText";
} // namespace

bool ScoreLives::ScoreChange(int s, int extraLifeEvery)
{
    // Compares the old score with the new, so it must run before rolling.score is replaced.
    const bool earned = ExtraLifeModulo::EarnedCheck(rolling.score, s, extraLifeEvery);
    if (earned)
    {
        LivesSet(lives + 1);
    }
    rolling.score = s;
    return earned;
}

void ScoreLives::ScoreShow(unsigned dt, float scroll, float maximumScaleOffset)
{
    GameScreen::ScoreLabelUpdate(SCORE_LABEL, rolling, dt, scroll, maximumScaleOffset);
}

void ScoreLives::LivesSet(int n)
{
    lives = n;
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    GameScreen::LabelTextSet(LIVES_LABEL, text);
}
} // namespace Velmora

#pragma once
// A hero's score and lives as the playing screen's panels show them: the rolling score in
// "MainGame.ScorePanel.ScoreText", the lives in "MainGame.LivesPanel.LivesText". A game's
// player derives from it. Main thread only.
//
// Failures: a label the layer lacks is skipped; the score and the lives are kept all the same.

#include "RollingScore.h"

namespace Velmora
{
class ScoreLives
{
public:
    // The score becomes s; a gain past a multiple of extraLifeEvery (none at or below 0) first
    // earns a life, and the result tells whether it did.
    bool ScoreChange(int s, int extraLifeEvery);
    // The rolling score by dt (RollingScore::Update), shown with its scale.
    void ScoreShow(unsigned dt, float scroll, float maximumScaleOffset);
    // The lives, shown.
    void LivesSet(int n);

    // score, scoreShown, scoreScale and scoreScaleRate.
    RollingScore rolling;
    int lives = 0;
};
} // namespace Velmora

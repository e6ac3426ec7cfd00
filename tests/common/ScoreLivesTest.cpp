// A hero's score and lives as the playing screen's panels show them: the extra life of a gain
// past a multiple, the lives label, the rolling score's label, and a layer without the labels.
#include "GUI/LabelWidget.h"
#include "GUITestSupport.h"
#include "ScoreLives.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const PANELS = R"({"Children": [
  {"Name": "ScorePanel", "Type": "Container", "Children": [{"Name": "ScoreText", "Type": "Label"}]},
  {"Name": "LivesPanel", "Type": "Container", "Children": [{"Name": "LivesText", "Type": "Label"}]}]})";

class ScoreLivesTest : public GUIFixture
{
protected:
    void PanelsPush()
    {
        LayerWrite("MainGame", PANELS);
        Push("MainGame");
    }
    std::string LabelText(const char* path)
    {
        LabelWidget* label = As<LabelWidget>(path);
        return label && label->TextGet() ? label->TextGet() : "(none)";
    }
};

TEST_F(ScoreLivesTest, AGainPastAMultipleEarnsOneLifeAndTheLivesLabelShowsIt)
{
    PanelsPush();
    struct Case
    {
        int from, to, every;
        bool earned;
    } cases[] = {
        {0, 999, 1000, false},
        {999, 1001, 1000, true},
        {1000, 1999, 1000, false},
        {900, 3100, 1000, true},
        // The remainders decide: a gain onto a multiple from 0, or by whole steps, earns nothing.
        {0, 1000, 1000, false},
        {1500, 3500, 1000, false},
        {0, 5000, 0, false},
        {0, 5000, -100, false}, // no extra lives
    };
    for (const Case& c : cases)
    {
        ScoreLives hero;
        hero.rolling.score = c.from;
        hero.LivesSet(3);
        EXPECT_EQ(hero.ScoreChange(c.to, c.every), c.earned) << c.from << " -> " << c.to << " by " << c.every;
        EXPECT_EQ(hero.rolling.score, c.to);
        EXPECT_EQ(hero.lives, c.earned ? 4 : 3) << c.from << " -> " << c.to << " by " << c.every;
        EXPECT_EQ(LabelText("MainGame.LivesPanel.LivesText"), c.earned ? "4" : "3");
    }
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(ScoreLivesTest, TheScoreLabelShowsTheRollingScoreAndItsPulse)
{
    PanelsPush();
    ScoreLives hero;
    hero.ScoreChange(250, 0);
    // 0.1 point per ms with a pulse up to 0.5 above the base: the shown score climbs frame by frame.
    float shownBefore = hero.rolling.shown;
    for (int frame = 0; frame < 5; frame++)
    {
        hero.ScoreShow(100, 0.1f, 0.5f);
        EXPECT_GT(hero.rolling.shown, shownBefore) << "frame " << frame;
        shownBefore = hero.rolling.shown;
        EXPECT_EQ(LabelText("MainGame.ScorePanel.ScoreText"),
                  std::to_string(static_cast<int>(hero.rolling.shown)));
        LabelWidget* label = As<LabelWidget>("MainGame.ScorePanel.ScoreText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->TextScaleGet().x, hero.rolling.scale);
        EXPECT_EQ(label->TextScaleGet().y, hero.rolling.scale);
    }
    EXPECT_EQ(hero.rolling.score, 250);
}

TEST_F(ScoreLivesTest, WithoutItsLabelsTheScoreAndLivesAreKeptAllTheSame)
{
    LayerWrite("MainGame", R"({"Children": []})");
    Push("MainGame");
    ScoreLives hero;
    hero.rolling.score = 900;
    hero.LivesSet(2);
    EXPECT_TRUE(hero.ScoreChange(1200, 1000));
    hero.ScoreShow(16, 1.0f, 0.5f);
    EXPECT_EQ(hero.lives, 3);
    EXPECT_EQ(hero.rolling.score, 1200);
    EXPECT_GT(hero.rolling.shown, 0.0f);
    EXPECT_EQ(WarningsTake(), "");
}
} // namespace

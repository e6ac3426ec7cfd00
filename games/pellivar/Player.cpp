/*
 * Runs the hero's life cycle: a new game, a new level, changes of state, death, short
 * invincibility and score. LevelInit makes the hero and bubble sprites and then enters the
 * level-start state, so that StateSet finds them there; Deinit gives both back. StateSet chooses
 * the animation and the bubble's visibility, then does the new state's entry work, such as
 * starting a float or taking a life. Die is the guarded way into the dying state and moves
 * MainGame along with the hero.
 */
#include "Player.h"

#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "PellivarConstants.h"
#include "PellivarFiles.h"
#include "PellivarIds.h"
#include "Progression.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
Player Player::instance;

const char* const Player::ANIMATION_ROTATE = PellivarFiles::PLAYER_ROTATE;
const char* const Player::ANIMATION_RIGHT = PellivarFiles::PLAYER_RIGHT;
const char* const Player::ANIMATION_DIE = PellivarFiles::PLAYER_DIE;

namespace
{
const char* const HERO_TEMPLATE = "Player";

VornSprite* SpriteMake(const char* name)
{
    VornSprite* sprite = World().SpriteAdd(name);
    if (!sprite)
    {
        DebugPrintf("No sprite template \"%s\"; skipped.\n", name);
    }
    return sprite;
}

// Changes the opacity alone, with the colour channels held at full. A null sprite is skipped, so
// callers need not test for a missing template.
void AlphaSet(VornSprite* sprite, int alpha)
{
    if (sprite)
    {
        sprite->color = ColorRGBA8(PellivarIds::OPAQUE, PellivarIds::OPAQUE, PellivarIds::OPAQUE,
                                   static_cast<unsigned char>(alpha));
    }
}
} // namespace

void Player::Init()
{
    rolling.score = 0;
    rolling.shown = 0.0f;
    rolling.scaleBase = 1.0f;
    rolling.scale = 1.0f;
    rolling.scaleRate = 0.0f;
    lives = START_LIVES;
    // Cleared per game and not in LevelInit, so this switch carries over from level to level,
    // unlike temporarilyInvincible.
    invincible = false;
    facingLeft = false;
    ScoreUpdate(0);
}

void Player::LevelInit()
{
    MainGame& game = MainGame::instance;
    const Point3<float> start = game.StartPositionGet() + Constants().PLAYER_LEVEL_START_OFFSET;
    // Starts at the full interval because Walk asks for more than it: with 500, one slice of 16 ms
    // gives 516 and the hero may fire.
    bubbleTime = Constants().PLAYER_BUBBLE_INTERVAL;
    sprite = SpriteMake(HERO_TEMPLATE);
    if (sprite)
    {
        // Animate steps this sprite itself, by distance while the hero walks and by time
        // otherwise.
        sprite->updateEnabled = false;
    }
    SpritePlace::PositionSet(sprite, start);
    bubbleSprite = SpriteMake(PellivarIds::BUBBLE_TEMPLATE);
    SpritePlace::PositionSet(bubbleSprite, start);
    AlphaSet(bubbleSprite, Constants().BUBBLE_ALPHA);
    temporarilyInvincible = false;
    invincibleTime = 0;
    walkDistance = 0.0f;
    velocityY = 0.0f;
    StateSet(PLAYER_LEVEL_START);
}

void Player::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
    SpritePlace::Release(bubbleSprite);
    bubbleSprite = nullptr;
}

void Player::StateSet(PlayerState s)
{
    MainGame& game = MainGame::instance;
    state = s;
    const bool bubbled = s == PLAYER_LEVEL_START || s == PLAYER_LEVEL_END;
    if (bubbleSprite)
    {
        bubbleSprite->visible = bubbled;
    }
    // There is no left-facing animation: Walk mirrors ANIMATION_RIGHT with flipX.
    const char* animation =
        bubbled ? ANIMATION_ROTATE : (s == PLAYER_DYING ? ANIMATION_DIE : ANIMATION_RIGHT);
    if (sprite)
    {
        sprite->AnimationSet(animation);
    }
    switch (s)
    {
        case PLAYER_LEVEL_START:
        {
            const Point3<float> start = game.StartPositionGet();
            FloatStart(start + Constants().PLAYER_LEVEL_START_OFFSET, start,
                       Constants().LEVEL_START_DURATION);
            break;
        }
        case PLAYER_PLAYING:
            TemporarilyInvincibleSet(true);
            break;
        case PLAYER_DYING:
            // The life goes on entry to the state, so each call with PLAYER_DYING costs one; Die's
            // check of the state keeps that to one per death.
            LivesSet(lives - 1);
            break;
        case PLAYER_LEVEL_END:
        {
            // The closing float begins wherever the hero is, while the opening one runs between
            // fixed points.
            const Point3<float> here = SpritePlace::PositionGet(sprite);
            FloatStart(here, here + Constants().PLAYER_LEVEL_END_OFFSET, Constants().LEVEL_END_DURATION);
            break;
        }
    }
}

void Player::FloatStart(const Point3<float>& from, const Point3<float>& to, unsigned ms)
{
    moveTransition.Start(0, ms, &ProgressionSmooth::instance);
    moveTransition.beginValue = from;
    moveTransition.endValue = to;
}

void Player::Die()
{
    // One life per death: a second contact finds the hero no longer playing.
    if (state != PLAYER_PLAYING)
    {
        return;
    }
    if (invincible || temporarilyInvincible)
    {
        DebugPrintf("Player would have died!\n");
        return;
    }
    // The hero changes first, so the life is already taken when MainGame enters its own dying
    // state.
    StateSet(PLAYER_DYING);
    MainGame::instance.StateSet(MainGame::STATE_DYING);
}

void Player::TemporarilyInvincibleSet(bool on)
{
    // A spell of no time is none: the countdown would never end it.
    temporarilyInvincible = on && Constants().PLAYER_INVINCIBLE_TIME > 0;
    if (temporarilyInvincible)
    {
        invincibleTime = Constants().PLAYER_INVINCIBLE_TIME;
        AlphaSet(sprite, Constants().PLAYER_INVINCIBLE_ALPHA);
        return;
    }
    // A zero here is what makes TemporarilyInvincibleUpdate return at once.
    invincibleTime = 0;
    AlphaSet(sprite, PellivarIds::OPAQUE);
}

void Player::TemporarilyInvincibleUpdate(unsigned ms)
{
    if (invincibleTime == 0)
    {
        return;
    }
    // Subtracting only when ms is smaller keeps the unsigned count from wrapping: 31 left and a
    // slice of 30 leaves 1, while 30 left ends the spell.
    if (ms < invincibleTime)
    {
        invincibleTime -= ms;
        return;
    }
    TemporarilyInvincibleSet(false);
}

void Player::ScoreSet(int s)
{
    MainGame& game = MainGame::instance;
    // A true result means the change earned a life; only then does the sound play.
    if (ScoreChange(s, Constants().PLAYER_SCORE_EXTRA_LIFE))
    {
        game.SoundRestart(PellivarIds::SOUND_EXTRA_LIFE);
    }
}

void Player::ScoreUpdate(unsigned dt)
{
    ScoreShow(dt, Constants().PLAYER_SCORE_SCROLL, Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET);
}
} // namespace Velmora

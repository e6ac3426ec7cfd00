/*
 * Keeps the hero's state, facing, animation, score and lives, while the movement itself is worked
 * out in Player::Update. StateSet chooses between animation by distance and by time; DirectionSet
 * takes the keys' direction and, when walking, only notes the facing wanted, which AnimationUpdate
 * then approaches one eighth at a time. LevelInit creates the sprite and must come before the
 * slices of a level; Deinit gives it back and clears the remembered animation name. Dying, jumping
 * and scoring also act on MainGame::instance, whose state decides whether a death counts.
 */
#include "Player.h"

#include "Debug.h"
#include "DusmereConstants.h"
#include "DusmereFiles.h"
#include "DusmereIds.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
Player Player::instance;

const char* const Player::ANIMATION_WALK_1 = DusmereFiles::PLAYER_WALKS[0];
const char* const Player::ANIMATION_WALK_2 = DusmereFiles::PLAYER_WALKS[1];
const char* const Player::ANIMATION_WALK_3 = DusmereFiles::PLAYER_WALKS[2];
const char* const Player::ANIMATION_WALK_4 = DusmereFiles::PLAYER_WALKS[3];
const char* const Player::ANIMATION_WALK_5 = DusmereFiles::PLAYER_WALKS[4];
const char* const Player::ANIMATION_RIDE_RIGHT = DusmereFiles::PLAYER_RIDE_RIGHT;
const char* const Player::ANIMATION_WIN_LEVEL = DusmereFiles::PLAYER_WIN_LEVEL;
const char* const Player::ANIMATION_DIE = DusmereFiles::PLAYER_DIE;

namespace
{
struct WalkLook
{
    // Points to the name constant, so the look yields the very pointer that AnimationSet compares.
    const char* const* animation;
    bool flipped;
};

// The walking animation of each facing (1 to 8), mirrored for the left half.
const WalkLook WALK_LOOKS[Player::DIRECTION_COUNT] = {
    {&Player::ANIMATION_WALK_1, false}, {&Player::ANIMATION_WALK_3, false},
    {&Player::ANIMATION_WALK_2, false}, {&Player::ANIMATION_WALK_1, false},
    {&Player::ANIMATION_WALK_2, true},  {&Player::ANIMATION_WALK_3, true},
    {&Player::ANIMATION_WALK_4, true},  {&Player::ANIMATION_WALK_5, false},
    {&Player::ANIMATION_WALK_4, false},
};
} // namespace

void Player::Init(int score)
{
    rolling.score = score;
    rolling.shown = static_cast<float>(score);
    lives = START_LIVES;
    invincible = false;
    rotationTime = 0;
    // The lives label keeps its layout text until the lives first change.
    ScoreUpdate(0);
}

void Player::LevelInit()
{
    previousPosition = Point3<float>(0.0f, 0.0f, 0.0f);
    animateByDistance = false;
    rolling.scaleRate = Constants().PLAYER_SCORE_SCALE_RATE;
    rolling.scale = 1.0f;
    rhino = nullptr;
    previousDirection = direction = DIRECTION_NONE;
    velocityX = velocityY = velocityZ = 0.0f;
    facing = facingWanted = DIRECTION_DOWN;
    walkDistance = 0.0f;
    rhinoCooldown = 0;
    // May come before the sprite exists: the starting state sets no animation. It also ends a
    // score still rolling from before by showing the full value.
    StateSet(PLAYER_STARTING);
    sprite = SpritePlace::Create(DusmereIds::HERO_TEMPLATE);
    SpritePlace::PositionSet(sprite, World().playerStartPoint);
    // SpriteAnimate calls the sprite's Update itself, with steps of distance or with milliseconds.
    sprite->updateEnabled = false;
}

void Player::Deinit()
{
    // Without this, AnimationSet would take the next level's first animation for one already set
    // if the name were the same, and the new sprite would not receive it.
    animationName = nullptr;
    SpritePlace::Release(sprite);
    sprite = nullptr;
    if (rhino)
    {
        // RhinoSet writes to the rhino being left, so that rhino must still exist when Deinit
        // runs.
        RhinoSet(nullptr);
    }
}

void Player::StateSet(PlayerState s)
{
    // Stored before the switch because DirectionSet and AnimationSet, called for riding, look at
    // the new state.
    state = s;
    switch (s)
    {
        case PLAYER_STARTING:
            animateByDistance = true;
            rolling.shown = static_cast<float>(rolling.score);
            break;
        case PLAYER_WALKING:
            // No animation is set here: after a dismount the riding one stays until the next turn.
            facing = DIRECTION_DOWN;
            animateByDistance = true;
            break;
        case PLAYER_RIDING:
            // The rider faces left or right only, so the last direction is folded into one of
            // them: 4 to 7 (down left to up) give left; 8, 1, 2, 3 and none give right.
            DirectionSet(direction >= DIRECTION_DOWN_LEFT && direction <= DIRECTION_UP ? DIRECTION_LEFT
                                                                                       : DIRECTION_RIGHT);
            animateByDistance = false;
            break;
        case PLAYER_WON:
            if (sprite)
            {
                // Set on the sprite directly, so animationName still holds whatever AnimationSet
                // stored last. The dying animation is set the same way.
                sprite->AnimationSet(ANIMATION_WIN_LEVEL);
            }
            animateByDistance = false;
            break;
        case PLAYER_DYING:
            if (sprite)
            {
                sprite->AnimationSet(ANIMATION_DIE);
            }
            animateByDistance = false;
            break;
    }
}

void Player::DirectionSet(Direction d)
{
    if (direction != DIRECTION_NONE)
    {
        // Keeps the last real direction across a pause: after right, none, none it is still right.
        previousDirection = direction;
    }
    direction = d;
    if (state == PLAYER_RIDING && (d == DIRECTION_LEFT || d == DIRECTION_RIGHT))
    {
        const bool flipped = d == DIRECTION_LEFT;
        AnimationSet(ANIMATION_RIDE_RIGHT);
        if (sprite)
        {
            sprite->flipX = flipped;
        }
        RideFlipSet(flipped);
    }
    else if (state == PLAYER_WALKING && d != DIRECTION_NONE)
    {
        // Releasing the keys leaves the wanted facing alone, so a turn already begun runs to its
        // end while the hero stands.
        facingWanted = d;
    }
}

void Player::AnimationSet(const char* name)
{
    if (name == animationName)
    {
        return;
    }
    // Remembered even without a sprite, so a later call with the same name does nothing.
    animationName = name;
    if (!sprite)
    {
        return;
    }
    sprite->AnimationSet(name);
    if (state == PLAYER_RIDING)
    {
        sprite->AnimationOffsetSet(Constants().PLAYER_RIDE_RHINO_OFFSET);
    }
}

void Player::AnimationUpdate(unsigned ms)
{
    // The timer counts in every state; only walking turns.
    rotationTime += ms;
    // As the timer also runs while no turn is due, the first eighth after a long straight walk
    // comes at once; the following ones wait for the delay.
    if (state != PLAYER_WALKING || facingWanted == facing || rotationTime < Constants().PLAYER_ROTATION_DELAY)
    {
        return;
    }
    rotationTime = 0;
    // A half turn goes up when the wanted facing is the larger, down when it is the smaller.
    const bool upwards = facingWanted >= facing;
    // The number of clockwise eighths to the wanted facing, 1 to 7. From 3 to 7 it is 4, within
    // the limit of 4, so the facing goes up; from 7 to 3 it is also 4, but over the limit of 3, so
    // it goes down.
    const int k = upwards ? facingWanted - facing : facingWanted + 8 - facing;
    const int limit = upwards ? 4 : 3;
    facing += k > limit ? -1 : 1;
    // Wraps the ring of 1 to 8: from 1 towards 8 the step gives 0 and becomes 8, from 8 towards 1
    // it gives 9 and becomes 1.
    facing = facing == 0 ? 8 : (facing == 9 ? 1 : facing);
    WalkAnimationSet(facing);
}

void Player::WalkAnimationSet(int facingShown)
{
    // The facing is used as an index without a check and must be below DIRECTION_COUNT. Facings 6
    // and 8 share one animation, mirrored for 6.
    const WalkLook& look = WALK_LOOKS[facingShown];
    AnimationSet(*look.animation);
    if (sprite)
    {
        sprite->flipX = look.flipped;
    }
}

void Player::Jump()
{
    if (!sprite || !grounded || state == PLAYER_RIDING)
    {
        return;
    }
    VornCubeCommon* cube = World().CubeGet(SpritePlace::PositionGet(sprite));
    if (!cube)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    if (DusmereIds::GlueCubeCheck(cube->templateNumber))
    {
        game.SoundPlay(DusmereIds::SOUND_GLUE_TILE);
        return;
    }
    game.SoundPlay(DusmereIds::SOUND_JUMP);
    // The hero stays grounded here; HeightGet clears the flag once it is more than
    // MAX_ALTITUDE_CHANGE above the surface.
    velocityY = Constants().PLAYER_JUMP_VELOCITY;
}

void Player::Die()
{
    MainGame& game = MainGame::instance;
    // One life per death: a second contact in the same pass finds the screen no longer playing.
    if (game.state != MainGame::STATE_PLAYING)
    {
        return;
    }
    if (invincible)
    {
        DebugPrintf("Player would have died!\n");
        return;
    }
    LivesSet(lives - 1);
    // In this state InputRead stops the hero along x and z, while HeightGet still lets it fall.
    StateSet(PLAYER_DYING);
    game.SoundPlay(DusmereIds::SOUND_PLAYER_DIE);
    game.StartCameraDeinit();
    game.StateSet(MainGame::STATE_DEATH_FLY_OUT);
}

void Player::Bounce()
{
    // Replaces the vertical speed instead of adding to it, so the height of the bounce does not
    // depend on how fast the hero fell.
    velocityY = Constants().PLAYER_BOUNCE_VELOCITY;
}

void Player::HorizontalBounce()
{
    // Scales the x speed and leaves z alone: with a factor of 0.55, a speed of 100 becomes 55.
    velocityX *= Constants().PLAYER_HORIZONTAL_BOUNCE_VELOCITY_FACTOR;
}

void Player::RhinoDismount()
{
    // Sets just the cooldown and the hop. InputRead has already gone back to walking and left the
    // rhino when it calls this.
    rhinoCooldown = Constants().PLAYER_RHINO_COOLDOWN_TIME;
    velocityY = Constants().PLAYER_DISMOUNT_VELOCITY;
}

void Player::ScoreSet(int s)
{
    MainGame& game = MainGame::instance;
    if (ScoreChange(s, Constants().PLAYER_SCORE_EXTRA_LIFE))
    {
        game.SoundPlay(DusmereIds::SOUND_EXTRA_LIFE);
    }
}

void Player::ScoreUpdate(unsigned dt)
{
    ScoreShow(dt, Constants().PLAYER_SCORE_SCROLL, Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET);
}
} // namespace Velmora

/*
 * Drives the player's sprite through a level: hops between cubes, rides on logs, idle and spin
 * animations, deaths, lives and the rolling score. Update runs the step of the current state and
 * then HopStep, which continues a hop under way, starts a new one through CanMove or lets Ride
 * carry the player. MainGame's collision pass supplies the ride velocity and calls Die. Both Die
 * and Drown pass control back to MainGame through LifeLostFinish. LevelInit looks for the sprite
 * among those of the loaded level, so it has to follow the load; Deinit gives the sprite up again.
 */
#include "Player.h"

#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "GameScreen.h"
#include "LivesDisplay.h"
#include "MainGame.h"
#include "Progression.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "UmbrithConstants.h"
#include "UmbrithFiles.h"
#include "UmbrithIds.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cstdio>

namespace Velmora
{
Player Player::instance;

namespace
{
// The turn to each direction: move animation, the idle one queued after it, mirrored or not.
struct Facing
{
    const char* move;
    const char* idle;
    bool flipX;
};
// Indexed by Direction, so the rows must keep that enum's order. The null row is for
// DIRECTION_NONE, which DirectionSet turns away before it reads the table.
const Facing FACINGS[] = {
    {nullptr, nullptr, false},
    {UmbrithFiles::MOVE_RIGHT, UmbrithFiles::IDLE_RIGHT, false},
    {UmbrithFiles::MOVE_FRONT, UmbrithFiles::IDLE_FRONT, false},
    {UmbrithFiles::MOVE_RIGHT, UmbrithFiles::IDLE_RIGHT, true},
    {UmbrithFiles::MOVE_BACK, UmbrithFiles::IDLE_BACK, false},
};

// The idle variety of one side: blink, dewlap, tongue, plain.
struct IdleSet
{
    const char* blink;
    const char* dewlap;
    const char* tongue;
    const char* plain;
};
// There is no set for the left: IdleAnimationUpdate uses this one there too, and the flipX left by
// DirectionSet mirrors it.
const IdleSet IDLE_RIGHT = {UmbrithFiles::IDLE_BLINK_RIGHT, UmbrithFiles::IDLE_DEWLAP_RIGHT,
                            UmbrithFiles::IDLE_TONGUE_RIGHT, UmbrithFiles::IDLE_RIGHT};
const IdleSet IDLE_FRONT = {UmbrithFiles::IDLE_BLINK_FRONT, UmbrithFiles::IDLE_DEWLAP_FRONT,
                            UmbrithFiles::IDLE_TONGUE_FRONT, UmbrithFiles::IDLE_FRONT};
} // namespace

void Player::Init()
{
    startPosition = Point3<float>(0.0f, 0.0f, 0.0f);
    rolling.score = 0;
    rolling.shown = 0.0f;
    lives = START_LIVES;
    spinTime = 0;
    invincible = false;
}

void Player::LevelInit(VornCubeCommon* startCube)
{
    // The old pointer must go first: both searches below run only while sprite is null.
    sprite = nullptr;
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet() && !sprite; i++)
    {
        const int number = sprites[i]->templateNumber;
        if (number >= UmbrithIds::NUMBER_PLAYER_FIRST && number <= UmbrithIds::NUMBER_PLAYER_LAST)
        {
            sprite = sprites[i];
        }
    }
    // A map without the player's sprite gets one from the first player template there is
    // (warned as the level was checked).
    for (int number = UmbrithIds::NUMBER_PLAYER_FIRST; !sprite && number <= UmbrithIds::NUMBER_PLAYER_LAST;
         number++)
    {
        sprite = World().SpriteTemplateGet(number) ? World().SpriteAdd(number) : nullptr;
    }
    if (sprite)
    {
        DirectionSet(DIRECTION_FRONT);
    }
    // Read before the sprite is moved, because the fallback below looks for the cube under this
    // position. It therefore keeps the place the map gave, not the cube's top.
    startPosition = PositionGet();
    walkOnWater = false;
    speedFactor = 1.0f;
    rideVelocity = Point3<float>(0.0f, 0.0f, 0.0f);
    onLog = false;
    rolling.Reset(Constants().PLAYER_SCORE_SCALE_RATE);
    // The cube the level's check chose, else the one under the sprite.
    const VornCubeCommon* cube = startCube ? startCube : MainGame::CubeUnderGet(startPosition);
    if (cube && sprite)
    {
        SpritePlace::PositionSet(sprite, CubeTopCentreGet(cube));
    }
    hopTransition.Start(0, 0, &ProgressionSmooth::instance);
    // Both ends are the place the sprite has now, after the move onto the cube, so the transition
    // cannot pull it elsewhere before the first hop.
    hopTransition.beginValue = hopTransition.endValue = PositionGet();
    StateSet(PLAYER_START);
}

void Player::Update(unsigned dt)
{
    // The shown value is cut to a whole number: 119.6 counts as 119, so a score of 120 keeps
    // rolling. This comes before the sprite test, so the score also rolls without a sprite.
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(dt);
    }
    if (!sprite)
    {
        return;
    }
    Direction wanted = DIRECTION_NONE;
    switch (state)
    {
        case PLAYER_START:
            IdleAnimationUpdate();
            break;
        case PLAYER_PLAYING:
            IdleAnimationUpdate();
            wanted = WantedDirectionGet();
            break;
        case PLAYER_HIT:
            Rise(dt, HIT_RISE_SPEED);
            break;
        case PLAYER_SPINNING:
            SpinStep(dt);
            break;
        case PLAYER_FLYING_AWAY:
            Rise(dt, FLY_AWAY_SPEED);
            break;
        default:
            break;
    }
    // Runs in every state, so a hop begun in play still ends after a state change. Outside
    // PLAYER_PLAYING wanted stays DIRECTION_NONE and no new hop can start.
    HopStep(dt, wanted);
    // The world manager updates the sprite by the plain frame time as well.
    sprite->Update(static_cast<unsigned>(static_cast<int>(static_cast<float>(dt) * speedFactor)));
}

// One direction per call, with no diagonals: of several keys held, left wins over right, right
// over down and down over up.
Player::Direction Player::WantedDirectionGet()
{
    VornManagerOpenGL& world = World();
    if (world.KeyLeftPressed())
    {
        return DIRECTION_LEFT;
    }
    if (world.KeyRightPressed())
    {
        return DIRECTION_RIGHT;
    }
    if (world.KeyDownPressed())
    {
        return DIRECTION_FRONT;
    }
    return world.KeyUpPressed() ? DIRECTION_BACK : DIRECTION_NONE;
}

void Player::Rise(unsigned dt, float speed)
{
    sprite->position.y += speed * static_cast<float>(dt) / 1000.0f;
}

void Player::SpinStep(unsigned dt)
{
    const unsigned flipTime = Constants().PLAYER_SPIN_FLIP_TIME;
    spinTime += dt;
    // Without a flip time the spin shows no flips.
    if (flipTime > 0 && spinTime >= flipTime)
    {
        sprite->flipX = !sprite->flipX;
        // The remainder carries over, which keeps the rhythm even. With a flip time of 100, a
        // spinTime of 220 gives one flip, not two, and leaves 20.
        spinTime %= flipTime;
    }
}

void Player::HopStep(unsigned dt, Direction wanted)
{
    hopTransition.ProgressGet();
    if (!hopTransition.finished)
    {
        if (hopTransition.active)
        {
            // The speed bonus scales the time added, not the duration, so it also acts on a hop
            // already under way. At factor 0.5 a 16 ms frame adds 8 ms; fractions of a millisecond
            // are dropped.
            hopTransition.elapsed +=
                static_cast<unsigned>(static_cast<int>(static_cast<float>(dt) * speedFactor));
        }
        SpritePlace::PositionSet(sprite, hopTransition.ValueGet());
        // Until the hop has finished, keys are ignored and no log carries the player.
        return;
    }
    if (CanMove(wanted))
    {
        // Turns the player only once the hop has been accepted; a blocked direction leaves the
        // facing as it was and falls through to the ride.
        DirectionSet(wanted);
    }
    else if (MainGame::instance.state != MainGame::STATE_TRAFFIC_FROZEN)
    {
        // Frozen logs stand still, so riding on would slide the player off them.
        Ride(dt);
    }
}

void Player::Ride(unsigned dt)
{
    // The speed is the one the last frame's collisions found.
    const Point3<float> here = PositionGet();
    const Point3<float> next = here + rideVelocity * (static_cast<float>(dt) / 1000.0f);
    const VornCubeCommon* from = MainGame::CubeUnderGet(here);
    const VornCubeCommon* to = MainGame::CubeUnderGet(next);
    // The ride goes on only over cubes of exactly equal height. At a higher or lower cube, or past
    // the grid's edge, the player stays put while the log moves on.
    if (from && to && from->FaceUpAltitudeGet() == to->FaceUpAltitudeGet())
    {
        SpritePlace::PositionSet(sprite, next);
    }
}

// More than a test: when it returns true it has already started the hop and played its sound, so
// call it only to make the move.
bool Player::CanMove(const Direction& d)
{
    VornCubeCommon* from = MainGame::CubeUnderGet(PositionGet());
    if (d == DIRECTION_NONE || !from)
    {
        return false;
    }
    VornManagerOpenGL& world = World();
    VornCubeCommon* to = nullptr;
    switch (d)
    {
        case DIRECTION_RIGHT:
            to = world.AdjacentRightCubeGet(from);
            break;
        case DIRECTION_FRONT:
            to = world.AdjacentFrontCubeGet(from);
            break;
        case DIRECTION_LEFT:
            to = world.AdjacentLeftCubeGet(from);
            break;
        default:
            to = world.AdjacentBackCubeGet(from);
            break;
    }
    if (!to)
    {
        return false;
    }
    const float rise = to->FaceUpAltitudeGet() - from->FaceUpAltitudeGet();
    // Only climbing is limited; a drop of any depth is allowed.
    if (rise > 0.0f && rise > HOP_STEP_UP_LIMIT)
    {
        return false;
    }
    hopTransition.Start(0, Constants().PLAYER_MOVEMENT_DURATION, &ProgressionSmooth::instance);
    // A log may have carried the sprite away from the cube's standing point. The hop starts from
    // the real position and ends on the target's own point, which brings the player back onto the
    // grid.
    hopTransition.beginValue = PositionGet();
    hopTransition.endValue = CubeTopCentreGet(to);
    MainGame::instance.SoundPlay(UmbrithIds::SOUND_QUIB_HOP);
    return true;
}

void Player::DirectionSet(Direction d)
{
    direction = d;
    if (!sprite || d == DIRECTION_NONE)
    {
        return;
    }
    const Facing& facing = FACINGS[d];
    sprite->AnimationSet(facing.move);
    sprite->AnimationEnqueue(facing.idle);
    sprite->flipX = facing.flipX;
}

void Player::IdleAnimationUpdate()
{
    // Facing back has no idle variety, so there the animation queued by DirectionSet stays.
    if (!sprite || !sprite->FinishedPlayingCheck() || direction == DIRECTION_BACK)
    {
        return;
    }
    const int r = static_cast<int>(QuibMath::Random(100));
    if (direction == DIRECTION_NONE)
    {
        return;
    }
    const IdleSet& set = direction == DIRECTION_FRONT ? IDLE_FRONT : IDLE_RIGHT;
    const int blink = Constants().PLAYER_BLINK_ANIMATION_PERCENT;
    // The percentages add up to limits for one draw from 0 to 99. With 10, 20 and 5, draws 0 to 9
    // blink, 10 to 29 show the dewlap, 30 to 34 the tongue and the rest the plain idle.
    const int dewlap = blink + Constants().PLAYER_DEWLAP_ANIMATION_PERCENT;
    const int tongue = dewlap + Constants().PLAYER_TONGUE_ANIMATION_PERCENT;
    const char* animation = r < blink    ? set.blink
                            : r < dewlap ? set.dewlap
                            : r < tongue ? set.tongue
                                         : set.plain;
    sprite->AnimationSet(animation);
}

void Player::StateSet(PlayerState s)
{
    onLog = false;
    rideVelocity = Point3<float>(0.0f, 0.0f, 0.0f);
    state = s;
    switch (s)
    {
        case PLAYER_START:
            // Jumps to the full score, so a level does not begin with points still rolling from
            // the one before.
            rolling.shown = static_cast<float>(rolling.score);
            break;
        case PLAYER_HIT:
            if (sprite)
            {
                sprite->AnimationSet(UmbrithFiles::DEAD);
                sprite->depth += HIT_DEPTH_STEP;
                sprite->color = ColorRGBA8(255, 255, 255, HIT_ALPHA);
            }
            break;
        case PLAYER_GOAL:
            if (sprite)
            {
                sprite->AnimationSet(UmbrithFiles::WIN);
                sprite->flipX = false;
            }
            break;
        case PLAYER_SPINNING:
            if (sprite)
            {
                sprite->AnimationSet(UmbrithFiles::MOVE_RIGHT);
            }
            spinTime = 0;
            break;
        default:
            break;
    }
}

void Player::Die()
{
    // One death takes one life: a second vehicle, or the anvil after it, finds the player down.
    if (!MortalCheck())
    {
        return;
    }
    if (invincible)
    {
        DebugPrintf("Player would have died!\n");
        return;
    }
    // MainGame::LevelReset reads lives to choose between a reload and the end of the game, so the
    // life is taken before the hand-over.
    LivesSet(lives - 1);
    StateSet(PLAYER_HIT);
    MainGame::instance.SoundPlay(UmbrithIds::SOUND_DEATH);
    LifeLostFinish();
}

void Player::Drown()
{
    if (!MortalCheck())
    {
        return;
    }
    // The bonus is not used up here; it holds until LevelInit clears it.
    if (walkOnWater)
    {
        DebugPrintf("Walk on water bonus\n");
        return;
    }
    if (invincible)
    {
        DebugPrintf("Player would have drowned!\n");
        return;
    }
    LivesSet(lives - 1);
    StateSet(PLAYER_DROWNED);
    if (sprite)
    {
        // Hidden, not released: its position is still needed to place the splash.
        sprite->visible = false;
    }
    if (const VornCubeCommon* cube = MainGame::CubeUnderGet(PositionGet()))
    {
        VornSprite* splash = World().SpriteAdd("Splash");
        if (splash)
        {
            SpritePlace::PositionSet(splash, CubeTopCentreGet(cube));
        }
        else
        {
            DebugPrintf("No sprite template \"Splash\"; no splash.\n");
        }
    }
    MainGame::instance.SoundPlay(UmbrithIds::SOUND_SPLASH);
    LifeLostFinish();
}

void Player::LifeLostFinish()
{
    MainGame& game = MainGame::instance;
    game.StartCameraDeinit();
    // Leaving the play states here also keeps a freeze bonus touched later in the same collision
    // pass from resuming play, since BonusApply checks the state.
    game.StateSet(MainGame::STATE_LIFE_LOST);
}

void Player::LivesSet(int n)
{
    lives = n;
    GameScreen::SpriteWidgetAnimationSet(
        "MainGame.LivesPanel.LivesSprite",
        UmbrithFiles::LIVES[LivesDisplay::SpriteIndexGet(n, UmbrithFiles::LIVES_COUNT)]);
    // Room enough for any 32-bit value: at most 11 characters and the terminator.
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    GameScreen::LabelTextSet("MainGame.LivesPanel.LivesText", text);
}

void Player::ScoreUpdate(unsigned dt)
{
    GameScreen::ScoreLabelFitUpdate("MainGame.ScorePanel.ScoreText", rolling, dt,
                                    Constants().PLAYER_SCORE_SCROLL,
                                    Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, SCORE_LABEL_PADDING);
}

void Player::LogSet(bool on)
{
    onLog = on;
    if (!on)
    {
        rideVelocity = Point3<float>(0.0f, 0.0f, 0.0f);
    }
}

void Player::Deinit()
{
    SpritePlace::Release(sprite);
    // With the pointer null, Update stops after the score and DirectionSet only stores the
    // direction.
    sprite = nullptr;
}

Point3<float> Player::PositionGet() const
{
    return SpritePlace::PositionGet(sprite);
}

Point3<float> Player::CubeTopCentreGet(const VornCubeCommon* cube)
{
    const Point3<float>* v = cube->vertices;
    const float x = (v[0].x + v[3].x) * 0.5f;
    // Averaging all four corners gives a sloping top its middle height: corners at 10, 10, 14 and
    // 14 give 12. Depth is not averaged but taken from corner 0, less 0.01.
    const float y = (v[0].y + v[1].y + v[2].y + v[3].y) * 0.25f;
    return Point3<float>(x, y, v[0].z - 0.01f);
}
} // namespace Velmora

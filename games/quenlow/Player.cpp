/*
 * Runs the player's paddle: key state becomes velocity, velocity a bounded position, and touches
 * become ball reflections, enemy kills and bonus effects. Init starts a game and LevelInit a
 * level, which reads paddleStart and the level's size from MainGame, so these must be set first.
 * Update then steers, caps, moves and tests touches in that order. velocity, state and the two
 * timers carry over between calls, and the gun and glue bonuses feed back into them through
 * StateSet.
 */
#include "Player.h"

#include "Ball.h"
#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "GameScreen.h"
#include "MainGame.h"
#include "PlayerGhost.h"
#include "PlayerHelper.h"
#include "QuenlowConstants.h"
#include "QuenlowFiles.h"
#include "QuenlowIds.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <cstdio>

namespace Velmora
{
Player Player::instance;

namespace
{
// Bullets leave this far in front of the paddle.
const float BULLET_LEAD = 12.0f;
// Indexed by the bonus number less BONUS_POINTS_1000, so the order must match the enum: 115 - 114
// = 1 gives 2500.
const int BONUS_POINTS[] = {1000, 2500, 10000};

// v moved towards 0 by step without passing it.
float Decelerated(float v, float step)
{
    // A v of 0 falls through to the last return and stays 0. With a step of 8, 5 becomes 0 rather
    // than -3, so braking can't reverse the paddle.
    if (v > 0.0f)
    {
        return v - step > 0.0f ? v - step : 0.0f;
    }
    return v + step < 0.0f ? v + step : 0.0f;
}
} // namespace

// The ghost and helper pointers are dropped without a delete, so Deinit has to run first if either
// is alive.
void Player::Init()
{
    ghost = nullptr;
    helper = nullptr;
    rolling.score = 0;
    rolling.shown = 0.0f;
    lives = START_LIVES;
    invincible = false;
}

void Player::LevelInit()
{
    MainGame& game = MainGame::instance;
    // A full interval on the clock lets the first shot go without a wait.
    weaponTime = Constants().PLAYER_WEAPON_FIRE_INTERVAL;
    stateTime = 0;
    velocity = Point3<float>();
    sprite = SpritePlace::Create("Paddle");
    SpritePlace::PositionSet(sprite, game.paddleStart);
    rolling.scaleRate = Constants().PLAYER_SCORE_SCALE_RATE;
    rolling.scale = 1.0f;
    const float cw = World().cubeSizeInUnits.x;
    const float depth = static_cast<float>(game.level.levelHeight) * World().cubeSizeInUnits.y;
    const float p = Constants().PLAYER_BOUNDS_DEPTH_PERCENT;
    const float w = WidthGet();
    // The box limits the paddle's position, not its edges, so its width (read from the sprite
    // created above) is taken off the range. With cubes of 10, 20 columns and a paddle 40 wide, x
    // runs from 10 + 20 = 30 over 200 - 40 = 160 to 190; centred on its position, the paddle then
    // spans 10 to 210 at most.
    bounds = Box3<float>(cw + w / 2.0f, 0.0f, (1.0f - p) * depth,
                         static_cast<float>(game.level.levelWidth) * cw - w, 1.0f,
                         p * depth - game.level.bottomOffset);
    StateSet(PLAYER_INACTIVE);
}

void Player::StateSet(PlayerState s)
{
    // State and time are recorded before the sprite test, so they hold even with nothing to
    // animate. Setting the same state again restarts its time.
    stateTime = 0;
    state = s;
    if (!sprite)
    {
        return;
    }
    switch (s)
    {
        case PLAYER_INACTIVE:
            sprite->AnimationSet(QuenlowFiles::PADDLE);
            rolling.shown = static_cast<float>(rolling.score);
            break;
        case PLAYER_NORMAL:
            sprite->AnimationSet(QuenlowFiles::PADDLE);
            break;
        case PLAYER_GUN:
            sprite->AnimationSet(QuenlowFiles::PADDLE_FIRE);
            break;
        case PLAYER_GLUE:
            sprite->AnimationSet(QuenlowFiles::PADDLE_GLUE);
            break;
    }
}

void Player::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
    if (ghost)
    {
        // Deinit must precede the delete: it releases the ghost's sprite, which the class has no
        // destructor to do.
        ghost->Deinit();
        delete ghost;
        ghost = nullptr;
    }
    if (helper)
    {
        helper->Deinit();
        delete helper;
        helper = nullptr;
    }
}

// Lives and score survive a reload, as neither Deinit nor LevelInit resets them; a ghost or helper
// does not.
void Player::Reload()
{
    Deinit();
    LevelInit();
}

void Player::Die()
{
    if (invincible)
    {
        DebugPrintf("Player would have died!\n");
    }
    else
    {
        LivesSet(lives - 1);
    }
    MainGame::instance.StateSet(MainGame::STATE_BALL_LOST);
}

void Player::LivesSet(int n)
{
    lives = n;
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    GameScreen::LabelTextSet("MainGame.LivesPanel.LivesText", text);
}

void Player::ScoreUpdate(unsigned ms)
{
    GameScreen::ScoreLabelFitUpdate("MainGame.ScorePanel.ScoreText", rolling, ms,
                                    Constants().PLAYER_SCORE_SCROLL,
                                    Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, SCORE_LABEL_PADDING);
}

Point3<float> Player::PositionGet() const
{
    return SpritePlace::PositionGet(sprite);
}

float Player::WidthGet() const
{
    return sprite ? sprite->SizeInUnitsGet().x : 0.0f;
}

Box3<float> Player::BoxGet() const
{
    return sprite ? sprite->CollisionBoxWorldGet() : Box3<float>();
}

Point3<float> Player::BoxOffsetGet() const
{
    return sprite ? Point3<float>(sprite->collisionBox.x, sprite->collisionBox.y, sprite->collisionBox.z)
                  : Point3<float>();
}

void Player::Update(unsigned ms)
{
    weaponTime += ms;
    stateTime += ms;
    // The cast drops the fraction, so a shown 999.7 still counts as 999 and keeps rolling towards
    // 1000.
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(ms);
    }
    // Both are updated before the paddle moves, and also while it is inactive, so the ghost chases
    // the paddle's position from the previous call.
    if (ghost)
    {
        ghost->Update(ms);
    }
    if (helper)
    {
        helper->Update(ms);
    }
    if (!sprite || state == PLAYER_INACTIVE)
    {
        return;
    }
    const float dt = static_cast<float>(ms) / 1000.0f;
    Steer(dt);
    ActionApply();
    SpeedCap();
    const Point3<float> next = BoundedMove(dt);
    // Touches are tested where the paddle stood before this move.
    TouchesApply();
    // Touches can run game state changes, so the sprite is tested again before it takes the
    // position worked out earlier.
    if (sprite)
    {
        SpritePlace::PositionSet(sprite, next);
    }
    StateTimeCheck();
}

// Opposite keys held together count as none, so that axis brakes. At an acceleration of 2600 a 5
// ms slice adds 13 units/s; turning round uses this push, not the brake.
void Player::Steer(float dt)
{
    VornManagerOpenGL& world = World();
    const float push = Constants().PLAYER_MOVEMENT_ACCELERATION * dt;
    const float brake = Constants().PLAYER_MOVEMENT_DECELERATION * dt;
    const bool left = world.KeyLeftPressed();
    const bool right = world.KeyRightPressed();
    const bool up = world.KeyUpPressed();
    const bool down = world.KeyDownPressed();
    if (left && !right)
    {
        velocity.x -= push;
    }
    else if (right && !left)
    {
        velocity.x += push;
    }
    else
    {
        velocity.x = Decelerated(velocity.x, brake);
    }
    if (up && !down)
    {
        velocity.z -= push;
    }
    else if (down && !up)
    {
        velocity.z += push;
    }
    else
    {
        velocity.z = Decelerated(velocity.z, brake);
    }
}

void Player::ActionApply()
{
    if (!World().KeyActionPressed())
    {
        return;
    }
    MainGame& game = MainGame::instance;
    for (Ball* ball : game.balls)
    {
        if (ball->state == Ball::STATE_HELD)
        {
            ball->Launch();
        }
    }
    if (state == PLAYER_GUN && weaponTime >= Constants().PLAYER_WEAPON_FIRE_INTERVAL)
    {
        weaponTime = 0;
        game.SoundPlay(QuenlowIds::SOUND_WEAPON, true);
        const Point3<float> P = PositionGet();
        MainGame::SpriteSpawn(QuenlowIds::NUMBER_BULLET,
                              Point3<float>(P.x, QuenlowIds::BULLET_ALTITUDE, P.z - BULLET_LEAD));
    }
}

// Scales both axes by one factor, so the direction is kept and a diagonal is no faster than a
// straight line. With a cap of 440, (300, 400) has length 500 and becomes (264, 352).
void Player::SpeedCap()
{
    const float cap = Constants().PLAYER_MAX_VELOCITY;
    const float length = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    if (length > cap)
    {
        velocity = velocity * (cap / length);
    }
}

// Works out the next position without setting it, but does change velocity: an axis that meets its
// bound loses its speed, so the paddle can leave the edge at once, while the other axis slides on.
// With x limited to 30 to 190, 193 becomes 190.
Point3<float> Player::BoundedMove(float dt)
{
    const Point3<float> P = PositionGet();
    Point3<float> next(P.x + velocity.x * dt, P.y, P.z + velocity.z * dt);
    if (next.x < bounds.x)
    {
        next.x = bounds.x;
        velocity.x = 0.0f;
    }
    else if (next.x > bounds.x + bounds.width)
    {
        next.x = bounds.x + bounds.width;
        velocity.x = 0.0f;
    }
    if (next.z < bounds.z)
    {
        next.z = bounds.z;
        velocity.z = 0.0f;
    }
    else if (next.z > bounds.z + bounds.depth)
    {
        next.z = bounds.z + bounds.depth;
        velocity.z = 0.0f;
    }
    return next;
}

void Player::TouchesApply()
{
    MainGame& game = MainGame::instance;
    // The list is this method's to free, which happens below even when the loop stops early for a
    // lost sprite.
    Table<VornSprite*>* touching = World().SpriteCollisionListGet(sprite);
    for (int i = 0; i < touching->SizeGet() && sprite; i++)
    {
        VornSprite* other = (*touching)[i];
        const int number = other->templateNumber;
        if (other->removeRequested)
        {
            continue;
        }
        if (number == QuenlowIds::NUMBER_BALL)
        {
            BallTouch(other);
        }
        else if (number >= QuenlowIds::NUMBER_MAP_ENEMY && number <= QuenlowIds::NUMBER_ENEMY_LAST &&
                 game.EnemyCheck(other))
        {
            game.EnemyKill(other, true);
        }
        else if (number >= QuenlowIds::NUMBER_BONUS_FIRST && number <= QuenlowIds::NUMBER_BONUS_LAST)
        {
            const Point3<float> at = SpritePlace::PositionGet(other);
            MainGame::EffectAt(game.bonusCollectEffect,
                               Point3<float>(at.x, QuenlowIds::EFFECT_ALTITUDE, at.z));
            game.SoundPlay(QuenlowIds::SOUND_BONUS, true);
            SpritePlace::Release(other);
            BonusApply(number);
        }
    }
    touching->Deinit();
    delete touching;
}

// The intersection is taken from the middle of the collision box and the ball's position; the ball
// is put there only when FaceReflect returns true. The speed handed over depends on the ball's
// age. A sprite without a Ball is ignored.
void Player::BallTouch(VornSprite* ballSprite)
{
    Ball* ball = MainGame::instance.BallFind(ballSprite);
    if (!ball)
    {
        return;
    }
    const Box3<float> box = BoxGet();
    const Point3<float> S(box.x + box.width / 2.0f, 1.0f, box.z + box.depth / 2.0f);
    const Point3<float> I = MainGame::IntersectionGet(S, SpritePlace::PositionGet(ballSprite), box);
    if (ball->FaceReflect(box, I, QuenlowIds::NUMBER_PADDLE, MainGame::instance.BallSpeedGet(ball->age)))
    {
        SpritePlace::PositionSet(ballSprite, I);
    }
}

// The default case uses number as an index without a check, so callers must pass 101 to 116;
// TouchesApply tests that range first. Points go to rolling.score, and Update then rolls the label
// towards it.
void Player::BonusApply(int number)
{
    MainGame& game = MainGame::instance;
    switch (number)
    {
        case QuenlowIds::BONUS_NINE_BALLS:
        case QuenlowIds::BONUS_THREE_BALLS:
            for (int i = number == QuenlowIds::BONUS_NINE_BALLS ? 9 : 3; i > 0; i--)
            {
                game.BallAdd(false)->Launch();
            }
            break;
        case QuenlowIds::BONUS_BAD_BALLS:
            for (Ball* ball : game.balls)
            {
                ball->DisabledSet(true);
            }
            break;
        case QuenlowIds::BONUS_ZAP:
            if (!game.enemies.empty())
            {
                game.EnemyKill(game.enemies.back(), false);
            }
            break;
        case QuenlowIds::BONUS_EXTRA_LIFE:
            game.SoundPlay(QuenlowIds::SOUND_EXTRA_LIFE, true);
            LivesSet(lives + 1);
            break;
        case QuenlowIds::BONUS_FREEZE:
            game.StateSet(MainGame::STATE_FREEZE);
            break;
        case QuenlowIds::BONUS_GHOST:
            GhostSpawn();
            break;
        case QuenlowIds::BONUS_GUN:
            StateSet(PLAYER_GUN);
            break;
        case QuenlowIds::BONUS_HELPER:
            HelperSpawn();
            break;
        case QuenlowIds::BONUS_GLUE:
            StateSet(PLAYER_GLUE);
            break;
        case QuenlowIds::BONUS_BARRAGE:
            game.FireBullets();
            break;
        case QuenlowIds::BONUS_SPEED_UP:
            game.StateSet(MainGame::STATE_SPEED);
            break;
        case QuenlowIds::BONUS_ZOOM:
            game.StateSet(MainGame::STATE_ZOOM);
            break;
        default:
            rolling.score += BONUS_POINTS[number - QuenlowIds::BONUS_POINTS_1000];
            break;
    }
}

void Player::GhostSpawn()
{
    if (!ghost)
    {
        ghost = new PlayerGhost;
        ghost->Init();
    }
}

void Player::HelperSpawn()
{
    if (!helper)
    {
        helper = new PlayerHelper;
        helper->Init();
    }
}

// Gun and glue share one state and one timer, so taking either ends the other and starts the time
// afresh.
void Player::StateTimeCheck()
{
    if ((state == PLAYER_GUN && stateTime >= Constants().BONUS_WEAPON_STATE_TIME) ||
        (state == PLAYER_GLUE && stateTime >= Constants().BONUS_MAGNET_STATE_TIME))
    {
        StateSet(PLAYER_NORMAL);
    }
}
} // namespace Velmora

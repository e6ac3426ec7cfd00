/*
 * Runs the player's figure, a body sprite and two shoe sprites placed around one position,
 * together with its score and lives. Update picks a step by state: in play a hop is advanced until
 * it ends, then the cube below is processed and a pressed key starts the next hop, or the player
 * falls if there is no cube. The steps change position, the bob and shoe angles and rotationFrame,
 * and the sprites are placed from these afterwards. Deaths, rides and falls are also reported to
 * MainGame, whose own state must follow the player's. LevelInit has to make the sprites before
 * anything moves.
 */
#include "Player.h"

#include "CubeHop.h"
#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "GameScreen.h"
#include "LivesDisplay.h"
#include "MainGame.h"
#include "Progression.h"
#include "QuibMath.h"
#include "RastivaConstants.h"
#include "RastivaFiles.h"
#include "RastivaIds.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cstdio>

namespace Velmora
{
Player Player::instance;
static_assert(RastivaFiles::PLAYER_TURN_COUNT == Player::ROTATION_FRAMES, "one animation per rotation frame");
const Point3<float> Player::PLAYER_SPRITE_POSITION_OFFSET(0.0f, 2.0f, 0.0f);

namespace
{
// The fall's speed at its start, in units per second.
const float FALL_SPEED = CubeHop::GRAVITY;
// The body's bob and the shoes' lift during a hop, and the shoes' distance from the feet.
const float BOB_HEIGHT = 3.5f;
const float SHOE_LIFT = 5.0f;
const float SHOE_SPREAD = 2.2f;
// Frames are numbered from 1, and 360 / 11.25 = 32 steps make a full turn, 8 for each quarter.
const float DEGREES_PER_FRAME = 11.25f;
// One time in five an idle look blinks.
const unsigned BLINK_CHANCE = 20;
const char* const LIVES_SPRITE = "MainGame.LivesPanel.LivesSprite";
const char* const LIVES_TEXT = "MainGame.LivesPanel.LivesText";

} // namespace

Point3<float> Player::TopCentreGet(const VornCubeCommon* cube)
{
    // No cube gives the origin, so a caller that must tell the two apart tests the cube itself.
    return cube ? cube->CentreGet() : Point3<float>();
}

void Player::Init()
{
    platformSprite = nullptr;
    cubeIndex = -1;
    rolling.score = 0;
    rolling.shown = 0.0f;
    // Lives are set for a whole game here; LevelInit leaves them alone, so losses carry over
    // between levels.
    lives = START_LIVES;
    invincible = false;
}

void Player::LevelInit()
{
    MainGame& game = MainGame::instance;
    velocity = Point3<float>();
    bobAngle = shoeAngle = QuibMath::Sin(0.0f);
    bodySprite = SpritePlace::Create("Player");
    shoeSprite1 = SpritePlace::Create("PlayerShoes");
    shoeSprite2 = SpritePlace::Create("PlayerShoes");
    rolling.Reset(Constants().PLAYER_SCORE_SCALE_RATE);
    const Point3<float> body = SpritePlace::PositionGet(bodySprite);
    movementTransition.Start(0, 0, &ProgressionSmooth::instance);
    movementTransition.beginValue = movementTransition.control = movementTransition.endValue = body;
    direction = DIRECTION_FRONT;
    animationTime = 0;
    rotationFrame = 1;
    // The position, frame and shoe angle must be set before FeetUpdate below, which places the
    // shoes from them.
    position = game.startPoint;
    AnimationUpdate(0);
    FeetUpdate(0);
    // Must come before SpritePositionUpdate: a PLAYER_WON left from the last level would place the
    // body without its offset.
    state = PLAYER_STANDING;
    rolling.shown = static_cast<float>(rolling.score);
    SpritePositionUpdate();
}

void Player::Deinit()
{
    Retire(bodySprite);
    Retire(shoeSprite1);
    Retire(shoeSprite2);
}

void Player::Retire(VornSprite*& sprite)
{
    SpritePlace::Release(sprite);
    // The reference clears the caller's own pointer, and the null checks in this class depend on
    // that to leave a released sprite alone.
    sprite = nullptr;
}

void Player::Update(unsigned ms)
{
    // The score rolls on in every state, even with no sprites. Only whole points are compared:
    // 99.6 shown against 100 still counts as behind.
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(ms);
    }
    if (!bodySprite)
    {
        return;
    }
    switch (state)
    {
        case PLAYER_PLAYING:
            PlayStep(ms);
            break;
        case PLAYER_RIDING:
            RideStep(ms);
            break;
        case PLAYER_DYING:
            SpinUpdate(ms);
            FeetUpdate(ms);
            break;
        case PLAYER_STANDING:
        case PLAYER_WON:
            break;
    }
    // Tested again because a step can reach MainGame, for instance LevelReset after a fall, and
    // the sprites may be gone by now.
    if (bodySprite)
    {
        SpritePositionUpdate();
    }
}

void Player::PlayStep(unsigned ms)
{
    movementTransition.ProgressGet();
    if (!movementTransition.FinishedCheck())
    {
        HopStep(ms);
    }
    else
    {
        LandedStep(ms);
        // A landing that won the level or a fall that ended it leaves the rest to the new state.
        if (state != PLAYER_PLAYING)
        {
            return;
        }
    }
    // Runs after the keys, so a hop begun in this update already starts its turn here.
    AnimationUpdate(ms);
    FeetUpdate(ms);
}

void Player::HopStep(unsigned ms)
{
    // Renewed during the hop so that a fall right after it starts at this speed, not at one left
    // from an earlier fall.
    velocity = Point3<float>(0.0f, -FALL_SPEED, 0.0f);
    movementTransition.Update(ms);
    position = movementTransition.ValueGet();
    const float angle = movementTransition.ProgressGet() * 180.0f;
    // Half the hop gives 90 degrees and the highest lift, its end 180 and none. The cap keeps the
    // sine from going negative and sinking the figure.
    bobAngle = shoeAngle = std::min(angle, 180.0f);
}

void Player::LandedStep(unsigned ms)
{
    VornCubeCommon* cube = World().CubeGet(SpritePlace::PositionGet(bodySprite));
    if (!cube)
    {
        FallStep(ms);
        return;
    }
    // A cube is processed once on arrival, not on every update spent standing on it.
    if (cube->gridIndex != cubeIndex)
    {
        cubeIndex = cube->gridIndex;
        MainGame::instance.ProcessCurrentCube();
        // Processing the cube may have won the level or started a ride, and a key must not start a
        // hop over that.
        if (state != PLAYER_PLAYING)
        {
            return;
        }
    }
    KeysApply();
}

void Player::FallStep(unsigned ms)
{
    MainGame& game = MainGame::instance;
    CubeHop::FallStep(&velocity.y, &position.y, ms);
    // Entered once per fall; later updates find the state already set.
    if (game.state != MainGame::STATE_FALLING)
    {
        game.StateSet(MainGame::STATE_FALLING);
    }
    if (position.y < 0.0f)
    {
        FallDie();
    }
}

void Player::KeysApply()
{
    VornManagerOpenGL& world = World();
    // One direction per hop, in this order: left and up held together go left.
    if (world.KeyLeftPressed())
    {
        DirectionSet(DIRECTION_LEFT);
    }
    else if (world.KeyRightPressed())
    {
        DirectionSet(DIRECTION_RIGHT);
    }
    else if (world.KeyDownPressed())
    {
        DirectionSet(DIRECTION_FRONT);
    }
    else if (world.KeyUpPressed())
    {
        DirectionSet(DIRECTION_BACK);
    }
}

void Player::DirectionSet(Direction d)
{
    if (!bodySprite)
    {
        return;
    }
    MainGame& game = MainGame::instance;
    const Point3<float> B = SpritePlace::PositionGet(bodySprite);
    VornCubeCommon* C = World().CubeGet(B);
    previousDirection = direction;
    direction = d;
    // Without a cube below or beside, the hop goes to the empty cell, and LandedStep turns it into
    // a fall when it ends.
    VornCubeCommon* N = C ? CubeHop::NeighbourGet(C, d) : nullptr;
    if (N)
    {
        CubeHop::ArcStart(&movementTransition, B, TopCentreGet(N), HOP_ASCENT, 0,
                          Constants().PLAYER_MOVEMENT_DURATION, &ProgressionSmooth::instance);
    }
    else
    {
        CubeHop::ArcStart(&movementTransition, B, CubeHop::CellStep(B, d), HOP_ASCENT, 0,
                          Constants().PLAYER_MOVEMENT_DURATION, &ProgressionSmoothStart::instance);
    }
    // The view follows only a hop from cube to cube; over an edge it is not moved.
    if (C && N)
    {
        game.lookAtTransition.Start(0, Constants().PLAYER_MOVEMENT_DURATION, &ProgressionLinear::instance);
        game.lookAtTransition.beginValue = TopCentreGet(C);
        game.lookAtTransition.endValue = TopCentreGet(N);
    }
    game.SoundPlay(RastivaIds::SOUND_PLAYER_JUMP, false);
}

void Player::AnimationUpdate(unsigned ms)
{
    if (!bodySprite)
    {
        return;
    }
    animationTime += ms;
    // Each quarter turn is 8 frames, so direction values 0 to 3 aim at frames 1, 9, 17 and 25.
    const int target = 8 * direction + 1;
    const unsigned delay = Constants().PLAYER_ROTATION_DELAY;
    if (rotationFrame != target)
    {
        // A delay of 0 holds the frame, and the test also keeps the modulo below from dividing by
        // zero.
        if (delay == 0 || animationTime < delay)
        {
            return;
        }
        // A long update still turns by one frame only: with a delay of 50, a time of 120 leaves
        // 20.
        animationTime %= delay;
        rotationFrame += TurnStepGet(rotationFrame, target);
        if (rotationFrame < 1)
        {
            rotationFrame = ROTATION_FRAMES;
        }
        else if (rotationFrame > ROTATION_FRAMES)
        {
            rotationFrame = 1;
        }
        RotationFrameShow();
        return;
    }
    // Idle looks wait for the turn, the hop and the running animation to end, so a hop keeps its
    // last turn frame.
    if (movementTransition.FinishedCheck() && bodySprite->FinishedPlayingCheck())
    {
        IdleChoose();
    }
}

int Player::TurnStepGet(int from, int to)
{
    if (from < to)
    {
        // Goes the shorter way round: 1 to 9 is 8 frames forwards, while 1 to 25 would be 24, so
        // it steps back and AnimationUpdate wraps it past 1. An exact half turn such as 1 to 17
        // goes backwards.
        return to - from >= 16 ? -1 : 1;
    }
    if (from > to)
    {
        // The forward way across the wrap: from 25 to 1 it is 1 + 32 - 25 = 8 frames, so the step
        // is forwards; from 9 to 1 it would be 24, so it goes back.
        return to + ROTATION_FRAMES - from >= 17 ? -1 : 1;
    }
    return 0;
}

void Player::IdleChoose()
{
    const bool blink = QuibMath::Random(100) < BLINK_CHANCE;
    switch (direction)
    {
        case DIRECTION_FRONT:
            BodyAnimationSet(blink ? RastivaFiles::PLAYER_IDLE_FRONT_BLINK : RastivaFiles::PLAYER_IDLE_FRONT,
                             false);
            break;
        case DIRECTION_RIGHT:
        case DIRECTION_LEFT:
            // The left view is the right view mirrored.
            BodyAnimationSet(blink ? RastivaFiles::PLAYER_IDLE_RIGHT_BLINK : RastivaFiles::PLAYER_IDLE_RIGHT,
                             direction == DIRECTION_LEFT);
            break;
        case DIRECTION_BACK:
            BodyAnimationSet(RastivaFiles::PLAYER_IDLE_BACK, false);
            break;
    }
}

void Player::BodyAnimationSet(const char* name, bool flipX)
{
    // Set with each animation so that the mirroring of a left idle look does not carry over into a
    // turn. Callers make sure that bodySprite exists.
    bodySprite->flipX = flipX;
    bodySprite->AnimationSet(name);
}

void Player::RotationFrameShow()
{
    BodyAnimationSet(RastivaFiles::PLAYER_TURNS[rotationFrame - 1], false);
}

void Player::FeetUpdate(unsigned)
{
    // The shoes stand opposite each other on a circle round the position. Frame 1 gives 0 degrees
    // and puts them at x + 2.2 and x - 2.2; frame 9 gives 90 and puts them at z - 2.2 and z + 2.2.
    const float a = static_cast<float>(rotationFrame - 1) * DEGREES_PER_FRAME;
    const float lift = position.y + SHOE_LIFT * QuibMath::Sin(shoeAngle);
    SpritePlace::PositionSet(shoeSprite1,
                             Point3<float>(position.x + SHOE_SPREAD * QuibMath::Sin(a + 90.0f), lift,
                                           position.z + SHOE_SPREAD * QuibMath::Sin(a + 180.0f)));
    SpritePlace::PositionSet(shoeSprite2, Point3<float>(position.x + SHOE_SPREAD * QuibMath::Sin(a - 90.0f),
                                                        lift, position.z + SHOE_SPREAD * QuibMath::Sin(a)));
}

void Player::SpinUpdate(unsigned ms)
{
    const unsigned delay = Constants().PLAYER_SPIN_DELAY;
    animationTime += ms;
    if (delay == 0 || animationTime < delay)
    {
        return;
    }
    animationTime %= delay;
    // Two frames a step make the death spin faster than a turn. Any overshoot goes back to frame
    // 1, which keeps the index in RotationFrameShow in range.
    rotationFrame += 2;
    if (rotationFrame > ROTATION_FRAMES)
    {
        rotationFrame = 1;
    }
    RotationFrameShow();
}

void Player::SpritePositionUpdate()
{
    if (state == PLAYER_WON)
    {
        // The win animation is placed right at the position, without the offset and bob that fit
        // the body onto its shoes.
        SpritePlace::PositionSet(bodySprite, position);
        return;
    }
    const Point3<float> bob(0.0f, BOB_HEIGHT * QuibMath::Sin(bobAngle), 0.0f);
    SpritePlace::PositionSet(bodySprite, position + PLAYER_SPRITE_POSITION_OFFSET + bob);
}

void Player::StateSet(PlayerState s)
{
    state = s;
    if (s == PLAYER_WON)
    {
        if (bodySprite)
        {
            BodyAnimationSet(RastivaFiles::PLAYER_WIN, false);
        }
        for (VornSprite* shoe : {shoeSprite1, shoeSprite2})
        {
            if (shoe)
            {
                // Only hidden, not released: Deinit still retires them, and the next LevelInit
                // makes new ones.
                shoe->visible = false;
            }
        }
    }
    else if (s == PLAYER_STANDING)
    {
        rolling.shown = static_cast<float>(rolling.score);
    }
}

void Player::RideStep(unsigned ms)
{
    velocity = Point3<float>(0.0f, -FALL_SPEED, 0.0f);
    movementTransition.Update(ms);
    position = movementTransition.ValueGet();
    if (platformSprite)
    {
        const float h = platformSprite->SizeInUnitsGet().y;
        // The platform hangs its own height below the position, so the player rides on top of it:
        // at altitude 50 a platform 6 high is placed at 44.
        SpritePlace::PositionSet(platformSprite, Point3<float>(position.x, position.y - h, position.z));
    }
    AnimationUpdate(ms);
    FeetUpdate(ms);
    if (movementTransition.FinishedCheck())
    {
        // Back in play before MainGame is told, so that the game never resumes with a player still
        // marked as riding.
        state = PLAYER_PLAYING;
        Retire(platformSprite);
        MainGame::instance.StateSet(MainGame::STATE_PLAY);
    }
}

void Player::FlyToHome(VornSprite* platform, VornCubeCommon* platformCube)
{
    MainGame& game = MainGame::instance;
    if (platformCube)
    {
        platformCube->removeRequested = true;
    }
    state = PLAYER_RIDING;
    platformSprite = platform;
    // Used for the facing and the jump sound. It also sets a one-cell hop, so the ride's arc must
    // be started after it to replace that.
    DirectionSet(DIRECTION_FRONT);
    CubeHop::ArcStart(&movementTransition, position, game.startPoint, RIDE_ASCENT, 0, RIDE_DURATION,
                      &ProgressionSmooth::instance);
    game.StateSet(MainGame::STATE_PLATFORM);
}

void Player::ScoreUpdate(unsigned ms)
{
    GameScreen::ScoreLabelFitUpdate("MainGame.ScorePanel.ScoreText", rolling, ms,
                                    Constants().PLAYER_SCORE_SCROLL,
                                    Constants().PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, SCORE_LABEL_PADDING);
}

void Player::LivesSet(int n)
{
    lives = n;
    // The picture goes through SpriteIndexGet with the number of pictures there are, while the
    // text shows n as it is.
    GameScreen::SpriteWidgetAnimationSet(
        LIVES_SPRITE, RastivaFiles::LIVES[LivesDisplay::SpriteIndexGet(n, RastivaFiles::LIVES_COUNT)]);
    char text[16];
    snprintf(text, sizeof(text), "%i", n);
    GameScreen::LabelTextSet(LIVES_TEXT, text);
}

void Player::Die()
{
    // One life per death: a second deadly touch in the same pass finds the player dying.
    if (state != PLAYER_PLAYING)
    {
        return;
    }
    if (invincible)
    {
        DebugPrintf("Player would have died!\n");
        return;
    }
    MainGame::instance.SoundPlay(RastivaIds::SOUND_PLAYER_DIE, false);
    LivesSet(lives - 1);
    // Set before MainGame hears of it, so that a touch it handles from then on is stopped by the
    // check at the top.
    state = PLAYER_DYING;
    MainGame::instance.StateSet(MainGame::STATE_KILLED);
}

void Player::FallDie()
{
    // Unlike in Die, invincibility saves only the life here: the level is reset either way, since
    // there is no cube to go on from.
    if (invincible)
    {
        DebugPrintf("Player would have died!\n");
    }
    else
    {
        LivesSet(lives - 1);
    }
    // Leaving PLAYER_PLAYING makes PlayStep stop after this fall instead of going on to animate
    // sprites the reset may have replaced.
    state = PLAYER_DYING;
    MainGame::instance.LevelReset();
}
} // namespace Velmora

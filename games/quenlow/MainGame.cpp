/*
 * Runs the playing screen as a state machine that advances in chunks of time. ThrottledUpdate
 * counts stateTime, steps the world and the camera flight, and lets StateStep do the work of the
 * current state, while StateSet does the work of entering one and restarts stateTime. The ends of
 * camera flights drive the level's course: the fly-in leads to play, the flight after a lost ball
 * to LevelReset and the one after a win to NextLevelLoad. In play, the paddle moves first, then
 * the camera, then the objects, so the later steps see the paddle's new place.
 */
#include "MainGame.h"

#include "Ball.h"
#include "EffectDocument.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "GameStateManager.h"
#include "JSONValue.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Screen.h"
#include "Player.h"
#include "Progression.h"
#include "QuenlowAwaited.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
const QuenlowConstants& Constants()
{
    // The playing screen is itself the record, so the values hold once Init has run ReadAll.
    return MainGame::instance;
}

MainGame MainGame::instance;

static_assert(QuenlowFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");

namespace
{
// The particle documents kept from Init to Deinit.
const EffectDocumentSlot<MainGame> EFFECT_DOCUMENTS[] = {
    {&MainGame::blockExplodeEffect, QuenlowFiles::BRICK_EXPLODE_DOCUMENT},
    {&MainGame::enemyDieEffect, QuenlowFiles::ENEMY_DIE_DOCUMENT},
    {&MainGame::bonusCollectEffect, QuenlowFiles::BONUS_COLLECT_DOCUMENT},
    {&MainGame::lastBlockEffect, QuenlowFiles::LAST_BRICK_DOCUMENT},
};
} // namespace

void MainGame::Init()
{
    PlayOpen(true);
    // Assigned directly rather than through StateSet, so no camera flight starts at this point.
    state = STATE_FLY_IN;
    QuenlowConstants::ReadAll(theConsts);
    // The game ends after the last level its "LevelData" holds: the world names none past it.
    World().levelsPlayedMost = LevelDataPaths::CountGet(theConsts);
    AwaitedAnimation::ListHand(QuenlowAwaited::LIST, QuenlowAwaited::COUNT);
    PlayWorldOpen(SOUND_PATHS, SOUND_COUNT);
    MouseControlAllowedSet(true);
    EffectDocument::LoadAll(*this, EFFECT_DOCUMENTS);
    Player::instance.Init();
    // A duration of 0 leaves no zoom to run, and equal begin and end values give the zoomed
    // offsets whatever the progress.
    for (TimedTransitionLinear<Point3<float>>* zoom : {&zoomLookAtTransition, &zoomOffsetTransition})
    {
        zoom->Start(0, 0, &ProgressionLinear::instance);
    }
    zoomLookAtTransition.beginValue = zoomLookAtTransition.endValue = CAMERA_ZOOM_LOOK_AT_OFFSET;
    zoomOffsetTransition.beginValue = zoomOffsetTransition.endValue = CAMERA_ZOOM_OFFSET;
    levelDataCount = QuenlowLevelData::CountGet(theConsts);
    levelsRead.Clear();
    LevelDataPaths::CountCheck(theConsts, World().levelCount);
    // Comes last, when the world, the sounds, the effect documents and the player have been set
    // up.
    LevelLoad(1);
}

void MainGame::Deinit()
{
    MouseControlAllowedSet(false);
    // The level is taken down before the world that owns its cubes, and the base screen after
    // everything else.
    LevelDeinit();
    PlayWorldClose();
    EffectDocument::FreeAll(*this, EFFECT_DOCUMENTS);
    GameScreen::Deinit();
}

void MainGame::Update()
{
    SlicedUpdate(THROTTLED_UPDATE_INTERVAL);
    if (mouseControlAllowed)
    {
        // After the chunks, so they run before the cursor is put back in the middle.
        MouseCentre();
    }
}

void MainGame::MouseCentre()
{
    const Point2<int> size = Screen::instance.gameSize;
    MouseManagerManyMouse::mouse.position = Point2<int>(size.x / 2, size.y / 2);
}

void MainGame::ThrottledUpdate(unsigned ms)
{
    // Counted before the state's work, so the first chunk after a change already counts: a state
    // of 1000 ms ends in the hundredth chunk of 10 ms.
    stateTime += ms;
    World().UpdateTimeStep(ms);
    // Advanced here for every state; StateStep just reads the point and whether the flight is
    // over. The look-at and zoom transitions are advanced by the states that use them.
    cameraTransition.Update(ms);
    BoomsRetire();
    // Without a level there is nothing to play with: only the hand-off is left.
    if (!levelReady)
    {
        GameOverHandOff();
        return;
    }
    StateStep(ms);
}

void MainGame::BoomsRetire()
{
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        VornSprite* sprite = sprites[i];
        // Sprites already marked for removal are passed over, so a boom still in the table is not
        // released again.
        if (sprite->templateNumber == QuenlowAwaited::BOOM_TEMPLATE && !sprite->removeRequested &&
            AwaitedAnimation::FinishedCheck(sprite))
        {
            SpritePlace::Release(sprite);
        }
    }
}

void MainGame::StateSet(State s)
{
    // Kept because the zoom's direction depends on the state being left.
    const State previous = state;
    state = s;
    stateTime = 0;
    switch (s)
    {
        case STATE_FLY_IN:
            CameraStartInit();
            break;
        case STATE_PLAY:
            if (previous == STATE_ZOOM)
            {
                ZoomStart(false);
            }
            // Any return to play puts the paddle back to normal, which ends a glue state too.
            Player::instance.StateSet(Player::PLAYER_NORMAL);
            break;
        case STATE_ZOOM:
            // A zoom asked for while zoomed restarts the state's time through stateTime but leaves
            // the camera where it is.
            if (previous == STATE_PLAY)
            {
                ZoomStart(true);
            }
            break;
        case STATE_BALL_LOST:
            CameraDeathInit();
            SoundPlay(SOUND_GAME_OVER, true);
            break;
        case STATE_LEVEL_WON:
            CameraEndInit();
            break;
        case STATE_SPEED:
        case STATE_FREEZE:
            break;
    }
}

void MainGame::ZoomStart(bool in)
{
    for (TimedTransitionLinear<Point3<float>>* zoom : {&zoomLookAtTransition, &zoomOffsetTransition})
    {
        zoom->Start(0, ZOOM_DURATION, &ProgressionLinear::instance);
    }
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    const Point3<float>& ZL = CAMERA_ZOOM_LOOK_AT_OFFSET;
    const Point3<float>& O = CAMERA_OFFSET;
    const Point3<float>& ZO = CAMERA_ZOOM_OFFSET;
    // The zoom starts from the full offsets of the view being left, not from the camera's present
    // place. BONUS_ZOOM_STATE_TIME should therefore not be shorter than ZOOM_DURATION, or the way
    // back begins with a jump.
    zoomLookAtTransition.beginValue = in ? L : ZL;
    zoomLookAtTransition.endValue = in ? ZL : L;
    zoomOffsetTransition.beginValue = in ? O : ZO;
    zoomOffsetTransition.endValue = in ? ZO : O;
}

void MainGame::StateStep(unsigned ms)
{
    const Point3<float>& B = cameraBase;
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    const Point3<float>& O = CAMERA_OFFSET;
    switch (state)
    {
        case STATE_FLY_IN:
            // The fade is centred on the eye that play will use with the paddle at cameraBase.x,
            // not on the flying camera, so it stands still during the flight.
            World().fadeCentre = B + O + L;
            VornCamera::instance.LookAt(cameraTransition.PointGet(), B + L);
            if (cameraTransition.FinishedCheck())
            {
                StateSet(STATE_PLAY);
            }
            break;
        case STATE_PLAY:
        case STATE_SPEED:
        case STATE_ZOOM:
            PlayStep(ms);
            break;
        case STATE_FREEZE:
            FreezeStep(ms);
            break;
        case STATE_BALL_LOST:
            VornCamera::instance.LookAt(cameraTransition.PointGet(), FollowPointGet() + L);
            World().fadeCentre = B + O + L;
            if (cameraTransition.FinishedCheck())
            {
                LevelReset();
            }
            break;
        case STATE_LEVEL_WON:
            lookAtTransition.ProgressGet();
            lookAtTransition.Update(ms);
            // Here the fade moves with the look-at point as that glides towards the last block.
            World().fadeCentre = lookAtTransition.ValueGet() + O + L;
            VornCamera::instance.LookAt(cameraTransition.PointGet(), lookAtTransition.ValueGet());
            if (cameraTransition.FinishedCheck())
            {
                NextLevelLoad();
            }
            break;
    }
}

void MainGame::ZoomTransitionsAdvance(unsigned ms)
{
    for (TimedTransitionLinear<Point3<float>>* zoom : {&zoomLookAtTransition, &zoomOffsetTransition})
    {
        zoom->ProgressGet();
        zoom->Update(ms);
    }
}

void MainGame::PlayStep(unsigned ms)
{
    // Advanced in each of the play states, so the zoom back out, started on leaving STATE_ZOOM,
    // runs on under STATE_PLAY.
    ZoomTransitionsAdvance(ms);
    Player::instance.Update(ms);
    // After the player's update, because FollowPointGet reads the paddle's position. A state
    // change further down reaches the camera in the next chunk.
    PlayCameraSet();
    unsigned objectMs = ms;
    if (state == STATE_ZOOM && stateTime >= BONUS_ZOOM_STATE_TIME)
    {
        StateSet(STATE_PLAY);
    }
    else if (state == STATE_SPEED)
    {
        // The paddle and the zoom keep the real time; the objects get the scaled one. The cast
        // drops fractions: 10 ms at a factor of 1.25 would give 12.
        objectMs = static_cast<unsigned>(static_cast<float>(ms) * BONUS_SPEED_FACTOR);
        if (stateTime >= BONUS_SPEED_STATE_TIME)
        {
            StateSet(STATE_PLAY); // the scaled time still counts for this chunk
        }
    }
    UpdateBalls(objectMs);
    UpdateBonuses(objectMs);
    UpdateEnemies(objectMs);
    UpdateBullets(objectMs);
    // Last, so it sees the blocks broken by this chunk's balls and bullets.
    UpdateCubes();
}

void MainGame::FreezeStep(unsigned ms)
{
    Player::instance.Update(ms);
    const Point3<float> F = FollowPointGet();
    // The ordinary play view, whatever zoom was under way; the zoom transitions do not advance
    // while frozen.
    LookAt(F + CAMERA_LOOK_AT_OFFSET + CAMERA_OFFSET, F + CAMERA_LOOK_AT_OFFSET, true);
    // Balls, bonuses and enemies stand still and the board is not tested for a win.
    UpdateBullets(ms);
    if (stateTime >= BONUS_FREEZE_STATE_TIME)
    {
        StateSet(STATE_PLAY);
    }
}

void MainGame::PlayCameraSet()
{
    const Point3<float> F = FollowPointGet();
    Point3<float> target;
    Point3<float> eye;
    // A running zoom comes before the state test, because the way back out happens when the state
    // is already STATE_PLAY.
    if (!zoomLookAtTransition.FinishedCheck())
    {
        target = F + zoomLookAtTransition.ValueGet();
        eye = target + zoomOffsetTransition.ValueGet();
    }
    else if (state == STATE_ZOOM)
    {
        target = F + CAMERA_ZOOM_LOOK_AT_OFFSET;
        eye = target + CAMERA_ZOOM_OFFSET;
    }
    else
    {
        target = F + CAMERA_LOOK_AT_OFFSET;
        eye = target + CAMERA_OFFSET;
    }
    LookAt(eye, target, true);
}

void MainGame::LookAt(const Point3<float>& eye, const Point3<float>& target, bool fadeAtEye)
{
    VornCamera::instance.LookAt(eye, target);
    if (fadeAtEye)
    {
        // Read back from the camera after LookAt, so the fade is centred on the eye the camera
        // really holds.
        World().fadeCentre = VornCamera::instance.eye;
    }
}

Point3<float> MainGame::FollowPointGet() const
{
    const Point3<float>& B = cameraBase;
    const Point3<float> P = Player::instance.PositionGet();
    // Follows the paddle by a share of its distance from the base: base 100, paddle 140 and a
    // factor of 0.5 give 120. A factor of 0 would hold the camera still, 1 would follow fully; y
    // and z stay at the base.
    return Point3<float>(B.x - PLAYER_LOOK_AT_FACTOR * (B.x - P.x), B.y, B.z);
}

void MainGame::CameraStartInit()
{
    cameraTransition.Start(cameraBase, CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET, CAMERA_OFFSET,
                           CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION, &ProgressionSmoothStop::instance);
}

void MainGame::CameraDeathInit()
{
    const Point3<float> P = Player::instance.PositionGet();
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    // The flight's offsets are relative to P + L, so subtracting both makes it start at the
    // camera's present eye without a jump: eye 150, P 100 and L 10 give 40.
    cameraTransition.Start(P, VornCamera::instance.eye - P - L, CAMERA_DEATH_MIDDLE_OFFSET,
                           CAMERA_DEATH_END_OFFSET, L, CAMERA_DEATH_DURATION,
                           &ProgressionSmoothStop::instance);
}

void MainGame::CameraEndInit()
{
    const Point3<float> P = Player::instance.PositionGet();
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    cameraTransition.Start(P, VornCamera::instance.eye - P - L, CAMERA_FLYOUT_MIDDLE_OFFSET,
                           CAMERA_FLYOUT_END_OFFSET, L, CAMERA_FLYOUT_DURATION,
                           &ProgressionSmoothStop::instance);
    // Given the same duration as the flight, so the view reaches the last block as the camera
    // arrives.
    lookAtTransition.Start(0, CAMERA_FLYOUT_DURATION, &ProgressionSmooth::instance);
    lookAtTransition.beginValue = VornCamera::instance.target;
    // Cube::Break stores the centre of the block it breaks here, so the position must be set
    // before STATE_LEVEL_WON is entered.
    lookAtTransition.endValue = lastBlockPosition;
    EffectAt(lastBlockEffect, lastBlockPosition);
}

void MainGame::QuitConfirmed()
{
    // A second confirmation during a pending change would otherwise pop another state.
    if (GameStateManager::instance.StateChangePendingCheck())
    {
        return;
    }
    StateChangeTransitionBegin(true);
    GameStateManager::instance.Pop();
}
} // namespace Velmora

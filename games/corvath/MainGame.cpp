/*
 * Runs the game from the first level's fly-in until the screen exits. Each slice moves the world,
 * the text, the effects and the objects, and only then lets the current state act on the result.
 * Fly-in leads to playing, and an empty enemy table to the won state, which loads the next level
 * after its fade. A destroyed ship leads back to the fly-in while lives remain, else to the exit.
 * Objects that are finished are only marked, and a sweep at the next update takes them out of
 * their tables.
 */
#include "MainGame.h"

#include "EffectDocument.h"
#include "Alien.h"
#include "Bullet.h"
#include "CorvathAwaited.h"
#include "Enemy.h"
#include "Explosion.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "JSONValue.h"
#include "ParticleEffect2D.h"
#include "Platform/Screen.h"
#include "Player.h"
#include "Progression.h"
#include "Sprite.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornSprite.h"
#include "WeaponSphere.h"

#include <cstdio>

namespace Velmora
{
// The screen is itself the constants record, so callers see the values ConstantsRead last filled
// in.
const CorvathConstants& Constants()
{
    return MainGame::instance;
}

MainGame MainGame::instance;
static_assert(CorvathFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");
const int MainGame::EXTRA_LIVES[EXTRA_LIVES_COUNT] = {10000,  30000,  50000,  75000,  100000, 100000,
                                                      200000, 300000, 400000, 500000, 1000000};
// The bottom left corner of each lane's strip. With the strip's size of 300 by 80, the first lane
// covers x 25 to 325 and y 670 to 750.
const Point2<float> MainGame::MAP_LOCATIONS[LANE_COUNT] = {
    Point2<float>(25.0f, 750.0f), Point2<float>(360.0f, 750.0f), Point2<float>(700.0f, 750.0f)};
const Point2<float> MainGame::MINI_MAP_SCALE(0.15f, 0.15f);

namespace
{
// The particle documents kept from Init to Deinit.
const EffectDocumentSlot<MainGame> EFFECT_DOCUMENTS[] = {
    {&MainGame::fireworkSpecification, CorvathFiles::FIREWORK_DOCUMENT},
    {&MainGame::alienEffectSpecifications, CorvathFiles::ALIEN_DOCUMENT},
    {&MainGame::weaponEffectSpecifications, CorvathFiles::WEAPON_BONUS_DOCUMENT},
};

const unsigned FLY_IN_FADE_MS = 2000;
const unsigned LEVEL_WON_FADE_MS = 1000;
const unsigned DEATH_FADE_MS = 2000;
const unsigned EXTRA_LIFE_TEXT_MS = 1000;
// Shared by WorldToMap and MinimapDraw, so that the icons' places and the panels keep the same
// scale.
const float MAP_STRIP_WIDTH = 300.0f;
const float MAP_STRIP_HEIGHT = 80.0f;

// The caller owns the effect and gives it back through ScreenEffectFree. Emission is ended at
// once, so it stays idle until it is turned on elsewhere.
ParticleEffect2D* ScreenEffectMake(const char* name)
{
    ParticleEffect2D* effect = new ParticleEffect2D;
    effect->Init(name, theFiles, HEAP_DEFAULT, HEAP_TEMP);
    effect->EmissionActiveEnd();
    return effect;
}

// Takes the pointer by reference to clear it, so that a second call does nothing. EffectsLoad
// needs this, as it unloads before every load, the first included.
void ScreenEffectFree(ParticleEffect2D*& effect)
{
    if (effect)
    {
        effect->Deinit();
        delete effect;
        effect = nullptr;
    }
}

Point3<float> ShipPositionGet()
{
    return SpritePlace::PositionGet(Player::instance.sprite);
}
} // namespace

void MainGame::Init()
{
    current = this;
    pauseKeyForm = PAUSE_KEY_SILENT_UNLESS_FADING;
    MenuState::Init();
    deathFadeStarted = false;
    pause.Reset();
    state = STATE_FLY_IN;
    stateTime = 0;
    for (const char* layer : CorvathFiles::LAYERS)
    {
        GUIManager::instance.Preload(layer);
    }
    // Comes before the world, the ship and the level are set up, since the objects read their
    // settings through Constants() as they are made.
    ConstantsRead();
    extraLives.Reset();
    AwaitedAnimation::ListHand(CorvathAwaited::LIST, CorvathAwaited::COUNT);
    World().Init();
    EffectsLoad();
    SoundsLoad(SOUND_PATHS, SOUND_COUNT);
    Player::instance.Init();
    LevelLoad(1);
    MouseControlAllowedSet(true);
}

void MainGame::ConstantsRead()
{
    CorvathConstants::ReadAll(theConsts);
    // Takes its values from this record, so it must follow ReadAll.
    levelRules.Reset(*this);
    TextStart(GAME_FONT, TEXT_TRANSITION);
}

void MainGame::EffectsLoad()
{
    // Frees what an earlier load left, since the pointers below are overwritten.
    EffectsUnload();
    EffectDocument::LoadAll(*this, EFFECT_DOCUMENTS);
    warpEffect = ScreenEffectMake(CorvathFiles::WARP_EFFECT);
    warpEffect->position = Point2<float>(static_cast<float>(Screen::instance.gameSize.x / 2),
                                         static_cast<float>(Screen::instance.gameSize.y / 2));
    snowEffect = ScreenEffectMake(CorvathFiles::SNOW_EFFECT);
    SparklesLoad(CorvathFiles::TEXT_EFFECT);
}

void MainGame::EffectsUnload()
{
    EffectDocument::FreeAll(*this, EFFECT_DOCUMENTS);
    ScreenEffectFree(warpEffect);
    ScreenEffectFree(snowEffect);
    SparklesUnload();
}

void MainGame::Deinit()
{
    MouseControlAllowedSet(false);
    for (const char* layer : CorvathFiles::LAYERS)
    {
        GUIManager::instance.UndoPreload(layer);
    }
    // The level goes while the world manager, which holds its sprites, is still up.
    LevelDeinit();
    World().Deinit();
    EffectsUnload();
    SoundsUnload();
    TextStop();
    for (const char* layer : CorvathFiles::LAYERS)
    {
        GUIManager::instance.Remove(layer);
    }
    GameScreen::Deinit();
}

void MainGame::Update()
{
    SlicedUpdate(SLICE_MS);
}

void MainGame::ThrottledUpdate(unsigned dt)
{
    stateTime += dt;
    World().UpdateTimeStep(dt);
    TextUpdateByRemaining(dt);
    warpEffect->Update(dt);
    snowEffect->Update(dt);
    // Comes before the state step, so that the collisions and the camera work with this slice's
    // places.
    ObjectsUpdate(dt);
    // Without a level there is no ship to play with: only the hand-off is left.
    if (!levelReady)
    {
        Exit(RESULT_QUIT);
    }
    else
    {
        StateStep(dt);
    }
    MusicUpdate(MUSIC_PATHS, MUSIC_COUNT);
}

// The ship moves before the enemies, so those that chase it or turn to it read its place of this
// slice, not of the last.
void MainGame::ObjectsUpdate(unsigned dt)
{
    if (weaponSphere)
    {
        weaponSphere->Update(dt);
    }
    Player::instance.Update(dt);
    AliensUpdate(dt);
    BulletsSweep(true, dt);
    BulletsSweep(false, dt);
    ExplosionsSweep(dt);
    EnemiesUpdate(dt);
}

void MainGame::EnemiesUpdate(unsigned dt)
{
    // A dead enemy leaves the table; the world manager still holds its sprite and deletes it with
    // the level.
    TableSweep(
        enemies, SweepOrder::FORWARDS,
        [dt](Enemy* enemy)
        {
            // An enemy marked dead stays in the table until this test in the next slice. Until
            // then it still counts against the win in PlayingStep, and MinimapDraw has to skip it
            // by its mark.
            if (enemy->dead)
            {
                return true;
            }
            enemy->Update(dt);
            return false;
        },
        [](Enemy* enemy) { enemy->Deinit(); });
}

// The ship's bullets (fromPlayer) or the enemies' in the order fired: one done since the last
// slice goes back to the pool, any other flies on.
void MainGame::BulletsSweep(bool fromPlayer, unsigned dt)
{
    bullets.Sweep(
        [fromPlayer, dt](Bullet* bullet)
        {
            if (bullet->fromPlayer != fromPlayer)
            {
                // Kept but not moved: the sweep for the other side flies it, so that a bullet is
                // not updated twice in a slice.
                return false;
            }
            if (bullet->done)
            {
                return true;
            }
            bullet->Update(dt);
            return false;
        },
        [this](Bullet* bullet) { FlightRemove(bullet); });
}

// An explosion done since the last slice goes back to the pool (its sprite parked already).
void MainGame::ExplosionsSweep(unsigned dt)
{
    explosions.Sweep(
        [dt](Explosion* explosion)
        {
            if (explosion->done)
            {
                return true;
            }
            explosion->Update(dt);
            return false;
        },
        [](Explosion*) {});
}

// Does what a state needs once, on entry; what it does in every slice is in StateStep.
void MainGame::StateSet(State s)
{
    stateTime = 0;
    state = s;
    Player& player = Player::instance;
    switch (s)
    {
        case STATE_FLY_IN:
            sounds.Restart(SOUND_GAME_START);
            player.StateSet(Player::PLAYER_WAITING);
            // Cleared at each fly-in, so that the next death starts a fade of its own.
            deathFadeStarted = false;
            FadeManager::instance.FadeToColor(COLOR_RGBA8_TRANSPARENT, FLY_IN_FADE_MS);
            ShowTextLevel();
            // Despite its name this is set at run time: the ship's height now plus the offset.
            // FlyInStep and CameraUpdate aim at this height, so the view follows the ship in x and
            // z but does not rise and sink with it.
            CAMERA_Y_POSITION = ShipPositionGet().y + CAMERA_LOOK_AT_OFFSET.y;
            StartCameraInit();
            break;
        case STATE_PLAYING:
            player.StateSet(Player::PLAYER_FLYING);
            break;
        case STATE_LEVEL_WON:
            FadeManager::instance.FadeToColor(COLOR_RGBA8_BLACK, LEVEL_WON_FADE_MS);
            break;
        case STATE_SHIP_DESTROYED:
            SoundPlay(SOUND_PLAYER_DIE);
            player.StateSet(Player::PLAYER_DESTROYED);
            break;
    }
}

void MainGame::ShowTextLevel()
{
    char line1[CentredText::LINE_BYTES];
    snprintf(line1, sizeof(line1), "%s %d", TextGet("Level"), World().currentLevel);
    // Given the camera flight's duration, so the text is timed to the fly-in.
    ShowText(line1, "", CAMERA_FLYIN_DURATION);
}

void MainGame::StateStep(unsigned dt)
{
    switch (state)
    {
        case STATE_FLY_IN:
            FlyInStep(dt);
            break;
        case STATE_PLAYING:
            PlayingStep(dt);
            break;
        case STATE_LEVEL_WON:
            // Waits for the fade to black begun on entry, so that the levels change behind a dark
            // screen.
            if (!FadeManager::instance.fading)
            {
                NextLevelLoad();
            }
            CameraUpdate(dt);
            break;
        case STATE_SHIP_DESTROYED:
            ShipDestroyedStep();
            break;
    }
}

void MainGame::FlyInStep(unsigned dt)
{
    cameraTransition.Update(dt);
    World().fadeCentre = VornCamera::instance.eye;
    const Point3<float> p = ShipPositionGet();
    // The same target as CameraUpdate's, so that the aim does not jump when play begins.
    const Point3<float> target(p.x + CAMERA_LOOK_AT_OFFSET.x, CAMERA_Y_POSITION,
                               p.z + CAMERA_LOOK_AT_OFFSET.z);
    VornCamera::instance.LookAt(cameraTransition.PointGet(), target);
    if (cameraTransition.FinishedCheck())
    {
        StateSet(STATE_PLAYING);
    }
}

void MainGame::PlayingStep(unsigned dt)
{
    ProcessCollisions();
    CameraUpdate(dt);
    ExtraLifeUpdate();
    // The level is won in the slice its last enemy went.
    if (enemies.empty())
    {
        StateSet(STATE_LEVEL_WON);
    }
}

void MainGame::ExtraLifeUpdate()
{
    Player& player = Player::instance;
    if (!extraLives.Award(player.rolling.score))
    {
        return;
    }
    char line1[CentredText::LINE_BYTES];
    char line2[CentredText::LINE_BYTES];
    snprintf(line1, sizeof(line1), "%s", TextGet("Extra"));
    snprintf(line2, sizeof(line2), "%s!", TextGet("Life"));
    ShowText(line1, line2, EXTRA_LIFE_TEXT_MS);
    // At most one life is added in a slice, however far the score has jumped.
    player.LivesSet(player.lives + 1);
}

// Called in each slice and stopped by one condition after another: the death animation, the lives
// left, a running fade, then the fade to black. The first pass that gets to the last one starts
// the fade and returns. A later pass finds deathFadeStarted set and no fade running, and only then
// brings the ship back.
void MainGame::ShipDestroyedStep()
{
    Player& player = Player::instance;
    if (player.sprite && !AwaitedAnimation::FinishedCheck(player.sprite))
    {
        return;
    }
    if (player.lives < 1)
    {
        // Tested before the fade is started, so the last death leaves without it.
        Exit(RESULT_OUT_OF_LIVES);
        return;
    }
    if (FadeManager::instance.fading)
    {
        return;
    }
    if (!deathFadeStarted)
    {
        FadeManager::instance.FadeToColor(COLOR_RGBA8_BLACK, DEATH_FADE_MS);
        deathFadeStarted = true;
        return;
    }
    // Only the ship is set up again, not the level, so enemies already shot stay gone. This comes
    // before StateSet, whose fly-in takes the camera's height and path from the ship's new place.
    player.LevelDeinit();
    player.LevelInit();
    StateSet(STATE_FLY_IN);
}

void MainGame::CameraUpdate(unsigned)
{
    if (!Player::instance.sprite)
    {
        return;
    }
    World().fadeCentre = VornCamera::instance.eye;
    const Point3<float> p = ShipPositionGet();
    const Point3<float> target(p.x + CAMERA_LOOK_AT_OFFSET.x, CAMERA_Y_POSITION,
                               p.z + CAMERA_LOOK_AT_OFFSET.z);
    // The eye keeps a fixed offset from the target, so the viewing angle stays the same wherever
    // the ship is.
    VornCamera::instance.LookAt(target + CAMERA_OFFSET, target);
}

void MainGame::StartCameraInit()
{
    // The path is given CAMERA_OFFSET, the offset CameraUpdate uses in play, after its start and
    // middle offsets.
    cameraTransition.Start(ShipPositionGet(), CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET,
                           CAMERA_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION,
                           &ProgressionSmoothStop::instance);
}

// Scales a world point into its lane's strip; a lane out of range counts as the nearest one. With
// edges -50 and 50 and top 20, the point (0, 10) on lane 0 is halfway both ways and gives 0.5 *
// 300 + 25 = 175 and 750 - 0.5 * 80 = 710. Heights above the top are held at the strip's upper
// edge, while x and heights below 0 are not limited.
Point2<float> MainGame::WorldToMap(const Point3<float>& p, int lane) const
{
    const Point2<float>& origin = MAP_LOCATIONS[lane < 0 ? 0 : (lane >= LANE_COUNT ? LANE_COUNT - 1 : lane)];
    const float left = PLAYER_WARP_BOUNDARY_LEFT;
    const float right = PLAYER_WARP_BOUNDARY_RIGHT;
    const float top = PLAYER_BOUNDARY_TOP;
    // Before the constants are read.
    if (!(right > left && top > 0.0f))
    {
        // Equal edges or a top of 0 would divide by zero below.
        return origin;
    }
    const float height = p.y < top ? p.y : top;
    return Point2<float>((p.x - left) / (right - left) * MAP_STRIP_WIDTH + origin.x,
                         height / top * -MAP_STRIP_HEIGHT + origin.y);
}

void MainGame::Draw()
{
    GameScreen::Draw();
    warpEffect->Draw();
    snowEffect->Draw();
    // The sparkles show only with the text.
    if (text.ShownCheck())
    {
        TextDraw();
    }
    MinimapDraw();
}

void MainGame::MinimapDraw()
{
    if (mapPanel)
    {
        for (const Point2<float>& origin : MAP_LOCATIONS)
        {
            // One panel serves all the lanes, moved before each draw. It is placed by its centre,
            // half a strip right of and above the corner: (175, 710) for the first lane.
            mapPanel->position =
                Point2<float>(origin.x + MAP_STRIP_WIDTH / 2, origin.y - MAP_STRIP_HEIGHT / 2);
            mapPanel->Draw();
        }
    }
    for (Enemy* enemy : enemies)
    {
        if (!enemy->dead)
        {
            enemy->DrawMap();
        }
    }
    for (Alien* alien : aliens)
    {
        if (!alien->rescued)
        {
            alien->DrawMap();
        }
    }
    // Drawn after the panels and the other icons, so that the ship's own icon is not covered by
    // them.
    if (Player::instance.mapIcon)
    {
        Player::instance.mapIcon->Draw();
    }
}
} // namespace Velmora

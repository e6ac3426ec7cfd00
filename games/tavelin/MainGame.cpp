#include "MainGame.h"

#include "Ant.h"
#include "Bullet.h"
#include "ConstReader.h"
#include "Debug.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FadeManager.h"
#include "FloatyScore.h"
#include "FreePlace.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "JSONValue.h"
#include "NatureObject.h"
#include "Platform/Clock.h"
#include "Platform/Screen.h"
#include "Player.h"
#include "Progression.h"
#include "QuibMath.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "SpriteManager.h"
#include "SpritePlace.h"
#include "StageRules.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"
#include "Wasp.h"
#include "WeaponSphere.h"

#include <algorithm>
#include <cstdio>

namespace Velmora
{
MainGame MainGame::instance;
const Point3<float> MainGame::OUT_OF_PLAY_POSITION(9999.0f, 9999.0f, 9999.0f);

const char* const MainGame::SOUND_PATHS[SOUND_COUNT] = {
    "Sounds/BombExplode",     "Sounds/BonusLevelStart", "Sounds/BugExplode",      "Sounds/ExtraLife",
    "Sounds/GameOver",        "Sounds/GameStart",       "Sounds/LevelWin",        "Sounds/MenuEnter",
    "Sounds/Pause",           "Sounds/PlayerExplode",   "Sounds/PlayerJump",      "Sounds/RoachAppear",
    "Sounds/SideRoachAppear", "Sounds/SpiderAppear",    "Sounds/WeaponBoomerang", "Sounds/WeaponDouble",
    "Sounds/WeaponGet",       "Sounds/WeaponMissle",    "Sounds/WeaponNormal",    "Sounds/WeaponTriple",
};
const char* const MainGame::MUSIC_PATHS[MUSIC_COUNT] = {
    "Music/Background1", "Music/Background2", "Music/Background3", "Music/Background4",
    "Music/Background5", "Music/Background6", "Music/Background7",
};
const int MainGame::EXTRA_LIVES[EXTRA_LIVES_COUNT] = {10000,  30000,  50000,  75000,  100000, 100000,
                                                      200000, 300000, 400000, 500000, 1000000};
const int MainGame::FLOWER_SPRITE_TEMPLATE_NUMBER[10] = {300, 304, 308, 312, 316, 320, 324, 328, 332, 336};
const int MainGame::ROCK_SPRITE_TEMPLATE_NUMBER[2] = {340, 344};
const int MainGame::SPIDER_SPRITE_TEMPLATES[4] = {71, 70, 69, 72};
const int MainGame::WASP_SPRITE_TEMPLATES[3] = {78, 77, 76};

namespace
{
const int SOUND_BOMB_EXPLODE = 0;
const int SOUND_BONUS_LEVEL_START = 1;
const int SOUND_BUG_EXPLODE = 2;
const int SOUND_EXTRA_LIFE = 3;
const int SOUND_GAME_START = 5;
const int SOUND_LEVEL_WIN = 6;
const int SOUND_PAUSE = 8;
const int SOUND_ROACH_APPEAR = 11;
const int SOUND_SIDE_ROACH_APPEAR = 12;
const int SOUND_SPIDER_APPEAR = 13;
const int SOUND_WEAPON_GET = 16;

const int BULLETS = 64;
const int EXPLOSIONS = 12;
const int FLOATY_SCORES = 64;
const int EXPLOSIVES = 12;
const int NATURE = 64;
const int BUGS_PER_KIND = 8;
const int ANTS = 64;
const int ANT_POINTS = 100;
const int WORLDS_USED = 2;
const unsigned FLY_IN_FADE_MS = 1500;
const unsigned WORLD_FADE_MS = 3000;

const char* const SPRITES_MAIN_GAME = "Sprites/MainGame";
const char* const LEVEL_LABEL = "MainGame.LevelPanel.LevelText";

template <class T>
void Remove(std::vector<T*>& table, T* object)
{
    auto found = std::find(table.begin(), table.end(), object);
    if (found != table.end())
    {
        table.erase(found);
    }
}

template <class T>
T* Make()
{
    return new T();
}

Point3<float> PlayerPositionGet()
{
    return SpritePlace::PositionGet(Player::instance.sprite);
}

void LevelLabelSet(int stage)
{
    char text[64];
    snprintf(text, sizeof(text), "%s %i", GameScreen::TextGet("Level"), stage);
    GameScreen::LabelTextSet(LEVEL_LABEL, text);
}
} // namespace

void MainGame::Init()
{
    current = this;
    pauseSoundNumber = SOUND_PAUSE;
    MenuState::Init();
    SpriteManager::instance.ResourceFileLoad(SPRITES_MAIN_GAME);
    Player::instance.Init();
    pause.Reset();
    ConstantsRead();
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnQuitButtonClick, nullptr);
    VornManagerOpenGL::instance.Init();
    MouseControlAllowedSet(true);
    BLOCK_SIZE = 8.0f;
    WORLD_HEIGHT = 40.0f;
    WORLD_WIDTH = 60.0f;
    SoundsLoad(SOUND_PATHS, SOUND_COUNT);
    SparklesLoad("Sprites/Particles/LevelUpSparkle");
    level = 1;
    stage = 0;
    bonusWaveActive = false;
    VornManagerOpenGL::instance.LevelLoad(1);
    FloorTemplatesCheck();
    PoolsInit();
    extraLives.Reset();
    LevelLoad(level);
    SoundPlay(SOUND_GAME_START);
}

void MainGame::ConstantsRead()
{
    ConstReader consts(theConsts);
    CAMERA_FLYIN_DURATION = consts.UnsignedGet("CameraFlyinDuration");
    CAMERA_FLYOUT_DURATION = consts.UnsignedGet("CameraFlyoutDuration");
    CAMERA_LOOK_AT_OFFSET = consts.Point3Get("CameraLookAtOffset");
    CAMERA_OFFSET = consts.Point3Get("CameraOffset");
    CAMERA_FLYIN_START_OFFSET = consts.Point3Get("CameraFlyinStartOffset");
    CAMERA_FLYIN_MIDDLE_OFFSET = consts.Point3Get("CameraFlyinMiddleOffset");
    CAMERA_FLYOUT_MIDDLE_OFFSET = consts.Point3Get("CameraFlyoutMiddleOffset");
    CAMERA_FLYOUT_END_OFFSET = consts.Point3Get("CameraFlyoutEndOffset");
    GAME_AREA = consts.BoxGet("GameArea");
    PLAYER_MOVEMENT_AREA = Box2<float>(GAME_AREA.x, GAME_AREA.y + GAME_AREA.height / 2.0f, GAME_AREA.width,
                                       GAME_AREA.height / 2.0f);
    GROUND_POSITION = consts.FloatGet("GroundPosition");
    LEVEL_UP_WAIT_DURATION = consts.UnsignedGet("LevelUpWaitDuration");
    WAIT_TO_RESET_DURATION = consts.UnsignedGet("WaitToResetDuration");
    BOARD_SIZE = FloorPlans::BoardSizeLimit(consts.IntGet("BoardSize"));
    BONUS_APPEAR_WAIT_DURATION = consts.UnsignedGet("BonusWaitDuration");
    PLAYER_ACCELERATION = consts.FloatGet("PlayerAcceleration");
    PLAYER_DECELERATION = consts.FloatGet("PlayerDeceleration");
    PLAYER_MAX_VELOCITY = consts.FloatGet("PlayerMaxVelocity");
    PLAYER_JUMP_VELOCITY = consts.FloatGet("PlayerJumpVelocity");
    PLAYER_ANIMATION_MAGIC = consts.FloatGet("PlayerAnimationMagic");
    PLAYER_STARTING_POSITION = consts.Point3Get("PlayerStartingPosition");
    PLAYER_SHOOT_WAIT_DURATION_MAX = consts.UnsignedGet("PlayerShootWaitDuration");
    PLAYER_JUMPS_PER_LEVEL = consts.IntGet("PlayerJumpsPerLevel");
    PLAYER_SCORE_SCROLL = consts.FloatGet("PlayerScoreScroll");
    PLAYER_SCORE_SCALE_RATE = consts.FloatGet("PlayerScoreScaleRate");
    PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = consts.FloatGet("PlayerScoreMaximumScaleOffset");
    TextStart(consts.StringGet("GameFont"), consts.MemberGet("TextTransition"));
    floorPlans.Read(consts.MemberGet("LevelData"));
    if (floorPlans.worldCount < WORLDS_USED)
    {
        WarningPrintf("\"LevelData\" holds %i worlds; the game plays %i, the others stay empty.\n",
                      floorPlans.worldCount, WORLDS_USED);
    }
}

void MainGame::FloorTemplatesCheck()
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    for (int w = 1; w <= floorPlans.worldCount; w++)
    {
        bool warned[256] = {};
        for (int r = 0; r < WORLD_HEIGHT; r++)
        {
            for (int c = 0; c < WORLD_WIDTH; c++)
            {
                const unsigned char letter =
                    static_cast<unsigned char>(floorPlans.CellGet(w, c, r, BOARD_SIZE).letter);
                if (letter == 0 || warned[letter] ||
                    world.CubeTemplateGet(FloorPlans::CubeNumberGet(w, letter)))
                {
                    continue;
                }
                warned[letter] = true;
                WarningPrintf("World %i: no cube template %i for the floor letter '%c'; no cube is placed.\n",
                              w, FloorPlans::CubeNumberGet(w, letter), letter);
            }
        }
    }
}

void MainGame::Deinit()
{
    MouseControlAllowedSet(false);
    LevelDeinit();
    SpriteManager::instance.ResourceFileUnload(SPRITES_MAIN_GAME);
    PoolsDeinit();
    VornManagerOpenGL::instance.Deinit();
    SoundsUnload();
    SparklesUnload();
    TextStop();
    PauseLayersRemove();
    MenuState::Deinit();
    if (current == this)
    {
        current = nullptr;
    }
}

void MainGame::Update()
{
    MenuState::Update();
    ProcessInput();
    if (pause.paused)
    {
        return;
    }
    const unsigned dt = Clock::instance.LoopDurationGet();
    stateTime += dt;
    VornManagerOpenGL::instance.Update(dt);
    VornManagerOpenGL::instance.UpdateTimeStep(dt);
    MusicUpdate(MUSIC_PATHS, MUSIC_COUNT);
    cameraTransition.Update(dt);
    Player::instance.Update(dt);
    ExtraLifeUpdate();
    ObjectsUpdate(dt);
    TextUpdate(dt);
    StateStep();
}

void MainGame::Draw()
{
    VornManagerOpenGL::instance.Draw();
    Screen::instance.DrawMode2D(false);
    TextDraw();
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
    ShowText(line1, line2);
    SoundPlay(SOUND_EXTRA_LIFE);
    player.LivesSet(player.lives + 1);
}

void MainGame::StateSet(State s)
{
    stateTime = 0;
    state = s;
    FadeManager& fade = FadeManager::instance;
    switch (s)
    {
        case STATE_FLY_IN:
            StageInit();
            fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, FLY_IN_FADE_MS);
            StartCameraInit();
            sounds.Restart(SOUND_GAME_START);
            break;
        case STATE_PLAYING:
            Player::instance.StateSet(Player::PLAYER_PLAYING);
            break;
        case STATE_WORLD_CLEAR:
        {
            char line1[CentredText::LINE_BYTES];
            char line2[CentredText::LINE_BYTES];
            snprintf(line1, sizeof(line1), "%s", TextGet("World"));
            snprintf(line2, sizeof(line2), "%s!", TextGet("Clear"));
            ShowText(line1, line2);
            fade.FadeToColor(COLOR_RGBA8_BLACK, WORLD_FADE_MS);
            break;
        }
        case STATE_FADE_OUT:
            fade.FadeToColor(COLOR_RGBA8_BLACK, WORLD_FADE_MS);
            break;
        case STATE_FLY_OUT:
            StartCameraDeinit();
            break;
        case STATE_PLAYER_DEAD:
        case STATE_LEVEL_UP_WAIT:
            break;
    }
}

void MainGame::CameraFollow()
{
    const Point3<float> target = PlayerPositionGet() + CAMERA_LOOK_AT_OFFSET;
    const Point3<float> eye = target + CAMERA_OFFSET;
    VornManagerOpenGL::instance.fadeCentre = eye;
    VornCamera::instance.LookAt(eye, target);
}

void MainGame::StateStep()
{
    switch (state)
    {
        case STATE_FLY_IN:
        {
            const Point3<float> target = PlayerPositionGet() + CAMERA_LOOK_AT_OFFSET;
            VornManagerOpenGL::instance.fadeCentre = target + CAMERA_OFFSET;
            VornCamera::instance.LookAt(cameraTransition.PointGet(), target);
            if (cameraTransition.FinishedCheck())
            {
                StateSet(STATE_PLAYING);
            }
            break;
        }
        case STATE_PLAYING:
            CameraFollow();
            ProcessCollisions();
            if (bugsActive.empty())
            {
                SoundPlay(SOUND_LEVEL_WIN);
                if (bonusWaveActive)
                {
                    bonusWaveActive = false;
                    StateSet(STATE_WORLD_CLEAR);
                }
                else
                {
                    StageInit();
                }
            }
            break;
        case STATE_PLAYER_DEAD:
            if (stateTime > WAIT_TO_RESET_DURATION)
            {
                LevelReset();
            }
            break;
        case STATE_LEVEL_UP_WAIT:
            CameraFollow();
            ProcessCollisions();
            if (stateTime >= LEVEL_UP_WAIT_DURATION)
            {
                StateSet(STATE_FADE_OUT);
            }
            break;
        case STATE_WORLD_CLEAR:
            if (!FadeManager::instance.fading)
            {
                LevelLoad(static_cast<int>(QuibMath::Random(2)) + 1);
            }
            break;
        case STATE_FADE_OUT:
            break;
        case STATE_FLY_OUT:
            NextLevelLoad();
            break;
    }
}

void MainGame::StartCameraInit()
{
    const Point3<float> p = PlayerPositionGet();
    cameraTransition.Start(p, CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET, CAMERA_OFFSET,
                           CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION, &ProgressionSmoothStop::instance);
}

void MainGame::StartCameraDeinit()
{
    const Point3<float> p = PlayerPositionGet();
    cameraTransition.Start(p, CAMERA_OFFSET, CAMERA_FLYOUT_MIDDLE_OFFSET, CAMERA_FLYOUT_END_OFFSET,
                           CAMERA_LOOK_AT_OFFSET, CAMERA_FLYOUT_DURATION, &ProgressionSmoothStop::instance);
}

void MainGame::LevelLoad(int n)
{
    if (StageRules::GameEndCheck(stage))
    {
        GameOverHandOff(Player::instance.rolling.score);
        return;
    }
    LevelDeinit();
    level = n;
    LevelInit();
}

void MainGame::NextLevelLoad()
{
    if (level >= floorPlans.worldCount)
    {
        GameOverHandOff(Player::instance.rolling.score);
        return;
    }
    LevelDeinit();
    level++;
    LevelInit();
}

void MainGame::PreviousLevelLoad()
{
    LevelDeinit();
    level--;
    LevelInit();
}

void MainGame::LevelReload()
{
    LevelDeinit();
    LevelInit();
}

void MainGame::LevelReset()
{
    for (Bullet* bullet : bullets.ActiveGet())
    {
        bullet->finished = true;
        bullet->Hide();
    }
    for (Bug* bug : bugsActive)
    {
        bug->recycle = true;
        if (bug->sprite)
        {
            bug->sprite->visible = false;
        }
    }
    Player& player = Player::instance;
    if (player.lives <= 0)
    {
        GameOverHandOff(player.rolling.score);
        return;
    }
    player.Deinit();
    player.LevelInit();
    stage--;
    StateSet(STATE_FLY_IN);
}

void MainGame::LevelInit()
{
    LevelLabelSet(stage);
    Player::instance.LevelInit();
    weaponSphereTimer = BONUS_APPEAR_WAIT_DURATION;
    CubesBuild();
    BoardObjectsPlace(FLOWERS_PER_WORLD, FLOWER_SPRITE_TEMPLATE_NUMBER, 10, true);
    BoardObjectsPlace(ROCKS_PER_WORLD, ROCK_SPRITE_TEMPLATE_NUMBER, 2, false);
    for (int i = 0; i < BOMBS_PER_WORLD; i++)
    {
        if (Explosive* bomb = ExplosiveAvailableGet())
        {
            bomb->Init();
            explosives.AddToWorld(bomb);
        }
    }
    StateSet(STATE_FLY_IN);
}

void MainGame::CubesBuild()
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    boardCubes.clear();
    const int columns = static_cast<int>(WORLD_WIDTH);
    const int rows = static_cast<int>(WORLD_HEIGHT);
    for (int c = 0; c < columns; c++)
    {
        for (int r = 0; r < rows; r++)
        {
            FloorPlans::Cell cell = floorPlans.CellGet(level, c, r, BOARD_SIZE);
            JSONValue* cubeTemplate =
                cell.letter ? world.CubeTemplateGet(FloorPlans::CubeNumberGet(level, cell.letter)) : nullptr;
            if (!cubeTemplate)
            {
                continue;
            }
            const int index = r * columns + c;
            VornCubeOpenGL* cube = new VornCubeOpenGL;
            cube->Init(index, cubeTemplate);
            const float top = GROUND_POSITION;
            const float bottom = GROUND_POSITION - 1.0f;
            cube->VerticesSet(top, top, top, top, bottom, bottom, bottom, bottom);
            world.CubeAdd(cube, index);
            if (cell.interior)
            {
                boardCubes.push_back(cube);
            }
        }
    }
}

void MainGame::BoardObjectsPlace(int count, const int* templates, int templateCount, bool canBeHit)
{
    for (int i = 0; i < count; i++)
    {
        const int baseTemplate = templates[QuibMath::Random(static_cast<unsigned>(templateCount))];
        NatureObject* object = NatureAvailableGet();
        if (!object)
        {
            return;
        }
        auto pick = [this]()
        {
            VornCubeOpenGL* cube = boardCubes[QuibMath::Random(static_cast<unsigned>(boardCubes.size()))];
            const Point2<float> origin = VornManagerOpenGL::instance.CubeOriginGet(cube->gridIndex);
            return Point3<float>(origin.x + BLOCK_SIZE / 2.0f, cube->FaceUpAltitudeGet(),
                                 origin.y + BLOCK_SIZE / 2.0f);
        };
        auto isFree = [this](const Point3<float>& p) { return !CollidesWithNature(p); };
        Point3<float> place;
        if (boardCubes.empty() || !FreePlace::Find(&place, pick, isFree, canBeHit ? "a flower" : "a rock"))
        {
            nature.Recycle(object);
            continue;
        }
        object->Init(place, baseTemplate);
        if (!canBeHit)
        {
            object->canBeHit = false;
        }
        nature.AddToWorld(object);
    }
}

void MainGame::LevelDeinit()
{
    Player::instance.Deinit();
    while (!bullets.ActiveGet().empty())
    {
        BulletRecycle(bullets.ActiveGet().front());
    }
    while (!nature.ActiveGet().empty())
    {
        NatureRecycle(nature.ActiveGet().front());
    }
    while (!explosions.ActiveGet().empty())
    {
        ExplosionRecycle(explosions.ActiveGet().front());
    }
    while (!explosives.ActiveGet().empty())
    {
        ExplosiveRecycle(explosives.ActiveGet().front());
    }
    for (VornCubeOpenGL* cube : boardCubes)
    {
        cube->removeRequested = true;
    }
    boardCubes.clear();
}

void MainGame::StageInit()
{
    stage++;
    char line1[CentredText::LINE_BYTES];
    char line2[CentredText::LINE_BYTES];
    if (!StageRules::BonusCheck(stage))
    {
        BugsInit();
        snprintf(line1, sizeof(line1), "%s %i", TextGet("Level"), stage);
    }
    else
    {
        BonusWaveInit();
        bonusWaveActive = true;
        SoundPlay(SOUND_BONUS_LEVEL_START);
        snprintf(line1, sizeof(line1), "%s %s", TextGet("Bonus"), TextGet("Level"));
    }
    snprintf(line2, sizeof(line2), "%s!", TextGet("Start"));
    LevelLabelSet(stage);
    ShowText(line1, line2);
}

float MainGame::AntStartXDraw()
{
    return GAME_AREA.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(GAME_AREA.width)));
}

Ant* MainGame::AntStart(float x, unsigned delay)
{
    Ant* ant = AntAvailableGet();
    if (!ant)
    {
        return nullptr;
    }
    ant->recycle = false;
    ant->Init(Point3<float>(x, GROUND_POSITION, GAME_AREA.y), delay);
    ant->points = ANT_POINTS;
    AntAddToWorld(ant);
    return ant;
}

void MainGame::BugsInit()
{
    StageRules::Wave wave = StageRules::WaveDraw(stage);
    for (int column = 0; column < wave.columns; column++)
    {
        const float x = AntStartXDraw();
        std::vector<Ant*>& antColumn = column == 0 ? antColumn1 : antColumn2;
        for (int k = 0; k < wave.antsPerColumn; k++)
        {
            Ant* ant = AntStart(x, 300u * static_cast<unsigned>(k));
            if (!ant)
            {
                break;
            }
            antColumn.push_back(ant);
        }
    }
    BUG_BASE_SPEED = StageRules::BugSpeedGet(stage);
    unsigned* timers[] = {&spiderTimer, &roachTimer, &sideRoachTimer, &antTimer};
    unsigned* intervals[] = {&spiderInterval, &roachInterval, &sideRoachInterval, &antInterval};
    for (int i = 0; i < 4; i++)
    {
        *intervals[i] = StageRules::SpawnIntervalDraw(stage);
        *timers[i] = *intervals[i];
    }
}

void MainGame::BonusWaveInit()
{
    StageRules::BonusWave wave = StageRules::BonusWaveDraw();
    BUG_BASE_SPEED = StageRules::BonusBugSpeedGet(stage);
    for (int i = 0; i < wave.roaches; i++)
    {
        if (Roach* roach = RoachAvailableGet())
        {
            roach->Init();
            RoachAddToWorld(roach);
        }
    }
    for (int i = 0; i < wave.wasps; i++)
    {
        if (Wasp* wasp = WaspAvailableGet())
        {
            wasp->Init();
            WaspAddToWorld(wasp);
        }
    }
}

bool MainGame::SpawnerExpired(unsigned* timer, unsigned interval, unsigned dt)
{
    if (*timer > dt)
    {
        *timer -= dt;
        return false;
    }
    *timer = interval;
    return true;
}

void MainGame::SpawnUpdate(unsigned dt)
{
    if (antColumn1.empty() && antColumn2.empty())
    {
        return;
    }
    if (spiders.ActiveGet().empty() && SpawnerExpired(&spiderTimer, spiderInterval, dt))
    {
        if (Spider* spider = SpiderAvailableGet())
        {
            spider->Init();
            SpiderAddToWorld(spider);
            SoundPlay(SOUND_SPIDER_APPEAR);
        }
    }
    if (roaches.ActiveGet().empty() && SpawnerExpired(&roachTimer, roachInterval, dt))
    {
        if (Roach* roach = RoachAvailableGet())
        {
            roach->Init();
            RoachAddToWorld(roach);
            SoundPlay(SOUND_ROACH_APPEAR);
        }
    }
    if (sideRoaches.ActiveGet().empty() && SpawnerExpired(&sideRoachTimer, sideRoachInterval, dt))
    {
        if (SideRoach* sideRoach = SideRoachAvailableGet())
        {
            sideRoach->Init();
            SideRoachAddToWorld(sideRoach);
            SoundPlay(SOUND_SIDE_ROACH_APPEAR);
        }
    }
    if (SpawnerExpired(&antTimer, antInterval, dt) && AntStart(AntStartXDraw(), 0))
    {
        SoundPlay(SOUND_SPIDER_APPEAR);
    }
}

bool MainGame::SphereTimerUpdate(unsigned dt, bool sphereOnBoard)
{
    if (sphereOnBoard || weaponSphereTimer == StageRules::NEVER)
    {
        return false;
    }
    if (weaponSphereTimer > dt)
    {
        weaponSphereTimer -= dt;
        return false;
    }
    weaponSphereTimer = StageRules::SphereTimerRestart(BONUS_APPEAR_WAIT_DURATION, stage);
    return true;
}

void MainGame::BugsUpdate(unsigned dt)
{
    for (size_t i = 0; i < bugsActive.size();)
    {
        Bug* bug = bugsActive[i];
        bug->Update(dt);
        if (bug->recycle)
        {
            bug->Recycle();
        }
        else
        {
            i++;
        }
    }
}

void MainGame::ObjectsUpdate(unsigned dt)
{
    if (state != STATE_FLY_IN)
    {
        BugsUpdate(dt);
    }
    for (size_t i = 0; i < explosives.ActiveGet().size();)
    {
        Explosive* bomb = explosives.ActiveGet()[i];
        if (bomb->sprite)
        {
            bomb->sprite->Update(dt);
        }
        bomb->exploded ? ExplosiveRecycle(bomb) : void(i++);
    }
    for (size_t i = 0; i < nature.ActiveGet().size();)
    {
        NatureObject* object = nature.ActiveGet()[i];
        object->Update(dt);
        object->finished ? NatureRecycle(object) : void(i++);
    }
    for (size_t i = 0; i < bullets.ActiveGet().size();)
    {
        Bullet* bullet = bullets.ActiveGet()[i];
        bullet->Update(dt);
        bullet->finished ? BulletRecycle(bullet) : void(i++);
    }
    for (size_t i = 0; i < explosions.ActiveGet().size();)
    {
        Explosion* explosion = explosions.ActiveGet()[i];
        explosion->Update(dt);
        explosion->finished ? ExplosionRecycle(explosion) : void(i++);
    }
    for (size_t i = 0; i < floatyScores.ActiveGet().size();)
    {
        FloatyScore* floaty = floatyScores.ActiveGet()[i];
        floaty->Update(dt);
        floaty->finished ? FloatyScoreRecycle(floaty) : void(i++);
    }
    const bool sphereOnBoard = weaponSphere && !weaponSphere->taken;
    if (sphereOnBoard)
    {
        weaponSphere->Update(dt);
    }
    if (state == STATE_PLAYING)
    {
        SpawnUpdate(dt);
    }
    if (SphereTimerUpdate(dt, sphereOnBoard))
    {
        InitBonusSphere();
    }
}

void MainGame::ExplosionSmallMake(const Point3<float>& p)
{
    if (Explosion* explosion = ExplosionAvailableGet())
    {
        explosion->Init(Explosion::EXPLOSION_SMALL, p);
        explosions.AddToWorld(explosion);
    }
}

void MainGame::ExplosionLargeMake(const Point3<float>& p)
{
    if (Explosion* explosion = ExplosionAvailableGet())
    {
        explosion->Init(Explosion::EXPLOSION_LARGE, p);
        explosions.AddToWorld(explosion);
    }
}

void MainGame::BugHit(Bug* bug)
{
    const Point3<float> p = SpritePlace::PositionGet(bug->sprite);
    ExplosionSmallMake(p);
    if (FloatyScore* floaty = FloatyScoreAvailableGet())
    {
        floaty->Init(bug->points, p);
        floatyScores.AddToWorld(floaty);
    }
    bug->recycle = true;
    if (bug->sprite)
    {
        bug->sprite->visible = false;
    }
    Player::instance.rolling.score += bug->points;
}

void MainGame::BulletAgainstBoard(Bullet* bullet)
{
    const bool stops = !bullet->PiercingCheck();
    const Point3<float> p = SpritePlace::PositionGet(bullet->sprite);
    auto stopped = [bullet, stops]()
    {
        if (stops)
        {
            bullet->finished = true;
            bullet->Hide();
        }
    };
    for (NatureObject* object : nature.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(p, object->sprite))
        {
            if (object->canBeHit)
            {
                object->TakeHit();
            }
            stopped();
        }
    }
    for (Bug* bug : bugsActive)
    {
        if (SpritePlace::PointInsideCheck(p, bug->sprite))
        {
            BugHit(bug);
            stopped();
            SoundPlay(SOUND_BUG_EXPLODE);
        }
    }
    for (Explosive* bomb : explosives.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(p, bomb->sprite))
        {
            ExplosionLargeMake(SpritePlace::PositionGet(bomb->sprite));
            bomb->exploded = true;
            stopped();
            SoundPlay(SOUND_BOMB_EXPLODE);
        }
    }
}

void MainGame::LargeExplosionsApply()
{
    // Explosions started above are examined too: a large one reaches from its first frame.
    std::vector<Explosion*>& running = explosions.ActiveGet();
    for (size_t i = 0; i < running.size(); i++)
    {
        Explosion* explosion = running[i];
        if (explosion->explosionType != Explosion::EXPLOSION_LARGE)
        {
            continue;
        }
        for (NatureObject* object : nature.ActiveGet())
        {
            if (object->canBeHit && SpritePlace::OverlapCheck(object->sprite, explosion->sprite))
            {
                object->TakeHit();
            }
        }
        for (Bug* bug : bugsActive)
        {
            if (SpritePlace::OverlapCheck(bug->sprite, explosion->sprite))
            {
                BugHit(bug);
            }
        }
    }
}

void MainGame::ProcessCollisions()
{
    for (Bullet* bullet : bullets.ActiveGet())
    {
        BulletAgainstBoard(bullet);
    }
    LargeExplosionsApply();
    Player& player = Player::instance;
    for (Bug* bug : bugsActive)
    {
        if (SpritePlace::PointInsideCheck(SpritePlace::PositionGet(bug->sprite), player.sprite))
        {
            player.Die();
        }
    }
    WeaponSphere* sphere = weaponSphere;
    if (sphere && !sphere->taken && SpritePlace::OverlapCheck(sphere->sprite, player.sprite))
    {
        SoundPlay(SOUND_WEAPON_GET);
        sphere->TakenSet();
        player.WeaponSet(static_cast<Player::WeaponType>(sphere->weapon));
        VornParticleEffect* plop = new VornParticleEffect;
        plop->Init("Sprites/Particles/Plop", PlayerPositionGet(), 0);
        VornManagerOpenGL::instance.particleEffects.Add(plop);
    }
}

bool MainGame::CollidesWithNature(const Point3<float>& p)
{
    for (NatureObject* object : nature.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(p, object->sprite))
        {
            return true;
        }
    }
    return false;
}

void MainGame::InitBonusSphere()
{
    const Box2<float>& area = PLAYER_MOVEMENT_AREA;
    auto pick = [&area]()
    {
        const float x = area.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.width)));
        const float z = area.y + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.height)));
        return Point3<float>(x, 0.0f, z);
    };
    auto isFree = [this](const Point3<float>& p)
    { return !CollidesWithNature(p) && !SpritePlace::PointInsideCheck(p, Player::instance.sprite); };
    Point3<float> place;
    if (weaponSphere && FreePlace::Find(&place, pick, isFree, "the weapon sphere"))
    {
        weaponSphere->Init(place);
    }
}

void MainGame::NatureRandomAddToWorld(const Point3<float>& p)
{
    const bool flower = (QuibMath::Random() & 3) != 0;
    const int baseTemplate = flower ? FLOWER_SPRITE_TEMPLATE_NUMBER[QuibMath::Random(10)]
                                    : ROCK_SPRITE_TEMPLATE_NUMBER[QuibMath::Random(2)];
    NatureObject* object = NatureAvailableGet();
    if (!object)
    {
        return;
    }
    object->Init(p, baseTemplate);
    if (!flower)
    {
        object->canBeHit = false;
    }
    nature.AddToWorld(object);
}

void MainGame::ExplosiveRecycle(Explosive* bomb)
{
    SpritePlace::Park(bomb->sprite, OUT_OF_PLAY_POSITION);
    explosives.Recycle(bomb);
}

void MainGame::NatureRecycle(NatureObject* object)
{
    SpritePlace::Park(object->sprite, OUT_OF_PLAY_POSITION);
    nature.Recycle(object);
}

void MainGame::BulletRecycle(Bullet* bullet)
{
    bullet->Hide();
    bullets.Recycle(bullet);
}

void MainGame::ExplosionRecycle(Explosion* explosion)
{
    SpritePlace::Park(explosion->sprite, OUT_OF_PLAY_POSITION);
    explosions.Recycle(explosion);
}

void MainGame::FloatyScoreRecycle(FloatyScore* floaty)
{
    SpritePlace::Park(floaty->sprite, OUT_OF_PLAY_POSITION);
    floatyScores.Recycle(floaty);
}

void MainGame::PoolsInit()
{
    PoolsDeinit();
    bullets.Fill(BULLETS, Make<Bullet>);
    explosions.Fill(EXPLOSIONS, Make<Explosion>);
    floatyScores.Fill(FLOATY_SCORES, Make<FloatyScore>);
    explosives.Fill(EXPLOSIVES, Make<Explosive>);
    nature.Fill(NATURE, Make<NatureObject>);
    bugsFree.reserve(4 * BUGS_PER_KIND + ANTS);
    bugsActive.reserve(4 * BUGS_PER_KIND + ANTS);
    antColumn1.reserve(ANTS);
    antColumn2.reserve(ANTS);
    boardCubes.reserve(FloorPlans::ROWS * FloorPlans::CELLS);
    spiders.Fill(BUGS_PER_KIND, Make<Spider>);
    roaches.Fill(BUGS_PER_KIND, Make<Roach>);
    sideRoaches.Fill(BUGS_PER_KIND, Make<SideRoach>);
    wasps.Fill(BUGS_PER_KIND, Make<Wasp>);
    ants.Fill(ANTS, Make<Ant>);
    bugsFree.insert(bugsFree.end(), spiders.FreeGet().begin(), spiders.FreeGet().end());
    bugsFree.insert(bugsFree.end(), roaches.FreeGet().begin(), roaches.FreeGet().end());
    bugsFree.insert(bugsFree.end(), sideRoaches.FreeGet().begin(), sideRoaches.FreeGet().end());
    bugsFree.insert(bugsFree.end(), wasps.FreeGet().begin(), wasps.FreeGet().end());
    bugsFree.insert(bugsFree.end(), ants.FreeGet().begin(), ants.FreeGet().end());
    weaponSphere = new WeaponSphere();
}

void MainGame::PoolsDeinit()
{
    bullets.Clear();
    explosions.Clear();
    floatyScores.Clear();
    explosives.Clear();
    nature.Clear();
    spiders.Clear();
    roaches.Clear();
    sideRoaches.Clear();
    wasps.Clear();
    ants.Clear();
    bugsActive.clear();
    bugsFree.clear();
    antColumn1.clear();
    antColumn2.clear();
    boardCubes.clear();
    delete weaponSphere;
    weaponSphere = nullptr;
}

template <class T>
T* MainGame::BugTake(Pool<T>& pool)
{
    T* bug = pool.AvailableGet();
    if (bug)
    {
        Remove(bugsFree, static_cast<Bug*>(bug));
    }
    return bug;
}

template <class T>
void MainGame::BugPlace(Pool<T>& pool, T* bug)
{
    pool.AddToWorld(bug);
    bugsActive.push_back(bug);
}

template <class T>
void MainGame::BugReturn(Pool<T>& pool, T* bug)
{
    pool.Recycle(bug);
    Remove(bugsActive, static_cast<Bug*>(bug));
    bugsFree.push_back(bug);
}

Spider* MainGame::SpiderAvailableGet()
{
    return BugTake(spiders);
}
Roach* MainGame::RoachAvailableGet()
{
    return BugTake(roaches);
}
SideRoach* MainGame::SideRoachAvailableGet()
{
    return BugTake(sideRoaches);
}
Wasp* MainGame::WaspAvailableGet()
{
    return BugTake(wasps);
}
Ant* MainGame::AntAvailableGet()
{
    return BugTake(ants);
}

void MainGame::SpiderAddToWorld(Spider* bug)
{
    BugPlace(spiders, bug);
}
void MainGame::RoachAddToWorld(Roach* bug)
{
    BugPlace(roaches, bug);
}
void MainGame::SideRoachAddToWorld(SideRoach* bug)
{
    BugPlace(sideRoaches, bug);
}
void MainGame::WaspAddToWorld(Wasp* bug)
{
    BugPlace(wasps, bug);
}
void MainGame::AntAddToWorld(Ant* bug)
{
    BugPlace(ants, bug);
}

void MainGame::SpiderRecycle(Spider* bug)
{
    BugReturn(spiders, bug);
}
void MainGame::RoachRecycle(Roach* bug)
{
    BugReturn(roaches, bug);
}
void MainGame::SideRoachRecycle(SideRoach* bug)
{
    BugReturn(sideRoaches, bug);
}
void MainGame::WaspRecycle(Wasp* bug)
{
    BugReturn(wasps, bug);
}

void MainGame::AntRecycle(Ant* bug)
{
    BugReturn(ants, bug);
    Remove(antColumn1, bug);
    Remove(antColumn2, bug);
}
} // namespace Velmora

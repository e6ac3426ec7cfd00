// MainGame's objects in a chunk: balls, bonuses, enemies, bullets and the win test.
#include "MainGame.h"

#include "Ball.h"
#include "BoxRules.h"
#include "Cube.h"
#include "GameAccess.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
namespace
{
const int ENEMY_KILL_POINTS = 100;
// Enemy velocities are kept in these two skills of their sprite.
const int SKILL_VELOCITY_X = 0;
// The skills hold whole numbers, so a velocity loses its fraction when stored.
const int SKILL_VELOCITY_Z = 1;

float Seconds(unsigned ms)
{
    return static_cast<float>(ms) / 1000.0f;
}

bool Live(const VornSprite* sprite)
{
    // A sprite marked for removal can still be met in the world's list, so the loops here must
    // skip it.
    return sprite && !sprite->removeRequested;
}

bool InsideCheck(const Point3<float>& p, const Box3<float>& box)
{
    // The far faces are left out: with x 10 and width 10, 10 is inside and 20 is not.
    return box.x <= p.x && p.x < box.x + box.width && box.y <= p.y && p.y < box.y + box.height &&
           box.z <= p.z && p.z < box.z + box.depth;
}

float Truncated(float v)
{
    return std::trunc(v);
}
} // namespace

Point3<float> MainGame::IntersectionGet(const Point3<float>& from, const Point3<float>& to,
                                        const Box3<float>& box)
{
    // tx and tz are shares of the way at which a face is crossed, and 0 stands for no crossing.
    // Going from x 0 to 10 with the box at x 4 gives 0.4.
    float tx = 0.0f;
    // The strict tests also prove that to.x and from.x differ, so the division below never has a
    // zero divisor.
    if (from.x < box.x && box.x < to.x)
    {
        tx = (box.x - from.x) / (to.x - from.x);
    }
    else if (to.x < box.x + box.width && box.x + box.width < from.x)
    {
        tx = (box.x + box.width - from.x) / (to.x - from.x);
    }
    float tz = 0.0f;
    if (from.z < box.z && box.z < to.z)
    {
        tz = (box.z - from.z) / (to.z - from.z);
    }
    else if (to.z < box.z + box.depth && box.z + box.depth < from.z)
    {
        tz = (box.z + box.depth - from.z) / (to.z - from.z);
    }
    float t = tx > 0.0f && tx <= 1.0f ? tx : 0.0f;
    if (tz > 0.0f && tz <= 1.0f && (tx == 0.0f || tx > tz))
    {
        t = tz;
    }
    if (t == 0.0f)
    {
        return from;
    }
    return Point3<float>(from.x + (to.x - from.x) * t, from.y, from.z + (to.z - from.z) * t);
}

int MainGame::BallsOnBoardCount() const
{
    int n = static_cast<int>(balls.size());
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        // A bonus already marked for removal promises no more balls. Two balls with one live bonus
        // of each kind count as 2 + 9 + 3 = 14.
        if (!Live(sprites[i]))
        {
            continue;
        }
        if (sprites[i]->templateNumber == BONUS_NINE_BALLS)
        {
            n += 9;
        }
        else if (sprites[i]->templateNumber == BONUS_THREE_BALLS)
        {
            n += 3;
        }
    }
    return n;
}

float MainGame::BallSpeedGet(unsigned age) const
{
    // Past the ramp the speed stays at its maximum; returning here also keeps a ramp time of 0
    // from being a divisor.
    if (age >= BALL_TIME_TO_MAX_SPEED)
    {
        return level.maxBallSpeed;
    }
    const float share = static_cast<float>(age) / static_cast<float>(BALL_TIME_TO_MAX_SPEED);
    // Linear in age: from 100 to 200, half the ramp time gives 150.
    return level.ballSpeed + (level.maxBallSpeed - level.ballSpeed) * share;
}

Ball* MainGame::BallAdd(bool held)
{
    Player& player = Player::instance;
    const Point3<float> P = player.PositionGet();
    const Point3<float> offset = player.BoxOffsetGet();
    const float width = player.BoxGet().width;
    Ball* ball = new Ball;
    // Init comes before the placing, which needs the ball's sprite.
    ball->Init();
    SpritePlace::PositionSet(ball->sprite, Point3<float>(P.x + offset.x + QuibMath::RandomF() * width,
                                                         Ball::ALTITUDE, P.z + offset.z));
    if (held)
    {
        ball->StateSet(Ball::STATE_HELD);
    }
    // From here balls owns the object, so the returned pointer is good only until the ball is
    // swept or the list cleared.
    balls.push_back(ball);
    return ball;
}

void MainGame::UpdateBalls(unsigned ms)
{
    // With the area set by BoardPlacesSet this is three cube depths and the inset behind the
    // board's near edge: a depth of 64 and 10 rows give 66.5 + 768 = 834.5. A ball that misses the
    // paddle therefore flies on for a while before it counts as lost.
    const float nearEdge = ballArea.z + ballArea.depth;
    TableSweep(
        balls, SweepOrder::BACKWARDS,
        [ms, nearEdge](Ball* ball)
        {
            // The ball moves first and is judged by its new place, so it goes in the same chunk in
            // which it crosses the edge.
            ball->Update(ms);
            return SpritePlace::PositionGet(ball->sprite).z > nearEdge;
        },
        ObjectDelete);
    // Losing one of several balls has no cost here; only an empty list calls Die.
    if (balls.empty())
    {
        Player::instance.Die();
    }
}

void MainGame::UpdateCubes()
{
    for (const Cube* cube : cubes)
    {
        // One block of either kind is enough to go on. A board that has none from the start is won
        // at the first test.
        if (cube->kind == QuenlowLevelData::KIND_BREAKABLE || cube->kind == QuenlowLevelData::KIND_TWO_HIT)
        {
            return;
        }
    }
    SoundPlay(SOUND_WIN_LEVEL, true);
    StateSet(STATE_LEVEL_WON);
}

Cube* MainGame::CubeFind(const void* vornCube) const
{
    for (Cube* cube : cubes)
    {
        // Compares addresses only. Pass a real cube, since a game cube may have a null vornCube
        // and would match null.
        if (cube->vornCube == vornCube)
        {
            return cube;
        }
    }
    return nullptr;
}

Ball* MainGame::BallFind(const VornSprite* sprite) const
{
    for (Ball* ball : balls)
    {
        if (ball->sprite == sprite)
        {
            return ball;
        }
    }
    return nullptr;
}

void MainGame::BallsDeflect(VornSprite* by)
{
    Table<VornSprite*>* touching = World().SpriteCollisionListGet(by);
    for (int i = 0; i < touching->SizeGet(); i++)
    {
        Ball* ball = (*touching)[i]->templateNumber == NUMBER_BALL ? BallFind((*touching)[i]) : nullptr;
        if (ball)
        {
            // Forcing the sign instead of flipping it keeps a ball that touches for several chunks
            // from turning back: 80 and -80 both become -80.
            ball->velocity.z = -std::fabs(ball->velocity.z);
        }
    }
    // The collision list belongs to the caller, which has to empty and delete it.
    touching->Deinit();
    delete touching;
}

bool MainGame::EnemyCheck(const VornSprite* sprite) const
{
    return std::find(enemies.begin(), enemies.end(), sprite) != enemies.end();
}

void MainGame::EnemyKill(VornSprite* enemy, bool withEffect)
{
    // Read before the enemy is released at the end, as the effect and the boom both need its
    // place.
    const Point3<float> at = SpritePlace::PositionGet(enemy);
    Player::instance.rolling.score += ENEMY_KILL_POINTS;
    if (withEffect)
    {
        EffectAt(enemyDieEffect, Point3<float>(at.x, QuenlowIds::EFFECT_ALTITUDE, at.z));
    }
    SpriteSpawn(NUMBER_BOOM, at);
    SoundPlay(SOUND_ENEMY_EXPLODE, true);
    TableTake(enemies, enemy, SpritePlace::Release);
}

VornSprite* MainGame::SpriteSpawn(int number, const Point3<float>& p)
{
    VornSprite* sprite = SpritePlace::Create(number);
    SpritePlace::PositionSet(sprite, p);
    return sprite;
}

void MainGame::EffectAt(JSONValue* effect, const Point3<float>& p)
{
    if (effect)
    {
        World().ParticleAdd(effect, p, 0);
    }
}

void MainGame::UpdateBonuses(unsigned ms)
{
    const float step = BONUS_SPEED_UP * Seconds(ms);
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        VornSprite* sprite = sprites[i];
        if (Live(sprite) && sprite->templateNumber >= NUMBER_BONUS_FIRST &&
            sprite->templateNumber <= NUMBER_BONUS_LAST)
        {
            // depth is the sprite's place along z, not a size.
            sprite->depth += step;
        }
    }
}

void MainGame::UpdateEnemies(unsigned ms)
{
    if (static_cast<int>(enemies.size()) < level.maxEnemies)
    {
        // The clock runs only while there is room for another enemy, so time spent at the maximum
        // does not count.
        enemySpawnTime += ms;
        // The frequency is in units of 10 ms: 300 means more than 3000 ms between spawns.
        if (enemySpawnTime > static_cast<unsigned>(level.enemyFrequency) * 10u)
        {
            // Stops at the first success, so a chunk adds one enemy at most. If every try fails
            // the clock is not reset, and the next chunk tries again.
            for (int i = 0; i < ENEMY_SPAWN_MAX_TRIES && !EnemySpawnTry(); i++)
            {
            }
        }
    }
    const float dt = Seconds(ms);
    for (size_t i = 0; i < enemies.size(); i++)
    {
        EnemyMove(enemies[i], dt);
    }
}

bool MainGame::EnemySpawnTry()
{
    // Rows 1 to LevelHeight - 3; a board too shallow for them has no enemies.
    if (level.levelHeight < 4 || level.levelWidth < 1)
    {
        return false;
    }
    // Columns 1 to levelWidth leave out the side borders at 0 and levelWidth + 1.
    const int x = 1 + static_cast<int>(QuibMath::Random(static_cast<unsigned>(level.levelWidth)));
    const int z = 1 + static_cast<int>(QuibMath::Random(static_cast<unsigned>(level.levelHeight - 3)));
    VornCubeCommon* cube = World().CubeGet(x + WorldWidthGet() * z);
    if (!cube)
    {
        return false;
    }
    const Point3<float> top = cube->CentreGet();
    // Only a cell whose upward face lies at altitude 0 will do, which keeps enemies from appearing
    // on raised blocks.
    if (cube->FaceUpAltitudeGet(top) != 0.0f)
    {
        return false;
    }
    enemySpawnTime = 0;
    const int number = NUMBER_ENEMY_FIRST + static_cast<int>(QuibMath::Random(5));
    VornSprite* enemy = SpriteSpawn(number, top);
    const float angle = QuibMath::RandomF() * 360.0f;
    const float speed = static_cast<float>(level.enemySpeed) / 10.0f;
    // The sine of angle + 90 is the cosine, so the two parts form one heading. An enemySpeed of
    // 300 gives a speed of 30; at 60 degrees that stores 15 and 25.
    enemy->skills[SKILL_VELOCITY_X] = static_cast<int>(Truncated(speed * QuibMath::Sin(angle + 90.0f)));
    enemy->skills[SKILL_VELOCITY_Z] = static_cast<int>(Truncated(speed * QuibMath::Sin(angle)));
    enemies.push_back(enemy);
    return true;
}

void MainGame::EnemyMove(VornSprite* enemy, float dt)
{
    const Point3<float> O = SpritePlace::PositionGet(enemy);
    float vx = static_cast<float>(enemy->skills[SKILL_VELOCITY_X]);
    float vz = static_cast<float>(enemy->skills[SKILL_VELOCITY_Z]);
    // N uses the velocity from before any turn below, so a turn shows in the next chunk's move.
    Point3<float> N(O.x + vx * dt, O.y, O.z + vz * dt);
    Table<VornSprite*>* touching = World().SpriteCollisionListGet(enemy);
    if (touching->SizeGet() > 0)
    {
        vx = -vx;
        vz = -vz;
    }
    touching->Deinit();
    delete touching;
    VornCubeCommon* from = World().CubeGet(O);
    VornCubeCommon* to = World().CubeGet(N);
    // Entering another cell is not enough to turn back: N must lie within that cube's bounds,
    // height included.
    if (from && to && from != to && InsideCheck(N, to->bounds))
    {
        vx = -vx;
        vz = -vz;
    }
    const Box3<float>& A = ballArea;
    if (N.x < A.x)
    {
        // The enemy is put back on the wall and its velocity pointed inwards by absolute value, so
        // earlier turns in this chunk cannot send it out again.
        N.x = A.x;
        vx = std::fabs(vx);
    }
    else if (N.x > A.x + A.width)
    {
        N.x = A.x + A.width;
        vx = -std::fabs(vx);
    }
    if (N.z < A.z)
    {
        N.z = A.z;
        vz = std::fabs(vz);
    }
    else if (N.z > A.z + A.depth)
    {
        N.z = A.z + A.depth;
        vz = -std::fabs(vz);
    }
    SpritePlace::PositionSet(enemy, N);
    enemy->skills[SKILL_VELOCITY_X] = static_cast<int>(Truncated(vx));
    enemy->skills[SKILL_VELOCITY_Z] = static_cast<int>(Truncated(vz));
}

void MainGame::UpdateBullets(unsigned ms)
{
    const float step = BONUS_BULLET_SPEED * Seconds(ms);
    Table<VornSprite*>& sprites = World().sprites;
    // The size is read anew each turn because a hit spawns a boom sprite while this loop runs.
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        VornSprite* bullet = sprites[i];
        if (!Live(bullet) || bullet->templateNumber != NUMBER_BULLET)
        {
            continue;
        }
        bullet->depth -= step;
        BulletHit(bullet);
    }
}

bool MainGame::BulletHit(VornSprite* bullet)
{
    // Taken after the bullet's move. Enemies are tested before cubes, so a bullet overlapping both
    // is spent on the enemy.
    const Box3<float> box = bullet->CollisionBoxWorldGet();
    for (VornSprite* enemy : enemies)
    {
        if (BoxRules::Touch(box, enemy->CollisionBoxWorldGet()))
        {
            // The effect and the boom appear where the bullet is, so its place is read before its
            // release.
            const Point3<float> at = SpritePlace::PositionGet(bullet);
            EffectAt(enemyDieEffect, Point3<float>(at.x, QuenlowIds::EFFECT_ALTITUDE, at.z));
            SpriteSpawn(NUMBER_BOOM, at);
            SpritePlace::Release(bullet);
            TableTake(enemies, enemy, SpritePlace::Release);
            SoundPlay(SOUND_ENEMY_EXPLODE, true);
            // Leaving at once is required: taking the enemy out of the list has made this loop's
            // iterators invalid.
            return true;
        }
    }
    bool hit = false;
    for (Cube* cube : cubes)
    {
        if (cube->vornCube && BoxRules::Touch(box, cube->vornCube->bounds))
        {
            // There is no break, so a bullet across two cubes hits both. Collide must not add to
            // or remove from cubes during this loop.
            cube->Collide();
            hit = true;
        }
    }
    // Released once after the loop, however many cubes were hit.
    if (hit)
    {
        SpritePlace::Release(bullet);
    }
    return hit;
}

void MainGame::FireBullets()
{
    SoundPlay(SOUND_WEAPON, true);
    // CubesBuild fills rows 0 to levelHeight - 1, so this is the row nearest the paddle.
    const int row = level.levelHeight - 1;
    for (int column = 1; column <= level.levelWidth; column++)
    {
        // Cells are numbered row by row over the world's width, not the level's: in a world 15
        // wide, column 1 of row 19 is 1 + 15 * 19 = 286.
        VornCubeCommon* cube = World().CubeGet(column + WorldWidthGet() * row);
        if (!cube)
        {
            continue;
        }
        const Point3<float> top = cube->CentreGet();
        SpriteSpawn(NUMBER_BULLET, Point3<float>(top.x, QuenlowIds::BULLET_ALTITUDE, top.z));
    }
}
} // namespace Velmora

// MainGame's contacts that involve the level's objects and riding: keys, bones and gems, rhinos
// and birds touched by the hero, and the breakable walls a ridden rhino pushes against.
#include "MainGame.h"

#include "Animation.h"
#include "Bird.h"
#include "Bone.h"
#include "CubeTop.h"
#include "Debug.h"
#include "Door.h"
#include "GameAccess.h"
#include "Player.h"
#include "Rhino.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>

namespace Velmora
{
namespace
{
const int BONE_POINTS = 250;
const int GEM_POINTS = 1000;
// Numbers from this one on are gems.
const int GEM_FIRST = 28;

// The overlap of two sprites' collision boxes on each axis (negative where they are apart).
Point3<float> OverlapGet(const VornSprite* a, const VornSprite* b)
{
    const Box3<float> p = a->CollisionBoxWorldGet();
    const Box3<float> q = b->CollisionBoxWorldGet();
    return Point3<float>(std::min(p.x + p.width, q.x + q.width) - std::max(p.x, q.x),
                         std::min(p.y + p.height, q.y + q.height) - std::max(p.y, q.y),
                         std::min(p.z + p.depth, q.z + q.depth) - std::max(p.z, q.z));
}

// The last object of the table (an animal, a bone) whose sprite is s, or null.
template <class T>
T* OwnerFind(const std::vector<T*>& objects, const VornSprite* s)
{
    for (size_t i = objects.size(); i-- > 0;)
    {
        if (objects[i]->sprite == s)
        {
            return objects[i];
        }
    }
    return nullptr;
}

// Every door of the key's Number starts opening.
void KeyCollect(MainGame& game, VornSprite* s)
{
    const int doorNumber = MainGame::KeyDoorGet(s->templateNumber);
    for (Door* door : game.doors)
    {
        if (door->cube && door->cube->templateNumber == doorNumber)
        {
            door->opening = true;
        }
    }
    game.SoundPlay(MainGame::SOUND_EAT_KEY);
    World().ParticleAdd(game.keyEffectSpecification, SpritePlace::PositionGet(s), 0);
    SpritePlace::Release(s);
}

// The points, the glitter's end and the item's flight away.
void TreasureCollect(MainGame& game, VornSprite* s)
{
    TableTake(game.bones, OwnerFind(game.bones, s), ObjectDelete);
    Player& player = Player::instance;
    player.ScoreSet(player.ScoreGet() + (s->templateNumber < GEM_FIRST ? BONE_POINTS : GEM_POINTS));
    game.SoundPlay(MainGame::SOUND_EAT_GEM);
    const Point3<float> at = SpritePlace::PositionGet(s);
    World().ParticleAdd(game.boneEffectSpecification, at, 0);
    s->canCollide = false;
    Animation* flight = new Animation;
    flight->Init(s, 0, game.BONE_ANIMATION_DURATION, at, at + game.BONE_ANIMATION_OFFSET,
                 &ProgressionLinear::instance);
    game.animations.push_back(flight);
}

// Landing on a rhino's back mounts or bounces; any other touch kills.
void RhinoTouch(MainGame& game, VornSprite* s)
{
    Player& player = Player::instance;
    if (player.rhinoCooldown != 0)
    {
        // Just dismounted: rhinos are passed over.
        return;
    }
    Rhino* rhino = OwnerFind(game.rhinos, s);
    if (!rhino)
    {
        WarningPrintf("Rhino object not found");
        return;
    }
    if (player.state == Player::PLAYER_RIDING)
    {
        return;
    }
    const Point3<float> overlap = OverlapGet(player.sprite, s);
    if (overlap.x < 0.0f || overlap.y < 0.0f || overlap.z < 0.0f ||
        overlap.y > s->CollisionBoxWorldGet().height * game.RHINO_COLLISION_FACTOR)
    {
        player.Die();
        return;
    }
    // On its back: rising through it does nothing.
    if (player.velocityY > 0.0f)
    {
        return;
    }
    if (rhino->rideable)
    {
        player.RhinoSet(rhino);
        player.StateSet(Player::PLAYER_RIDING);
        game.SoundPlay(MainGame::SOUND_RHINO_RIDE);
        return;
    }
    player.Bounce();
    game.SoundPlay(MainGame::SOUND_RHINO_JUMP);
}

// Touching a bird's top bounces the hero (whichever way it moves); any other touch kills, except
// during the cooldown after a dismount. A rider passes birds by.
void BirdTouch(MainGame& game, VornSprite* s)
{
    Player& player = Player::instance;
    if (!OwnerFind(game.birds, s))
    {
        WarningPrintf("Bird object not found");
        return;
    }
    if (player.rhino)
    {
        return;
    }
    const Point3<float> overlap = OverlapGet(player.sprite, s);
    if (overlap.x >= 0.0f && overlap.z >= 0.0f && overlap.y >= 0.0f &&
        overlap.y <= s->CollisionBoxWorldGet().height * game.BIRD_COLLISION_FACTOR)
    {
        game.SoundPlay(MainGame::SOUND_BIRD_JUMP);
        player.Bounce();
        return;
    }
    if (player.rhinoCooldown == 0)
    {
        player.Die();
    }
}

bool WallCheck(const VornCubeCommon* cube)
{
    return cube && MainGame::WallCubeCheck(cube->templateNumber);
}

// Lowered again in every slice the rider keeps pushing while it stands higher.
void WallHit(MainGame& game, VornCubeCommon* wall)
{
    wall->FaceUpAltitudeOffsetSet(game.RHINO_COLLISION_OFFSET);
    Player::instance.HorizontalBounce();
    game.SoundPlay(MainGame::SOUND_DESTROY_WALL);
}
} // namespace

void MainGame::CreatureCollide(VornSprite* sprite)
{
    const int number = sprite->templateNumber;
    if (KeyCheck(number))
    {
        KeyCollect(*this, sprite);
    }
    else if (BoneCheck(number))
    {
        TreasureCollect(*this, sprite);
    }
    else if (RhinoCheck(number))
    {
        RhinoTouch(*this, sprite);
    }
    else if (BirdCheck(number))
    {
        BirdTouch(*this, sprite);
    }
}

void MainGame::WallsBreak(VornCubeCommon* c)
{
    Player& player = Player::instance;
    if (!player.rhino || !player.sprite)
    {
        return;
    }
    const float x = SpritePlace::PositionGet(player.sprite).x;
    const float reach = PLAYER_CUBE_BOUNDARY_PADDING + PLAYER_CUBE_COLLISION_PADDING;
    const float speed = PLAYER_RHINO_COLLISION_MIN_VELOCITY;
    if (player.velocityX >= speed && x >= CubeTop::RightGet(c) - reach)
    {
        VornCubeCommon* right = World().AdjacentRightCubeGet(c);
        if (WallCheck(right) && WallAboveCheck(right->FaceUpLeftAltitudeGet(), c->FaceUpRightAltitudeGet()))
        {
            WallHit(*this, right);
            return;
        }
    }
    if (player.velocityX <= -speed && x <= CubeTop::LeftGet(c) + reach)
    {
        VornCubeCommon* left = World().AdjacentLeftCubeGet(c);
        if (WallCheck(left) && WallAboveCheck(left->FaceUpRightAltitudeGet(), c->FaceUpLeftAltitudeGet()))
        {
            WallHit(*this, left);
        }
    }
}
} // namespace Velmora

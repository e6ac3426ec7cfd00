// MainGame: the collisions and their scoring.
#include "MainGame.h"

#include "Bug.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FloatyScore.h"
#include "GameAccess.h"
#include "NatureObject.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"
#include "WeaponSphere.h"

namespace Velmora
{
// The bug is flagged and not taken out of bugsActive, because the callers are looping over that
// table and removing an entry would break their iteration.
void MainGame::BugHit(Bug* bug)
{
    const Point3<float> p = SpritePlace::PositionGet(bug->sprite);
    ExplosionSmallMake(p);
    floatyScores.Spawn(
        [&](FloatyScore* floaty)
        {
            floaty->Init(bug->points, p);
            return true;
        });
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
    // The position is copied once, so hiding a stopped bullet cannot change the tests that follow.
    // The three loops run to their end even then, and one bullet can hit several overlapping
    // things in a frame.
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
            // A rock takes no damage but still stops the bullet, as stopped is called in both
            // cases.
            if (object->canBeHit)
            {
                object->TakeHit();
            }
            stopped();
        }
    }
    for (Bug* bug : bugsActive)
    {
        // A bug flagged earlier this frame still scores here: bullets and explosions each count it.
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
    const std::vector<Explosion*>& running = explosions.ActiveGet();
    // Walked by index with the size read anew each time: BugHit adds small explosions to this same
    // table, which could invalidate the iterators of a range loop. The added ones are reached too
    // and skipped by the type test.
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

// Bullets go first because they set off bombs, and the large explosions those start must already
// exist when LargeExplosionsApply looks for them.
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
        // Only the bug's position counts, not its whole box: a bug whose edge touches the player
        // does no harm until that point lies inside the player's sprite. The sphere below is
        // judged by overlap, so it is easier to touch.
        if (SpritePlace::PointInsideCheck(SpritePlace::PositionGet(bug->sprite), player.sprite))
        {
            player.Die();
        }
    }
    WeaponSphere* sphere = weaponSphere;
    // The taken flag keeps one sphere from being collected again in later frames while it still
    // overlaps the player.
    if (sphere && !sphere->taken && SpritePlace::OverlapCheck(sphere->sprite, player.sprite))
    {
        SoundPlay(SOUND_WEAPON_GET);
        sphere->TakenSet();
        player.WeaponSet(static_cast<Player::WeaponType>(sphere->weapon));
        VornParticleEffect* plop = new VornParticleEffect;
        plop->Init(TavelinFiles::PLOP_EFFECT, SpritePlace::PositionGet(Player::instance.sprite), 0);
        // The effect is handed to the world's list and no pointer to it is kept here.
        World().particleEffects.Add(plop);
    }
}
} // namespace Velmora

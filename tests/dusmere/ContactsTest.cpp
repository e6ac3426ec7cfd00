// Dusmere's contacts with the level's objects on the real data: rhinos mounted, bounced on or
// deadly by how the hero meets them, birds bounced on or deadly, the dismount's cooldown, keys
// opening every matching door, bones and gems scoring and flying away, riding over deadly cubes
// and a ridden rhino lowering a breakable wall.
#include "Animation.h"
#include "Bird.h"
#include "Bone.h"
#include "Door.h"
#include "Monkey.h"
#include "DusmereTestSupport.h"
#include "Rhino.h"
#include "Sound.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

#include <algorithm>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Rideable and plain rhinos; birds.
const int RHINO_RIDEABLE = 44;
const int RHINO_PLAIN = 54;
const int BIRD = 64;
// Standing beside the animal rather than on its top.
const float SIDE = -1.0f;

// The tests share one stage. Play empties the level, picks a cell and stores it in column, row and
// hero, and AnimalAdd, HeroOnTop and HeroPlace all work from that point. Play must therefore come
// first. The fly-in test is the exception: it needs the state before playing, so it fills the
// three fields itself.
class ContactsTest : public DusmereFixture
{
protected:
    // Playing, every creature and object of the level out of the way, the hero on a flat patch.
    void Play()
    {
        GameStart(41);
        PlayReach();
        for (Rhino* rhino : game.rhinos)
        {
            // The sprites go but the Rhino objects stay in the table, so the tables are not empty
            // when a test adds its own animals.
            SpritePlace::Release(rhino->sprite);
        }
        for (Bird* bird : game.birds)
        {
            SpritePlace::Release(bird->sprite);
        }
        // The qualified name picks the base class's Update even where a derived class overrides
        // it, and zero lets no time pass between the releases and the building of the patch.
        VornManagerOpenGL::instance.VornManagerCommon::Update(0);
        PatchCellGet(&column, &row);
        const float flat[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        PatchSet(column, row, flat);
        // Tests place sprites at this same point to make a contact, and put the hero back here
        // after moving it.
        hero = CellPointGet(column, row, 16.0f, 16.0f);
        HeroPlace(hero);
    }
    // An animal of the template Number at the hero's point, in the screen's table.
    template <class T>
    T* AnimalAdd(std::vector<T*>& table, int number)
    {
        // The sprite is placed before Init because Init works from where the animal stands, such
        // as the row and the surface under it.
        VornSprite* sprite = SpritePlace::Create(number);
        SpritePlace::PositionSet(sprite, hero);
        T* animal = new T;
        animal->Init(sprite);
        // Init can shift an animal near the middle of its row two units back, so the position is
        // set again to put it exactly on the hero's point.
        SpritePlace::PositionSet(sprite, hero);
        // ProcessCollisions finds the animal belonging to a touched sprite through this table. A
        // sprite with no entry gives a warning and no contact.
        table.push_back(animal);
        return animal;
    }
    // The hero standing so that its box overlaps the sprite's top by depth units.
    void HeroOnTop(const VornSprite* sprite, float depth)
    {
        // The box's y is its lower side, so y plus height is the top that the hero has to dip
        // into.
        const Box3<float> box = sprite->CollisionBoxWorldGet();
        // How far the lower side of the hero's box lies from its sprite's position. It does not
        // depend on where the hero stands now, so it can be used for the new place.
        const float bottom =
            player.sprite->CollisionBoxWorldGet().y - SpritePlace::PositionGet(player.sprite).y;
        Point3<float> p = hero;
        // Puts the lower side of the hero's box depth units under the animal's top. With a top at
        // 20, a depth of 2 and a bottom of -3, y becomes 20 - 2 + 3 = 21 and the box starts at 21
        // - 3 = 18.
        p.y = box.y + box.height - depth - bottom;
        SpritePlace::PositionSet(player.sprite, p);
    }
    int Playing(MainGame::SoundId id)
    {
        Sound* sound = game.sounds.Get(id);
        // A sound that was not found gives -1, which fails a check for 1 as well as a check for 0,
        // so a missing sound cannot pass as a silent one.
        return sound ? sound->PlayingCountGet() : -1;
    }
    // The state stays as it is after a death, so a loop over cases has to set STATE_PLAYING again
    // or the next case would begin dead.
    bool Dead() const { return game.state == MainGame::STATE_DEATH_FLY_OUT; }

    // The cell under the hero. Tests change its neighbours by adding to column or taking from row.
    int column = 0;
    int row = 0;
    Point3<float> hero;
};

// The result depends on two things: whether the hero's box meets the rhino's top or its side, and
// whether the hero is rising. Rideability matters only for a contact from above.
TEST_F(ContactsTest, ARhinoIsMountedOrBouncedOnFromAboveAndKillsFromTheSide)
{
    struct Case
    {
        const char* name;
        int number;
        // Units by which the hero dips into the rhino's top, or SIDE to leave both at the same
        // point, which counts as a side contact.
        float overlap;
        // Negative is falling, positive is rising. Zero on top still mounts, while 80 passes
        // through without any effect.
        float velocityY;
        bool dies;
        bool rides;
        bool bounces;
    } cases[] = {
        {"falling onto a rideable one", RHINO_RIDEABLE, 2.0f, -50.0f, false, true, false},
        {"standing on a rideable one", RHINO_RIDEABLE, 2.0f, 0.0f, false, true, false},
        {"falling onto a plain one", RHINO_PLAIN, 2.0f, -50.0f, false, false, true},
        {"rising through it", RHINO_RIDEABLE, 2.0f, 80.0f, false, false, false},
        {"from the side", RHINO_RIDEABLE, SIDE, -50.0f, true, false, false},
        {"from the side, plain", RHINO_PLAIN, SIDE, 0.0f, true, false, false},
    };
    Play();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rhino* rhino = AnimalAdd(game.rhinos, c.number);
        if (c.overlap != SIDE)
        {
            HeroOnTop(rhino->sprite, c.overlap);
        }
        player.velocityY = c.velocityY;
        game.ProcessCollisions();
        EXPECT_EQ(Dead(), c.dies);
        // Mounting has to show on both sides, in the player's pointer and in the rhino's own flag,
        // and in the player's state as well. Checking all three catches a half finished mount.
        EXPECT_EQ(player.rhino == rhino, c.rides);
        EXPECT_EQ(rhino->ridden, c.rides);
        EXPECT_EQ(player.state == Player::PLAYER_RIDING, c.rides);
        if (c.bounces)
        {
            EXPECT_FLOAT_EQ(player.velocityY, game.PLAYER_BOUNCE_VELOCITY);
            EXPECT_EQ(Playing(MainGame::SOUND_RHINO_JUMP), 1);
        }
        else if (!c.dies)
        {
            // Neither mounting nor passing through touches the vertical speed. A deadly contact is
            // left out, as the speed after a death is not part of the rule.
            EXPECT_FLOAT_EQ(player.velocityY, c.velocityY);
        }
        if (c.rides)
        {
            EXPECT_EQ(Playing(MainGame::SOUND_RHINO_RIDE), 1);
            // A rider is not thrown off by the rhino it rides.
            game.ProcessCollisions();
            EXPECT_FALSE(Dead());
            // The player lets go of the rhino before its sprite is released below, so no mount
            // without a sprite is left behind for the next case.
            player.RhinoSet(nullptr);
            player.StateSet(Player::PLAYER_WALKING);
        }
        SpritePlace::Release(rhino->sprite);
        game.StateSet(MainGame::STATE_PLAYING);
        player.StateSet(Player::PLAYER_WALKING);
        player.LivesSet(3);
        HeroPlace(hero);
        // The checks expect a playing count of exactly 1, so a sound still running from this case
        // would make a later count wrong.
        game.sounds.Get(MainGame::SOUND_RHINO_JUMP)->Stop();
        game.sounds.Get(MainGame::SOUND_RHINO_RIDE)->Stop();
    }
}

// Both animals stand on the hero's own point, so without the cooldown either contact would kill.
// The same scene is run twice and only the cooldown differs.
TEST_F(ContactsTest, DuringTheDismountCooldownRhinosArePassedOverAndBirdsDoNotKill)
{
    Play();
    Rhino* rhino = AnimalAdd(game.rhinos, RHINO_RIDEABLE);
    Bird* bird = AnimalAdd(game.birds, BIRD);
    player.rhinoCooldown = 100;
    game.ProcessCollisions();
    EXPECT_FALSE(Dead()) << "side contacts during the cooldown";
    EXPECT_EQ(player.rhino, nullptr);
    // Set to zero by hand rather than by running frames, so nothing moves between the two passes.
    player.rhinoCooldown = 0;
    game.ProcessCollisions();
    EXPECT_TRUE(Dead()) << "the same contacts after it";
    // The rhino and the bird both touch the hero in this pass, yet the lives go from 3 to 2 and
    // not to 1.
    EXPECT_EQ(player.lives, 2) << "one life per death";
    (void)rhino;
    (void)bird;
}

// Unlike a rhino, a bird bounces the hero from its top whether the hero is falling or rising, so
// the speeds -40 and 60 both end at the bounce velocity.
TEST_F(ContactsTest, ABirdsTopBouncesTheHeroAndItsSideKillsUnlessRiding)
{
    struct Case
    {
        const char* name;
        bool top;
        float velocityY;
        bool riding;
        bool dies;
    } cases[] = {
        {"falling onto its top", true, -40.0f, false, false},
        {"rising into its top", true, 60.0f, false, false},
        {"from the side", false, 0.0f, false, true},
        {"from the side, riding", false, 0.0f, true, false},
    };
    Play();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bird* bird = AnimalAdd(game.birds, BIRD);
        Rhino* mount = nullptr;
        if (c.riding)
        {
            mount = AnimalAdd(game.rhinos, RHINO_RIDEABLE);
            // The mount is moved 200 units to the right so that the bird is the one animal the
            // hero touches, and the result cannot come from the rhino.
            SpritePlace::PositionSet(mount->sprite, hero + Point3<float>(200.0f, 0.0f, 0.0f));
            player.RhinoSet(mount);
            player.StateSet(Player::PLAYER_RIDING);
        }
        if (c.top)
        {
            HeroOnTop(bird->sprite, 2.0f);
        }
        player.velocityY = c.velocityY;
        game.ProcessCollisions();
        EXPECT_EQ(Dead(), c.dies);
        if (c.top)
        {
            EXPECT_FLOAT_EQ(player.velocityY, game.PLAYER_BOUNCE_VELOCITY);
            EXPECT_EQ(Playing(MainGame::SOUND_BIRD_JUMP), 1);
            game.sounds.Get(MainGame::SOUND_BIRD_JUMP)->Stop();
        }
        if (mount)
        {
            // The player must drop the mount before its sprite is released, in the same order as
            // in the rhino test.
            player.RhinoSet(nullptr);
            SpritePlace::Release(mount->sprite);
        }
        SpritePlace::Release(bird->sprite);
        game.StateSet(MainGame::STATE_PLAYING);
        player.StateSet(Player::PLAYER_WALKING);
        player.LivesSet(3);
        HeroPlace(hero);
    }
}

// These sprites are made without a Rhino or Bird in the game's tables, so the lookup fails. The
// contact must then neither kill nor stop the pass.
TEST_F(ContactsTest, AnAnimalSpriteWithoutItsObjectIsPassedOverWithAWarning)
{
    Play();
    for (int number : {RHINO_PLAIN, BIRD})
    {
        VornSprite* sprite = SpritePlace::Create(number);
        SpritePlace::PositionSet(sprite, hero);
        game.ProcessCollisions();
        EXPECT_FALSE(Dead());
        // Released before the next number is tried, so that the rhino's sprite does not add its
        // warning a second time during the bird's pass.
        SpritePlace::Release(sprite);
    }
    // The two texts are joined with nothing between them, in the order of the loop, and each
    // appears once.
    EXPECT_EQ(WarningsTake(), "Rhino object not foundBird object not found");
}

TEST_F(ContactsTest, AKeyOpensEveryDoorOfItsNumber)
{
    struct Case
    {
        int key;
        // The Number of the doors that must open. Keys 23 and 24 both belong to 143, so the
        // pairing is not a fixed distance between the two Numbers.
        int door;
    } cases[] = {{20, 140}, {21, 141}, {22, 142}, {23, 143}, {24, 143}};
    Play();
    const int doorNumbers[] = {140, 141, 142, 143};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Two doors of each Number two rows behind the hero.
        TableClear(game.doors, ObjectDelete);
        for (int i = 0; i < 8; i++)
        {
            Door* door = new Door;
            // CubeFlatSet returns the cube by its common type. The static_cast is not checked at
            // run time and relies on the level's cubes being VornCubeOpenGL. With i % 4, columns 1
            // and 5 both get 141.
            door->Init(static_cast<VornCubeOpenGL*>(CubeFlatSet(i, row - 1, 40.0f, doorNumbers[i % 4])));
            game.doors.push_back(door);
        }
        // Counted before the pass because other effects may already be running. The key must add
        // exactly one to them.
        const int effects = VornManagerOpenGL::instance.particleEffects.SizeGet();
        VornSprite* key = SpritePlace::Create(c.key);
        SpritePlace::PositionSet(key, hero);
        game.ProcessCollisions();
        for (Door* door : game.doors)
        {
            // The comparison works in both directions: both doors of the key's Number must be
            // opening and the other six must stay shut.
            EXPECT_EQ(door->opening, door->cube->templateNumber == c.door) << door->cube->templateNumber;
        }
        // The pass asks for the removal but does not carry it out at once, so the key's sprite can
        // still be read here.
        EXPECT_TRUE(key->removeRequested);
        EXPECT_FALSE(key->canCollide);
        EXPECT_FALSE(key->visible);
        EXPECT_EQ(VornManagerOpenGL::instance.particleEffects.SizeGet(), effects + 1);
        EXPECT_EQ(Playing(MainGame::SOUND_EAT_KEY), 1);
        game.sounds.Get(MainGame::SOUND_EAT_KEY)->Stop();
    }
    EXPECT_FALSE(Dead());
}

TEST_F(ContactsTest, BonesScore250AndGems1000ThenFlyAwayAndAreReleased)
{
    Play();
    struct Case
    {
        int number;
        int points;
    } cases[] = {{25, 250}, {27, 250}, {28, 1000}, {30, 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        VornSprite* sprite = SpritePlace::Create(c.number);
        SpritePlace::PositionSet(sprite, hero);
        Bone* bone = new Bone;
        // A bone carries an idle particle effect along with its sprite, so the test has to supply
        // one at the same place.
        bone->Init(sprite,
                   VornManagerOpenGL::instance.ParticleAdd(game.boneIdleEffectSpecification, hero, 0));
        game.bones.push_back(bone);
        const size_t bones = game.bones.size();
        const int score = player.ScoreGet();
        game.ProcessCollisions();
        EXPECT_EQ(player.ScoreGet(), score + c.points);
        EXPECT_EQ(game.bones.size(), bones - 1);
        // The pointer is compared but not followed, since the bone itself may be gone once it has
        // left the table.
        EXPECT_TRUE(std::find(game.bones.begin(), game.bones.end(), bone) == game.bones.end());
        // An assertion that ends the test, because the loop below waits for this flight and would
        // prove nothing without one.
        ASSERT_EQ(game.animations.size(), 1u);
        // Contact is switched off at once while the sprite stays visible for the flight, which
        // keeps it from scoring again on the way.
        EXPECT_FALSE(sprite->canCollide);
        EXPECT_TRUE(sprite->visible);
        // The flight: up and away over "BoneAnimationDuration", then released.
        const Point3<float> to = hero + game.BONE_ANIMATION_OFFSET;
        int frames = 0;
        // The limit of 200 frames, 3200 ms, keeps a flight that does not end from hanging the
        // test.
        while (!game.animations.empty() && frames < 200)
        {
            Frame(16);
            frames++;
        }
        EXPECT_TRUE(game.animations.empty());
        EXPECT_NEAR(static_cast<float>(frames * 16), static_cast<float>(game.BONE_ANIMATION_DURATION), 16.0f);
        // Released in the slice the flight ends, where the slice before left it.
        const Point3<float> end = SpritePlace::PositionGet(sprite);
        // The last position is the one from the slice before the end, so the tolerances leave room
        // for the stretch not flown.
        EXPECT_NEAR(end.y, to.y, 2.0f);
        EXPECT_NEAR(end.z, to.z, 1.0f);
        EXPECT_TRUE(sprite->removeRequested);
        game.ProcessCollisions();
        EXPECT_EQ(player.ScoreGet(), score + c.points) << "collected once";
        // The frames of the flight also ran the hero, so it goes back to the point where the next
        // sprite will be placed.
        HeroPlace(hero);
    }
}

// Only the cube is tested, through ProcessCurrentCube. ProcessCollisions is not called, so the
// rhino on the hero's point plays no part as a contact.
TEST_F(ContactsTest, RidingOverADeadlyCubeDoesNotKill)
{
    Play();
    for (int number : {165, 175})
    {
        SCOPED_TRACE(number);
        CubeFlatSet(column, row, 0.0f, number);
        Rhino* rhino = AnimalAdd(game.rhinos, RHINO_RIDEABLE);
        player.RhinoSet(rhino);
        player.StateSet(Player::PLAYER_RIDING);
        game.ProcessCurrentCube();
        EXPECT_FALSE(Dead());
        player.RhinoSet(nullptr);
        player.StateSet(Player::PLAYER_WALKING);
        // The same cube on foot must kill. This shows that the cube really is deadly and that
        // riding made the difference above.
        game.ProcessCurrentCube();
        EXPECT_TRUE(Dead()) << "on foot";
        SpritePlace::Release(rhino->sprite);
        game.StateSet(MainGame::STATE_PLAYING);
        player.LivesSet(3);
    }
}

TEST_F(ContactsTest, AFastRiderLowersAHigherBreakableWallBesideItInEverySlice)
{
    // The hero stands the reach of the wall breaking (both paddings) from its cube's edge on the
    // wall's side, plus beyond.
    struct Case
    {
        const char* name;
        // 1 for the right neighbour and -1 for the left. It is also added to column to find the
        // wall's cell.
        int side;
        float speed;
        // Added to the two paddings: 0 is exactly at the reach, -3 is nearer to the wall and 0.5
        // is already too far.
        float beyond;
        int wallNumber;
        float wallHeight;
        bool breaks;
    } cases[] = {
        {"right, fast, at the reach", 1, 150.0f, 0.0f, 150, 30.0f, true},
        {"left, fast, within the reach", -1, -150.0f, -3.0f, 155, 30.0f, true},
        {"right, too slow", 1, 90.0f, 0.0f, 150, 30.0f, false},
        {"right, beyond the reach", 1, 150.0f, 0.5f, 150, 30.0f, false},
        {"right, not a wall", 1, 150.0f, 0.0f, 1, 30.0f, false},
        {"right, wall no higher", 1, 150.0f, 0.0f, 150, 0.0f, false},
        {"left, moving right", -1, 150.0f, -3.0f, 150, 30.0f, false},
    };
    Play();
    Rhino* rhino = AnimalAdd(game.rhinos, RHINO_RIDEABLE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VornCubeCommon* wall = CubeFlatSet(column + c.side, row, c.wallHeight, c.wallNumber);
        // The hero's own cube is set flat at altitude 0, so the wall's height is also the step up
        // to it. The case with height 0 has no step and must not break.
        CubeFlatSet(column, row, 0.0f, plainNumber);
        player.RhinoSet(rhino);
        player.StateSet(Player::PLAYER_RIDING);
        const float fromEdge =
            game.PLAYER_CUBE_BOUNDARY_PADDING + game.PLAYER_CUBE_COLLISION_PADDING + c.beyond;
        // Measured from the cell's left edge. With a width of 32 and a distance of 5, a wall on
        // the right puts the hero at 27 and a wall on the left at 5.
        const float x = c.side > 0 ? VornManagerOpenGL::instance.cubeSizeInUnits.x - fromEdge : fromEdge;
        SpritePlace::PositionSet(player.sprite, CellPointGet(column, row, x, 16.0f));
        player.velocityX = c.speed;
        game.ProcessCurrentCube();
        const float lowered = c.wallHeight + (c.breaks ? game.RHINO_COLLISION_OFFSET : 0.0f);
        EXPECT_FLOAT_EQ(wall->FaceUpAltitudeGet(), lowered);
        // Breaking also throws the rider back by the bounce factor. In the cases that do not
        // break, the speed must be left untouched.
        EXPECT_FLOAT_EQ(player.velocityX,
                        c.breaks ? c.speed * game.PLAYER_HORIZONTAL_BOUNCE_VELOCITY_FACTOR : c.speed);
        EXPECT_EQ(Playing(MainGame::SOUND_DESTROY_WALL), c.breaks ? 1 : 0);
        if (c.breaks)
        {
            // Pushed again in the next slice, lowered again.
            player.velocityX = c.speed;
            // The speed had to be set again because the first hit changed it. The offset then adds
            // up: the wall stands at its first height plus twice the offset.
            game.ProcessCurrentCube();
            EXPECT_FLOAT_EQ(wall->FaceUpAltitudeGet(), c.wallHeight + 2.0f * game.RHINO_COLLISION_OFFSET);
            game.sounds.Get(MainGame::SOUND_DESTROY_WALL)->Stop();
        }
        player.RhinoSet(nullptr);
        player.StateSet(Player::PLAYER_WALKING);
        // Turns the wall back into flat ground, or it would still stand beside the hero when a
        // later case uses the other side.
        CubeFlatSet(column + c.side, row, 0.0f, plainNumber);
    }
    EXPECT_FALSE(Dead());
}
// Play is not used here because it runs on until the game is playing. The test sets up its objects
// during the fly-in and then compares both phases.
TEST_F(ContactsTest, DuringTheFlyInMonkeysBarrelsAndDoorsStandStillWhileBirdsMove)
{
    GameStart(43);
    ASSERT_EQ(game.state, MainGame::STATE_FLY_IN);
    PatchCellGet(&column, &row);
    hero = CellPointGet(column, row, 16.0f, 16.0f);
    Monkey* monkey = new Monkey;
    monkey->Init(SpritePlace::Create(90));
    SpritePlace::PositionSet(monkey->sprite, hero + Point3<float>(0.0f, 0.0f, -64.0f));
    game.monkeys.push_back(monkey);
    Door* door = new Door;
    door->Init(static_cast<VornCubeOpenGL*>(CubeFlatSet(column + 1, row - 2, 20.0f, 140)));
    // The door is told to open by hand, so it has a reason to move and standing still must come
    // from the fly-in.
    door->opening = true;
    game.doors.push_back(door);
    game.BarrelAdd(hero + Point3<float>(0.0f, 0.0f, -32.0f), false);
    // The barrel just added is the last one in the active list.
    Barrel* barrel = game.barrels.ActiveGet().back();
    const Point3<float> barrelAt = SpritePlace::PositionGet(barrel->sprite);
    Bird* bird = AnimalAdd(game.birds, BIRD);
    const Point3<float> birdAt = SpritePlace::PositionGet(bird->sprite);
    Frames(20);
    // Checked again after the frames. Had the fly-in ended during them, the checks for standing
    // still would test the wrong state.
    ASSERT_EQ(game.state, MainGame::STATE_FLY_IN);
    EXPECT_EQ(monkey->stateTime, 0u);
    EXPECT_EQ(door->distanceMoved, 0.0f);
    // Compared exactly, since even the smallest movement during the fly-in is wrong.
    EXPECT_EQ(SpritePlace::PositionGet(barrel->sprite), barrelAt);
    EXPECT_NE(SpritePlace::PositionGet(bird->sprite), birdAt);
    PlayReach();
    Frames(2);
    // The same objects, left as they were, must start moving once play begins, which shows that
    // they were held and not broken.
    EXPECT_GT(monkey->stateTime, 0u);
    EXPECT_GT(door->distanceMoved, 0.0f);
    EXPECT_NE(SpritePlace::PositionGet(barrel->sprite), barrelAt);
}
} // namespace

// Dusmere's doors, bones and collected items' flights on generated cube patches: how far and
// which way a door moves, a bone's glitter ending, and a flight that releases its sprite.
#include "Animation.h"
#include "Bone.h"
#include "CubeTop.h"
#include "Door.h"
#include "PatchTestSupport.h"
#include "Vorn/VornParticleEffect.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Adds nothing to PatchFixture; it gives these tests their own suite name, and googletest builds a
// fresh fixture object for each of them.
class LevelObjectsTest : public PatchFixture
{
};

TEST_F(LevelObjectsTest, Doors140To142SinkAnd143RisesExactlyTheDoorDistance)
{
    // Sinking from 104 and rising from 32 as the levels' doors do, by the shipped distance and by
    // two whose slices of 0.448 units once summed past it.
    struct Case
    {
        int number;
        // Multiplied by the distance to get the expected shift: door 140 at distance 32 ends at
        // 104 - 32 = 72, door 143 at 32 + 32 = 64.
        float direction;
        float top;
    } cases[] = {{140, -1.0f, 104.0f}, {141, -1.0f, 104.0f}, {142, -1.0f, 104.0f}, {143, 1.0f, 32.0f}};
    for (float distance : {32.0f, 30.0f, 42.0f})
    {
        for (unsigned slice : {16u, 7u, 100u})
        {
            for (const Case& c : cases)
            {
                SCOPED_TRACE(testing::Message()
                             << "door " << c.number << ", distance " << distance << ", slices of " << slice);
                // Set before the door exists, so that Init and every Update of this case see the
                // same distance.
                game.DOOR_DISTANCE = distance;
                VornCubeOpenGL* cube = CubeSet(1, 1, c.top, c.number);
                const float bottom = cube->FaceDownAltitudeGet();
                Door door;
                door.Init(cube);
                // Init is handed only the cube, so the direction has to come from the number that
                // CubeSet gave it.
                EXPECT_EQ(door.rises, c.number == 143);
                door.Update(slice);
                EXPECT_EQ(cube->FaceUpAltitudeGet(), c.top) << "a closed door stays";
                door.opening = true;
                int slices = 0;
                // The cap turns a door that never finishes into a failed expectation instead of a
                // hang. The longest case, 42 units in slices of 7 ms (0.196 units), needs 215
                // slices.
                while (door.opening && slices < 1000)
                {
                    door.Update(slice);
                    slices++;
                }
                EXPECT_FALSE(door.opening);
                // Compared exactly, so the last slice must be cut to what is left. At 16 ms, 67
                // slices of 0.448 would make 30.016 for a distance of 30, and 94 would make 42.112
                // for 42.
                EXPECT_EQ(door.distanceMoved, distance);
                for (float corner : {CubeTop::FrontLeftTopGet(cube), CubeTop::BackLeftTopGet(cube),
                                     CubeTop::BackRightTopGet(cube), CubeTop::FrontRightTopGet(cube)})
                {
                    EXPECT_EQ(corner, c.top + c.direction * distance);
                }
                EXPECT_EQ(cube->FaceDownAltitudeGet(), bottom + c.direction * distance)
                    << "the whole cube moves";
                // The integer division drops the started slice and the + 1 puts it back: 32000 /
                // 28 is 1142 ms, which holds 71 slices of 16, so 72 are expected; slices of 7 give
                // 164 and of 100 give 12.
                if (distance == 32.0f)
                {
                    // 32 units at 28 per second.
                    EXPECT_EQ(slices, static_cast<int>(32000 / 28 / slice) + 1);
                }
                // A second key: opening again moves nothing.
                door.opening = true;
                door.Update(slice);
                EXPECT_EQ(door.distanceMoved, distance);
                EXPECT_EQ(cube->FaceUpAltitudeGet(), c.top + c.direction * distance);
                door.Deinit();
                EXPECT_EQ(door.cube, nullptr);
            }
        }
    }
}

TEST_F(LevelObjectsTest, ACollectedItemFliesToItsEndAndIsReleased)
{
    VornSprite* sprite = SpriteAt(25, Middle(1, 1, 0.0f));
    const Point3<float> from = PositionOf(sprite);
    const Point3<float> to = from + Point3<float>(0.0f, 48.0f, -10.0f);
    Animation flight;
    // No delay, 700 ms and no progression: half the time must give half the way, so 350 ms turns
    // the offset (0, 48, -10) into (0, 24, -5).
    flight.Init(sprite, 0, 700, from, to, nullptr);
    EXPECT_TRUE(flight.releaseWhenFinished);
    flight.Update(350);
    EXPECT_EQ(PositionOf(sprite), from + Point3<float>(0.0f, 24.0f, -5.0f));
    EXPECT_FALSE(flight.FinishedCheck());
    EXPECT_TRUE(sprite->visible);
    // 350 + 349 is 699 ms, one short of the end; the single millisecond that follows must finish
    // the flight.
    flight.Update(349);
    EXPECT_FALSE(flight.FinishedCheck());
    flight.Update(1);
    EXPECT_TRUE(flight.FinishedCheck());
    EXPECT_FALSE(sprite->visible);
    EXPECT_FALSE(sprite->canCollide);
    EXPECT_TRUE(sprite->removeRequested);
    // The sprite is now marked for removal, so the flight must not keep a pointer to it.
    EXPECT_EQ(flight.sprite, nullptr);
    // An update after the release has no sprite to move; the test passes here simply by not
    // crashing.
    flight.Update(16);
}

TEST_F(LevelObjectsTest, AFlightWaitsForItsDelayAndCanKeepItsSprite)
{
    VornSprite* sprite = SpriteAt(28, Middle(2, 1, 0.0f));
    const Point3<float> from = PositionOf(sprite);
    Animation flight;
    flight.Init(sprite, 100, 200, from, from + Point3<float>(20.0f, 0.0f, 0.0f),
                &ProgressionLinear::instance);
    // Set after Init, because a flight releases its sprite by default once Init has run.
    flight.releaseWhenFinished = false;
    // Uses up exactly the delay of 100 ms, so the sprite has not left its start.
    flight.Update(100);
    EXPECT_EQ(PositionOf(sprite), from);
    // 300 ms is more than the 200 ms of flight, yet the sprite must stop at 20 and not run on to
    // 30.
    flight.Update(300);
    EXPECT_TRUE(flight.FinishedCheck());
    EXPECT_EQ(PositionOf(sprite), from + Point3<float>(20.0f, 0.0f, 0.0f));
    EXPECT_TRUE(sprite->visible);
    flight.Deinit();
    EXPECT_EQ(flight.sprite, nullptr);
    EXPECT_FALSE(sprite->removeRequested) << "Deinit only forgets";
}

TEST_F(LevelObjectsTest, ABonesGlitterEndsWithItAndTheWorldDeletesIt)
{
    VornSprite* sprite = SpriteAt(26, Middle(1, 1, 0.0f));
    VornParticleEffect* glitter = world.ParticleAdd(DustDocumentGet(), PositionOf(sprite), 500);
    Bone bone;
    bone.Init(sprite, glitter);
    EXPECT_EQ(bone.sprite, sprite);
    EXPECT_FALSE(glitter->FinishedCheck());
    bone.Deinit();
    EXPECT_EQ(bone.sprite, nullptr);
    EXPECT_EQ(bone.effect, nullptr);
    // With no delay left and the emission off, the effect counts as over, which lets the world's
    // next update delete it.
    EXPECT_EQ(glitter->delay, 0);
    EXPECT_FALSE(glitter->effect.EmissionActiveCheck());
    EXPECT_TRUE(sprite->visible) << "the sprite is the collision's to release";
    // Counted after Deinit, so the drop by one shows that the world's update deletes the effect
    // and not the bone. The glitter pointer must not be used after that update.
    const int effects = world.particleEffects.SizeGet();
    world.VornManagerCommon::Update(16);
    EXPECT_EQ(world.particleEffects.SizeGet(), effects - 1);
    // Both pointers are already null, so a second Deinit must do nothing.
    bone.Deinit();
}

// A modded glitter that ends by itself (the dust puff's 70 ms of emission) is kept while its bone
// lies there, so that the bone's release never reaches a deleted effect.
TEST_F(LevelObjectsTest, AGlitterThatEndsByItselfIsKeptUntilItsBoneLetsItGo)
{
    VornSprite* sprite = SpriteAt(26, Middle(1, 1, 0.0f));
    VornParticleEffect* glitter = world.ParticleAdd(DustDocumentGet(), PositionOf(sprite), 0);
    Bone bone;
    bone.Init(sprite, glitter);
    const int effects = world.particleEffects.SizeGet();
    // 30 updates of 16 ms make 480 ms, well past the emission, so the world has had many chances
    // to delete the finished effect.
    for (int i = 0; i < 30; ++i)
    {
        world.VornManagerCommon::Update(16);
    }
    ASSERT_TRUE(glitter->FinishedCheck());
    // ASSERT ends the test here on failure, before Deinit could reach a deleted effect.
    ASSERT_EQ(world.particleEffects.SizeGet(), effects) << "deleted under its bone";
    // Ends the bone's hold on the effect, so a single further update is enough to delete it.
    bone.Deinit();
    world.VornManagerCommon::Update(16);
    EXPECT_EQ(world.particleEffects.SizeGet(), effects - 1);
}
} // namespace

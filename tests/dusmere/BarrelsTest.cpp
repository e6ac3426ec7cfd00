// Dusmere's barrels on generated cube patches, seeded, nothing drawn: the glide from cube to cube
// downhill (never back, only over walkable drops), forward throws, rolling off into the air and
// the fall out of the world, the fade-in, and dust from the pooled puffs only on the ground.
#include "Barrel.h"
#include "PatchTestSupport.h"
#include "Vorn/VornParticleEffect.h"

#include <set>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Milliseconds handed to each Update. The expected values below are multiples of it: 25 slices
// make one 400 ms glide, and a fading barrel gains 16 alpha per slice.
const unsigned SLICE = 16;

class BarrelsTest : public PatchFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the pools are built on the game and world it
        // prepares, and the dust specification is in place before the puffs are made from it.
        PatchFixture::SetUp();
        game.dustEffectSpecification = DustDocumentGet();
        game.BarrelsCreate();
        game.DustEffectsCreate();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the barrels and puffs go while the world still stands, and the
        // specification pointer is cleared only once they are gone.
        game.LevelObjectsDelete();
        game.dustEffectSpecification = nullptr;
        PatchFixture::TearDown();
    }
    void Reload() override
    {
        // The pools are emptied before the patch is replaced and made anew after it, so a barrel
        // or puff pointer taken before a Reload must not be used after it.
        game.LevelObjectsDelete();
        PatchFixture::Reload();
        game.BarrelsCreate();
        game.DustEffectsCreate();
    }
    // Throws through the game's pool and returns the newest active barrel, which relies on the
    // pool appending to its active list. The pool must have a free barrel, since the size check
    // does not stop the helper.
    Barrel* Throw(const Point3<float>& p, bool forward = false)
    {
        const size_t before = game.barrels.ActiveGet().size();
        game.BarrelAdd(p, forward);
        EXPECT_EQ(game.barrels.ActiveGet().size(), before + 1);
        return game.barrels.ActiveGet().back();
    }
    // The grid cells a barrel's glides end on (each glide's start as the next begins), while it
    // stays active, for at most the given slices.
    std::vector<int> Path(Barrel* barrel, int slices)
    {
        // A glide's start is noticed by lastPosition changing, because the barrel stores its
        // current place there when it picks the next target. The first glide's start is therefore
        // not in the list. A barrel that has left the patch can add an index with no cube, so
        // callers must check before looking one up.
        std::vector<int> cells;
        Point3<float> last = barrel->lastPosition;
        for (int i = 0; i < slices && barrel->active; i++)
        {
            barrel->Update(SLICE);
            if (barrel->lastPosition != last)
            {
                last = barrel->lastPosition;
                cells.push_back(world.CubeIndexGet(last));
            }
        }
        return cells;
    }
    // How many pooled puffs are emitting or have particles left.
    int PuffsBusy()
    {
        int busy = 0;
        for (VornParticleEffect* puff : game.dustEffects)
        {
            busy += puff->FinishedCheck() ? 0 : 1;
        }
        return busy;
    }
};

TEST_F(BarrelsTest, AThrownBarrelFadesInAndGlidesOntoTheCubeInFront)
{
    RowSet(1, 0, 5, 0.0f);
    CubeSet(2, 2, 0.0f);
    // Cube middles lie 32 apart, here z 48 and 80. Starting one unit further on makes the glide 31
    // long, which the last check of this test relies on.
    const Point3<float> from = Middle(2, 1, 0.0f) + Point3<float>(0.0f, 0.0f, 1.0f);
    Barrel* barrel = Throw(from);
    EXPECT_TRUE(barrel->sprite->visible);
    EXPECT_EQ(barrel->color.alpha, 0);
    EXPECT_EQ(barrel->movement.endValue, Middle(2, 2, 0.0f));
    EXPECT_EQ(barrel->movement.end, game.BARREL_MOVEMENT_DURATION);
    barrel->Update(SLICE);
    EXPECT_EQ(barrel->color.alpha, SLICE);
    EXPECT_EQ(barrel->sprite->color.alpha, SLICE);
    // With the first slice this makes 21, or 336 ms. The alpha would be 336, so this checks the
    // cap at 255, while the first 400 ms glide is still running.
    for (int i = 0; i < 20; i++)
    {
        barrel->Update(SLICE);
    }
    EXPECT_EQ(barrel->color.alpha, 255);
    EXPECT_TRUE(barrel->onGround);
    // 21 slices of the 400 ms glide from z 49 to 80.
    EXPECT_NEAR(PositionOf(barrel->sprite).z, from.z + 31.0f * 21.0f * SLICE / 400.0f, 0.01f);
}

TEST_F(BarrelsTest, ABarrelThrownWithNoCubeInFrontStartsWhereItWasThrown)
{
    RowSet(ROWS - 1, 0, 5, 0.0f);
    RowSet(1, 0, 5, 0.0f);
    CubeSet(0, 2, 0.0f);
    // Used once far away, then thrown on the last row.
    Barrel* barrel = Throw(Middle(0, 1, 0.0f));
    // 160 ms leaves the barrel in the middle of a glide, so leftover movement would show up after
    // the second throw.
    for (int i = 0; i < 10; i++)
    {
        barrel->Update(SLICE);
    }
    barrel->ActiveSet(false);
    EXPECT_FALSE(barrel->sprite->visible);
    // Deactivating hides the sprite at once, but the active list is checked only after the game's
    // update has had a chance to take the barrel out.
    game.LevelObjectsUpdate(SLICE);
    ASSERT_EQ(game.barrels.ActiveGet().size(), 0u);
    const Point3<float> p = Middle(3, ROWS - 1, 0.0f);
    barrel = Throw(p);
    barrel->Update(SLICE);
    const Point3<float> q = PositionOf(barrel->sprite);
    // Only x and z are compared, as this test is about the glide and not about height. A target
    // kept from the earlier throw would pull the barrel away from column 3.
    EXPECT_FLOAT_EQ(q.x, p.x);
    EXPECT_FLOAT_EQ(q.z, p.z);
}

// A hill: the top in the middle, each ring lower by 8.
TEST_F(BarrelsTest, BarrelsRollDownhillAtRandomAndNeverStraightBack)
{
    std::set<int> firstTurns;
    for (unsigned seed :
         {1u, 77u, 4242u, 99991u, 123457u, 48879u, 31337u, 271828u, 314159u, 5151u, 8080u, 65537u})
    {
        SCOPED_TRACE(seed);
        Reload();
        for (int row = 0; row < ROWS; row++)
        {
            for (int column = 0; column < COLUMNS; column++)
            {
                // The larger of the two distances gives square rings: (2, 2) is 40, (1, 2) and (1,
                // 1) are 32, (0, 2) is 24. Each step down is 8, within the walkable drop of 10.
                const int ring = std::max(std::abs(column - 2), std::abs(row - 2));
                CubeSet(column, row, 40.0f - 8.0f * static_cast<float>(ring));
            }
        }
        // Both halves of the generator's state are set, so a failing seed can be replayed.
        QuibMath::Seed1 = QuibMath::Seed2 = seed;
        // This barrel is not from the pool, so the test itself must pair Init with Deinit, and do
        // so before the next Reload.
        Barrel barrel;
        barrel.Init();
        // Thrown from the top towards the front.
        barrel.Activate(Middle(2, 2, 40.0f) + Point3<float>(0.0f, 0.0f, 1.0f), false);
        const int start = world.CubeIndexGet(Middle(2, 2, 0.0f));
        // 600 slices are 9.6 s, time for up to 24 glides.
        std::vector<int> cells = Path(&barrel, 600);
        cells.insert(cells.begin(), start);
        ASSERT_GE(cells.size(), 3u);
        // cells[0] is the top and cells[1] the cube in front, where a throw leads whatever the
        // seed. cells[2] is the first cell that is drawn.
        firstTurns.insert(cells[2]);
        for (size_t i = 1; i < cells.size(); i++)
        {
            const int from = cells[i - 1];
            const int to = cells[i];
            // Past the patch's edge or over a gap there is no cube whose height could be compared,
            // so the check of this path ends there.
            if (to < 0 || to >= COLUMNS * ROWS || !world.CubeGet(to))
            {
                break;
            }
            EXPECT_LE(world.CubeGet(to)->FaceUpAltitudeGet(),
                      world.CubeGet(from)->FaceUpAltitudeGet() + 0.001f)
                << "glide " << i;
            if (i >= 2)
            {
                EXPECT_NE(to, cells[i - 2]) << "glide " << i << " rolls back";
            }
        }
        barrel.Deinit();
    }
    EXPECT_GT(firstTurns.size(), 1u) << "the downhill neighbour is drawn";
}

TEST_F(BarrelsTest, OnlyNeighboursNotHigherWithinAWalkableDropAndNotBackAreTaken)
{
    // The barrel stands on (2, 2) at 20, having come from the back (2, 1); with no candidate it
    // rolls on towards the front.
    const Point3<float> rollOn = Middle(2, 3, 20.0f);
    // Heights of the four cubes around the barrel. Each case leaves exactly one possible answer,
    // so the seed must not matter. From 20, a right cube at 10 is a drop of 10 and is taken, while
    // 9.5 is a drop of 10.5 and leaves only rolling on. In the case with the back at 12, the drop
    // of 8 would be walkable, so only the rule against going back excludes it.
    struct Case
    {
        const char* name;
        float left;
        float right;
        float front;
        float back;
        bool onGround;
        Point3<float> expected;
    } cases[] = {
        {"the only lower one", 40.0f, 12.0f, 30.0f, 20.0f, true, Middle(3, 2, 12.0f)},
        {"a drop of 10 is walkable", 41.0f, 10.0f, 35.0f, 20.0f, true, Middle(3, 2, 10.0f)},
        {"a drop past 10 is not", 41.0f, 9.5f, 35.0f, 20.0f, true, rollOn},
        {"higher ones are not taken", 21.0f, 5.0f, 15.0f, 20.0f, true, Middle(2, 3, 15.0f)},
        {"level counts", 20.0f, 25.0f, 35.0f, 20.0f, true, Middle(1, 2, 20.0f)},
        {"never back where it came from", 30.0f, 30.0f, 30.0f, 12.0f, true, rollOn},
        {"in the air it rolls on", 12.0f, 12.0f, 30.0f, 20.0f, false, rollOn},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (unsigned seed = 1; seed <= 8; seed++)
        {
            Reload();
            CubeSet(2, 2, 20.0f);
            CubeSet(1, 2, c.left);
            CubeSet(3, 2, c.right);
            CubeSet(2, 3, c.front);
            CubeSet(2, 1, c.back);
            QuibMath::Seed1 = QuibMath::Seed2 = seed;
            Barrel barrel;
            barrel.Init();
            // Activating on the back cube records it as the last position. Moving the sprite by
            // hand afterwards, with no Update between, makes the barrel look as if it had just
            // arrived from there.
            barrel.Activate(Middle(2, 1, 20.0f), false);
            SpritePlace::PositionSet(barrel.sprite, Middle(2, 2, 20.0f));
            barrel.onGround = c.onGround;
            EXPECT_EQ(barrel.NextPositionGet(), c.expected) << "seed " << seed;
            // Choosing a target also stores the current place as the last position, so a second
            // call would no longer see the back cube as the origin.
            EXPECT_EQ(barrel.lastPosition, Middle(2, 2, 20.0f));
            barrel.Deinit();
        }
    }
}

TEST_F(BarrelsTest, RollingOnKeepsTheDirectionTheBarrelCameFrom)
{
    // The barrel stands at (80, 7, 50) and rolls one whole cube, 32, away from where it came,
    // however far off that was. A difference in x decides before one in z: from (60, 90) it goes
    // to x 112 and keeps z 50, though z differs more. With neither differing it stays put.
    struct Case
    {
        Point3<float> last;
        Point3<float> expected;
    } cases[] = {
        {Point3<float>(100.0f, 0.0f, 50.0f), Point3<float>(48.0f, 7.0f, 50.0f)},
        {Point3<float>(60.0f, 0.0f, 90.0f), Point3<float>(112.0f, 7.0f, 50.0f)},
        {Point3<float>(70.0f, 0.0f, 10.0f), Point3<float>(112.0f, 7.0f, 50.0f)},
        {Point3<float>(80.0f, 0.0f, 70.0f), Point3<float>(80.0f, 7.0f, 18.0f)},
        {Point3<float>(80.0f, 0.0f, 30.0f), Point3<float>(80.0f, 7.0f, 82.0f)},
        {Point3<float>(80.0f, 3.0f, 50.0f), Point3<float>(80.0f, 7.0f, 50.0f)},
    };
    Barrel barrel;
    barrel.Init();
    for (const Case& c : cases)
    {
        SpritePlace::PositionSet(barrel.sprite, Point3<float>(80.0f, 7.0f, 50.0f));
        barrel.lastPosition = c.last;
        EXPECT_EQ(barrel.NextPositionGet(), c.expected) << c.last.x << " " << c.last.z;
    }
    barrel.Deinit();
}

TEST_F(BarrelsTest, WithNoWayDownABarrelRollsOnIntoTheAirFallsAndLeavesPlay)
{
    // A ledge: the barrel comes from the back, every other neighbour is higher or missing.
    CubeSet(2, 2, 20.0f);
    CubeSet(2, 1, 20.0f);
    CubeSet(1, 2, 60.0f);
    Barrel* barrel = Throw(Middle(2, 1, 20.0f));
    int slices = 0;
    bool leftTheLedge = false;
    float lastY = 20.0f;
    // The limit of 400 slices, 6.4 s, only keeps a barrel that never falls from hanging the test.
    while (barrel->active && slices < 400)
    {
        game.LevelObjectsUpdate(SLICE);
        slices++;
        const Point3<float> p = PositionOf(barrel->sprite);
        // No cube under the barrel means it is past the ledge. From there x must hold and the
        // height may not rise from one slice to the next.
        if (!world.CubeGet(p))
        {
            leftTheLedge = true;
            EXPECT_FLOAT_EQ(p.x, Middle(2, 2, 0.0f).x) << "keeps its direction";
            EXPECT_LE(p.y, lastY) << "falls";
        }
        lastY = p.y;
    }
    EXPECT_TRUE(leftTheLedge);
    EXPECT_FALSE(barrel->active);
    EXPECT_LT(PositionOf(barrel->sprite).y, Barrel::FALL_LIMIT);
    // About 1.3 s of fall from 20 to -500 under 640 per second squared, after the ledge.
    EXPECT_LT(slices, 200);
    // One more update lets the game hand the spent barrel back, after which the whole pool must be
    // free again.
    game.LevelObjectsUpdate(SLICE);
    EXPECT_EQ(game.barrels.ActiveGet().size(), 0u);
    EXPECT_EQ(game.barrels.FreeGet().size(), static_cast<size_t>(+MainGame::BARREL_COUNT));
}

TEST_F(BarrelsTest, ForwardBarrelsGoStraightTowardsTheFrontWhateverTheSlope)
{
    for (int row = 0; row < ROWS; row++)
    {
        // Sloping down to the left.
        for (int column = 0; column < COLUMNS; column++)
        {
            // The left corners are at 4 * column and the right ones 4 higher. Column 3 runs from
            // 12 to 16, so its middle is at 14, the height of the throw below.
            CubeSet(column, row, 1, 4.0f * column, 4.0f * column, 4.0f * (column + 1), 4.0f * (column + 1));
        }
    }
    const Point3<float> from = Middle(3, 0, 14.0f) + Point3<float>(0.0f, 0.0f, 1.0f);
    Barrel* barrel = Throw(from, true);
    std::vector<Point3<float>> ends;
    Point3<float> last = barrel->lastPosition;
    for (int i = 0; i < 120 && barrel->active; i++)
    {
        barrel->Update(SLICE);
        // A new glide has just begun, so last is its start and endValue its target, and the two
        // can be compared directly.
        if (barrel->lastPosition != last)
        {
            last = barrel->lastPosition;
            ends.push_back(barrel->movement.endValue);
            EXPECT_FLOAT_EQ(barrel->movement.endValue.z - last.z, CUBE) << "one cube depth per glide";
            EXPECT_FLOAT_EQ(barrel->movement.endValue.x, last.x);
        }
    }
    ASSERT_GE(ends.size(), 3u);
    for (const Point3<float>& end : ends)
    {
        // Within one glide x must match its start, but over the whole run a drift of up to 1 is
        // allowed.
        EXPECT_NEAR(end.x, from.x, 1.0f);
    }
}

TEST_F(BarrelsTest, DustComesOnlyOnTheGroundOnePuffPerDelayBehindTheBarrel)
{
    for (int row = 0; row < ROWS; row++)
    {
        CubeSet(2, row, 0.0f);
    }
    Barrel* barrel = Throw(Middle(2, 0, 0.0f), true);
    int puffs = 0;
    // 1120 ms is 2.8 glides, so the barrel is still on the strip throughout, and 1120 / 140 gives
    // exactly 8 puffs.
    for (int i = 0; i < 70; i++)
    {
        const int before = PuffsBusy();
        // Taken before the Update, because the puff is placed by where the barrel was when the
        // slice began. The barrel rolls towards larger z, so behind it means a smaller z.
        const Point3<float> p = PositionOf(barrel->sprite);
        barrel->Update(SLICE);
        if (PuffsBusy() > before)
        {
            puffs++;
            bool found = false;
            for (VornParticleEffect* puff : game.dustEffects)
            {
                found = found || puff->position == p + Point3<float>(0.0f, 0.0f, -Barrel::DUST_DEPTH_OFFSET);
            }
            EXPECT_TRUE(found) << "behind the barrel, slice " << i;
        }
    }
    // 70 slices of 16 ms on the ground, a puff per 140 ms.
    EXPECT_EQ(puffs, 70 * 16 / 140);
    // Rolled off the front: no dust in the air.
    int airPuffs = 0;
    for (int i = 0; i < 200 && barrel->active; i++)
    {
        const int before = PuffsBusy();
        barrel->Update(SLICE);
        // onGround is read after the Update, so a puff from the slice in which the barrel leaves
        // the ground counts as air dust too.
        if (!barrel->onGround && PuffsBusy() > before)
        {
            airPuffs++;
        }
    }
    EXPECT_EQ(airPuffs, 0);
}

TEST_F(BarrelsTest, DustNeedsAFinishedPuffFromThePool)
{
    ASSERT_EQ(game.dustEffects.size(), static_cast<size_t>(+MainGame::DUST_EFFECT_COUNT));
    for (VornParticleEffect* puff : game.dustEffects)
    {
        EXPECT_TRUE(puff->FinishedCheck());
        // A pooled puff must outlive its own finish, or the pool would shrink with use.
        EXPECT_FALSE(puff->deleteWhenFinished);
        puff->effect.EmissionActiveBegin();
    }
    const Point3<float> p(40.0f, 1.0f, 50.0f);
    game.DustParticleEffectAdd(p);
    for (VornParticleEffect* puff : game.dustEffects)
    {
        EXPECT_NE(puff->position, p) << "every puff is busy";
    }
    VornParticleEffect* freed = game.dustEffects[7];
    freed->effect.EmissionActiveEnd();
    // Ending the emission is not enough: a puff with particles left still counts as busy, so they
    // are expired too before it can be taken again.
    freed->effect.AllExpire();
    game.DustParticleEffectAdd(p);
    EXPECT_EQ(freed->position, p);
    EXPECT_TRUE(freed->effect.EmissionActiveCheck());
}
} // namespace

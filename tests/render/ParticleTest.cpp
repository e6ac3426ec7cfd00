// Particles, emitters, modifiers and particle effect files driven by a scripted clock and a
// seeded random generator, without drawing.
#include "JSONParser.h"
#include "JSONValue.h"
#include "Particle2D.h"
#include "ParticleEffect2D.h"
#include "ParticleEffectEmitter2D.h"
#include "ParticleEffectParticle2D.h"
#include "ParticleEmitterBox2D.h"
#include "ParticleEmitterLine2D.h"
#include "ParticleEmitterModifierColorLinear2D.h"
#include "ParticleEmitterPoint2D.h"
#include "ParticleManager2D.h"
#include "ParticleModifierScaleLinear2D.h"
#include "QuibMath.h"
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Counts its updates.
class CountingEmitter : public ParticleEmitterPoint2D
{
public:
    // PreSimulate is expected to advance the emitter through this override, so the counter shows
    // how many steps a pre-simulation ran. The call is passed on to the base class, which keeps
    // emission and motion working as in a plain point emitter.
    void Update(unsigned int milliseconds) override
    {
        ++updates;
        ParticleEmitterPoint2D::Update(milliseconds);
    }
    int updates = 0;
};

// Fixture with one bare emitter and one file-driven effect for the tests to share. The base
// fixture supplies the file set, the documents and the captured log. Emitters that a test declares
// locally are unknown to TearDown, so the test has to Deinit them itself.
class ParticleTest : public TestSupport::SpriteFixture
{
protected:
    // googletest constructs the fixture before it calls SetUp, so the flag is already in place
    // when the base fixture prepares itself.
    ParticleTest() { particles = true; }
    void TearDown() override
    {
        // Runs for every test, including those that never loaded an effect or have already
        // released it, so Deinit has to accept both states. The emitter is asked for its state
        // first, because many tests never give it a pool. Both go before the base fixture takes
        // its own parts down.
        effect.Deinit();
        if (emitter.initialized)
        {
            emitter.Deinit();
        }
        SpriteFixture::TearDown();
    }
    // The emitter with a pool of count plain particles.
    void PoolMake(ParticleEmitter2D* target, int count)
    {
        // Init gets the pool size and the loop then fills it with exactly that many particles, so
        // Emit succeeds count times before the pool runs dry. After Add the particles belong to
        // the emitter; one taken out again with Remove has to be released by the caller.
        target->Init(count);
        for (int i = 0; i < count; ++i)
        {
            Particle2D* particle = new Particle2D;
            particle->Init();
            target->Add(particle);
        }
    }
    // An effect from a document text.
    void EffectLoad(const std::string& text)
    {
        // The document is stored and loaded under the short name "Effects/E"; the warnings speak
        // of it as "Graphics/Effects/E.json", which is the text the tests below compare with.
        DocumentSet("Effects/E", text);
        effect.Init("Effects/E", &files, HEAP_DEFAULT, HEAP_TEMP);
    }
    // The log of effects made times from one document of text, read as the games read theirs
    // (by its full path, "Graphics/Effects/E"), each emitter checked; the particles' picture is
    // not there, and its own warning is left out.
    std::string EffectsMadeLogGet(const std::string& text, int times,
                                  const std::function<void(ParticleEffectEmitter2D*)>& check)
    {
        // Parses the document once and builds all the effects from that one parsed copy. A warning
        // that belongs to the document should therefore appear once in the result however large
        // times is.
        DocumentSet("Effects/E", text);
        JSONParser parser;
        JSONValue* document = parser.Load("Graphics/Effects/E", &files, HEAP_DEFAULT, HEAP_TEMP);
        // ASSERT_NE returns without a value and so can't be used in a function that returns a
        // string. The check is a plain expectation, followed by an early return that keeps a null
        // document from being used below.
        EXPECT_NE(document, nullptr);
        if (!document)
        {
            return "";
        }
        // A run of its own: nothing said before counts.
        log.Start();
        // Each pass builds and releases a whole effect while the document stays alive, so a
        // warning that was tied to the effect instead of the document would show up times times.
        for (int i = 0; i < times; ++i)
        {
            ParticleEffect2D made;
            // Nothing but the document, the heaps and a null goes in, so a file name in a warning
            // has to come from the parsed document.
            made.Init(document, HEAP_DEFAULT, HEAP_TEMP, nullptr);
            for (int e = 0; e < made.emitters.SizeGet(); ++e)
            {
                // The check runs before Deinit, while the emitter and its pool still exist.
                // Entries that gave no emitter, such as a bare number in the array, are not
                // visited.
                check(static_cast<ParticleEffectEmitter2D*>(made.EmitterGet(e)));
            }
            made.Deinit();
        }
        // The caller owns what Load returns: Deinit releases its contents and delete the object.
        // It comes after the loop because the effects are built from it.
        document->Deinit();
        delete document;
        std::string said;
        for (const std::string& line : TestSupport::LinesGet(LogGet()))
        {
            // The line break is put back after each line kept, so the result can be compared with
            // expected texts that end in "\n". When no line is kept the result is an empty string.
            said += line.find("Unable to load image") == std::string::npos ? line + "\n" : "";
        }
        return said;
    }
    ParticleEffectEmitter2D* EffectEmitterGet(int index)
    {
        return static_cast<ParticleEffectEmitter2D*>(effect.EmitterGet(index));
    }
    // The most recently emitted live particle; null when none is live.
    Particle2D* NewestGet(ParticleEmitter2D* from)
    {
        // New particles go in at the front of the active list, and the first element is the node
        // after head. An empty list has no such element, hence the size check before the value is
        // read.
        const List<Particle2D*>& live = from->activeParticles;
        return live.SizeGet() == 0 ? nullptr : live.head.next->value;
    }

    CountingEmitter emitter;
    ParticleEffect2D effect;
};

// ---- Emitters -------------------------------------------------------------------------------
TEST_F(ParticleTest, FrequencyEmitsWhenMoreThanOneIsDue)
{
    // At 10 per second a 100 ms update makes one particle due. The first update brings the
    // accumulator to 1, which is not more than 1, so nothing is emitted; the second brings it to
    // 2, emits one and leaves 1. From then on one comes with each update.
    PoolMake(&emitter, 20);
    emitter.emissionFrequency = 10.0f;
    // Counted before each update: the first particle comes with the second update.
    const int expected[] = {0, 0, 1, 2, 3};
    for (int count : expected)
    {
        EXPECT_EQ(emitter.ParticlesActiveCountGet(), count);
        emitter.Update(100);
    }
    // Particles move between the idle and the active list and none is lost or created, so the two
    // counts add up to the 20 put in.
    EXPECT_EQ(emitter.ParticlesActiveCountGet() + emitter.ParticlesInactiveCountGet(), 20);
}

TEST_F(ParticleTest, ChanceUsesOneDueParticlePerDraw)
{
    // 1000 per second makes 100 due in each 100 ms update, so the pool of 1000 can't run out even
    // if every draw succeeds and the count depends on the chance alone.
    PoolMake(&emitter, 1000);
    emitter.emissionFrequency = 1000.0f;
    emitter.emissionChance = 0.5f;
    // 1000 due particles and about half emitted.
    for (int i = 0; i < 10; ++i)
    {
        emitter.Update(100);
    }
    const int emitted = emitter.ParticlesActiveCountGet();
    // With a chance of one half, about 500 come out with a standard deviation near 16. The limits
    // lie 80 away on either side, about five deviations, so a change in the draw sequence should
    // not break the test.
    EXPECT_GT(emitted, 420);
    EXPECT_LT(emitted, 580);
    // A due particle is used up whether or not its draw succeeds. If failed draws stayed in the
    // accumulator, it would grow far beyond 1 and later updates would make up for the misses. What
    // is left is the share that is never emitted until more than one is due.
    EXPECT_LE(emitter.emissionAccumulator, 1.0f);
    EXPECT_GT(emitter.emissionAccumulator, 0.0f);
}

TEST_F(ParticleTest, ActiveDurationBeginAndEnd)
{
    // 20 per second makes two due in each 100 ms update. The pool of 100 is far larger than needed
    // and the particles have no lifetime, so the active count is a running total of what was
    // emitted.
    PoolMake(&emitter, 100);
    emitter.emissionFrequency = 20.0f;
    emitter.EmissionActiveDurationSet(500);
    EXPECT_EQ(emitter.emissionTimeRemaining, 500);
    for (int i = 0; i < 10; ++i)
    {
        emitter.Update(100);
    }
    EXPECT_FALSE(emitter.EmissionActiveCheck());
    // The last update that emitted was the fifth (remaining 0 after it stops emission).
    const int emitted = emitter.ParticlesActiveCountGet();
    // The first update has 2 due, emits 1 and keeps 1; the following ones have 3 due and emit 2.
    // That gives 1 + 2 + 2 + 2 = 7, so the update that brings the remaining time to 0 adds none.
    EXPECT_EQ(emitted, 7);
    emitter.EmissionActiveBegin();
    // Begin restores the full duration set earlier, not what was left of it.
    EXPECT_EQ(emitter.emissionTimeRemaining, 500);
    emitter.Update(100);
    // One due particle was still held in the accumulator from before the pause, so this update has
    // 3 due and emits 2.
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), emitted + 2);
    emitter.EmissionActiveEnd();
    emitter.Update(100);
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), emitted + 2);

    // Clamping the time left.
    emitter.EmissionActiveDurationSet(50);
    EXPECT_EQ(emitter.emissionTimeRemaining, 0);
    emitter.EmissionActiveDurationSet(-1);
    // A new duration cuts the time left but does not extend it: with 0 left, 50 leaves 0. Setting
    // -1 puts -1 in the time left, after which 300 is taken whole, and 200 then cuts 300 down to
    // 200.
    EXPECT_EQ(emitter.emissionTimeRemaining, -1);
    emitter.EmissionActiveDurationSet(300);
    EXPECT_EQ(emitter.emissionTimeRemaining, 300);
    emitter.EmissionActiveDurationSet(200);
    EXPECT_EQ(emitter.emissionTimeRemaining, 200);
}

TEST_F(ParticleTest, PreSimulationRunsWholeSteps)
{
    // PreSimulate is driven directly here with the two fields set by hand, and one particle is
    // enough because the number of updates is what counts.
    PoolMake(&emitter, 1);
    struct Case
    {
        int duration;
        unsigned step;
        int updates;
    };
    // The step count is the whole quotient, and the remainder is dropped: 1000 / 33 gives 30, 100
    // / 33 gives 3 and 32 / 33 gives 0. A step of 0 must not be divided by, and a negative
    // duration must not turn into a huge unsigned count; both run no updates.
    const Case cases[] = {{1000, 33, 30}, {100, 33, 3}, {32, 33, 0}, {0, 33, 0}, {100, 0, 0}, {-5, 33, 0}};
    for (const Case& c : cases)
    {
        emitter.updates = 0;
        emitter.preSimulationDuration = c.duration;
        emitter.preSimulationStep = c.step;
        emitter.PreSimulate();
        EXPECT_EQ(emitter.updates, c.updates) << c.duration << " " << c.step;
    }
}

TEST_F(ParticleTest, LifetimeBoundsAndExpiry)
{
    // The pool holds exactly the three particles emitted next, so a further Emit finds it empty.
    // The emission frequency is left alone, and the counts below rely on the updates emitting
    // nothing themselves.
    PoolMake(&emitter, 3);
    Particle2D* limited = emitter.Emit();
    Particle2D* bounded = emitter.Emit();
    Particle2D* free = emitter.Emit();
    ASSERT_NE(free, nullptr);
    // A full pool emits nothing.
    EXPECT_EQ(emitter.Emit(), nullptr);
    limited->lifetime = 1000;
    bounded->lifeBoundsUsed = true;
    // The box is x, y, width and height, so it ends at x = 10. At 100 units per second the
    // particle covers 10 units per update: it reaches the edge in the first and is beyond it after
    // that.
    bounded->lifeBounds = Box2<float>(-10, -10, 20, 20);
    bounded->velocity = Point2<float>(100, 0);
    for (int i = 0; i < 9; ++i)
    {
        emitter.Update(100);
    }
    EXPECT_TRUE(limited->active);
    // Age adds up the milliseconds of the updates. After nine of 100 ms it is 900, still under the
    // lifetime of 1000; the tenth makes it 1000, and reaching the lifetime is enough to expire.
    EXPECT_EQ(limited->age, 900);
    // Moved 10 units by now: outside the box's right edge.
    EXPECT_FALSE(bounded->active);
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), 2);
    emitter.Update(100);
    EXPECT_FALSE(limited->active);
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), 1);
    EXPECT_EQ(emitter.ParticlesInactiveCountGet(), 2);
    // Even a step of 100 seconds does not end a particle that was given neither a lifetime nor
    // bounds.
    emitter.Update(100000);
    EXPECT_TRUE(free->active);
    // AllExpire only marks the particles, which stay active until the next Update takes them out.
    // That update may be of 0 ms, so expiry does not depend on time passing.
    emitter.AllExpire();
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), 1);
    emitter.Update(0);
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), 0);
    // The longest-idle particle is emitted first.
    EXPECT_EQ(emitter.Emit(), bounded);
}

TEST_F(ParticleTest, KinematicsAndDamping)
{
    // Four particles are set up with one behaviour each and then share a single update of half a
    // second, so every expected value below is for t = 0.5.
    PoolMake(&emitter, 4);
    Particle2D* plain = emitter.Emit();
    plain->velocity = Point2<float>(10, 0);
    plain->acceleration = Point2<float>(0, 20);
    plain->angularVelocity = 90;
    Particle2D* stopped = emitter.Emit();
    stopped->velocity = Point2<float>(50, 50);
    stopped->linearDamping = 1.0f;
    stopped->angularVelocity = 90;
    stopped->angularDamping = 1.0f;
    Particle2D* half = emitter.Emit();
    half->velocity = Point2<float>(16, 0);
    half->linearDamping = 0.75f;
    // Out of range: taken as 1, never a not-a-number.
    Particle2D* excessive = emitter.Emit();
    excessive->velocity = Point2<float>(5, 5);
    // The share of speed kept is (1 - damping)^t. With 3 that would be (-2)^0.5, a not-a-number
    // that would spread to the position, so the damping has to be limited before the power is
    // taken.
    excessive->linearDamping = 3.0f;

    emitter.Update(500);
    // Velocity is updated before position: 20 * 0.5 gives a speed of 10, and the particle moves 10
    // * 0.5 = 5 with that new speed. Moving with the old speed would leave y at 0. The rotation is
    // 90 * 0.5 = 45 degrees.
    EXPECT_FLOAT_EQ(plain->velocity.y, 10.0f);
    EXPECT_FLOAT_EQ(plain->position.x, 5.0f);
    EXPECT_FLOAT_EQ(plain->position.y, 5.0f);
    EXPECT_FLOAT_EQ(plain->rotation, 45.0f);
    EXPECT_EQ(stopped->velocity, Point2<float>(0, 0));
    // Damping is applied before the move as well. A damping of 1 removes all speed first, so the
    // particle does not travel even in its first step.
    EXPECT_EQ(stopped->position, Point2<float>(0, 0));
    EXPECT_EQ(stopped->rotation, 0.0f);
    // 16 * 0.25^0.5 = 8, moving 4 units.
    EXPECT_FLOAT_EQ(half->velocity.x, 8.0f);
    EXPECT_FLOAT_EQ(half->position.x, 4.0f);
    EXPECT_EQ(excessive->velocity, Point2<float>(0, 0));
    // A zero step changes nothing.
    emitter.Update(0);
    EXPECT_FLOAT_EQ(half->velocity.x, 8.0f);
}

TEST_F(ParticleTest, ShapeEmittersPlaceParticles)
{
    ParticleEmitterLine2D line;
    // Two particles, one for each position tried below. The results of Emit are used without a
    // null check, so another Emit here would need a larger pool.
    PoolMake(&line, 2);
    // Both ends are the same point, so whatever the random draw gives, the position is known
    // exactly.
    line.EmissionLineSet(Point2<float>(3, 4), Point2<float>(3, 4));
    EXPECT_EQ(line.Emit()->position, Point2<float>(3, 4));
    line.EmissionLineSet(Point2<float>(0, 0), Point2<float>(10, 20));
    Point2<float> p = line.Emit()->position;
    // Every point from (0, 0) to (10, 20) has y = 2x, which holds for any draw. The tolerance
    // covers the rounding of the interpolation.
    EXPECT_NEAR(p.y, 2 * p.x, 1e-4);
    line.Deinit();

    ParticleEmitterBox2D box;
    PoolMake(&box, 2);
    // A box without width and height leaves one possible position, its corner, whatever the draws
    // are.
    box.EmissionBoxSet(Box2<float>(7, 8, 0, 0));
    EXPECT_EQ(box.Emit()->position, Point2<float>(7, 8));
    box.EmissionBoxSet(Box2<float>(0, 0, 10, 10));
    p = box.Emit()->position;
    EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10);
    box.Deinit();

    // An emitter sharing another's pool emits from it; the owner updates the particles.
    PoolMake(&emitter, 2);
    ParticleEmitterPoint2D sharing;
    // Init with another emitter instead of a count gives this one no particles of its own. Emit
    // takes from the owner's pool but places the particle by its own emission point.
    sharing.Init(&emitter);
    sharing.EmissionPointSet(Point2<float>(1, 2));
    Particle2D* shared = sharing.Emit();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->position, Point2<float>(1, 2));
    EXPECT_EQ(sharing.ParticlesActiveCountGet(), 0);
    EXPECT_EQ(emitter.ParticlesActiveCountGet(), 1);
    // The emitted particle is in the owner's lists, so the sharing emitter can't remove it. The
    // owner can, once; a second Remove reports false because the particle is no longer there.
    EXPECT_FALSE(sharing.Remove(shared));
    EXPECT_TRUE(emitter.Remove(shared));
    EXPECT_FALSE(emitter.Remove(shared));
    // Remove hands the particle back to the caller. The owner no longer knows it and would not
    // release it in its own Deinit.
    shared->Deinit();
    delete shared;
    sharing.Deinit();
}

// ---- Modifiers ------------------------------------------------------------------------------
TEST_F(ParticleTest, ModifierRegistry)
{
    // The manager is one shared instance. Deinit discards its registrations, so the checks that
    // need a registered name come before it.
    ParticleManager2D& manager = ParticleManager2D::instance;
    ParticleManager2D::ModifierInitializer colour = manager.ModifierInitializerGet("ColorLinear");
    ASSERT_NE(colour, nullptr);
    LogClear();
    // The first registration of a name stays. The attempt to replace it is logged and leaves the
    // table as it was, as the lookup below confirms.
    manager.ModifierInitializerRegister("ColorLinear", manager.ModifierInitializerGet("ScaleLinear"));
    EXPECT_EQ(LogCount("ParticleManager2D::ModifierInitializerRegister -- There is already an initializer "
                       "registered with the name ColorLinear\n."),
              1);
    EXPECT_EQ(manager.ModifierInitializerGet("ColorLinear"), colour);
    EXPECT_EQ(manager.ModifierInitializerGet("Spin"), nullptr);
    EXPECT_EQ(LogCount("ParticleManager2D::Get -- Unrecognized ModifierInitializer name: Spin."), 1);
    manager.Deinit();
    // After Deinit the same name that was found before gives null, with a warning that differs
    // from the one for an unknown name. Registering is refused in that state too.
    EXPECT_EQ(manager.ModifierInitializerGet("ColorLinear"), nullptr);
    EXPECT_EQ(LogCount("ParticleManager2D::ModifierInitializerGet::Get -- Not initialized."), 1);
    manager.ModifierInitializerRegister("X", colour);
    EXPECT_EQ(LogCount("ParticleManager2D::ModifierInitializerRegister -- Not initialized.\n"), 1);
}

// ---- Particle effect files ------------------------------------------------------------------
TEST_F(ParticleTest, EffectPoolLimitsLiveParticles)
{
    EffectLoad(R"([{"ParticleCountMax": 10, "EmissionFrequency": 20, "LifeDuration": 1000,
                    "SpriteResourceFilename": "Sprites/P", "Animation": "Dot", "EmissionPoint": "5|6"}])");
    // At 20 per second and a life of one second, about 20 particles would be alive at once. The
    // pool of 10 is therefore what limits the count, and three seconds of updates are enough to
    // fill it.
    ASSERT_EQ(effect.emitters.SizeGet(), 1);
    ParticleEffectEmitter2D* e = EffectEmitterGet(0);
    EXPECT_EQ(e->ParticlesInactiveCountGet(), 10);
    EXPECT_EQ(NewestGet(e), nullptr) << "nothing is live before the first update";
    int most = 0;
    for (int i = 0; i < 30; ++i)
    {
        effect.Update(100);
        // The highest count over the whole run is kept, because the count at the end could hide a
        // moment with more than ten.
        most = std::max(most, effect.ParticlesActiveCountGet());
    }
    EXPECT_EQ(most, 10);
    EXPECT_TRUE(effect.EmissionActiveCheck());
    // Moving the effect moves where new particles appear.
    effect.position = Point2<float>(100, 200);
    Particle2D* before = NewestGet(e);
    // Copied, because the pool may hand the same particle object out again at a new place, and its
    // position would then no longer be the old one.
    Point2<float> beforePosition = before->position;
    // The pool is used up at this point, so nothing new can appear until the expired particles go
    // back to it in an update. A second update then has idle particles to emit at 5 + 100 and 6 +
    // 200.
    effect.AllExpire();
    effect.Update(100);
    effect.Update(100);
    Particle2D* after = NewestGet(e);
    EXPECT_EQ(after->position, Point2<float>(105, 206));
    if (before != after)
    {
        EXPECT_EQ(beforePosition, Point2<float>(5, 6));
    }
    effect.EmissionActiveEnd();
    EXPECT_FALSE(effect.EmissionActiveCheck());
}

TEST_F(ParticleTest, EffectStartValuesFollowTheDrawOrder)
{
    EffectLoad(R"([{"ParticleCountMax": 2, "EmissionFrequency": 1, "EmitterType": "BoxFilled",
                    "EmissionBox": "10|20|30|40", "SpriteResourceFilename": "Sprites/P", "Animation": "Dot",
                    "LinearSpeedMin": 50, "LinearSpeedMax": 150, "LinearVelocityAngle": 45,
                    "LinearVelocityAngleDeviation": 45, "LinearAccelerationMagnitude": 10,
                    "LinearAccelerationAngleMin": 0, "LinearAccelerationAngleMax": 180,
                    "LinearDampingMin": 0.1, "LinearDampingMax": 0.3, "Rotation": 30, "RotationDeviation": 10,
                    "AngularVelocityMin": 5, "AngularVelocityMax": 6, "AngularAccelerationMin": 7,
                    "AngularAccelerationMax": 8, "AngularDamping": 0.5, "AngularDampingDeviation": 0.25,
                    "ScaleMin": "1|2", "ScaleMax": "3|6", "Color": "1|2|3|4", "LifeDurationMin": 100,
                    "LifeDurationMax": 300}])");
    ParticleEffectEmitter2D* e = EffectEmitterGet(0);
    ASSERT_NE(e, nullptr);
    // The same seeds are set again before the expected values are worked out, so both sides see
    // the same random numbers. The test thus fixes the order and number of draws in Emit: one draw
    // added, dropped or moved shifts all those after it.
    QuibMath::Seed1 = QuibMath::Seed2 = 777;
    Particle2D* particle = e->Emit();
    ASSERT_NE(particle, nullptr);

    QuibMath::Seed1 = QuibMath::Seed2 = 777;
    // Blends the ends as a * (1 - f) + b * f, one draw per call. The comparisons allow little or
    // no rounding difference, so another form of the same formula could give slightly different
    // numbers.
    auto range = [](float a, float b)
    {
        float f = QuibMath::RandomF();
        return a * (1 - f) + b * f;
    };
    // The two box draws are taken in separate statements, x before y. Inside one call's argument
    // list C++ would not fix which was made first.
    const float r1 = QuibMath::RandomF();
    const float r2 = QuibMath::RandomF();
    const float speed = range(50, 150);
    // A value with a deviation becomes a range around it: 45 with 45 is 0 to 90, the rotation 30
    // with 10 is 20 to 40, and the angular damping 0.5 with 0.25 is 0.25 to 0.75.
    const float angle = range(0, 90);
    // Both ends are 10, so the result is known, but the draw still has to be made to keep the
    // later ones in step.
    const float magnitude = range(10, 10);
    const float accelerationAngle = range(0, 180);
    const float damping = range(0.1f, 0.3f);
    const float rotation = range(20, 40);
    const float angularVelocity = range(5, 6);
    const float angularAcceleration = range(7, 8);
    const float angularDamping = range(0.25f, 0.75f);
    // One draw serves both axes, so x and y grow together: from 1 to 3 is 1 + 2f and from 2 to 6
    // is 2 + 4f.
    const float scaleFraction = QuibMath::RandomF();
    const int lifetime = 100 + static_cast<int>(200.0f * QuibMath::RandomF());

    EXPECT_EQ(particle->position, Point2<float>(10 + r1 * 30, 20 + r2 * 40));
    // Angles are in degrees. Sin(angle + 90) is the cosine and gives x, and Sin(-angle) gives y,
    // so a growing angle turns towards negative y.
    EXPECT_FLOAT_EQ(particle->velocity.x, speed * QuibMath::Sin(angle + 90));
    EXPECT_FLOAT_EQ(particle->velocity.y, speed * QuibMath::Sin(-angle));
    EXPECT_FLOAT_EQ(particle->acceleration.x, magnitude * QuibMath::Sin(accelerationAngle + 90));
    EXPECT_FLOAT_EQ(particle->acceleration.y, magnitude * QuibMath::Sin(-accelerationAngle));
    EXPECT_FLOAT_EQ(particle->linearDamping, damping);
    EXPECT_FLOAT_EQ(particle->rotation, rotation);
    EXPECT_FLOAT_EQ(particle->angularVelocity, angularVelocity);
    EXPECT_FLOAT_EQ(particle->angularAcceleration, angularAcceleration);
    EXPECT_FLOAT_EQ(particle->angularDamping, angularDamping);
    EXPECT_FLOAT_EQ(particle->scale.x, 1 + 2 * scaleFraction);
    EXPECT_FLOAT_EQ(particle->scale.y, 2 + 4 * scaleFraction);
    EXPECT_EQ(particle->color, ColorRGBA8(1, 2, 3, 4));
    EXPECT_EQ(particle->lifetime, lifetime);
    EXPECT_TRUE(particle->active);
}

TEST_F(ParticleTest, EffectRanges)
{
    EffectLoad(R"([{"ParticleCountMax": 1, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P",
                    "Animation": "Dot", "LinearSpeed": 100, "LinearVelocityAngle": 90, "LinearVelocity": "5|5",
                    "LifeDuration": 500, "LifeDurationDeviation": 600, "LinearDamping": 0.5,
                    "LinearDampingDeviation": 1},
                   {"ParticleCountMax": 1, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P",
                    "Animation": "Dot", "LinearVelocity": "5|-5", "LifeDurationMin": -20, "LifeDurationMax": 40}])");
    ParticleEffectEmitter2D* first = EffectEmitterGet(0);
    ParticleEffectEmitter2D* second = EffectEmitterGet(1);
    ASSERT_NE(second, nullptr);
    // The first emitter gives both a speed with an angle and a velocity vector, and the speed and
    // angle win. The vector counts for the second emitter, which has nothing else.
    EXPECT_FALSE(first->velocityAsVector);
    // 500 with a deviation of 600 spans -100 to 1100, and the negative end is raised to 0. The
    // damping of 0.5 with 1 spans -0.5 to 1.5 and is held to 0 to 1.
    EXPECT_EQ(first->lifeDurationMin, 0);
    EXPECT_EQ(first->lifeDurationMax, 1100);
    EXPECT_EQ(first->linearDampingMin, 0.0f);
    EXPECT_EQ(first->linearDampingMax, 1.0f);
    EXPECT_TRUE(second->velocityAsVector);
    EXPECT_EQ(second->lifeDurationMin, 0);
    EXPECT_EQ(second->lifeDurationMax, 40);

    // Straight towards -y at 100 units per second.
    first->linearDampingMin = first->linearDampingMax = 0;
    Particle2D* particle = first->Emit();
    particle->lifetime = -1;
    // The sine works out to about 0 for x and -1 for y, so rounding has to be allowed for. The
    // vector of the second emitter is used as written and can be compared exactly.
    EXPECT_NEAR(particle->velocity.x, 0.0f, 1e-3);
    EXPECT_NEAR(particle->velocity.y, -100.0f, 1e-3);
    Particle2D* fixed = second->Emit();
    EXPECT_EQ(fixed->velocity, Point2<float>(5, -5));
}

TEST_F(ParticleTest, EffectPreSimulationAtLoad)
{
    // A format string: %s takes either nothing or one more member, so any other percent sign added
    // to this text would have to be doubled.
    const char* text = R"([{"ParticleCountMax": 50, "EmissionFrequency": 10, "LifeDuration": 5000,
                            "SpriteResourceFilename": "Sprites/P", "Animation": "Dot",
                            "PreSimulateDuration": 1000%s}])";
    char buffer[512];
    snprintf(buffer, sizeof(buffer), text, "");
    EffectLoad(buffer);
    // 30 updates of 33 ms: 9.9 particles due, 9 emitted.
    EXPECT_EQ(effect.ParticlesActiveCountGet(), 9);
    effect.Deinit();
    snprintf(buffer, sizeof(buffer), text, ", \"PreSimulateOnInit\": false");
    EffectLoad(buffer);
    // With PreSimulateOnInit off, the load leaves the effect empty and EmissionActiveBegin does
    // the same pre-simulation later, reaching the same 9 particles.
    EXPECT_EQ(effect.ParticlesActiveCountGet(), 0);
    effect.EmissionActiveBegin();
    EXPECT_EQ(effect.ParticlesActiveCountGet(), 9);
    effect.Deinit();

    // Found by fuzzing: two billion steps of 1 ms stalled the load; the steps are bounded.
    LogClear();
    EffectLoad(R"([{"ParticleCountMax": 1, "EmissionFrequency": 1, "LifeDuration": 5,
                    "SpriteResourceFilename": "Sprites/P", "Animation": "Dot",
                    "PreSimulateDuration": 2e9, "PreSimulateStepSize": 1}])");
    ASSERT_NE(EffectEmitterGet(0), nullptr);
    // The limit is on steps, and the duration is cut to match it. With a step of 1 ms, 300 steps
    // last 300 ms, which is why the duration can be compared with the step limit here.
    EXPECT_EQ(EffectEmitterGet(0)->preSimulationDuration,
              ParticleEffectEmitter2D::PRE_SIMULATION_STEP_COUNT_MAX);
    EXPECT_EQ(
        LogCount("ParticleEffectEmitter2D::Init -- PreSimulateDuration 2000000000 is more than 300 steps "
                 "of 1 in Graphics/Effects/E.json; using 300.\n"),
        1)
        << LogGet();
}

TEST_F(ParticleTest, AnEmittersWholeNumbersAreNamedAsTheyReadOnceForEveryEffectOfTheDocument)
{
    // Each emitter's whole numbers read through the float, as before, and named when they read as
    // another number; a count past its bound is named with the number written. Effects made one
    // after another from one document (a world's effects) name each value once.
    struct Case
    {
        // Members spliced into the emitter object. The value is read back as long long, so both an
        // int field and the full unsigned range of the step fit without changing.
        const char* members;
        std::function<long long(ParticleEffectEmitter2D*)> read;
        long long expected;
        std::vector<std::string> warnings;
    };
    // The 0 is the index of the emitter in the document's array, part of the path that leads to
    // the value.
    const std::string place = "Graphics/Effects/E.json: 0/";
    // A fraction is cut to 0 and a number above the int range becomes the largest int, while -1 in
    // the unsigned step wraps to 4294967295. That case turns pre-simulation at load off. The huge
    // particle count is named twice, first as a number that can't be read whole and then as one
    // above the limit of 10000.
    const Case cases[] = {
        {R"("LifeDuration": 0.5)",
         [](ParticleEffectEmitter2D* e) { return e->lifeDurationMin; },
         0,
         {place + "LifeDuration is 0.5, not a whole number from -2147483648 to 2147483647: it reads as 0\n"}},
        {R"("LifeDuration": 4294967297)",
         [](ParticleEffectEmitter2D* e) { return e->lifeDurationMax; },
         2147483647,
         {place +
          "LifeDuration is 4294967297, not a whole number from -2147483648 to 2147483647: it reads as "
          "2147483647\n"}},
        {R"("LifeDuration": 10, "PreSimulateStepSize": -1, "PreSimulateOnInit": false)",
         [](ParticleEffectEmitter2D* e) { return e->preSimulationStep; },
         4294967295LL,
         {place +
          "PreSimulateStepSize is -1, not a whole number from 0 to 4294967295: it reads as 4294967295\n"}},
        {R"("LifeDuration": 10, "ParticleCountMax": 4294967297)",
         [](ParticleEffectEmitter2D* e) { return e->ParticlesInactiveCountGet(); },
         10000,
         {place +
              "ParticleCountMax is 4294967297, not a whole number from -2147483648 to 2147483647: it reads "
              "as 2147483647\n",
          "ParticleEffectEmitter2D::Init -- ParticleCountMax 4294967297 is more than 10000 in "
          "Graphics/Effects/E.json; using 10000.\n"}},
        {R"("LifeDuration": 10, "PreSimulateStepSize": 33)",
         [](ParticleEffectEmitter2D* e) { return e->preSimulationStep; },
         33,
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.members);
        std::string expected;
        for (const std::string& warning : c.warnings)
        {
            expected += warning;
        }
        // The spliced members come last. In the ParticleCountMax case the key is in the object
        // twice, and the expected values show the later one taking effect.
        const std::string text = std::string(R"([{"ParticleCountMax": 2, "EmissionFrequency": 1,
            "SpriteResourceFilename": "Sprites/P", "Animation": "Dot", )") +
                                 c.members + "}]";
        // The whole log of three effects is compared with one copy of each warning, so a repeated
        // warning fails as surely as a missing or unexpected one.
        EXPECT_EQ(
            EffectsMadeLogGet(text, 3, [&](ParticleEffectEmitter2D* e) { EXPECT_EQ(c.read(e), c.expected); }),
            expected);
    }
}

TEST_F(ParticleTest, AnEmittersFaultsAreNamedOnceARunWithTheFileItsDocumentWasReadFrom)
{
    // Effects made again and again from one document (a world's puffs), and the effect loaded by
    // name from the same file, say each fault of its loading once, naming the file read.
    const std::string file = "Graphics/Effects/E.json";
    const std::string emitter = R"("ParticleCountMax": 2, "EmissionFrequency": 1, "LifeDuration": 10, )";
    // A complete emitter that loads without a warning. The cases below build on it, or on the part
    // before it, so that each has a single fault to report.
    const std::string drawn = emitter + R"("SpriteResourceFilename": "Sprites/P", "Animation": "Dot")";
    struct Case
    {
        std::string text;
        std::string warning;
    };
    const Case cases[] = {
        {R"([{"ParticleCountMax": -1, "EmissionFrequency": 1}])",
         "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax in " + file + ".\n"},
        {"[{" + emitter + R"("Animation": "Dot"}])",
         "ParticleEffectEmitter2D::Init -- Missing SpriteResourceFilename in " + file + ".\n"},
        {"[{" + emitter + R"("SpriteResourceFilename": "Sprites/P"}])",
         "ParticleEffectEmitter2D::Init -- Missing Animation in " + file + ".\n"},
        {R"([{"ParticleCountMax": 2, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P",
              "Animation": "Dot"}])",
         "ParticleEffectEmitter2D::Init -- No parameters specified to limit the life of the particles.  "
         "filename: " +
             file + "\n"},
        {"[{" + drawn + R"(, "EmitterType": "Circle"}])",
         "ParticleEffectEmitter2D::Init -- Unrecognized EmitterType: Circle.  filename: " + file + "\n"},
        {"[{" + drawn + R"(, "Modifiers": [{"Type": "Spin"}]}])",
         "ParticleManager2D::Get -- Unrecognized ModifierInitializer name: Spin.  filename: " + file + "\n"},
        {"[{" + drawn + R"(, "Modifiers": [{"Colour": "1|1|1|1"}]}])",
         "ParticleEffectEmitter2D::Init -- Modifier missing Type in " + file + ".\n"},
        {"[3, {" + drawn + "}]",
         "ParticleEffect2D::Init -- Emitters must be specified as JSON objects.  filename: " + file + "\n"},
        // The text forms, as their getters name them.
        {"[{" + drawn + R"(, "Color": "x"}])", "ParticleEffectEmitter2D -- Incorrect Color format for \"" +
                                                   file +
                                                   "\".  Correct format is \"red|green|blue|alpha\" with no "
                                                   "spaces and each value between 0 and 255 "
                                                   "(inclusive).\n"},
        {"[{" + drawn + R"(, "EmissionBox": "1|2"}])",
         "ParticleEffectEmitter2D -- Incorrect EmissionBox format for \"" + file +
             "\".  Correct format is \"x|y|width|height\" with no spaces.\n"},
        {"[{" + drawn + R"(, "EmissionPoint": "1"}])",
         "ParticleEffectEmitter2D -- Incorrect EmissionPoint format for \"" + file +
             "\".  Correct format is \"x|y\" with no spaces.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The callback does nothing because some of these emitters are broken on purpose and the
        // log alone is of interest.
        EXPECT_EQ(EffectsMadeLogGet(c.text, 4, [](ParticleEffectEmitter2D*) {}), c.warning);
        // The log is not restarted before this load by name, so the count of 1 covers both ways of
        // loading: the warning already given for the document must not be given again.
        effect.Init("Effects/E", &files, HEAP_DEFAULT, HEAP_TEMP);
        effect.Deinit();
        EXPECT_EQ(LogCount(c.warning), 1) << "by name: the same words, once\n" << LogGet();
    }

    // Of a document built in code, no file is known: the words without one, once.
    JSONValue built;
    built.Init(HEAP_DEFAULT);
    built.ArraySet();
    // Setting index 0 as an object creates the array's first entry, which stands for one emitter
    // with an invalid particle count.
    JSONValue* entry = built.ObjectSet(0);
    entry->Set("ParticleCountMax", -1.0);
    // Starting the log begins a new run, so this warning is free to appear once even though
    // similar ones were given above.
    log.Start();
    for (int i = 0; i < 3; ++i)
    {
        ParticleEffect2D made;
        made.Init(&built, HEAP_DEFAULT, HEAP_TEMP, nullptr);
        made.Deinit();
    }
    EXPECT_EQ(LogGet(), "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax.\n");
    built.Deinit();
}

TEST_F(ParticleTest, ALifeDurationWithItsDeviationIsReadAsWholeNumbers)
{
    // Both numbers read through the whole-number reader, each named when it reads as another; the
    // range is of the numbers read, each end held to 0 and up, and an end past the int range is
    // named with the numbers written. Each once for every effect of the document.
    const std::string place = "Graphics/Effects/E.json: 0/";
    const std::string beyond = " is more than 2147483647 in Graphics/Effects/E.json; using 2147483647.\n";
    struct Case
    {
        const char* members;
        // The expected range once both numbers are read and the ends are limited. The maximum may
        // lie below the minimum, as the case with a negative deviation shows.
        int minimum;
        int maximum;
        std::string warnings;
    };
    // The sums are made from the numbers as read, wider than int: 4294967297 reads as 2147483647,
    // and less 10 that is 2147483637. With a deviation read as -2147483648, 1000 minus it exceeds
    // the largest int and is cut to it, while 1000 plus it is negative and becomes 0. An end
    // raised to 0 gives no warning; an end cut at the top does.
    const Case cases[] = {
        {R"("LifeDuration": 500, "LifeDurationDeviation": 600)", 0, 1100, ""},
        {R"("LifeDuration": 1000, "LifeDurationDeviation": 0.5)", 1000, 1000,
         place +
             "LifeDurationDeviation is 0.5, not a whole number from -2147483648 to 2147483647: it reads as "
             "0\n"},
        {R"("LifeDuration": 4294967297, "LifeDurationDeviation": 10)", 2147483637, 2147483647,
         place +
             "LifeDuration is 4294967297, not a whole number from -2147483648 to 2147483647: it reads as "
             "2147483647\n"
             "ParticleEffectEmitter2D::Init -- LifeDuration 4294967297 plus LifeDurationDeviation 10" +
             beyond},
        {R"("LifeDuration": 2147483647, "LifeDurationDeviation": 2147483647)", 0, 2147483647,
         "ParticleEffectEmitter2D::Init -- LifeDuration 2147483647 plus LifeDurationDeviation 2147483647" +
             beyond},
        {R"("LifeDuration": 1000, "LifeDurationDeviation": -4294967297)", 2147483647, 0,
         place +
             "LifeDurationDeviation is -4294967297, not a whole number from -2147483648 to 2147483647: it "
             "reads as -2147483648\n"
             "ParticleEffectEmitter2D::Init -- LifeDuration 1000 minus LifeDurationDeviation -4294967297" +
             beyond},
        {R"("LifeDuration": -4294967297, "LifeDurationDeviation": 5)", 0, 0,
         place +
             "LifeDuration is -4294967297, not a whole number from -2147483648 to 2147483647: it reads as "
             "-2147483648\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.members);
        const std::string text = std::string(R"([{"ParticleCountMax": 1, "EmissionFrequency": 1,
            "SpriteResourceFilename": "Sprites/P", "Animation": "Dot", )") +
                                 c.members + "}]";
        const std::string said = EffectsMadeLogGet(text, 3,
                                                   [&](ParticleEffectEmitter2D* e)
                                                   {
                                                       EXPECT_EQ(e->lifeDurationMin, c.minimum);
                                                       EXPECT_EQ(e->lifeDurationMax, c.maximum);
                                                   });
        // The reader's warnings come first and the one about the sum after them, in one text, so
        // their order is checked as well.
        EXPECT_EQ(said, c.warnings);
    }
}

TEST_F(ParticleTest, LifetimesStayInsideTheirRangeAtTheTopOfTheRandomRange)
{
    // Found by fuzzing: a range up to the largest int is 2^31 in single precision, and a random
    // fraction of 1 took the lifetime past the int range.
    EffectLoad(R"([{"ParticleCountMax": 1, "EmissionFrequency": 0, "LifeDurationMin": 0,
                    "LifeDurationMax": 2147483647, "SpriteResourceFilename": "Sprites/P", "Animation": "Dot"}])");
    ParticleEffectEmitter2D* e = EffectEmitterGet(0);
    ASSERT_NE(e, nullptr);
    // Makes sure the range really reaches the largest int before the search, since a smaller one
    // would never test the conversion at the top.
    ASSERT_EQ(e->lifeDurationMax, INT_MAX);
    int longest = 0;
    // Tries seeds until a draw gives the full range, and the limit keeps the loop from running
    // forever if none does. Without the cap on the lifetime, the product would be 2147483648, one
    // more than an int can hold.
    for (unsigned seed = 0; seed < 400000 && longest != INT_MAX; ++seed)
    {
        QuibMath::Seed1 = seed;
        // Unsigned multiplication wraps without harm and gives the second seed a value that
        // differs from the first for nearly all seeds tried.
        QuibMath::Seed2 = seed * 2654435761u;
        Particle2D* particle = e->Emit();
        ASSERT_NE(particle, nullptr);
        ASSERT_GE(particle->lifetime, 0) << seed;
        longest = std::max(longest, particle->lifetime);
        // The pool has one particle, so it must return to the pool before the next Emit. The
        // update of 0 ms does that, and the frequency of 0 keeps the update from emitting the
        // particle itself.
        e->AllExpire();
        e->Update(0);
    }
    EXPECT_EQ(longest, INT_MAX) << "a fraction of 1 gives the whole range";
}

TEST_F(ParticleTest, EffectModifiers)
{
    EffectLoad(R"([{"ParticleCountMax": 3, "EmissionFrequency": 1, "LifeDuration": 1000,
                    "SpriteResourceFilename": "Sprites/P", "Animation": "Dot",
                    "Modifiers": [{"Type": "ColorLinear", "ColorBegin": "255|0|100|255", "ColorEnd": "0|255|200|0"},
                                  {"Type": "ScaleLinear", "ScaleBegin": "1|1", "ScaleEnd": "3|5"},
                                  {"Type": "Spin"}, {"Colour": "1|1|1|1"}]}])");
    ParticleEffectEmitter2D* e = EffectEmitterGet(0);
    ASSERT_NE(e, nullptr);
    // Of the two modifiers with known types, one is held by the emitter and the other by each
    // particle, so both lists have a size of 1. The unknown type and the entry without a type are
    // named in the log and skipped, and the emitter still loads.
    EXPECT_EQ(e->modifiers.SizeGet(), 1);
    EXPECT_EQ(LogCount("ParticleManager2D::Get -- Unrecognized ModifierInitializer name: Spin.  filename: "
                       "Graphics/Effects/E.json\n"),
              1);
    EXPECT_EQ(
        LogCount("ParticleEffectEmitter2D::Init -- Modifier missing Type in Graphics/Effects/E.json.\n"), 1);
    Particle2D* particle = e->Emit();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(static_cast<ParticleEffectParticle2D*>(particle)->modifiers.SizeGet(), 1);
    EXPECT_EQ(particle->scale, Point2<float>(1, 1));
    // Stops emission so that the update only ages the one particle whose values are checked.
    e->emissionFrequency = 0;
    effect.Update(500);
    // At 500 of 1000 ms all values are halfway: 255 to 0 is 127.5, cut to 127, and 100 to 200 is
    // 150. The scale goes from 1 to 3 and from 1 to 5, giving 2 and 3.
    EXPECT_EQ(particle->color, ColorRGBA8(127, 127, 150, 127));
    EXPECT_EQ(particle->scale, Point2<float>(2, 3));
}

TEST_F(ParticleTest, MalformedEffectsWarnAndFallBack)
{
    struct Case
    {
        const char* text;
        // Null stands for a case that must leave the log empty, not for one whose log is ignored.
        const char* warning;
        int emitters;
        int particles;
    };
    // An emitter that lacks something essential still counts as an emitter but has no particles.
    // An unknown type or a missing life limit gives a warning and keeps the full pool. Entries
    // that are not objects are left out, and a document that is not an array, or can't be parsed,
    // gives no emitters at all.
    const Case cases[] = {
        {R"({"ParticleCountMax": 2})",
         "ParticleEffect2D::Init -- Particle effect specifications needs to be an array of emitters.  "
         "filename: "
         "Graphics/Effects/E.json\n",
         0, 0},
        {R"([3, {"ParticleCountMax": 2}])",
         "ParticleEffect2D::Init -- Emitters must be specified as JSON objects.  filename: "
         "Graphics/Effects/E.json\n",
         1, 0},
        {R"([{"ParticleCountMax": -1, "EmissionFrequency": 1}])",
         "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax in Graphics/Effects/E.json.\n",
         1, 0},
        {R"([{"ParticleCountMax": 4}])", nullptr, 1, 0},
        {R"([{"ParticleCountMax": 4, "EmissionFrequency": 1, "Animation": "Dot"}])",
         "ParticleEffectEmitter2D::Init -- Missing SpriteResourceFilename in Graphics/Effects/E.json.\n", 1,
         0},
        {R"([{"ParticleCountMax": 4, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P"}])",
         "ParticleEffectEmitter2D::Init -- Missing Animation in Graphics/Effects/E.json.\n", 1, 0},
        {R"([{"ParticleCountMax": 4, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P",
              "Animation": "Dot", "EmitterType": "Circle", "LifeDuration": 10}])",
         "ParticleEffectEmitter2D::Init -- Unrecognized EmitterType: Circle.  filename: "
         "Graphics/Effects/E.json\n",
         1, 4},
        {R"([{"ParticleCountMax": 4, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P",
              "Animation": "Dot"}])",
         "ParticleEffectEmitter2D::Init -- No parameters specified to limit the life of the particles.  "
         "filename: "
         "Graphics/Effects/E.json\n",
         1, 4},
        {R"([{"ParticleCountMax": 1e9, "EmissionFrequency": 1, "SpriteResourceFilename": "Sprites/P",
              "Animation": "Dot", "LifeDuration": 10}])",
         "ParticleEffectEmitter2D::Init -- ParticleCountMax 1000000000 is more than 10000 in "
         "Graphics/Effects/E.json; using 10000.\n",
         1, 10000},
        {"[{\"ParticleCountMax\": ",
         "ParticleEffect2D::Init -- failed to load particle effect: \"Effects/E\"\n", 0, 0},
    };
    for (const Case& c : cases)
    {
        LogClear();
        EffectLoad(c.text);
        EXPECT_EQ(effect.emitters.SizeGet(), c.emitters) << c.text;
        int pooled = 0;
        for (int i = 0; i < effect.emitters.SizeGet(); ++i)
        {
            // Nothing has been updated yet and no case asks for pre-simulation, so all pooled
            // particles are still idle and this count is the whole pool.
            pooled += effect.EmitterGet(i)->ParticlesInactiveCountGet();
        }
        EXPECT_EQ(pooled, c.particles) << c.text;
        if (c.warning)
        {
            EXPECT_EQ(LogCount(c.warning), 1) << c.text << "\n" << LogGet();
        }
        else
        {
            EXPECT_EQ(LogGet(), "");
        }
        // Updating and drawing nothing does not fail.
        effect.Update(100);
        // The same effect object is loaded again by the next case, so it is released here.
        effect.Deinit();
    }

    LogClear();
    effect.Init("Effects/Absent", &files, HEAP_DEFAULT, HEAP_TEMP);
    // A file that isn't there has its own message, different from the one for a file that can't be
    // parsed. The effect is left empty but usable: asking for an emitter gives null and the
    // emission check false.
    EXPECT_EQ(LogCount("ParticleEffect2D::Init -- unable to find particle effect: \"Effects/Absent\"\n"), 1);
    EXPECT_EQ(effect.emitters.SizeGet(), 0);
    EXPECT_EQ(effect.EmitterGet(0), nullptr);
    EXPECT_FALSE(effect.EmissionActiveCheck());

    // Built from a document without a file name.
    effect.Deinit();
    JSONValue document;
    document.Init(HEAP_DEFAULT);
    // Makes the root an object instead of an array. The warning is the same as for a loaded file,
    // but ends without a file name because this document was not read from one.
    document.ObjectSet();
    LogClear();
    effect.Init(&document, HEAP_DEFAULT, HEAP_TEMP, nullptr);
    EXPECT_EQ(LogCount("ParticleEffect2D::Init -- Particle effect specifications needs to be an array of "
                       "emitters.\n"),
              1);
    // The document lives on the stack, so its contents are released but not the object. The effect
    // is released later, in TearDown, when the document is already gone.
    document.Deinit();
}
} // namespace

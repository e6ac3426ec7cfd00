// Cubes: slopes, altitude edits, the face rule, moving cubes and face texture sequences.
#include "JSONParser.h"
#include "JSONValue.h"
#include "VornTestSupport.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornMovingCube.h"
#include "Vorn/VornTexture.h"

#include <cmath>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Checks level cubes by setting corner altitudes, textures or movement data directly and reading
// back altitudes, visible faces, shown frames and warnings. Several tests first load a 4 by 3 map
// of flat cubes, where the index is row * 4 + column and a cell is 8 units wide, then work on
// cubes fetched from or added to the world. Corners 0 to 3 are the top and 4 to 7 the bottom, each
// in the order left front, left back, right back, right front. Templates built here belong to the
// fixture and are freed in TearDown.
class VornCubeTest : public TestSupport::VornFixture
{
protected:
    // The standard level with every cell filled by a flat cube (top 8, bottom 0).
    void FullLevelLoad()
    {
        // The standard level comes first, then its map is replaced; both must be in place before
        // the world loads level 1. A failed assertion returns from this helper alone, so the
        // calling test would go on without a level.
        StandardLevelSet();
        MapSet("Vorn/Map", "columns 4\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAAAA\nAAAA\nAAAA\n");
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1));
    }
    // Gives the cube texture objects (without frames) on the listed faces.
    static void FacesGive(VornCubeCommon* cube, std::initializer_list<int> faces)
    {
        for (int face : faces)
        {
            cube->faceTextures[face] = new VornTexture;
        }
    }
    static void FaceTake(VornCubeCommon* cube, int face)
    {
        // The face must have a texture. The slot is nulled afterwards because null is what marks a
        // face without one, and the old pointer would dangle.
        cube->faceTextures[face]->Deinit();
        delete cube->faceTextures[face];
        cube->faceTextures[face] = nullptr;
    }
    // A cube template with a movement of one or more legs {altitude, speed, delay}.
    JSONValue* MovingTemplateMake(const char* type, std::initializer_list<std::vector<double>> legs)
    {
        JSONValue* cubeTemplate = new JSONValue;
        cubeTemplate->Init(HEAP_DEFAULT);
        cubeTemplate->ObjectSet();
        cubeTemplate->Set("Name", "Mover");
        cubeTemplate->Set("Textures", "NULL|NULL|NULL|NULL|NULL|NULL");
        JSONValue* movement = cubeTemplate->ObjectSet("Movement");
        if (type)
        {
            movement->Set("Type", type);
        }
        JSONValue* destinations = movement->ArraySet("Destinations");
        int i = 0;
        for (const std::vector<double>& leg : legs)
        {
            JSONValue* destination = destinations->ObjectSet(i++);
            destination->Set("Altitude", leg[0]);
            destination->Set("Speed", leg[1]);
            destination->Set("Delay", leg[2]);
        }
        // The fixture keeps the pointer, so the template stays valid for the whole test body and
        // is still freed when an assertion ends the test early.
        templates.push_back(cubeTemplate);
        return cubeTemplate;
    }
    void TearDown() override
    {
        for (JSONValue* value : templates)
        {
            value->Deinit();
            delete value;
        }
        VornFixture::TearDown();
    }
    std::vector<JSONValue*> templates;
};

TEST_F(VornCubeTest, TopFaceSlopes)
{
    FullLevelLoad();
    VornCubeCommon* cube = world.CubeGet(0);
    // Along x: corners 0 and 1 equal.
    cube->VerticesSet(10.0f, 10.0f, 20.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    struct Case
    {
        float x, z, altitude;
    };
    // The slope rises from 10 at x 0 to 20 at x 8, so x 4 gives 10 + 10 * 4 / 8 = 15. At x 16,
    // past the cube's edge, the same line goes on to 30: the top face extrapolates. Changing z
    // from 4 to 0 makes no difference here.
    const Case alongX[] = {{0, 4, 10}, {8, 4, 20}, {4, 4, 15}, {16, 4, 30}, {4, 0, 15}};
    for (const Case& c : alongX)
    {
        EXPECT_FLOAT_EQ(cube->FaceUpAltitudeGet(Point3<float>(c.x, 0, c.z)), c.altitude) << c.x;
    }
    EXPECT_FLOAT_EQ(cube->FaceUpRightAltitudeGet(), 20);
    EXPECT_FLOAT_EQ(cube->FaceUpLeftAltitudeGet(), 10);
    EXPECT_FLOAT_EQ(cube->FaceUpAltitudeGet(), 15);
    // Along z: front (z = 8) 10, back (z = 0) 20.
    cube->VerticesSet(10.0f, 20.0f, 20.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(cube->FaceUpFrontAltitudeGet(), 10);
    EXPECT_FLOAT_EQ(cube->FaceUpBackAltitudeGet(), 20);
    EXPECT_FLOAT_EQ(cube->FaceUpAltitudeGet(Point3<float>(3, 0, 4)), 15);
    EXPECT_EQ(cube->bounds, Box3<float>(0, 0, 0, 8, 20, 8));
    // The bottom face answers inside its footprint only (edges included).
    cube->VerticesSet(10.0f, 10.0f, 10.0f, 10.0f, 2.0f, 6.0f, 6.0f, 2.0f);
    EXPECT_FLOAT_EQ(cube->FaceDownAltitudeGet(Point3<float>(4, 0, 8)), 2);
    EXPECT_FLOAT_EQ(cube->FaceDownAltitudeGet(Point3<float>(4, 0, 0)), 6);
    EXPECT_FLOAT_EQ(cube->FaceDownBackAltitudeGet(), 6);
    EXPECT_FLOAT_EQ(cube->FaceDownAltitudeGet(Point3<float>(8.5f, 0, 4)), VornCubeCommon::OUTSIDE_ALTITUDE);
    // The single warning belongs to x 8.5. The queries on the edges z 0 and z 8 stay silent, and
    // so did the top face query at x 16.
    EXPECT_EQ(LogCount("position is not within the cube"), 1);
}

TEST_F(VornCubeTest, AltitudeOffsetsMoveTheirCorners)
{
    FullLevelLoad();
    VornCubeCommon* cube = world.CubeGet(5);
    typedef void (VornCubeCommon::*Offset)(float);
    struct Case
    {
        Offset operation;
        // Bit i stands for corner i: 0x30 is corners 4 and 5, 0x33 corners 0, 1, 4 and 5.
        unsigned corners;
    };
    const Case cases[] = {
        {&VornCubeCommon::FaceUpAltitudeOffsetSet, 0x0F},
        {&VornCubeCommon::FaceDownAltitudeLeftOffsetSet, 0x30},
        {&VornCubeCommon::FaceDownAltitudeRightOffsetSet, 0xC0},
        {&VornCubeCommon::FaceDownAltitudeOffsetSet, 0xF0},
        {&VornCubeCommon::FaceAltitudeOffsetSet, 0xFF},
        {&VornCubeCommon::FaceUpBackOffsetSet, 0x03},
        {&VornCubeCommon::FaceDownBackOffsetSet, 0x30},
        {&VornCubeCommon::FaceBackOffsetSet, 0x33},
    };
    for (const Case& c : cases)
    {
        // Eight different altitudes, set afresh for each case, so that a wrongly moved corner
        // shows and offsets do not add up between cases.
        cube->VerticesSet(10.0f, 11.0f, 12.0f, 13.0f, 0.0f, 1.0f, 2.0f, 3.0f);
        (cube->*c.operation)(100.0f);
        float altitudes[8];
        cube->VerticesGet(altitudes);
        for (int i = 0; i < 8; ++i)
        {
            const float before = i < 4 ? 10.0f + i : float(i - 4);
            EXPECT_EQ(altitudes[i], before + ((c.corners >> i) & 1u ? 100.0f : 0.0f))
                << c.corners << " " << i;
        }
        EXPECT_EQ(cube->vertices[3].x, 16.0f) << "corners stay on the cell";
    }
    cube->VerticesSet(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f);
    const Box3<float> bounds = cube->bounds;
    cube->Rotate();
    float altitudes[8];
    cube->VerticesGet(altitudes);
    // Each corner takes the altitude of the one before it within its own face, and the first takes
    // that of the last: the top 1, 2, 3, 4 becomes 4, 1, 2, 3. The lowest and highest altitudes
    // stay 1 and 8, which is why the bounds cannot change.
    const float rotated[8] = {4, 1, 2, 3, 8, 5, 6, 7};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(altitudes[i], rotated[i]);
    }
    EXPECT_EQ(cube->bounds, bounds) << "rotations keep the bounds";
}

TEST_F(VornCubeTest, FaceRuleDependsOnTheEyeAndFlushNeighbours)
{
    FullLevelLoad();
    const int all[] = {VornCubeCommon::FACE_TOP, VornCubeCommon::FACE_LEFT, VornCubeCommon::FACE_FRONT,
                       VornCubeCommon::FACE_RIGHT};
    for (int i = 0; i < 12; ++i)
    {
        // These textures have no frames: the presence of the object, not of a picture, lets a face
        // count.
        FacesGive(world.CubeGet(i), {all[0], all[1], all[2], all[3]});
    }
    const unsigned top = 1u << VornCubeCommon::FACE_TOP;
    const unsigned left = 1u << VornCubeCommon::FACE_LEFT;
    const unsigned front = 1u << VornCubeCommon::FACE_FRONT;
    const unsigned right = 1u << VornCubeCommon::FACE_RIGHT;
    VornCubeCommon* middle = world.CubeGet(5); // x 8..16, z 8..16
    struct Case
    {
        int cube;
        float eyeX;
        unsigned faces;
    };
    // A side shows when the eye is beyond it and no flush neighbour covers it. Cube 5 has
    // neighbours all round, so just its top remains from these three eye positions. Cubes 8 and 11
    // lie in the last row with nothing in front, so their fronts show. Cube 8 spans x 0 to 8 and
    // cube 11 x 24 to 32: an eye exactly at 0 or 32 does not see the side, one at 32.1 does.
    const Case flush[] = {
        {5, 12, top},
        {5, -100, top},
        {5, 100, top},
        {8, -100, top | left | front},
        {11, 100, top | right | front},
        {8, 7.9f, top | front},
        {8, 0, top | front},
        {11, 32, top | front},
        {11, 32.1f, top | right | front},
    };
    for (const Case& c : flush)
    {
        EXPECT_EQ(world.CubeGet(c.cube)->FacesVisibleGet(c.eyeX), c.faces) << c.cube << " at " << c.eyeX;
    }
    // A neighbour without a front texture does not hide the side facing it.
    FaceTake(world.CubeGet(4), VornCubeCommon::FACE_FRONT);
    EXPECT_EQ(middle->FacesVisibleGet(-100), top | left);
    // Nor does one whose edge differs by more than 0.001.
    world.CubeGet(6)->FaceUpAltitudeOffsetSet(0.01f);
    EXPECT_EQ(middle->FacesVisibleGet(100), top | right);
    // The offsets add up: 8.01 - 0.0095 leaves the neighbour's top 0.0005 above 8, so the order of
    // these steps matters.
    world.CubeGet(6)->FaceUpAltitudeOffsetSet(-0.0095f);
    EXPECT_EQ(middle->FacesVisibleGet(100), top) << "within 0.001";
    // Cube 9 lies in front of the middle one; its bottom is now -1 against 0, while the tops still
    // agree.
    world.CubeGet(9)->FaceDownAltitudeOffsetSet(-1.0f);
    EXPECT_EQ(middle->FacesVisibleGet(12), top | front) << "bottoms must match too";
    // Without a top texture there is no top face; faces 1 and 5 never count.
    FaceTake(middle, VornCubeCommon::FACE_TOP);
    FacesGive(middle, {VornCubeCommon::FACE_BOTTOM, VornCubeCommon::FACE_BACK});
    // An eye at 12 is between x 8 and 16, so neither side shows, and the front is still open from
    // the step with cube 9.
    EXPECT_EQ(middle->FacesVisibleGet(12), front);
}

TEST_F(VornCubeTest, MovingCubeLegsTakeWholeSeconds)
{
    struct Duration
    {
        float distance;
        unsigned speed;
        unsigned ms;
    };
    // Distance / speed is cut to whole seconds, then turned into ms: 5 / 10 = 0.5 gives 0, 5 / 2 =
    // 2.5 gives 2000, 3.99 / 2 = 1.995 gives 1000. The sign of the distance does not count, speed
    // 0 gives 0, and a huge result is held at 86400000 ms, which is 24 hours.
    const Duration durations[] = {{5, 10, 0},       {5, 2, 2000}, {-5, 2, 2000},
                                  {3.99f, 2, 1000}, {5, 0, 0},    {1e30f, 1, 86400000}};
    for (const Duration& d : durations)
    {
        EXPECT_EQ(VornMovingCube::LegDurationGet(d.distance, d.speed), d.ms) << d.distance << "/" << d.speed;
    }
    FullLevelLoad();
    struct Case
    {
        std::vector<double> leg;
        // Update (16 ms steps, 1-based) in which the top first reaches 8 + altitude.
        int arrival;
    };
    const Case cases[] = {
        {{5, 10, 100}, 7}, // delay 100: elapsed 112 in the 7th update, no duration
        {{5, 2, 0}, 125},  // 2000 ms: elapsed 2000 in the 125th update
        {{5, 10, 0}, 1},   // no delay and no duration: moves in the first update
        {{-4, 0, 32}, 2},  // speed 0: at once after the delay
    };
    for (const Case& c : cases)
    {
        VornMovingCube* cube = new VornMovingCube;
        cube->Init(0, MovingTemplateMake("UpFace", {c.leg}));
        cube->VerticesSet(8, 8, 8, 8, 0, 0, 0, 0);
        world.CubeAdd(cube, 0);
        // A leg's altitude counts from the corners set above, so 5 means a top at 13 and -4 one at
        // 4.
        const float target = 8.0f + static_cast<float>(c.leg[0]);
        int arrival = 0;
        // Stops at the first update that reaches the target. 300 updates are 4800 ms, well past
        // the longest case of 2000 ms; a cube that does not arrive leaves 0 and fails the
        // comparison.
        for (int update = 1; update <= 300 && !arrival; ++update)
        {
            cube->Update(16);
            arrival = std::fabs(cube->vertices[0].y - target) < 1.0e-4f ? update : 0;
        }
        EXPECT_EQ(arrival, c.arrival) << c.leg[0] << " at " << c.leg[1];
        EXPECT_EQ(cube->vertices[4].y, 0.0f) << "the bottom stays";
    }
}

TEST_F(VornCubeTest, MovingCubeRepeatsItsLegsAndFreezes)
{
    FullLevelLoad();
    VornMovingCube* cube = new VornMovingCube;
    // 4 units at speed 100 take under a second, so both legs have duration 0 and jump. Altitudes
    // are relative to the starting height, not to the leg before: the 0 of the second leg brings
    // the top back to 8.
    cube->Init(0, MovingTemplateMake("Both", {{4, 100, 0}, {0, 100, 0}}));
    cube->VerticesSet(8, 8, 8, 8, 0, 0, 0, 0);
    world.CubeAdd(cube, 0);
    std::vector<float> tops;
    for (int i = 0; i < 6; ++i)
    {
        cube->Update(16);
        tops.push_back(cube->vertices[0].y);
    }
    // Move, switch legs (no movement), move back, switch, ...
    EXPECT_EQ(tops, (std::vector<float>{12, 12, 8, 8, 12, 12}));
    EXPECT_EQ(cube->vertices[4].y, 4.0f) << "Both moves the bottom too";
    // The sixth update switched to the second leg again, so without the freeze the next one would
    // take the top to 8.
    world.frozen = true;
    cube->Update(16);
    cube->Update(16);
    EXPECT_EQ(cube->vertices[0].y, 12.0f) << "frozen";
}

TEST_F(VornCubeTest, MovingCubeDataErrorsAreMadeSafe)
{
    FullLevelLoad();
    struct Case
    {
        const char* type;
        std::vector<std::vector<double>> legs;
        const char* warning;
        int movementType;
        const char* unsaid = nullptr;
    };
    const std::vector<Case> cases = {
        {"Sideways", {{4, 1, 0}}, "unknown movement Type", VornMovingCube::MOVEMENT_UP_FACE},
        {nullptr, {{4, 1, 0}}, "unknown movement Type", VornMovingCube::MOVEMENT_UP_FACE},
        {"DownFace", {}, "has no Destinations", VornMovingCube::MOVEMENT_DOWN_FACE},
        {"UpFace", {{4, 0, 0}}, "has Speed 0", VornMovingCube::MOVEMENT_UP_FACE},
        // Read as 0, as the conversion gives it, and named as the number written.
        {"UpFace",
         {{4, 4294967296.0, 0}},
         "Speed is 4294967296, not a whole number from 0 to 4294967295: it reads as 0",
         VornMovingCube::MOVEMENT_UP_FACE,
         "has Speed 0"},
    };
    for (const Case& c : cases)
    {
        // Each case a run of its own: a template's faults are warned once a run.
        log.Start();
        VornMovingCube* cube = new VornMovingCube;
        // The legs are filled in below, since the helper takes an initializer list while a case
        // keeps its legs in vectors. A null type leaves the key out of the template.
        JSONValue* cubeTemplate = MovingTemplateMake(c.type, {});
        JSONValue* destinations = cubeTemplate->Get("Movement")->Get("Destinations");
        for (size_t i = 0; i < c.legs.size(); ++i)
        {
            JSONValue* leg = destinations->ObjectSet(static_cast<int>(i));
            leg->Set("Altitude", c.legs[i][0]);
            leg->Set("Speed", c.legs[i][1]);
            leg->Set("Delay", c.legs[i][2]);
        }
        cube->Init(1, cubeTemplate);
        cube->VerticesSet(8, 8, 8, 8, 0, 0, 0, 0);
        world.CubeAdd(cube, 1);
        EXPECT_EQ(LogCount(c.warning), 1) << c.warning << "\n" << LogGet();
        // Keeps one fault from being told twice: 4294967296 is reported as the number written, not
        // also as a Speed of 0.
        EXPECT_EQ(c.unsaid ? LogCount(c.unsaid) : 0, 0) << LogGet();
        EXPECT_EQ(cube->movementType, c.movementType);
        // The cube must also run on faulty data, such as an empty Destinations list, which gives
        // it no leg to follow.
        for (int i = 0; i < 10; ++i)
        {
            cube->Update(16);
        }
    }
    // The cube in cell 1 is the last case's, as each CubeAdd put its cube over the one before. Its
    // written speed 4294967296 reads as 0, so the leg has no duration and the top stands at 8 + 4
    // = 12. A case added at the end would change what this checks.
    EXPECT_EQ(world.CubeGet(1)->vertices[0].y, 12.0f) << "the speed-0 leg happened at once";
    world.CubeGet(1)->Deinit();
    world.CubeGet(1)->Deinit();
}

TEST_F(VornCubeTest, TextureSequences)
{
    struct Case
    {
        int playType;
        std::vector<int> frames;
    };
    // 4 frames of 100 ms, sampled every 100 ms from 100 ms on.
    const Case cases[] = {
        {VornTexture::PLAY_TYPE_PING_PONG_LOOP, {1, 2, 3, 3, 2, 1, 0, 0, 1, 2}},
        {VornTexture::PLAY_TYPE_LOOP, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2}},
        {VornTexture::PLAY_TYPE_ONE_SHOT, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases)
    {
        VornTexture texture;
        // Init is not called, so the fields are filled in by hand, the allocator before the first
        // Add. Null frames are enough, because the frame index is what is compared.
        texture.frames.allocator = theAllocatorDefault;
        for (int i = 0; i < 4; ++i)
        {
            texture.frames.Add(nullptr);
        }
        texture.playType = c.playType;
        texture.frameCount = 4;
        texture.frameDuration = 100;
        // The length of one forward pass, 4 * 100 ms. Ping-pong takes twice that per cycle: 400 ms
        // shows frame 3 a second time on the way back, and 800 ms starts anew at frame 0.
        texture.totalDuration = 400;
        std::vector<int> shown;
        for (size_t i = 0; i < c.frames.size(); ++i)
        {
            texture.Update(100);
            shown.push_back(texture.currentFrame);
        }
        EXPECT_EQ(shown, c.frames) << c.playType;
        EXPECT_EQ(texture.QuibTextureGet(), nullptr);
        texture.Deinit();
        texture.Deinit();
    }
    // At 799 ms the way back is 399 ms old: 399 / 100 is 3, so the frame is 3 - 3 = 0, just before
    // the cycle starts over.
    EXPECT_EQ(VornTexture::FrameAtGet(VornTexture::PLAY_TYPE_PING_PONG_LOOP, 4, 100, 799), 0);
    EXPECT_EQ(VornTexture::FrameAtGet(VornTexture::PLAY_TYPE_PING_PONG_LOOP, 4, 100, 400), 3);
}

TEST_F(VornCubeTest, ASequenceLongerThan32BitsOfMillisecondsKeepsItsTime)
{
    // Two frames of 3e9 ms: the sequence lasts 6e9 ms, past what 32 bits count.
    const struct
    {
        int playType;
        std::vector<int> frames;
    } cases[] = {
        {VornTexture::PLAY_TYPE_LOOP, {0, 1, 0, 0, 1, 0}},
        {VornTexture::PLAY_TYPE_ONE_SHOT, {0, 1, 1, 1, 1, 1}},
        {VornTexture::PLAY_TYPE_PING_PONG_LOOP, {0, 1, 1, 1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        VornTexture texture;
        texture.frames.allocator = theAllocatorDefault;
        texture.frames.Add(nullptr);
        texture.frames.Add(nullptr);
        texture.playType = c.playType;
        texture.frameCount = 2;
        texture.frameDuration = 3000000000u;
        // Cut to 32 bits this would be 1705032704, and the sequence would turn over far too early.
        texture.totalDuration = 6000000000u;
        std::vector<int> shown;
        for (size_t i = 0; i < c.frames.size(); ++i)
        {
            // The elapsed time itself passes 32 bits at the third step. In the loop 6e9 is time 0
            // again, and 8e9 and 10e9 are 2e9 and 4e9 into the second round, frames 0 and 1. In
            // ping-pong 8e9 is 2e9 into the way back, still frame 1.
            texture.Update(2000000000u);
            shown.push_back(texture.currentFrame);
        }
        EXPECT_EQ(shown, c.frames) << c.playType;
        texture.Deinit();
    }
}

TEST_F(VornCubeTest, TextureDescriptionsAndTheirRefusals)
{
    DocumentSet("Vorn/Tex", R"({
      "Still": "Pics/Still",
      "Rate": {"FrameRate": 30, "FrameCount": 2, "Filename": "Pics/Rate"},
      "RateZero": {"FrameRate": 0, "FrameCount": 2, "Filename": "Pics/Rate"},
      "RateHigh": {"FrameRate": 5000, "FrameCount": 2, "Filename": "Pics/Rate"},
      "DurationZero": {"FrameDuration": 0, "FrameCount": 2, "Filename": "Pics/Rate", "PlayType": "Bounce"},
      "CountZero": {"FrameCount": 0, "Filename": "Pics/Rate"},
      "CountPast32Bits": {"FrameCount": 4294967297, "Filename": "Pics/Rate"},
      "CountHuge": {"FrameCount": 1e9, "Filename": "Pics/Rate"},
      "CountNegative": {"FrameCount": -4294967295, "Filename": "Pics/Rate"},
      "DurationPast32Bits": {"FrameDuration": 4294967297, "FrameCount": 2, "Filename": "Pics/Rate"},
      "DurationNegative": {"FrameDuration": -4294967295, "FrameCount": 2, "Filename": "Pics/Rate"},
      "DurationMinusOne": {"FrameDuration": -1, "FrameCount": 2, "Filename": "Pics/Rate"},
      "RatePast32Bits": {"FrameRate": 4294967297, "FrameCount": 2, "Filename": "Pics/Rate"},
      "RateHalf": {"FrameRate": 0.5, "FrameCount": 2, "Filename": "Pics/Rate"},
      "DurationHuge": {"FrameDuration": 1e300, "FrameCount": 2, "Filename": "Pics/Rate"},
      "NoFile": {"FrameCount": 3},
      "Ping": {"FrameDuration": 50, "FrameCount": 3, "Filename": "Pics/Ping", "PlayType": "PingPongLoop"}
    })");
    JSONParser parser;
    JSONValue* document = parser.GraphicsPathLoad("Vorn/Tex", &files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
    ASSERT_NE(document, nullptr);
    struct Case
    {
        const char* name;
        int frames;
        unsigned duration;
        int playType;
        const char* warning;
    };
    // A rate of 30 gives 1000 / 30 = 33 ms; 5000 gives 0, raised to 1. Whole durations wrap at
    // 4294967296: 4294967297 and -4294967295 both become 1, and -1 becomes 4294967295. Counts do
    // not wrap but are held between 0 and 999, and their frames are counted even when no picture
    // loads.
    const Case cases[] = {
        {"Still", 1, 1, VornTexture::PLAY_TYPE_LOOP, nullptr},
        {"Rate", 2, 33, VornTexture::PLAY_TYPE_LOOP, nullptr},
        {"RateZero", 2, 1, VornTexture::PLAY_TYPE_LOOP, "FrameRate 0 read as"},
        {"RateHigh", 2, 1, VornTexture::PLAY_TYPE_LOOP, "FrameRate 5000 read as"},
        {"DurationZero", 2, 1, VornTexture::PLAY_TYPE_LOOP,
         "FrameDuration 0 read as a frame duration of 1 ms"},
        {"CountZero", 0, 1, VornTexture::PLAY_TYPE_LOOP,
         "has FrameCount 0, not a whole number of at least 1"},
        // The count is read as the file holds it, not as it converts (4294967297 would read as 1).
        {"CountPast32Bits", 999, 1, VornTexture::PLAY_TYPE_LOOP,
         "has FrameCount 4294967297, more than 999: it reads as 999"},
        {"CountNegative", 0, 1, VornTexture::PLAY_TYPE_LOOP,
         "has FrameCount -4294967295, not a whole number of at least 1"},
        // A duration reads as it converts, named with the number written; only one that reads as
        // 0 is raised to 1 ms.
        {"DurationPast32Bits", 2, 1, VornTexture::PLAY_TYPE_LOOP,
         "DurationPast32Bits/FrameDuration is 4294967297, not a whole number from 0 to 4294967295: it reads "
         "as 1\n"},
        {"DurationNegative", 2, 1, VornTexture::PLAY_TYPE_LOOP,
         "DurationNegative/FrameDuration is -4294967295, not a whole number from 0 to 4294967295: it reads "
         "as 1\n"},
        {"DurationMinusOne", 2, 4294967295u, VornTexture::PLAY_TYPE_LOOP,
         "DurationMinusOne/FrameDuration is -1, not a whole number from 0 to 4294967295: it reads as "
         "4294967295\n"},
        // A count no picture names is bounded, not walked a billion times.
        {"CountHuge", 999, 1, VornTexture::PLAY_TYPE_LOOP,
         "has FrameCount 1000000000, more than 999: it reads as 999"},
        {"RateHalf", 2, 1, VornTexture::PLAY_TYPE_LOOP, "FrameRate 0.5 read as a frame duration of 1 ms"},
        {"DurationHuge", 2, 1, VornTexture::PLAY_TYPE_LOOP,
         "FrameDuration 1e+300 read as a frame duration of 1 ms"},
        // A rate is read from the number the file holds: 1000 / 4294967297 is 0 ms, raised to 1.
        {"RatePast32Bits", 2, 1, VornTexture::PLAY_TYPE_LOOP,
         "FrameRate 4294967297 read as a frame duration of 1 ms"},
        {"NoFile", 0, 1, VornTexture::PLAY_TYPE_LOOP, "no Filename"},
        {"Ping", 3, 50, VornTexture::PLAY_TYPE_PING_PONG_LOOP, nullptr},
        {"Absent", 0, 1, VornTexture::PLAY_TYPE_LOOP, "Texture \"Absent\" not found!"},
    };
    for (const Case& c : cases)
    {
        LogClear();
        VornTexture texture;
        texture.Init(document, c.name);
        EXPECT_EQ(texture.frames.SizeGet(), c.frames) << c.name;
        EXPECT_EQ(texture.frameDuration, c.duration) << c.name;
        EXPECT_EQ(texture.TypeGet(), c.playType) << c.name;
        EXPECT_STREQ(texture.NameGet(), c.name);
        // Every cube face of the texture reads it: each warning comes once.
        VornTexture face;
        face.Init(document, c.name);
        EXPECT_EQ(face.frameDuration, c.duration) << c.name;
        face.Deinit();
        if (c.warning)
        {
            EXPECT_EQ(LogCount(c.warning), 1) << c.name << "\n" << LogGet();
        }
        // The pictures are missing: every frame is null and draws nothing, whatever the time.
        for (int i = 0; i < 20; ++i)
        {
            // 20 steps of 17 ms are 340 ms, more than two passes of the three 50 ms frames.
            // Textures without frames go through Update as well.
            texture.Update(17);
            EXPECT_EQ(texture.QuibTextureGet(), nullptr);
        }
        texture.Deinit();
        texture.Deinit();
    }
    document->Deinit();
    delete document;
}

TEST_F(VornCubeTest, ATexturesFaultsAreNamedOnceARunForEachTexturesDocument)
{
    // Level 1 reads "Vorn/Textures"; level 2 the same merged with its own "Vorn/Textures2". The
    // nine cubes of the map give "Sand" (in neither) three faces, "Mud" (without pictures in
    // either) two and "Rock" (a cut picture) one; the ramp's template names none. Each document's
    // fault is said once with its files, and the picture's and the template's once, however often
    // the levels load and a new game starts.
    StandardLevelSet();
    DocumentSet("Vorn/Def2", "{}");
    MapSet("Vorn/Map2", VORN_MAP);
    std::string definition = VORN_DEFINITION;
    const std::string plain = "NULL|NULL|NULL|NULL|NULL|NULL";
    // The first template with six NULLs is changed here. It must not be the ramp's, or the next
    // search would find nothing; replace throws when find gives npos, so both searches depend on
    // the exact wording of VORN_DEFINITION.
    definition.replace(definition.find(plain), plain.size(), "Sand|Mud|Sand|Mud|Sand|Rock");
    // The ramp's template gives no textures at all.
    const std::string ramp = R"("Number": 32, "Textures": ")" + plain + "\"";
    definition.replace(definition.find(ramp), ramp.size(), R"("Number": 32)");
    DocumentSet("Vorn/Def", definition);
    DocumentSet("Vorn/Textures", R"({"Mud": {"FrameCount": 2}, "Rock": "Pics/Cut"})");
    DocumentSet("Vorn/Textures2", R"({"Mud": {"FrameCount": 3}})");
    // A picture cut after its signature and the start of its header.
    files.files["Graphics/Pics/Cut.png"] = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18);
    LogClear();
    world.Init();
    // With the load after the second Init, level 1 is loaded three times and level 2 twice, so a
    // fault told at each load would be counted more than once.
    for (int n : {1, 2, 1, 2})
    {
        ASSERT_TRUE(world.LevelLoad(n));
    }
    world.Init();
    ASSERT_TRUE(world.LevelLoad(1));
    const char* const lines[] = {
        "Texture \"Sand\" not found! (Graphics/Vorn/Textures.json)\n",
        "Texture \"Sand\" not found! (Graphics/Vorn/Textures.json, Graphics/Vorn/Textures2.json)\n",
        "Graphics/Vorn/Textures.json: Texture \"Mud\" has no Filename: it has no frames\n",
        "Graphics/Vorn/Textures2.json: Texture \"Mud\" has no Filename: it has no frames\n",
        "BitmapManagerDefault::Load -- unable to load bitmap: \"Pics/Cut\"\n",
        "TextureManagerOpenGL::Load -- Unable to load texture: Pics/Cut\n",
        "Cube textures not defined for \"CubeTemplate2\" in Graphics/Vorn/Def.json\n",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(LogCount(line), 1) << line << LogGet();
    }
    // With the picture reader's line, which names no file.
    EXPECT_EQ(LogCount("\n"), 8) << LogGet();
}

TEST_F(VornCubeTest, TemplatesWithFewTexturesOrNone)
{
    FullLevelLoad();
    DocumentSet("Vorn/Tex", R"({"Grass": "Pics/Grass"})");
    JSONParser parser;
    world.levelTextures->Merge(
        parser.GraphicsPathLoad("Vorn/Tex", &files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0));
    JSONValue* cubeTemplate = new JSONValue;
    templates.push_back(cubeTemplate);
    cubeTemplate->Init(HEAP_DEFAULT);
    cubeTemplate->ObjectSet();
    cubeTemplate->Set("Name", "Short");
    cubeTemplate->Set("Textures", "Grass|NULL|Grass");
    LogClear();
    VornCubeOpenGL* cube = world.CubeCreate(cubeTemplate, 2);
    // NULL counts as one of the three names although its face stays empty; the faces the list does
    // not reach stay empty too.
    EXPECT_EQ(LogCount("names 3 of six textures"), 1) << LogGet();
    EXPECT_NE(cube->faceTextures[0], nullptr);
    EXPECT_EQ(cube->faceTextures[1], nullptr);
    EXPECT_NE(cube->faceTextures[2], nullptr);
    for (int face = 3; face < 6; ++face)
    {
        EXPECT_EQ(cube->faceTextures[face], nullptr);
    }
    cubeTemplate->Remove("Textures");
    LogClear();
    // The same template and cell again, with cube now pointing at the new one. This fault differs
    // from the short list's, so the earlier warning for "Short" does not silence it.
    cube = world.CubeCreate(cubeTemplate, 2);
    EXPECT_EQ(LogCount("Cube textures not defined for \"Short\""), 1);
    for (VornTexture* texture : cube->faceTextures)
    {
        EXPECT_EQ(texture, nullptr);
    }
    cube->Deinit();
    cube->Deinit();
}
} // namespace

// World sprites without drawing: templates, collision boxes and checks, shadow pieces and delayed
// world particle effects.
#include "JSONValue.h"
#include "ParticleManager2D.h"
#include "QuibMath.h"
#include "VornTestSupport.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornDrawable.h"
#include "Vorn/VornMoodSprite.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornShadowOpenGL.h"
#include "Vorn/VornSprite.h"
#include "Vorn/VornTexture.h"

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Builds small levels in memory, loads them into the shared world manager and compares the
// sprites, shadows and effects that come out with values worked out by hand. A test puts its
// templates or map into the in-memory files first, then calls world.Init and world.LevelLoad,
// which read them. Faults in the data are looked for in the log, so the log has to be empty before
// the step that is counted. TearDown releases the world and compares the engine's block counts, so
// what a test makes outside the world it has to release itself.
class VornSpriteTest : public VornFixture
{
protected:
    // The constructor runs before SetUp, so the flag already holds when the base fixtures set
    // themselves up.
    VornSpriteTest() { particles = true; }
    void SetUp() override
    {
        VornFixture::SetUp();
        // Has to follow the base SetUp: it takes the block counts again, now with the file table's
        // room included. Otherwise that room would look like blocks left over at the end.
        SpriteFileRoomTake("Sprites/P");
        LogClear();
    }
    void TearDown() override
    {
        // Sets memoryChecked, which keeps VornFixture::TearDown from checking a second time.
        MemoryCheck();
        VornFixture::TearDown();
    }
    // The standard level with extra sprite templates.
    void TemplatesLevelLoad(const std::string& templates)
    {
        StandardLevelSet();
        std::string definition = VORN_DEFINITION;
        const std::string marker = "\"VornSpriteTemplates\": [";
        // The marker has to match VORN_DEFINITION to the space, as the insertion point is counted
        // from it. The added comma separates the new templates from "Hero", so the caller passes
        // at least one template and no comma after the last.
        definition.insert(definition.find(marker) + marker.size(), templates + ",");
        // Replaces the definition that StandardLevelSet stored, so it has to come after that call
        // and before the load.
        DocumentSet("Vorn/Def", definition);
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1));
    }
    // Adds a sprite of a template the loaded level must have and places it. The height is
    // position.y; the third coordinate is kept apart, in depth.
    VornSprite* SpriteAt(const char* name, float x, float y, float depth)
    {
        VornSprite* sprite = world.SpriteAdd(name);
        EXPECT_NE(sprite, nullptr) << name;
        sprite->position = Point2<float>(x, y);
        sprite->depth = depth;
        return sprite;
    }
};

// Three numbers are a size, centred on x and z and standing on y 0: "10|20|30" gives x -10 / 2 =
// -5 and z -30 / 2 = -15. With two numbers, or Width and Height, the depth is the default 8, so z
// is -4. Percentages take their share of the animation's bounds: 50 percent of 40 is 20 wide, 25
// percent of 20 is 5 high, and without an animation both are 0. A CollisionBox wins over
// percentages.
TEST_F(VornSpriteTest, CollisionBoxForms)
{
    TemplatesLevelLoad(R"(
      {"Name": "Six", "CollisionBox": "1|2|3|4|5|6"},
      {"Name": "Three", "CollisionBox": "10|20|30"},
      {"Name": "Two", "CollisionBox": "10|20"},
      {"Name": "Sized", "Width": 6, "Height": 12},
      {"Name": "Bad", "CollisionBox": "ten"},
      {"Name": "Shared", "WidthPercent": 50, "HeightPercent": 25},
      {"Name": "SharedHigh", "Width": 6, "HeightPercent": 25},
      {"Name": "SharedBoxed", "WidthPercent": 50, "CollisionBox": "10|20"})");
    struct Case
    {
        const char* name;
        // Corner x, y, z, then width, height and depth.
        Box3<float> box;
        // Whether the box's width follows the animation (none here: its share of nothing).
        bool widthAnimated;
    };
    // The default collision depth is the definition's cube depth, 8.
    const Case cases[] = {
        {"Six", {1, 2, 3, 4, 5, 6}, false},          {"Three", {-5, 0, -15, 10, 20, 30}, false},
        {"Two", {-5, 0, -4, 10, 20, 8}, false},      {"Sized", {-3, 0, -4, 6, 12, 8}, false},
        {"Bad", {0, 0, -4, 0, 0, 8}, false},         {"Shared", {0, 0, -4, 0, 0, 8}, true},
        {"SharedHigh", {-3, 0, -4, 6, 0, 8}, false}, {"SharedBoxed", {-5, 0, -4, 10, 20, 8}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(world.SpriteAdd(c.name)->collisionBox, c.box);
        // The same read without a sprite, as a level's check reads it.
        bool animated = !c.widthAnimated;
        // The flag starts as the opposite of what is expected, so the call has to write it in both
        // cases.
        EXPECT_EQ(VornSprite::TemplateBoxRead(
                      world.SpriteTemplateGet(c.name),
                      VornManagerCommon::CollisionDepthDefaultGet(world.levelDefinition), &animated),
                  c.box);
        EXPECT_EQ(animated, c.widthAnimated);
    }
    // Shares of an animation's full bounds of 40 x 20; no template: an empty box.
    EXPECT_EQ(VornSprite::TemplateBoxRead(world.SpriteTemplateGet("Shared"), 8.0f, nullptr,
                                          Box2<float>(-20, -20, 40, 20)),
              Box3<float>(-10, 0, -4, 20, 5, 8));
    // Starts true, so the check below shows that a null template writes the flag as well.
    bool animated = true;
    EXPECT_EQ(VornSprite::TemplateBoxRead(nullptr, 8.0f, &animated), Box3<float>());
    EXPECT_FALSE(animated);
}

// Transparency is a percentage of full opacity: 40 gives 0.4, and 0.4 * 255 = 102 as the colour's
// alpha. Of ten skills the eighth lands in the last slot, skills[7], and the rest are dropped with
// one log line.
TEST_F(VornSpriteTest, TemplateValuesAndDataErrors)
{
    TemplatesLevelLoad(R"(
      {"Name": "Many", "Number": 7, "Skills": "1|2|3|4|5|6|7|8|9|10", "Transparency": 40},
      {"Name": "Bare"})");
    LogClear();
    // Found by its Number here, while "Bare", which has none, is found by name.
    VornSprite* many = world.SpriteAdd(7);
    EXPECT_EQ(LogCount("10 Skills, the first 8 are kept"), 1) << LogGet();
    EXPECT_EQ(many->skills[7], 8);
    EXPECT_EQ(many->templateNumber, 7);
    EXPECT_FLOAT_EQ(many->opacity, 0.4f);
    EXPECT_EQ(many->color.alpha, 102);
    VornSprite* bare = world.SpriteAdd("Bare");
    EXPECT_EQ(bare->color.alpha, 0) << "no Transparency: invisible";
    EXPECT_EQ(bare->templateNumber, 0);
    EXPECT_EQ(bare->animation, nullptr);
    // A template that cannot be found: defaults, no animation, a zero box.
    VornSprite orphan;
    LogClear();
    // Initialised directly and not added to the world, so the test itself has to call Deinit.
    orphan.Init("Sprites/World", nullptr);
    EXPECT_EQ(LogCount("no sprite template"), 1);
    EXPECT_EQ(orphan.collisionBox, Box3<float>());
    EXPECT_EQ(orphan.animation, nullptr);
    EXPECT_EQ(orphan.scale, Point2<float>(1, 1)) << "not scaled without animation";
    // An update has to cope with a sprite that has no animation.
    orphan.Update(16);
    orphan.Deinit();
    // The second call checks that Deinit can be repeated and finds nothing more to release.
    orphan.Deinit();
}

// Of four entries the first has no positions, the second names an unknown template and the third
// has two positions but one duration. Each of these costs one log line, and the fourth is still
// made.
TEST_F(VornSpriteTest, BadMoodSpritesAreSkipped)
{
    StandardLevelSet();
    std::string definition = VORN_DEFINITION;
    const std::string moods = R"("VornMoodSprites": [
      {"PositionSequence": [], "MovementDurations": [], "VornSpriteTemplate": "Rock"},
      {"PositionSequence": ["1|2|3"], "MovementDurations": [5], "VornSpriteTemplate": "Nope"},
      {"PositionSequence": ["1|2|3", "4|5|6"], "MovementDurations": [5], "VornSpriteTemplate": "Rock"},
      {"PositionSequence": ["1|2|3", "4|5|6"], "MovementDurations": [5, 6], "VornSpriteTemplate": "Hero"}])";
    // The text from here up to the definition's closing brace is replaced; that brace is the last
    // '}' and stays in place.
    const size_t at = definition.find("\"VornMoodSprites\"");
    // The mood sprites are the definition's last member.
    definition.replace(at, definition.rfind('}') - at, moods + "\n");
    DocumentSet("Vorn/Def", definition);
    world.Init();
    ASSERT_TRUE(world.LevelLoad(1));
    EXPECT_EQ(LogCount("mood sprite"), 3) << LogGet();
    ASSERT_EQ(world.sprites.SizeGet(), 3) << "one mood sprite, then the map's two";
    EXPECT_STREQ(world.sprites[0]->templateName, "Hero");
    // The cast is unchecked and rests on mood sprites being put in the table before the map's
    // sprites.
    VornMoodSprite* mood = static_cast<VornMoodSprite*>(world.sprites[0]);
    ASSERT_EQ(mood->movements.SizeGet(), 2);
    EXPECT_EQ(mood->movements[1].position, Point3<float>(4, 5, 6));
    EXPECT_EQ(mood->movements[1].duration, 6);
    // A step of 100 is longer than both durations together (5 + 6), so a sprite that followed its
    // movements would have left its place.
    world.UpdateTimeStep(100);
    EXPECT_EQ(mood->position, Point2<float>(0, 0)) << "mood sprites do not move";
}

// At (10, 10, 10) the box spans 8 to 12 in x and z and 10 to 14 in y. Another at x 13.9 starts at
// 11.9 and overlaps; at x 14 it starts at 12 and merely touches, which is no collision.
TEST_F(VornSpriteTest, SpriteCollisions)
{
    TemplatesLevelLoad(R"({"Name": "Box", "CollisionBox": "-2|0|-2|4|4|4"})");
    VornSprite* a = SpriteAt("Box", 10, 10, 10);
    struct Case
    {
        Point3<float> other;
        bool collides;
    };
    const Case cases[] = {
        {{10, 10, 10}, true},   {{13.9f, 10, 10}, true}, {{14, 10, 10}, false},
        {{6, 10, 10}, false},   {{10, 13.9f, 10}, true}, {{10, 14, 10}, false},
        {{10, 6.1f, 10}, true}, {{10, 10, 13.9f}, true}, {{10, 10, 14}, false},
    };
    VornSprite* b = SpriteAt("Box", 0, 0, 0);
    for (const Case& c : cases)
    {
        b->position = Point2<float>(c.other.x, c.other.y);
        b->depth = c.other.z;
        EXPECT_EQ(a->CollisionCheck(b), c.collides) << c.other.x << " " << c.other.y << " " << c.other.z;
    }
    // Depths more than 20 apart never collide, whatever the boxes.
    TemplatesLevelLoad(R"({"Name": "Deep", "CollisionBox": "-50|0|-50|100|10|100"})");
    // These boxes reach 50 either way in depth, so at depths 0 and 21 they still overlap (-50 to
    // 50 against -29 to 71). The refusal at 21 can therefore come from the depth limit alone.
    VornSprite* deepA = SpriteAt("Deep", 0, 0, 0);
    VornSprite* deepB = SpriteAt("Deep", 0, 0, 20);
    EXPECT_TRUE(deepA->CollisionCheck(deepB));
    deepB->depth = 21;
    EXPECT_FALSE(deepA->CollisionCheck(deepB));
    // Back to a distance that collides, so that the flags below decide the result.
    deepB->depth = 20;
    // Only the other sprite's flags count.
    deepA->canCollide = false;
    deepA->visible = false;
    EXPECT_TRUE(deepA->CollisionCheck(deepB));
    deepB->canCollide = false;
    EXPECT_FALSE(deepA->CollisionCheck(deepB));
    deepB->canCollide = true;
    deepB->visible = false;
    EXPECT_FALSE(deepA->CollisionCheck(deepB));
    deepB->visible = true;
    // The level brings sprites of its own; with their canCollide cleared, deepB is the one sprite
    // the list may hold.
    for (int i = 0; i < world.sprites.SizeGet(); ++i)
    {
        world.sprites[i]->canCollide = world.sprites[i] == deepB;
    }
    Table<VornSprite*>* list = world.SpriteCollisionListGet(deepA);
    ASSERT_EQ(list->SizeGet(), 1);
    EXPECT_EQ((*list)[0], deepB);
    // The returned table is the caller's to release: first its storage, then the table object.
    list->Deinit();
    delete list;
}

TEST_F(VornSpriteTest, SpriteAgainstCube)
{
    TemplatesLevelLoad(R"({"Name": "Box", "CollisionBox": "-2|0|-2|4|4|4"})");
    // Cell 4 (x 0..8, z 8..16) is a flat cube, top 8.
    VornCubeOpenGL* cube = static_cast<VornCubeOpenGL*>(world.CubeGet(4));
    // The box spans x 2 to 6, y 7 to 11 and z 10 to 14, so it dips one unit into the cube, whose
    // top is 8.
    VornSprite* sprite = SpriteAt("Box", 4, 7, 12);
    EXPECT_TRUE(sprite->CollisionCheck(cube));
    sprite->position.y = 8;
    EXPECT_FALSE(sprite->CollisionCheck(cube)) << "standing on it touches only";
    sprite->position = Point2<float>(4, 7);
    // The cube's middle is at depth 12, so this is 8.1 away, against a cube depth of 8.
    sprite->depth = 20.1f;
    EXPECT_FALSE(sprite->CollisionCheck(cube)) << "more than a cube depth from its middle";
}

TEST_F(VornSpriteTest, DepthOrderKeepsTableOrderForEqualDepths)
{
    TemplatesLevelLoad(R"({"Name": "Box"})");
    VornSprite* far = SpriteAt("Box", 0, 0, 1);
    VornSprite* near = SpriteAt("Box", 0, 0, 5);
    VornSprite* nearToo = SpriteAt("Box", 0, 0, 5);
    // Not initialised: the comparison needs just the depth, which an effect takes from position.z.
    VornParticleEffect effect;
    effect.position = Point3<float>(0, 0, 5);
    Table<VornDrawable*> drawables;
    // The allocator has to be set before the first Add takes room from it.
    drawables.allocator = theAllocatorDefault;
    // The effect stands before the two sprites of equal depth 5, and far, at depth 1, between
    // them. Sorting has to move far to the front and leave the other three as they are.
    VornDrawable* order[] = {&effect, near, far, nearToo};
    for (VornDrawable* drawable : order)
    {
        drawables.Add(drawable);
    }
    drawables.SortStable(VornDrawable::DepthOrderComparator, theAllocatorTemp);
    std::vector<VornDrawable*> sorted(drawables.data, drawables.data + drawables.SizeGet());
    EXPECT_EQ(sorted, (std::vector<VornDrawable*>{far, &effect, near, nearToo}));
    // The table's storage has to be back before TearDown counts the blocks.
    drawables.Deinit();
}

// Adds a ground to stand on and a shadow that belongs to no sprite, so PiecesBuild can be called
// with chosen positions and sizes.
class VornShadowTest : public VornSpriteTest
{
protected:
    // The standard level filled with flat cubes (top 8) that all have a top texture.
    void GroundLoad()
    {
        StandardLevelSet();
        MapSet("Vorn/Map", "columns 4\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAAAA\nAAAA\nAAAA\n");
        world.Init();
        ASSERT_TRUE(world.LevelLoad(1));
        for (int i = 0; i < 12; ++i)
        {
            // A cube without a top texture takes no shadow piece, so each of the 12 cells gets an
            // empty texture object. No test deletes them: they stay with the cubes.
            world.CubeGet(i)->faceTextures[VornCubeCommon::FACE_TOP] = new VornTexture;
        }
    }
    // Each PiecesBuild sets the pieces, their count and the visibility anew, so one shadow serves
    // all the cases of a test.
    VornShadowOpenGL shadow;
};

TEST_F(VornShadowTest, HeightScalesAndFadesTheShadow)
{
    GroundLoad();
    struct Case
    {
        float y;
        bool visible;
        int pieces;
        unsigned char alpha;
    };
    // A 4 x 4 shadow centred on (12, 12): inside cell 5 at any scale.
    const Case cases[] = {
        {8, true, 1, 255},  {58, true, 1, 127},   {107.9f, true, 1, 0},
        {108, false, 0, 0}, {5.7f, true, 1, 255}, {5.5f, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The offset of -2 in x and z centres the 4 x 4 shadow on the point.
        shadow.PiecesBuild(Point3<float>(12, c.y, 12), 4, 4, Point3<float>(-2, 0, -2));
        EXPECT_EQ(shadow.visible, c.visible) << c.y;
        EXPECT_EQ(shadow.pieceCount, c.pieces) << c.y;
        if (c.visible)
        {
            EXPECT_EQ(shadow.color.alpha, c.alpha) << c.y;
        }
    }
    // Half size at 50 above the floor.
    shadow.PiecesBuild(Point3<float>(12, 58, 12), 4, 4, Point3<float>(-2, 0, -2));
    // Half of 4 is 2, so the piece reaches one unit either way from 12. Its height is the cube's
    // top plus 0.1, which lifts it off the face.
    EXPECT_EQ(shadow.pieces[0].a, Point3<float>(11, 8.1f, 11));
    EXPECT_EQ(shadow.pieces[0].d, Point3<float>(13, 8.1f, 13));
    // Without a cube under the sprite there is nothing.
    shadow.PiecesBuild(Point3<float>(-5, 8, 12), 4, 4, Point3<float>(-2, 0, -2));
    EXPECT_EQ(shadow.pieceCount, 0);
}

// The shadow spans 6 to 10 in x and z and is cut at the cell borders at 8, one piece for each
// cell.
TEST_F(VornShadowTest, PiecesFollowTheCubesUnderTheShadow)
{
    GroundLoad();
    // Over the corner of cells 0, 1, 4 and 5 (the point (8, 8)); cell 1 slopes up to the right.
    world.CubeGet(1)->VerticesSet(8.0f, 8.0f, 12.0f, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    // Cell 1 rises from 8 at x 8 to 12 at x 16. At x 10 its top is 8 + 4 * 2 / 8 = 9, and with the
    // lift of 0.1 the piece's far corner is at 9.1.
    shadow.PiecesBuild(Point3<float>(8, 8, 8), 4, 4, Point3<float>(-2, 0, -2));
    ASSERT_EQ(shadow.pieceCount, 4);
    struct Expected
    {
        // The corner with the least x and z, and the one opposite.
        Point3<float> a, d;
        // The part of the shadow picture on the piece: the border at 8 lies (8 - 6) / 4 = 0.5 of
        // the way across.
        float s0, t0, s1, t1;
    };
    const Expected expected[] = {
        {{6, 8.1f, 6}, {8, 8.1f, 8}, 0, 0, 0.5f, 0.5f},
        {{8, 8.1f, 6}, {10, 9.1f, 8}, 0.5f, 0, 1, 0.5f},
        {{6, 8.1f, 8}, {8, 8.1f, 10}, 0, 0.5f, 0.5f, 1},
        {{8, 8.1f, 8}, {10, 8.1f, 10}, 0.5f, 0.5f, 1, 1},
    };
    for (int i = 0; i < 4; ++i)
    {
        const VornShadowCommon::Piece& piece = shadow.pieces[i];
        EXPECT_EQ(piece.a, expected[i].a) << i;
        EXPECT_EQ(piece.d, expected[i].d) << i;
        EXPECT_FLOAT_EQ(piece.s0, expected[i].s0);
        EXPECT_FLOAT_EQ(piece.t0, expected[i].t0);
        EXPECT_FLOAT_EQ(piece.s1, expected[i].s1);
        EXPECT_FLOAT_EQ(piece.t1, expected[i].t1);
    }
    // A cube whose top is more than 0.75 cube widths from the floor, or without a top texture,
    // takes no piece.
    world.CubeGet(1)->VerticesSet(14.1f, 14.1f, 14.1f, 14.1f, 0.0f, 0.0f, 0.0f, 0.0f);
    // Cell 1 is now 6.1 above the floor, past the limit of 0.75 * 8 = 6. Cell 4's texture is held
    // here while the cube goes without.
    VornTexture* top = world.CubeGet(4)->faceTextures[VornCubeCommon::FACE_TOP];
    world.CubeGet(4)->faceTextures[VornCubeCommon::FACE_TOP] = nullptr;
    shadow.PiecesBuild(Point3<float>(8, 8, 8), 4, 4, Point3<float>(-2, 0, -2));
    // Cells 0 and 5 remain.
    EXPECT_EQ(shadow.pieceCount, 2);
    // Put back so that the cube holds its texture again when the world is released.
    world.CubeGet(4)->faceTextures[VornCubeCommon::FACE_TOP] = top;
    // Kept below the sprite: the floor and the pieces never rise above it.
    shadow.keepBelowSprite = true;
    shadow.PiecesBuild(Point3<float>(12, 7, 12), 4, 4, Point3<float>(-2, 0, -2));
    // The floor is taken at the sprite's 7 instead of the cube's 8. The height above it is then 0,
    // which gives full alpha, and the piece lies at 7 + 0.1.
    ASSERT_EQ(shadow.pieceCount, 1);
    EXPECT_EQ(shadow.color.alpha, 255);
    EXPECT_FLOAT_EQ(shadow.pieces[0].a.y, 7.1f);
}

// The standard definition names no ShadowTexture. The sprite is made all the same, without a
// shadow and with one log line.
TEST_F(VornShadowTest, NoShadowTextureGivesNoShadow)
{
    TemplatesLevelLoad(R"({"Name": "Shady", "Width": 8, "Shadow": true})");
    LogClear();
    VornSprite* sprite = world.SpriteAdd("Shady");
    EXPECT_EQ(sprite->shadow, nullptr);
    EXPECT_EQ(LogCount("no ShadowTexture"), 1);
}

TEST_F(VornSpriteTest, ATemplatesFaultIsNamedOnceARunWithItsFile)
{
    // Level 1's templates are the parent definition's, level 2's its own definition's. A game
    // makes many sprites of a faulty template, or of one the level lacks: each fault is said once
    // with the file that holds the templates, however often the levels load.
    BothLevelsSet();
    std::string definition = VORN_DEFINITION;
    const std::string marker = "\"VornSpriteTemplates\": [";
    // Ends with a comma, so it can stand in front of further templates in both definitions.
    const std::string faulty = R"({"Name": "Many", "Skills": "1|2|3|4|5|6|7|8|9|10"},
                                   {"Name": "Shady", "Width": 8, "Shadow": true},)";
    definition.insert(definition.find(marker) + marker.size(), faulty);
    DocumentSet("Vorn/Def", definition);
    // Level 2's map places sprites 20 and 21, so its own list needs templates with those Numbers
    // too.
    DocumentSet("Vorn/Def2", "{" + marker + faulty +
                                 R"({"Name": "Hero", "Number": 20}, {"Name": "Rock", "Number": 21}]})");
    world.Init();
    // Loading each level twice shows that a reload does not make a fault be named again.
    for (int n : {1, 2, 1, 2})
    {
        ASSERT_TRUE(world.LevelLoad(n));
        for (int i = 0; i < 5; ++i)
        {
            ASSERT_NE(world.SpriteAdd("Many"), nullptr);
            ASSERT_NE(world.SpriteAdd("Shady"), nullptr);
            VornSprite orphan;
            orphan.Init(world.levelSpriteFile, world.SpriteTemplateGet("Nobody"));
            orphan.Deinit();
        }
    }
    const char* const lines[] = {
        "Graphics/Vorn/Def.json: Sprite template \"Many\": 10 Skills, the first 8 are kept\n",
        "Graphics/Vorn/Def2.json: Sprite template \"Many\": 10 Skills, the first 8 are kept\n",
        "Graphics/Vorn/Def.json: Sprite template \"Shady\" casts a shadow but the level has no "
        "ShadowTexture\n",
        "VornSprite::Init -- no sprite template in the VornSpriteTemplates of Graphics/Vorn/Def.json\n",
        "VornSprite::Init -- no sprite template in the VornSpriteTemplates of Graphics/Vorn/Def2.json\n",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(LogCount(line), 1) << line << LogGet();
    }
    // Counts all log lines, so a sixth line of any kind fails the test.
    EXPECT_EQ(LogCount("\n"), 5) << LogGet();
}

TEST_F(VornSpriteTest, InitAgainKeepsNothingOfThePreviousLook)
{
    StandardLevelLoad();
    // Number 20 is "Hero", with skills 1|2|3; Number 21, used below, is "Rock", which has none.
    VornSprite* sprite = world.SpriteAdd(20);
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->skills[0], 1);
    sprite->flipX = true;
    sprite->flipY = true;
    // From a template without skills: the old template's values and the mirroring are gone.
    sprite->Init(world.levelSpriteFile, world.SpriteTemplateGet(21));
    EXPECT_FALSE(sprite->flipX);
    EXPECT_FALSE(sprite->flipY);
    EXPECT_EQ(sprite->skills[0], 0);
    EXPECT_EQ(sprite->templateNumber, 21);
    EXPECT_STREQ(sprite->templateName, "Rock");
    // No template at all: no animation and no Number left over.
    LogClear();
    sprite->Init(world.levelSpriteFile, nullptr);
    EXPECT_EQ(sprite->animation, nullptr);
    EXPECT_EQ(sprite->templateNumber, 0);
    EXPECT_EQ(sprite->templateName, nullptr);
    EXPECT_EQ(LogCount("no sprite template"), 1);
}

// The delay of 32 takes two updates of 16: the first leaves 16, the second uses it up and starts
// the emission.
TEST_F(VornSpriteTest, DelayedEffectStartsAfterItsDelay)
{
    StandardLevelLoad();
    DocumentSet("Effects/Puff", R"([{"ParticleCountMax": 4, "EmissionFrequency": 10, "LifeDuration": 50,
      "EmissionActiveDuration": 40, "SpriteResourceFilename": "Sprites/P", "Animation": "Dot"}])");
    // Made with new because the world takes it over at the Add below and deletes it.
    VornParticleEffect* effect = new VornParticleEffect;
    effect->Init("Effects/Puff", Point3<float>(1, 2, 3), 32);
    world.particleEffects.Add(effect);
    EXPECT_FALSE(effect->effect.EmissionActiveCheck());
    EXPECT_FALSE(effect->FinishedCheck()) << "delayed";
    EXPECT_EQ(effect->DepthGet(), 3.0f);
    effect->Update(16);
    EXPECT_FALSE(effect->effect.EmissionActiveCheck());
    effect->Update(16);
    EXPECT_TRUE(effect->effect.EmissionActiveCheck()) << "the second update begins the emission";
    EXPECT_EQ(effect->effect.ParticlesActiveCountGet(), 0) << "the effect itself waits for the next update";
    // Once finished the world deletes it (deleteWhenFinished).
    for (int i = 0; i < 100 && world.particleEffects.SizeGet() > 0; ++i)
    {
        // The loop's 100 steps give 1600 in all, far more than the 40 of emission and 50 of
        // particle life. The bound ends the loop even if the effect does not finish.
        world.UpdateTimeStep(16);
    }
    EXPECT_EQ(world.particleEffects.SizeGet(), 0);
}
} // namespace

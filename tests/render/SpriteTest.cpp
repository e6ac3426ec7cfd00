// Sprite timing, the animation queue, animation definitions and the counting of sprite
// resource files, without drawing: the pictures are missing, so every frame keeps its time slot
// without an image.
#include "Sprite.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmora;

namespace
{
const char* const SPRITES = R"({
  "Three": {"Filename": "Pics/Three", "FrameCount": 3},
  "OneShot": {"Filename": "Pics/One", "FrameCount": 2, "FrameDuration": 50, "PlayType": "OneShot"},
  "Ping": {"Filename": "Pics/Ping", "FrameCount": 2, "FrameDurations": [30, 70], "PlayType": "PingPongLoop"},
  "ZeroLoop": {"Filename": "Pics/Zero", "FrameDuration": 0},
  "ZeroOneShot": {"Filename": "Pics/Zero", "FrameDuration": 0, "PlayType": "OneShot"},
  "A": {"Filename": "Pics/A", "FrameDuration": 40},
  "B": {"Filename": "Pics/B", "FrameDuration": 60},
  "Rate": {"Filename": "Pics/Rate", "FrameCount": 2, "FrameRate": 30, "FrameDuration": 100},
  "Sequence": {"Filename": "Pics/Walk", "ImageSequence": [3, 1]},
  "Plain": "Pics/Single",
  "Origin": {"Filename": "Pics/O", "Origin": "10|20", "Offset": "1|2"},
  "Offset": {"Filename": "Pics/O", "Offset": "1|2"},
  "Null": null
})";

class SpriteTest : public TestSupport::SpriteFixture
{
protected:
    void SetUp() override
    {
        SpriteFixture::SetUp();
        DocumentSet("Sprites/Test", SPRITES);
    }
    SpriteResourceFile* FileGet() { return SpriteManager::instance.ResourceFileGet("Sprites/Test"); }

    // A sprite playing the animation; deinitialised at the end of the test.
    Sprite* SpriteMake(const char* animation)
    {
        sprites.emplace_back(new Sprite);
        sprites.back()->Init("Sprites/Test", animation);
        return sprites.back().get();
    }
    void TearDown() override
    {
        for (auto& sprite : sprites)
        {
            sprite->Deinit();
        }
        sprites.clear();
        SpriteFixture::TearDown();
    }
    std::vector<std::unique_ptr<Sprite>> sprites;
};

// ---- Playing --------------------------------------------------------------------------------
TEST_F(SpriteTest, PlayTypesAdvanceTime)
{
    struct Case
    {
        const char* animation;
        std::vector<unsigned> steps;
        unsigned timeAfter;
        bool finished;
    };
    const Case cases[] = {
        // 3 frames of 33 ms: 100 ms wraps to 1.
        {"Three", {100}, 1, false},
        {"Three", {98}, 98, false},
        {"Three", {99}, 0, false},
        // One-shot stops at its duration and is finished exactly there.
        {"OneShot", {99}, 99, false},
        {"OneShot", {100}, 100, true},
        {"OneShot", {60, 60}, 100, true},
        // Ping-pong runs over twice its duration.
        {"Ping", {150}, 150, false},
        {"Ping", {150, 60}, 10, false},
        // A zero duration counts as 1 ms.
        {"ZeroLoop", {5}, 0, false},
        {"ZeroOneShot", {5}, 1, true},
    };
    for (const Case& c : cases)
    {
        Sprite* sprite = SpriteMake(c.animation);
        ASSERT_NE(sprite->animation, nullptr) << c.animation;
        for (unsigned step : c.steps)
        {
            sprite->Update(step);
        }
        EXPECT_EQ(sprite->time, c.timeAfter) << c.animation;
        EXPECT_EQ(sprite->FinishedPlayingCheck(), c.finished) << c.animation;
    }
}

TEST_F(SpriteTest, FrameTimesAndIndices)
{
    Sprite* three = SpriteMake("Three");
    SpriteAnimation* animation = three->animation;
    EXPECT_EQ(animation->duration, 99u);
    ASSERT_EQ(animation->frames.SizeGet(), 3);
    EXPECT_EQ(animation->frames[1].startTime, 33u);
    EXPECT_EQ(animation->frames[2].startTime, 66u);
    EXPECT_EQ(animation->frames[0].image, nullptr);
    three->Update(100);
    EXPECT_EQ(animation->FrameIndexGet(three->time), 0);
    EXPECT_EQ(animation->FrameIndexGet(65), 1);
    EXPECT_EQ(animation->FrameIndexGet(66), 2);

    Sprite* ping = SpriteMake("Ping");
    EXPECT_EQ(ping->animation->duration, 100u);
    EXPECT_EQ(ping->animation->frames[1].startTime, 30u);

    // "FrameRate" wins over "FrameDuration": 1000 / 30 truncated.
    Sprite* rate = SpriteMake("Rate");
    EXPECT_EQ(rate->animation->duration, 66u);
    EXPECT_EQ(rate->animation->frames[1].startTime, 33u);

    // A string is one 33 ms frame of that image.
    Sprite* plain = SpriteMake("Plain");
    EXPECT_EQ(plain->animation->duration, 33u);
    EXPECT_EQ(plain->animation->frameCount, 1);
    EXPECT_STREQ(plain->animation->filename, "Pics/Single");
    EXPECT_EQ(plain->playType, 0);
}

TEST_F(SpriteTest, QueueTakesOneAnimationPerCompletedPass)
{
    Sprite* sprite = SpriteMake("Three");
    sprite->AnimationEnqueue("A");
    sprite->AnimationEnqueue("Sprites/Test", "B");
    ASSERT_EQ(sprite->animationQueue.SizeGet(), 2);
    sprite->Update(50);
    EXPECT_STREQ(sprite->animation->name, "Three");
    // The pass ends: A starts at 0, the leftover is dropped.
    sprite->Update(60);
    EXPECT_STREQ(sprite->animation->name, "A");
    EXPECT_EQ(sprite->time, 0u);
    sprite->Update(39);
    EXPECT_STREQ(sprite->animation->name, "A");
    sprite->Update(1);
    EXPECT_STREQ(sprite->animation->name, "B");
    EXPECT_TRUE(sprite->animationQueue.EmptyCheck());
    // Nothing left to take: B loops.
    sprite->Update(70);
    EXPECT_STREQ(sprite->animation->name, "B");
    EXPECT_EQ(sprite->time, 10u);

    // A one-shot with a queued animation moves on, taking the queued play type.
    Sprite* oneShot = SpriteMake("OneShot");
    oneShot->AnimationEnqueue("Ping");
    oneShot->Update(100);
    EXPECT_STREQ(oneShot->animation->name, "Ping");
    EXPECT_EQ(oneShot->playType, 2);
}

TEST_F(SpriteTest, QueuedFailedLoadLeavesNoAnimationAndKeepsTheFile)
{
    Sprite* sprite = SpriteMake("A");
    LogClear();
    sprite->AnimationEnqueue("Missing");
    const char* const missing =
        "SpriteManager -- Unable to find sprite animation \"Missing\" in resource file \"Sprites/Test\"\n";
    EXPECT_EQ(LogCount(missing), 1);
    ASSERT_EQ(sprite->animationQueue.SizeGet(), 1);
    sprite->Update(40);
    EXPECT_EQ(sprite->animation, nullptr);
    EXPECT_TRUE(sprite->FinishedPlayingCheck());
    EXPECT_EQ(sprite->SizeGet(0), Point2<float>(0, 0));
    EXPECT_EQ(sprite->FullBoundsGet(), Box2<float>(0, 0, 0, 0));
    // Without animation the sprite ignores updates.
    sprite->Update(1000);
    // The file stays the sprite's: changes by name alone, made whenever the sprite has finished
    // (as a game picks its idle looks), play what the file holds; the missing one is named once
    // and nothing is said frame after frame.
    int played = 0;
    for (int frame = 0; frame < 100; ++frame)
    {
        if (sprite->FinishedPlayingCheck())
        {
            sprite->AnimationSet(frame % 3 ? "Missing" : "OneShot");
            played += sprite->animation != nullptr;
        }
        sprite->Update(16);
    }
    EXPECT_GT(played, 1);
    EXPECT_EQ(LogCount(missing), 1) << LogGet();
    EXPECT_EQ(LogCount("Sprite --"), 0) << LogGet();
    // A queued load from another file that fails: the sprite keeps that file's name.
    DocumentSet("Sprites/Other", R"({"C": "Pics/C"})");
    sprite->AnimationSet("A");
    sprite->AnimationEnqueue("Sprites/Other", "Absent");
    sprite->Update(40);
    ASSERT_EQ(sprite->animation, nullptr);
    sprite->AnimationSet("C");
    ASSERT_NE(sprite->animation, nullptr);
    EXPECT_STREQ(sprite->animation->name, "C");
    // Without animation, enqueueing sets at once.
    sprite->AnimationClear();
    sprite->AnimationEnqueue("Sprites/Test", "B");
    EXPECT_STREQ(sprite->animation->name, "B");
    EXPECT_TRUE(sprite->animationQueue.EmptyCheck());
}

TEST_F(SpriteTest, PausedSpriteKeepsItsTime)
{
    Sprite* sprite = SpriteMake("Three");
    sprite->paused = true;
    sprite->Update(50);
    EXPECT_EQ(sprite->time, 0u);
    sprite->paused = false;
    sprite->Update(50);
    EXPECT_EQ(sprite->time, 50u);
}

// ---- Resource files and their animations ----------------------------------------------------
TEST_F(SpriteTest, DefinitionsLoadTheirImagesAndOffsets)
{
    LogClear();
    Sprite* sequence = SpriteMake("Sequence");
    std::string log = LogGet();
    size_t first = log.find("Pics/Walk/003");
    size_t second = log.find("Pics/Walk/001");
    ASSERT_NE(first, std::string::npos) << log;
    ASSERT_NE(second, std::string::npos) << log;
    EXPECT_LT(first, second);
    EXPECT_EQ(sequence->animation->frameCount, 2);

    // "Origin" wins over "Offset".
    EXPECT_EQ(SpriteMake("Origin")->OffsetGet(0), Point2<float>(-10, -20));
    EXPECT_EQ(SpriteMake("Offset")->OffsetGet(0), Point2<float>(1, 2));
}

TEST_F(SpriteTest, SharedAnimationsAreCountedPerFile)
{
    Sprite* first = SpriteMake("Three");
    Sprite* second = SpriteMake("Three");
    SpriteResourceFile* file = FileGet();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(first->animation, second->animation);
    EXPECT_EQ(first->animation->referenceCount, 2);
    EXPECT_EQ(file->referenceCount, 4);
    first->AnimationClear();
    EXPECT_EQ(file->referenceCount, 2);
    second->AnimationClear();
    // The last release destroys the file.
    EXPECT_EQ(FileGet(), nullptr);
    EXPECT_EQ(SpriteManager::instance.resourceFiles.SizeGet(), 0);
}

TEST_F(SpriteTest, PreloadCountsAndUnload)
{
    DocumentSet("Sprites/Three", R"({"X": "Pics/X", "Y": "Pics/Y", "Z": {"Filename": "Pics/Z"}})");
    SpriteManager& manager = SpriteManager::instance;
    manager.ResourceFileLoad("Sprites/Three");
    SpriteResourceFile* file = manager.ResourceFileGet("Sprites/Three");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->referenceCount, 7);
    EXPECT_EQ(file->animations.SizeGet(), 3);
    EXPECT_EQ(file->AnimationGet("Y")->referenceCount, 1);

    // A sprite holding one animation keeps it and the file alive after the unload.
    Sprite* sprite = new Sprite;
    sprites.emplace_back(sprite);
    sprite->Init("Sprites/Three", "Y");
    EXPECT_EQ(file->referenceCount, 9);
    manager.ResourceFileUnload("Sprites/Three");
    ASSERT_EQ(manager.ResourceFileGet("Sprites/Three"), file);
    EXPECT_EQ(file->referenceCount, 2);
    EXPECT_EQ(file->animations.SizeGet(), 1);
    EXPECT_EQ(sprite->animation->referenceCount, 1);
    // An unload without an outstanding preload changes nothing.
    manager.ResourceFileUnload("Sprites/Three");
    EXPECT_EQ(file->referenceCount, 2);
    sprite->AnimationClear();
    EXPECT_EQ(manager.ResourceFileGet("Sprites/Three"), nullptr);

    // Load and unload with nothing else holding: nothing stays.
    manager.ResourceFileLoad("Sprites/Three");
    manager.ResourceFileUnload("Sprites/Three");
    EXPECT_EQ(manager.ResourceFileGet("Sprites/Three"), nullptr);
}

TEST_F(SpriteTest, PreloadSkipsNullMembersAndBalances)
{
    SpriteManager& manager = SpriteManager::instance;
    manager.ResourceFileLoad("Sprites/Test");
    SpriteResourceFile* file = FileGet();
    ASSERT_NE(file, nullptr);
    const int animations = file->animations.SizeGet();
    // Every member but the null one.
    EXPECT_EQ(animations, 12);
    EXPECT_EQ(file->referenceCount, 1 + 2 * animations);
    manager.ResourceFileUnload("Sprites/Test");
    EXPECT_EQ(FileGet(), nullptr);
}

TEST_F(SpriteTest, MissingFilesAndAnimationsLeaveNothingBehind)
{
    LogClear();
    Sprite* sprite = SpriteMake("Missing");
    EXPECT_EQ(sprite->animation, nullptr);
    EXPECT_EQ(LogCount("SpriteManager -- Unable to find sprite animation \"Missing\" in resource file "
                       "\"Sprites/Test\"\n"),
              1);
    EXPECT_EQ(FileGet(), nullptr);

    // A null member counts as missing.
    EXPECT_EQ(SpriteMake("Null")->animation, nullptr);
    EXPECT_EQ(FileGet(), nullptr);

    LogClear();
    Sprite* lost = new Sprite;
    sprites.emplace_back(lost);
    lost->Init("Sprites/Absent", "Three");
    EXPECT_EQ(lost->animation, nullptr);
    EXPECT_EQ(
        LogCount("SpriteResourceFile::Init -- failed to load sprite resource file: \"Sprites/Absent\"\n"), 1);
    EXPECT_EQ(SpriteManager::instance.resourceFiles.SizeGet(), 0);

    // Names are case-sensitive: two files.
    DocumentSet("Sprites/test", SPRITES);
    SpriteMake("A");
    Sprite* other = new Sprite;
    sprites.emplace_back(other);
    other->Init("Sprites/test", "A");
    EXPECT_EQ(SpriteManager::instance.resourceFiles.SizeGet(), 2);
    EXPECT_NE(other->animation, sprites[sprites.size() - 2]->animation);
}

// A change by name alone after a failed load: the sprite looks again in the file it was asked
// for; without any file it warns and plays nothing. Each sprite is deinitialised with its kept name.
TEST_F(SpriteTest, ChangesByNameAloneAfterAFailedLoadUseTheFileAskedFor)
{
    struct Case
    {
        const char* file;
        const char* first;
        // The animation after AnimationSet("A") and AnimationEnqueue("B"), or null for none.
        const char* afterSet;
        const char* queued;
        const char* warning;
    };
    const Case cases[] = {
        {"Sprites/Test", "Missing", "A", "B",
         "SpriteManager -- Unable to find sprite animation \"Missing\" in resource file \"Sprites/Test\"\n"},
        {"Sprites/Test", "Null", "A", "B",
         "SpriteManager -- Unable to find sprite animation \"Null\" in resource file \"Sprites/Test\"\n"},
        {"Sprites/Absent", "Three", nullptr, nullptr,
         "SpriteResourceFile::Init -- failed to load sprite resource file: \"Sprites/Absent\"\n"},
        {nullptr, "Three", nullptr, nullptr,
         "Sprite -- no sprite resource file to find animation \"A\" in\n"},
    };
    for (const Case& c : cases)
    {
        LogClear();
        Sprite* sprite = new Sprite;
        sprites.emplace_back(sprite);
        sprite->Init(c.file, c.first);
        ASSERT_EQ(sprite->animation, nullptr) << c.first;
        sprite->AnimationSet("A");
        EXPECT_STREQ(sprite->animation ? sprite->animation->name : nullptr, c.afterSet) << c.first;
        sprite->AnimationEnqueue("B");
        sprite->Update(40);
        EXPECT_STREQ(sprite->animation ? sprite->animation->name : nullptr, c.queued) << c.first;
        // Each fault is named once, however often the sprite asks.
        EXPECT_EQ(LogCount(c.warning), 1) << c.first << "\n" << LogGet();
        EXPECT_EQ(sprite->SizeGet(0), c.queued ? sprite->animation->SizeGet(0) : Point2<float>(0, 0));
    }
    // The last load that succeeded forgets the kept name: the file of the animation is used.
    Sprite* sprite = SpriteMake("Missing");
    sprite->AnimationSet("A");
    EXPECT_EQ(sprite->resourceFileNameKept, nullptr);
    sprite->AnimationSet("B");
    EXPECT_STREQ(sprite->animation->name, "B");
}

// Documents that give no animation: each file or animation is named once, however many sprites
// ask for it, until the manager starts again; nothing is left loaded, and each load reads the
// document again, so that once mended it gives its animation at the next load.
TEST_F(SpriteTest, DocumentsThatGiveNoAnimationAreNamedOnceEachAndReadAgain)
{
    struct Case
    {
        const char* text;
        // Everything logged while three sprites ask twice each.
        const char* log;
    };
    const char* const failed =
        "SpriteResourceFile::Init -- failed to load sprite resource file: \"Sprites/Odd\"\n";
    const std::string notObject =
        "SpriteResourceFile::Init -- sprite resource file \"Sprites/Odd\" is not an object\n";
    const std::string missing =
        std::string("JSONParser::GraphicsPathLoad -- unable to find file: \"Sprites/Odd.json\"\n") + failed;
    const std::string cut = std::string("JSONParser parse error: premature EOF\n") + failed;
    const Case cases[] = {
        {nullptr, missing.c_str()},
        {"{\"A\": ", cut.c_str()},
        {"[]", notObject.c_str()},
        {"null", notObject.c_str()},
        {"\"x\"", notObject.c_str()},
        {"1", notObject.c_str()},
        {"{}", "SpriteManager -- Unable to find sprite animation \"A\" in resource file \"Sprites/Odd\"\n"},
    };
    SpriteManager& manager = SpriteManager::instance;
    for (const Case& c : cases)
    {
        files.files.erase("Graphics/Sprites/Odd.json");
        if (c.text)
        {
            DocumentSet("Sprites/Odd", c.text);
        }
        for (int round = 0; round < 2; ++round)
        {
            LogClear();
            for (int i = 0; i < 3; ++i)
            {
                Sprite sprite;
                sprite.Init("Sprites/Odd", "A");
                EXPECT_EQ(sprite.animation, nullptr) << c.log;
                sprite.AnimationSet("A");
                sprite.Deinit();
            }
            EXPECT_EQ(LogGet(), c.log);
            EXPECT_EQ(manager.resourceFiles.SizeGet(), 0);
            if (round == 1)
            {
                // Mended while the manager runs: the next load gives the animation.
                DocumentSet("Sprites/Odd", R"({"A": "Pics/A"})");
                Sprite sprite;
                sprite.Init("Sprites/Odd", "A");
                EXPECT_NE(sprite.animation, nullptr) << c.log;
                sprite.Deinit();
                EXPECT_EQ(manager.resourceFiles.SizeGet(), 0);
            }
            // Started again, the manager names it again.
            manager.Deinit();
            manager.Init();
        }
    }
}

TEST_F(SpriteTest, MalformedSpecificationsWarnWithTheFileName)
{
    DocumentSet("Sprites/Bad", R"({
      "NotArray": {"Filename": "P", "ImageSequence": 3},
      "Empty": {"Filename": "P", "ImageSequence": []},
      "Mismatch": {"Filename": "P", "FrameCount": 2, "FrameDurations": [10]},
      "BadDurations": {"Filename": "P", "FrameDurations": "10"},
      "BadDuration": {"Filename": "P", "FrameDuration": [10]},
      "BadType": {"Filename": "P", "PlayType": "Bounce"},
      "Number": 12,
      "NoFilename": {"FrameCount": 3},
      "ZeroRate": {"Filename": "P", "FrameRate": 0},
      "ZeroSize": {"Filename": "P", "FrameSize": "0|16"},
      "Negative": {"Filename": "P", "FrameCount": -2},
      "BadOrigin": {"Filename": "P", "Origin": "Middle"},
      "Billions": {"Filename": "P", "FrameCount": 2000000000, "FrameDuration": 1},
      "TinyRate": {"Filename": "P", "FrameRate": 1e-30},
      "TinyCells": {"Filename": "P", "FrameSize": "1e-30|1e-30"},
      "LongSum": {"Filename": "P", "FrameCount": 2, "FrameDurations": [4294967295, 1]},
      "LongEach": {"Filename": "P", "FrameCount": 3, "FrameDuration": 2147483648}
    })");
    struct Case
    {
        const char* animation;
        const char* warning;
        int frames;
        unsigned duration;
    };
    const Case cases[] = {
        {"NotArray",
         "SpriteAnimation::Init -- ImageSequence should be an array of numbers in animation \"NotArray\" "
         "in file \"Sprites/Bad\"\n",
         0, 0},
        {"Empty",
         "SpriteAnimation::Init -- ImageSequence is empty in animation \"Empty\" in file \"Sprites/Bad\"\n",
         0, 0},
        {"Mismatch",
         "SpriteAnimation::Init -- Number of entries in FrameDurations does not match the number of "
         "frames in animation \"Mismatch\" in file \"Sprites/Bad\"\n",
         0, 0},
        {"BadDurations",
         "SpriteAnimation::Init -- FrameDurations should be an array of numbers in animation "
         "\"BadDurations\" in file \"Sprites/Bad\"\n",
         0, 0},
        // Loading goes on with a frame duration of 0.
        {"BadDuration",
         "SpriteAnimation::Init -- FrameDuration should be a number (not an array) in animation "
         "\"BadDuration\" in file \"Sprites/Bad\"\n",
         1, 0},
        {"BadType", "SpriteAnimation -- Invalid PlayType \"Bounce\" for animation: BadType\n", 1, 33},
        {"Number",
         "SpriteAnimation -- Animation \"Sprites/Bad:Number\" specification is neither a string nor an "
         "object\n",
         0, 0},
        {"NoFilename", nullptr, 0, 0},
        // A rate of 0 is taken as absent.
        {"ZeroRate",
         "SpriteAnimation::Init -- FrameRate should be a positive number in animation \"ZeroRate\" in "
         "file \"Sprites/Bad\"\n",
         1, 33},
        {"ZeroSize",
         "SpriteAnimation::Init -- FrameSize should be positive in animation \"ZeroSize\" in file "
         "\"Sprites/Bad\"\n",
         0, 0},
        {"Negative",
         "SpriteAnimation::Init -- FrameCount should not be negative in animation \"Negative\" in file "
         "\"Sprites/Bad\"\n",
         0, 0},
        {"BadOrigin", "SpriteAnimation::Init -- Invalid Origin for animation: BadOrigin\n", 1, 33},
        // Found by fuzzing: a huge count aborted on a failed allocation or hung; it is bounded.
        {"Billions",
         "SpriteAnimation::Init -- FrameCount is more than 999 in animation \"Billions\" in file "
         "\"Sprites/Bad\"\n",
         999, 999},
        // Found by fuzzing: 1000 / 1e-30 overflowed the conversion; the frame time saturates.
        {"TinyRate", nullptr, 1, 0xFFFFFFFFu},
        // Cells far smaller than a pixel: the column count saturates (no sheet here, so no image).
        {"TinyCells", nullptr, 1, 33},
        // Frames that last past 4294967295 ms in all last that long (an animation waited out is
        // endless), not the few milliseconds the sum wraps to.
        {"LongSum",
         "SpriteAnimation::Init -- frames last more than 4294967295 ms in all by FrameDurations in animation "
         "\"LongSum\" in file \"Sprites/Bad\": it lasts 4294967295 ms\n",
         2, 0xFFFFFFFFu},
        {"LongEach",
         "SpriteAnimation::Init -- frames last more than 4294967295 ms in all by FrameDuration in animation "
         "\"LongEach\" in file \"Sprites/Bad\": it lasts 4294967295 ms\n",
         3, 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
    {
        LogClear();
        Sprite sprite;
        sprite.Init("Sprites/Bad", c.animation);
        // The animation stays, with what it loaded.
        ASSERT_NE(sprite.animation, nullptr) << c.animation;
        EXPECT_EQ(sprite.animation->frames.SizeGet(), c.frames) << c.animation;
        EXPECT_EQ(sprite.animation->duration, c.duration) << c.animation;
        if (c.warning)
        {
            EXPECT_EQ(LogCount(c.warning), 1) << c.animation << "\n" << LogGet();
        }
        else
        {
            EXPECT_EQ(LogCount("SpriteAnimation"), 0) << LogGet();
        }
        // Frameless animations update, measure and finish without failing.
        sprite.Update(50);
        EXPECT_EQ(sprite.SizeGet(sprite.time), Point2<float>(0, 0));
        EXPECT_EQ(sprite.FullBoundsGet(), Box2<float>(0, 0, 0, 0));
        sprite.Deinit();
    }
    // The file read again: its animations' lengths are named once a run.
    LogClear();
    Sprite again;
    again.Init("Sprites/Bad", "LongSum");
    again.Deinit();
    EXPECT_EQ(LogCount("frames last more than"), 0) << LogGet();
    EXPECT_EQ(SpriteManager::instance.resourceFiles.SizeGet(), 0);

    // A document that does not parse.
    DocumentSet("Sprites/Broken", "{\"A\": ");
    LogClear();
    Sprite sprite;
    sprite.Init("Sprites/Broken", "A");
    EXPECT_EQ(sprite.animation, nullptr);
    EXPECT_EQ(
        LogCount("SpriteResourceFile::Init -- failed to load sprite resource file: \"Sprites/Broken\"\n"), 1);
    sprite.Deinit();
}
} // namespace

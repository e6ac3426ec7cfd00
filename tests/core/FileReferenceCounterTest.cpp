/*
 * Exercises a registry that maps a file name and its manager to a shared resource with a use
 * count. Add registers a resource with one use, Increment adds a use, and Decrement returns the
 * resource only when the last use ends, so the caller knows when to free it. Init must come before
 * use, and after Deinit the counter can be initialised again. Addresses of plain ints stand for
 * resources.
 */
#include "Debug.h"
#include "FileReferenceCounter.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
class FileReferenceCounterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        counter.Init(HEAP_TEMP);
    }
    void TearDown() override { counter.Deinit(); }

    FileReferenceCounter counter;
    TestSupport::MemoryFileManager files;
    TestSupport::MemoryFileManager otherFiles;
    int texture = 0;
    int otherTexture = 0;
};

// Add makes the count 1 and Increment 2, so the first Decrement returns null and the second
// returns the texture. Get leaves the count alone. Increment on an unknown name returns null and
// registers nothing, which is the caller's cue to load and Add.
TEST_F(FileReferenceCounterTest, TheLastDecrementHandsTheResourceBack)
{
    EXPECT_EQ(counter.Increment("Textures/Player", &files), nullptr);
    counter.Add("Textures/Player", &files, &texture, nullptr);
    EXPECT_EQ(counter.Increment("Textures/Player", &files), &texture);
    EXPECT_EQ(counter.Get("Textures/Player", &files), &texture);
    EXPECT_EQ(counter.Decrement("Textures/Player", &files), nullptr);
    EXPECT_EQ(counter.Get("Textures/Player", &files), &texture);
    EXPECT_EQ(counter.Decrement("Textures/Player", &files), &texture);
    EXPECT_EQ(counter.Get("Textures/Player", &files), nullptr);
    EXPECT_EQ(counter.Decrement("Textures/Player", &files), nullptr);
    EXPECT_EQ(counter.SizeGet(), 0);
}

TEST_F(FileReferenceCounterTest, NameAndManagerTogetherMakeTheKey)
{
    // The caller's text may change after Add: the counter keeps its own copy.
    char name[] = "Fonts/Big";
    counter.Add(name, &files, &texture, nullptr);
    name[0] = 'X';
    // Same name under another manager, so this is a second entry and not a duplicate.
    counter.Add("Fonts/Big", &otherFiles, &otherTexture, nullptr);
    EXPECT_EQ(counter.Get("Fonts/Big", &files), &texture);
    EXPECT_EQ(counter.Get("Fonts/Big", &otherFiles), &otherTexture);
    // Names are compared exactly: neither letter case nor the slash direction is normalised.
    EXPECT_EQ(counter.Get("fonts/big", &files), nullptr);
    EXPECT_EQ(counter.Get("Fonts\\Big", &files), nullptr);
    EXPECT_EQ(counter.Increment("FONTS/BIG", &files), nullptr);
    EXPECT_EQ(counter.Decrement("Fonts/Big", &files), &texture);
    EXPECT_EQ(counter.Get("Fonts/Big", &otherFiles), &otherTexture);
}

TEST_F(FileReferenceCounterTest, ResourcesAreFoundByTheirPointer)
{
    int sound = 0;
    // The texture is the extra of this entry and the main resource of the next, so the two roles
    // must stay apart.
    counter.Add("Sounds/Jump", &files, &sound, &texture);
    counter.Add("Sounds/Land", &files, &texture, nullptr);
    FileReferenceCounter::Iterator iterator;
    EXPECT_EQ(counter.Get(&sound, &iterator), &sound);
    ASSERT_TRUE(iterator.WithinCheck());
    EXPECT_STREQ(iterator.Key().name, "Sounds/Jump");
    EXPECT_EQ(iterator.Value()->extra, &texture);
    EXPECT_EQ(counter.Get(&sound, nullptr), &sound);
    // A private resource is not registered.
    EXPECT_EQ(counter.Get(&otherTexture, nullptr), nullptr);
    EXPECT_EQ(counter.Decrement(&otherTexture), nullptr);

    // Uses added by name can be ended by pointer, since both routes reach the same count: 2, then
    // 1, then 0.
    counter.Increment("Sounds/Jump", &files);
    EXPECT_EQ(counter.Decrement(&sound), nullptr);
    EXPECT_EQ(counter.Decrement(&sound), &sound);
    EXPECT_EQ(counter.Get(&sound, nullptr), nullptr);
    EXPECT_EQ(counter.Get("Sounds/Land", &files), &texture);
}

TEST_F(FileReferenceCounterTest, DeinitForgetsEntriesButNotResources)
{
    counter.Add("A", &files, &texture, nullptr);
    counter.Add("B", &files, &otherTexture, nullptr);
    // Leaves A with two uses at Deinit. After the new Init, one Add and one Decrement return the
    // texture, so the old count was not carried over.
    counter.Increment("A", &files);
    counter.Deinit();
    EXPECT_EQ(counter.SizeGet(), 0);
    counter.Init(HEAP_DEFAULT);
    EXPECT_EQ(counter.Get("A", &files), nullptr);
    counter.Add("A", &files, &texture, nullptr);
    EXPECT_EQ(counter.Decrement("A", &files), &texture);
}

TEST_F(FileReferenceCounterTest, AddingARegisteredNameKeepsTheFirstEntry)
{
    TestSupport::AlertRecorder recorder;
    counter.Add("Images/Logo", &files, &texture, nullptr);
    counter.Add("Images/Logo", &files, &otherTexture, nullptr);
    EXPECT_EQ(counter.SizeGet(), 1);
    EXPECT_EQ(counter.Get("Images/Logo", &files), &texture);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- FileReferenceCounter::Add -- \"Images/Logo\" is already registered.\n");
    // A single Decrement is enough, so the refused Add didn't raise the count either.
    EXPECT_EQ(counter.Decrement("Images/Logo", &files), &texture);
}

// EXPECT_DEATH runs each Add in a child process, so the counter here stays usable for Deinit. The
// second call passes valid data so that the name is what fails.
TEST(FileReferenceCounterDeathTest, AddAssertsDataAndName)
{
    FileReferenceCounter counter;
    counter.Init(HEAP_DEFAULT);
    int data = 0;
    EXPECT_DEATH(counter.Add("x", nullptr, nullptr, nullptr), "Assertion failed: \\(data\\)");
    EXPECT_DEATH(counter.Add(nullptr, nullptr, &data, nullptr), "Assertion failed: \\(filename\\)");
    counter.Deinit();
}
} // namespace

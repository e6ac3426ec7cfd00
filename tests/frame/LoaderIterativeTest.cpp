// The iterative loader with fake delegates and a scripted clock: slices of the budget, progress,
// bad items, cancel across lists and unload.
#include "ClockCommon.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LoaderIterative.h"
#include "Memory.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Time moves only when a step says so.
class ScriptedClock : public ClockCommon
{
public:
    uint32_t TickCountGet() override { return now; }
    uint32_t now = 1000;
};

// Loads an item {"Type": "Fake", "Filename": name, "Steps": n, "Cost": ms} in n steps of ms each,
// and records what it is asked to do.
class FakeDelegate : public LoaderIterativeDelegate
{
public:
    FakeDelegate(ScriptedClock* clock, std::vector<std::string>* trace) : clock(clock), trace(trace) {}
    void Init(JSONValue* newItem) override
    {
        LoaderIterativeDelegate::Init(newItem);
        done = 0;
    }
    void Update() override
    {
        ++done;
        clock->now += WholeNumber::UnsignedRead(item->Get("Cost"), nullptr);
        trace->push_back(std::string("step ") + FilenameTextGet(item));
    }
    int StepsGet() { return WholeNumber::IntRead(item->Get("Steps"), nullptr); }
    bool FinishedCheck() override { return done >= StepsGet(); }
    float ProgressGet() override { return 100.0f * done / StepsGet(); }
    void Cancel() override { trace->push_back(std::string("cancel ") + FilenameTextGet(item)); }
    void Unload(JSONValue* unloadItem) override
    {
        trace->push_back(std::string("unload ") + FilenameTextGet(unloadItem));
    }

    int done = 0;
    ScriptedClock* clock;
    std::vector<std::string>* trace;
};

class LoaderIterativeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        log.Start();
        loader.Init(HEAP_DEFAULT);
        loader.clock = &clock;
        loader.DelegateRegister("Fake", &fake);
    }
    void TearDown() override
    {
        if (loader.InitializedCheck())
        {
            loader.Deinit();
        }
        for (JSONValue* list : documents)
        {
            list->Deinit();
            delete list;
        }
        log.Stop();
    }

    // A list from JSON text, kept until the end of the test.
    JSONValue* List(const std::string& text)
    {
        TestSupport::MemoryFileManager files;
        files.files["List.json"] = text;
        JSONParser parser;
        JSONValue* list = parser.Load("List", &files, HEAP_DEFAULT, HEAP_TEMP);
        EXPECT_NE(list, nullptr) << text;
        documents.push_back(list);
        return list;
    }
    // n fake items named prefix0..prefix(n-1), each of one step of cost ms.
    JSONValue* Items(const std::string& prefix, int n, int steps = 1, int cost = 1)
    {
        std::string text = "[";
        for (int i = 0; i < n; ++i)
        {
            text += (i ? "," : "") + std::string("{\"Type\":\"Fake\",\"Filename\":\"") + prefix +
                    std::to_string(i) + "\",\"Steps\":" + std::to_string(steps) +
                    ",\"Cost\":" + std::to_string(cost) + "}";
        }
        return List(text + "]");
    }
    // Runs Update until finished; the number of calls.
    int LoadAll()
    {
        int calls = 0;
        while (!loader.FinishedCheck() && calls < 1000)
        {
            loader.Update();
            ++calls;
        }
        return calls;
    }

    ScriptedClock clock;
    std::vector<std::string> trace;
    FakeDelegate fake{&clock, &trace};
    LoaderIterative loader;
    TestSupport::LogRecorder log;
    std::vector<JSONValue*> documents;
};

TEST_F(LoaderIterativeTest, EachCallStepsUntilTheBudgetIsSpentAndAlwaysStepsOnce)
{
    struct Row
    {
        int cost;
        // Fake steps in the first call (the item starts in one step, finishes in another).
        int stepsInFirstCall;
    };
    for (const Row& row : {Row{0, 10}, Row{5, 4}, Row{8, 2}, Row{16, 1}, Row{40, 1}})
    {
        loader.Deinit();
        loader.Init(HEAP_DEFAULT);
        loader.clock = &clock;
        loader.DelegateRegister("Fake", &fake);
        trace.clear();
        // Ten single-step items: a step that costs nothing leaves time for all of them.
        loader.ListAdd(Items("i", 10, 1, row.cost));
        loader.Update();
        EXPECT_EQ(static_cast<int>(trace.size()), row.stepsInFirstCall) << "cost " << row.cost;
        LoadAll();
        EXPECT_EQ(trace.size(), 10u) << "cost " << row.cost;
        EXPECT_TRUE(loader.FinishedCheck());
    }
}

TEST_F(LoaderIterativeTest, TheListAddedLastIsWorkedFirstAndProgressCountsBothLists)
{
    JSONValue* second = Items("b", 6);
    JSONValue* first = Items("a", 4, 2);
    loader.ListAdd(second);
    loader.ListAdd(first);
    EXPECT_FLOAT_EQ(loader.ProgressGet(), 0.0f);
    // In the middle of the first list's third item (one of its two steps done): 2/10 + 50/10.
    loader.budgetMs = 0;
    while (!(loader.listIndex == 0 && loader.itemIndex == 2 && loader.activeDelegate && fake.done == 1))
    {
        loader.Update();
    }
    EXPECT_FLOAT_EQ(loader.ProgressGet(), 25.0f);
    LoadAll();
    EXPECT_EQ(trace.front(), "step a0");
    EXPECT_EQ(trace.back(), "step b5");
    EXPECT_FLOAT_EQ(loader.ProgressGet(), 100.0f);
}

TEST_F(LoaderIterativeTest, BadItemsAreSkippedWithTheirWarningsAndTheRestLoads)
{
    loader.ListAdd(List("[3, {\"Filename\":\"x\"}, {\"Type\":\"Music\",\"Filename\":\"m\"},"
                        " {\"Type\":\"Fake\",\"Filename\":\"ok\",\"Steps\":1}]"));
    LoadAll();
    EXPECT_EQ(trace, std::vector<std::string>{"step ok"});
    std::string logged = log.Take();
    EXPECT_NE(logged.find("LoaderIterative::Update -- Items in a resource list must be JSON objects.\n"),
              std::string::npos);
    EXPECT_NE(logged.find("LoaderIterative::Update -- Resource type missing.\n"), std::string::npos);
    EXPECT_NE(
        logged.find("LoaderIterative::Update -- No LoaderIterativeDelegate found for type: \"Music\".\n"),
        std::string::npos);
}

TEST_F(LoaderIterativeTest, ListsThatAreNotArraysAreRefusedAndEmptyOnesFinishAtOnce)
{
    loader.ListAdd(nullptr);
    loader.ListAdd(List("{\"Type\":\"Fake\"}"));
    EXPECT_EQ(log.Take(), "LoaderIterative::ListAdd -- Resource lists must be JSON arrays.\n");
    EXPECT_EQ(loader.lists.SizeGet(), 0);
    EXPECT_TRUE(loader.FinishedCheck());
    EXPECT_FLOAT_EQ(loader.ProgressGet(), 100.0f);
    loader.ListAdd(List("[]"));
    EXPECT_FALSE(loader.FinishedCheck());
    EXPECT_FLOAT_EQ(loader.ProgressGet(), 100.0f);
    EXPECT_EQ(LoadAll(), 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(LoaderIterativeTest, CancelUndoesTheActiveItemThenUnloadsBackwardsAcrossLists)
{
    struct Row
    {
        // Where the load stops: the list, the item and whether that item has begun.
        int listIndex;
        int itemIndex;
        bool active;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {0, 1, true, {"cancel a1", "unload a0"}},
        {0, 0, false, {}},
        // At the start of the second list the walk begins at the first list's last item.
        {1, 0, false, {"unload a2", "unload a1", "unload a0"}},
        {1, 1, true, {"cancel b1", "unload b0", "unload a2", "unload a1", "unload a0"}},
    };
    for (const Row& row : rows)
    {
        loader.Deinit();
        loader.Init(HEAP_DEFAULT);
        loader.clock = &clock;
        loader.DelegateRegister("Fake", &fake);
        loader.ListAdd(Items("b", 2, 2));
        loader.ListAdd(Items("a", 3, 2));
        loader.budgetMs = 0;
        while (!(loader.listIndex == row.listIndex && loader.itemIndex == row.itemIndex &&
                 (loader.activeDelegate != nullptr) == row.active))
        {
            loader.Update();
        }
        trace.clear();
        loader.Cancel();
        EXPECT_EQ(trace, row.expected) << row.listIndex << " " << row.itemIndex;
        EXPECT_EQ(loader.activeDelegate, nullptr);
    }
    // After everything loaded, the walk starts at the last list's last item.
    LoadAll();
    trace.clear();
    loader.Cancel();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"unload b1", "unload b0", "unload a2", "unload a1", "unload a0"}));
}

TEST_F(LoaderIterativeTest, UnloadReleasesEveryItemInOrderLoadedOrNotAndDeinitKeepsWhatWasLoaded)
{
    loader.ListAdd(List("[{\"Type\":\"Fake\",\"Filename\":\"x\"}, 7, {\"Type\":\"None\"}]"));
    loader.ListAdd(Items("a", 2));
    loader.Unload();
    EXPECT_EQ(trace, (std::vector<std::string>{"unload a0", "unload a1", "unload x"}));
    trace.clear();
    loader.budgetMs = 0;
    loader.Update();
    loader.Update();
    loader.Deinit();
    EXPECT_EQ(trace, std::vector<std::string>{"step a0"});
    EXPECT_TRUE(loader.FinishedCheck());
    EXPECT_FLOAT_EQ(loader.ProgressGet(), 100.0f);
}
} // namespace

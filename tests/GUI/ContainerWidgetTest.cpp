// Containers: children from the layout, automatic bounds, hit order, paths, adding, removing and
// sorting.

#include "GUITestSupport.h"

#include "ContainerWidgetComparator.h"

#include <cstring>

namespace Velmora
{
namespace
{
// Checks how a container builds its children from a layout and how it finds, orders, measures and
// removes them. The tests go through the fixture's two helpers: one writes and pushes a layer "L"
// from JSON pieces, the other turns a container's children into a string of names, so that order
// and membership are compared at once. Removed widgets become garbage and are destroyed at the end
// of an update, so a frame follows where a layer or child has been taken out. Tests that run
// several cases pop "L" before pushing it again.
class ContainerWidgetTest : public TestSupport::GUIFixture
{
protected:
    ContainerWidget* Layer(const std::string& children, const std::string& members = "")
    {
        // The layer's own members go before "Children", with a comma only when there are some, as
        // an empty piece would otherwise leave invalid JSON. An empty children string gives an
        // empty array.
        LayerWrite("L", "{" + members + (members.empty() ? "" : ", ") + "\"Children\": [" + children + "]}");
        Push("L");
        return As<ContainerWidget>("L");
    }
    static std::string Names(ContainerWidget* container)
    {
        std::string names;
        for (int i = 0; i < container->ChildCountGet(); ++i)
        {
            // Names are joined by single spaces in child order, without one in front. A name
            // missing from the layout would be hard to see, so the cases compared this way name
            // their children.
            names += (i ? " " : "") + std::string(container->ChildGet(i)->NameGet());
        }
        return names;
    }
};

TEST_F(ContainerWidgetTest, BoundsComeFromTheChildrenWhenTheLayoutHasNone)
{
    // Boxes are x, y, width and height. In the first case the children span 10 to 110 across, and
    // 10 to 30 and 40 to 60 down, so the union is 10, 10, 100, 50. In the second, a zero-size
    // child counted as a point at (500, 500) would have stretched the box to 490 x 490.
    struct
    {
        const char* name;
        const char* members;
        const char* children;
        Box2<float> expected;
    } const cases[] = {
        {"two children",
         "",
         R"({"Type": "TestWidget", "Bounds": "0|0|100|20", "PositionOffset": "10|10"},
            {"Type": "TestWidget", "Bounds": "0|0|100|20", "PositionOffset": "10|40"})",
         {10, 10, 100, 50}},
        {"a zero-size child does not widen",
         "",
         R"({"Type": "TestWidget", "Bounds": "0|0|100|20", "PositionOffset": "10|10"},
            {"Type": "TestWidget", "Bounds": "0|0|0|0", "PositionOffset": "500|500"})",
         {10, 10, 100, 20}},
        {"layout bounds win",
         R"("Bounds": "1|2|3|4")",
         R"({"Type": "TestWidget", "Bounds": "0|0|100|20"})",
         {1, 2, 3, 4}},
        {"no children: no bounds", "", "", {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layer(c.children, c.members)->BoundsGet(), c.expected);
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(ContainerWidgetTest, BadChildrenAreSkippedWithTheirWarning)
{
    struct
    {
        const char* child;
        const char* warning;
    } const cases[] = {
        {R"({"Name": "A"})", "LayerWidget -- Missing type for widget \"A\" in: L\n"},
        {R"({"Type": null})", "LayerWidget -- Missing type for widget\n"},
        {R"({"Type": "Gadget", "Name": "A"})", "LayerWidget -- Unrecognized widget type name: \"Gadget\"\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.child);
        // A good child follows the bad one, which shows that loading goes on after the fault and
        // that the bad child leaves no gap.
        ContainerWidget* layer = Layer(std::string(c.child) + R"(, {"Type": "TestWidget", "Name": "Kept"})");
        EXPECT_EQ(Names(layer), "Kept");
        // Searched for as a part of the warnings, so further text around it does not fail the
        // case.
        EXPECT_NE(WarningsTake().find(c.warning), std::string::npos);
        GUIManager::instance.Pop();
        Frame();
    }
    // A child whose own keys warn is still added.
    EXPECT_EQ(Names(Layer(R"({"Type": "TestWidget", "Name": "Odd", "Bounds": "1|2"})")), "Odd");
    // Two numbers instead of four make "Bounds" unusable. That costs a warning but not the widget.
    EXPECT_NE(WarningsTake().find("Incorrect Bounds format"), std::string::npos);
}

TEST_F(ContainerWidgetTest, HitTestRunsOppositeToTheDrawOrder)
{
    // Both children cover the same square, so a hit there depends on order alone. The later child
    // is normally drawn on top and found first; with the draw order reversed it is the first
    // child.
    const char* children = R"({"Type": "TestWidget", "Name": "First", "Bounds": "0|0|50|50"},
                               {"Type": "TestWidget", "Name": "Second", "Bounds": "0|0|50|50"})";
    struct
    {
        const char* members;
        const char* expected;
    } const cases[] = {
        {"", "Second"},
        {R"("ChildrenDrawOrderReverse": true)", "First"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.members);
        Layer(children, c.members);
        EXPECT_STREQ(GUIManager::instance.WidgetAtPointGet(Point2<float>(10, 10))->NameGet(), c.expected);
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(ContainerWidgetTest, PathsFindTheFirstChildOfEachName)
{
    Layer(R"({"Type": "TestWidget", "Name": "Panel"},
             {"Type": "TestContainer", "Name": "Box", "Children": [{"Type": "TestWidget", "Name": "X"},
                                                                  {"Type": "TestWidget", "Name": "X"}]},
             {"Type": "TestContainer", "Name": "Box"})");
    // Two children are called "Box", and only the first, at index 1, has children. Finding
    // "L.Box.X" therefore means that the first was taken.
    ContainerWidget* firstBox = dynamic_cast<ContainerWidget*>(As<ContainerWidget>("L")->ChildGet(1));
    struct
    {
        const char* path;
        Widget* expected;
    } const cases[] = {
        {"L.Panel", As<ContainerWidget>("L")->ChildGet(0)},
        {"L.Panel.Button", nullptr},
        {"L.Box", firstBox},
        {"L.Box.X", firstBox->ChildGet(0)},
        {"L.Box.Y", nullptr},
        {"L..Box", nullptr},
        {"", nullptr},
        {"L.", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(W(c.path), c.expected);
    }
    // Failed lookups are silent, even for the empty string; only a null pointer warns. The check
    // here also empties the warnings, so the next one must come from the null path.
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(GUIManager::instance.WidgetGetByPath(nullptr), nullptr);
    EXPECT_NE(WarningsTake().find("GUIManager::WidgetGetByPath -- path is empty."), std::string::npos);
}

// Both comparators tell whether a belongs strictly before b, so equal names give false either way.
struct ByNameDescending : ContainerWidgetComparator
{
    bool Compare(Widget* a, Widget* b) override { return strcmp(a->NameGet(), b->NameGet()) > 0; }
};
// Names with the same first letter count as equal here, which is what lets the test see whether
// the sort is stable.
struct ByFirstLetter : ContainerWidgetComparator
{
    bool Compare(Widget* a, Widget* b) override { return a->NameGet()[0] < b->NameGet()[0]; }
};

TEST_F(ContainerWidgetTest, AddRemoveAndSort)
{
    ContainerWidget* layer =
        Layer(R"({"Type": "TestWidget", "Name": "b1"}, {"Type": "TestWidget", "Name": "a1"},
                                      {"Type": "TestWidget", "Name": "b2"}, {"Type": "TestWidget", "Name": "a2"})");
    ByFirstLetter byFirstLetter;
    // From b1 a1 b2 a2, equal letters must keep their order: a1 stays before a2 and b1 before b2.
    layer->Sort(&byFirstLetter);
    EXPECT_EQ(Names(layer), "a1 a2 b1 b2") << "stable";
    ByNameDescending descending;
    layer->Sort(&descending);
    EXPECT_EQ(Names(layer), "b2 b1 a2 a1");

    TestSupport::TestWidget* extra = new TestSupport::TestWidget;
    // Init gives the widget its name and parent but does not put it among the children. The failed
    // ChildAddBefore leaves it unchanged, so the next call can still add it.
    extra->Init("x", layer);
    EXPECT_FALSE(layer->ChildAddBefore("missing", extra));
    EXPECT_TRUE(layer->ChildAddAfter("b1", extra));
    EXPECT_EQ(Names(layer), "b2 b1 x a2 a1");
    EXPECT_TRUE(layer->ChildRemove("x"));
    // The removed widget is now garbage without a parent but not yet destroyed, so extra can still
    // be read. After the frame at the end of the test it must not be used.
    EXPECT_TRUE(extra->GarbageCheck());
    EXPECT_EQ(extra->ParentGet(), nullptr);
    EXPECT_FALSE(layer->ChildRemove(extra)) << "no longer a child";
    // From b2 b1 a2 a1 the first child goes, then index 1 of what is left, which is a2. Index 7 is
    // out of range and removes nothing.
    EXPECT_TRUE(layer->ChildFirstRemove());
    EXPECT_TRUE(layer->ChildRemove(1));
    EXPECT_FALSE(layer->ChildRemove(7));
    EXPECT_EQ(Names(layer), "b1 a1");
    EXPECT_EQ(layer->ChildIndexGet("a1"), 1);
    EXPECT_EQ(layer->ChildIndexGet(""), -1);
    EXPECT_EQ(layer->DescendantBoundsFullGet(), Box2<float>(0, 0, 0, 0));
    Frame();
}

TEST_F(ContainerWidgetTest, DescendantBoundsCoverTheWholeSubtree)
{
    ContainerWidget* layer = Layer(R"({"Type": "TestWidget", "Bounds": "0|0|10|10", "PositionOffset": "5|5"},
        {"Type": "TestContainer", "Bounds": "0|0|10|10", "PositionOffset": "100|0", "Children": [
            {"Type": "TestWidget", "Bounds": "0|0|20|20", "PositionOffset": "50|50"}]})");
    // The grandchild's offset adds to its container's: 100 + 50 across and 0 + 50 down, so it ends
    // at 170, 70. The whole runs from 5 to 170 and from 0 to 70, which is 165 x 70. The
    // container's own bounds do not clip it.
    EXPECT_EQ(layer->DescendantBoundsFullGet(), Box2<float>(5, 0, 165, 70));
}

TEST_F(ContainerWidgetTest, ChildRemovedDuringItsOwnCallbackLivesUntilTheEndOfTheUpdate)
{
    Layer(R"({"Type": "TestWidget", "Name": "Gone", "Bounds": "0|0|10|10"},
             {"Type": "TestWidget", "Name": "Stays", "Bounds": "20|0|10|10"})");
    struct Removal
    {
        bool alive = false;
        int seen = 0;
    } removal;
    auto* gone = dynamic_cast<TestSupport::TestWidget*>(W("L.Gone"));
    gone->callbackUserData = &removal;
    // The lambda captures nothing and reaches its results through callbackUserData. That points to
    // a local of the test, which outlives the click.
    gone->callback = [](Widget* widget, const char* event, void* userData)
    {
        // The callback is told the event by name, and the removal may run only once: after it the
        // widget has no parent, and ParentGet would give null.
        if (strcmp(event, "OnClick") == 0)
        {
            auto* state = static_cast<Removal*>(userData);
            EXPECT_TRUE(static_cast<ContainerWidget*>(widget->ParentGet())->ChildRemove(widget));
            // Reading the widget after its own removal is the point of the test. It is marked as
            // garbage but has to stay whole until its callback has returned.
            state->alive = widget->GarbageCheck();
            ++state->seen;
        }
    };
    Click(5, 5);
    EXPECT_TRUE(removal.alive);
    EXPECT_EQ(removal.seen, 1);
    EXPECT_EQ(W("L.Gone"), nullptr);
    EXPECT_NE(W("L.Stays"), nullptr);
    EXPECT_EQ(GUIManager::instance.garbage.SizeGet(), 0) << "destroyed at the end of the update";
}
} // namespace
} // namespace Velmora

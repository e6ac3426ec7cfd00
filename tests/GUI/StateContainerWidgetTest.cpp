// State containers: one visible and enabled child, the initial state, and "OnStateChange" to Lua
// (new and previous names) then to the native callback.
#include "GUITestSupport.h"
#include "StateContainerWidget.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
// The Lua handler and the native callback both write to the fixture's one event recorder, so a
// single Take shows what each received and in which order. A Take also clears the log, so each
// expectation covers only the changes since the previous one.
class StateContainerWidgetTest : public TestSupport::GUIFixture
{
protected:
    // The userData given at registration must be the EventRecorder, since it is cast back
    // unchecked. A null widget is written as "nil", the same text Lua's tostring gives, so both
    // halves of a log entry can be compared.
    static void ChangeLog(Widget* newState, Widget* previousState, StateContainerWidget* container,
                          void* userData)
    {
        static_cast<TestSupport::EventRecorder*>(userData)->LogText(
            "native " + TestSupport::EventRecorder::PathGet(container) + " " +
            (newState ? newState->NameGet() : "nil") + " " +
            (previousState ? previousState->NameGet() : "nil"));
    }
    // Each child's visible and enabled flags, "ve" for both, "--" for neither.
    std::string FlagsGet(StateContainerWidget* container)
    {
        std::string flags;
        for (int i = 0; i < container->ChildCountGet(); ++i)
        {
            Widget* child = container->ChildGet(i);
            // Every child adds two flags and a blank, so the expected strings end in a blank: with
            // B current among A, B and C the result is "-- ve -- ".
            flags += std::string(child->visible ? "v" : "-") + (child->enabled ? "e" : "-") + " ";
        }
        return flags;
    }
};

TEST_F(StateContainerWidgetTest, InitialStateAndChanges)
{
    // Either name can be nil, and joining nil with ".." is an error in Lua, hence tostring.
    const std::string script = R"(
        GUI.L.S.OnStateChange = function(new, old)
            EventRecord("L.S", "OnStateChange " .. tostring(new) .. " " .. tostring(old))
        end)";
    // B is declared invisible yet is the initial state of S, so the later flags check shows that
    // the state overrides "Visible".
    LayerWrite("L", R"({"Children": [
        {"Name": "S", "Type": "StateContainer", "State": "B", "Children": [
            {"Name": "A", "Type": "Container"}, {"Name": "B", "Type": "Container", "Visible": false},
            {"Name": "C", "Type": "Container", "Children": [{"Name": "Deep", "Type": "Container"}]}]},
        {"Name": "First", "Type": "StateContainer", "State": "Deep", "Children": [
            {"Name": "A", "Type": "Container"}, {"Name": "C", "Type": "Container",
             "Children": [{"Name": "Deep", "Type": "Container"}]}]},
        {"Name": "Empty", "Type": "StateContainer"}]})",
               script);
    Push("L");
    // "State" naming a grandchild warns and the first child becomes the state.
    EXPECT_EQ(
        WarningsTake(),
        "StateContainerWidget::Init -- Invalid \"State\" for widget \"First\".  \"Deep\" is not a child.\n");
    StateContainerWidget* first = As<StateContainerWidget>("L.First");
    EXPECT_STREQ(first->StateNameGet(), "A");
    // Without children there is nothing to fall back on, so the state name is null and no warning
    // is raised.
    EXPECT_STREQ(As<StateContainerWidget>("L.Empty")->StateNameGet(), nullptr);

    StateContainerWidget* container = As<StateContainerWidget>("L.S");
    ASSERT_NE(container, nullptr);
    EXPECT_STREQ(container->WidgetTypeNameGet(), "StateContainerWidget");
    EXPECT_STREQ(container->StateNameGet(), "B");
    EXPECT_EQ(FlagsGet(container), "-- ve -- ");
    EXPECT_EQ(events.Take(), "");

    EXPECT_TRUE(StateContainerWidget::OnStateChangeRegister("L.S", ChangeLog, &events));
    // L.S.A is a plain Container, so registration is refused.
    EXPECT_FALSE(StateContainerWidget::OnStateChangeRegister("L.S.A", ChangeLog, &events));
    EXPECT_TRUE(container->StateSet("C"));
    EXPECT_EQ(FlagsGet(container), "-- -- ve ");
    EXPECT_EQ(events.Take(), "lua L.S OnStateChange C B, native L.S C B");

    // The current state and unknown names change nothing.
    EXPECT_TRUE(container->StateSet("C"));
    // "Deep" sits inside C, and only direct children count as states.
    EXPECT_FALSE(container->StateSet("Deep"));
    EXPECT_STREQ(container->StateNameGet(), "C");
    EXPECT_EQ(events.Take(), "");

    // The cast picks the overload taking a widget, as a bare nullptr would also match the one
    // taking a name. A null state hides and disables every child.
    container->StateSet(static_cast<Widget*>(nullptr));
    EXPECT_EQ(FlagsGet(container), "-- -- -- ");
    EXPECT_EQ(events.Take(), "lua L.S OnStateChange nil C, native L.S nil C");
    container->StateSet(container->ChildGet(0));
    EXPECT_EQ(events.Take(), "lua L.S OnStateChange A nil, native L.S A nil");

    // Only the native callback goes away; the Lua handler still reports the next change.
    container->OnStateChangeUnregister(ChangeLog);
    container->StateSet("B");
    EXPECT_EQ(events.Take(), "lua L.S OnStateChange B A");
}
} // namespace

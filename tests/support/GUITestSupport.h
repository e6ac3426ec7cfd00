#pragma once
// The widget tests' fixture: a temporary data root of loose files written by the test (layer
// folders under "Graphics/GUI/"), the engine services the toolkit needs started in order, a
// scripted clock, the combined mouse's fields and the typed keys set directly, one call that runs
// a GUI frame, and a recorder of every Lua and native event with its widget path.
//
// GUIFixture runs without a display (the matrix stack only); GUIDrawFixture opens a window on
// the X server named by DISPLAY (run under scripts/with-xvfb.sh) and draws every frame.

#include "ContainerWidget.h"
#include "FileManagerStdio.h"
#include "GUIManager.h"
#include "TestSupport.h"
#include "Widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// Logs events as "<kind> <path> <event>", kind "lua" or "native", path the widget's names from
// its layer down ("Menu.Panel.OK"). While one recorder is current, the Lua function
// EventRecord(path, event) logs "lua <path> <event>".
class EventRecorder
{
public:
    EventRecorder();
    ~EventRecorder();
    void Log(Widget* widget, const char* event);
    void LogText(const std::string& text) { entries.push_back(text); }
    // Every entry joined by ", "; Take also clears.
    std::string Get() const;
    std::string Take();
    void Clear() { entries.clear(); }
    // The names from the layer down; the root answers "RootWidget"; null gives "(null)".
    static std::string PathGet(Widget* widget);

    std::vector<std::string> entries;
    // The Lua function EventRecord.
    static void LuaRecord(const char* path, const char* event);

private:
    static EventRecorder* current;
};

// Lua handlers that record: for each (path, event) the line
// GUI.<path>.<event> = function(...) EventRecord("<path>", "<event>") end.
std::string LuaRecordHandlers(const std::vector<std::pair<std::string, std::string>>& handlers);

// Test widget types, registered by the fixture: "TestWidget" (a Widget) and "TestContainer" (a
// ContainerWidget). They log every base event natively (after the base class's handling), raise
// Lua "OnClick", "OnPress" and "OnRelease" first as a button does, and use Lua events.
template <class Base>
class RecordingWidget : public Base
{
public:
    static Widget* Create(const char*, HeapID) { return new RecordingWidget<Base>; }
    void OnPress() override
    {
        Event("OnPress", true, [this] { Base::OnPress(); });
    }
    void OnRelease() override
    {
        Event("OnRelease", true, [this] { Base::OnRelease(); });
    }
    void OnClick() override
    {
        Event("OnClick", true, [this] { Base::OnClick(); });
    }
    void OnMouseOver() override
    {
        Event("OnMouseOver", false, [this] { Base::OnMouseOver(); });
    }
    void OnMouseOut() override
    {
        Event("OnMouseOut", false, [this] { Base::OnMouseOut(); });
    }
    void OnDrag() override
    {
        Event("OnDrag", false, [this] { Base::OnDrag(); });
    }
    void OnHold(int count) override
    {
        Base::OnHold(count);
        Log(("OnHold(" + std::to_string(count) + ")").c_str());
    }
    void OnFocusGain() override
    {
        Event("OnFocusGain", false, [this] { Base::OnFocusGain(); });
    }
    void OnFocusLose() override
    {
        Event("OnFocusLose", false, [this] { Base::OnFocusLose(); });
    }
    bool EventScriptsUseCheck() override { return true; }

    // Called with every native event; the fixture points it at its recorder.
    static EventRecorder* recorder;
    // Called after the native event is logged, when set (a test's own callback).
    void (*callback)(Widget* widget, const char* event, void* userData) = nullptr;
    void* callbackUserData = nullptr;

private:
    template <class Step>
    void Event(const char* event, bool lua, Step step)
    {
        step();
        if (lua)
        {
            this->EventScriptCallF(event, nullptr);
        }
        Log(event);
    }
    void Log(const char* event)
    {
        if (recorder)
        {
            recorder->Log(this, event);
        }
        if (callback)
        {
            callback(this, event, callbackUserData);
        }
    }
};

template <class Base>
EventRecorder* RecordingWidget<Base>::recorder = nullptr;

typedef RecordingWidget<Widget> TestWidget;
typedef RecordingWidget<ContainerWidget> TestContainer;

class GUIFixture : public ::testing::Test
{
protected:
    // The key codes the list and table widgets read: the arrows, Page Up and Down, Return.
    static constexpr int KEY_UP = 126;
    static constexpr int KEY_DOWN = 125;
    static constexpr int KEY_PAGE_UP = 116;
    static constexpr int KEY_PAGE_DOWN = 121;
    static constexpr int KEY_RETURN = 36;

    void SetUp() override;
    void TearDown() override;

    // Writes Graphics/GUI/<name>/Widgets.json with the layout, Sprites.json with sprites and,
    // when script is not empty, Scripts.lua.
    void LayerWrite(const std::string& name, const std::string& layout, const std::string& script = "",
                    const std::string& sprites = "{}");
    // Writes a file under the data root (path relative to it).
    void FileWrite(const std::string& path, const std::string& contents);
    void FileRemove(const std::string& path);
    // Pushes a layer without callback; asserts that it worked.
    void Push(const std::string& name);
    // The widget at a path, or null.
    Widget* W(const std::string& path);
    template <class T>
    T* As(const std::string& path)
    {
        return dynamic_cast<T*>(W(path));
    }

    // The combined mouse as the next frame will see it.
    void PointerSet(int x, int y);
    void ButtonSet(bool down);
    void ConnectedSet(bool connected);
    // Characters typed before the next frame (one UTF-8 character per entry).
    void KeysType(const std::vector<std::string>& characters);
    // Press at (x, y) in one frame, release in the next.
    void Click(int x, int y, unsigned ms = 16);
    // One GUI frame of ms: the mouse and keyboard fields, the GUI update, then (with a display)
    // the draw. The scripted clock advances by ms.
    void Frame(unsigned ms = 16);
    void Frames(int count, unsigned ms = 16);

    // The warnings logged since the last call.
    std::string WarningsTake();

    // Whether the fixture opens a window and draws.
    virtual bool DrawingCheck() const { return false; }

    TemporaryFolder dataRoot;
    FileManagerStdio files;
    LogRecorder log;
    std::unique_ptr<AlertRecorder> alerts;
    EventRecorder events;
    // The scripted clock: milliseconds run by Frame.
    unsigned elapsed = 0;
    // Engine-heap blocks in use before the services started; the same must be in use after.
    unsigned long long heapBlocksBefore = 0;

    Point2<int> pointer = Point2<int>(0, 0);
    bool buttonDown = false;
    bool mouseConnected = true;
    std::vector<std::string> typed;

private:
    void ServicesStart();
    void ServicesStop();
};

// The same with a window of the game size 1024 x 768 on DISPLAY, cleared to clearColor, drawing
// every frame (Screen PreDraw, GUI Draw; the frame is left in the back buffer for FrameRead).
class GUIDrawFixture : public GUIFixture
{
protected:
    bool DrawingCheck() const override { return true; }
};
} // namespace TestSupport
} // namespace Velmora

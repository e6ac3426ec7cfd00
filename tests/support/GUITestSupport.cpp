/*
 * Drives the GUI toolkit through scripted frames and records the events it raises as text. Setup
 * starts the services, then the GUI on top of them, and points both test widget types at the
 * fixture's recorder. Tests change only pointer, button and typed characters; Frame copies these
 * into the engine's mouse and keyboard, then updates the GUI and, with a display, draws it.
 * Teardown goes the other way, checking for unread warnings and leftover heap blocks while the log
 * and the memory manager still run.
 */
#include "GUITestSupport.h"

#include "DisplayTestSupport.h"
#include "EventManager.h"
#include "FileManager.h"
#include "FontManager.h"
#include "GraphicsPathManager.h"
#include "ImageManagerOpenGL.h"
#include "KeyboardManager.h"
#include "Platform/Screen.h"
#include "Memory.h"
#include "MouseManagerManyMouse.h"
#include "ScriptManager.h"
#include "SpriteManager.h"
#include "TextureManagerOpenGL.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace Velmora
{
namespace TestSupport
{
EventRecorder* EventRecorder::current = nullptr;

EventRecorder::EventRecorder()
{
    // The Lua function is static and has no recorder of its own, so it writes to the one
    // constructed last.
    current = this;
}

EventRecorder::~EventRecorder()
{
    // An older recorder destroyed after a newer one was made leaves the newer one current.
    if (current == this)
    {
        current = nullptr;
    }
}

void EventRecorder::Log(Widget* widget, const char* event)
{
    entries.push_back(std::string("native ") + PathGet(widget) + " " + event);
}

std::string EventRecorder::Get() const
{
    std::string joined;
    for (const std::string& entry : entries)
    {
        joined += (joined.empty() ? "" : ", ") + entry;
    }
    return joined;
}

std::string EventRecorder::Take()
{
    std::string joined = Get();
    entries.clear();
    return joined;
}

std::string EventRecorder::PathGet(Widget* widget)
{
    if (!widget)
    {
        return "(null)";
    }
    std::string path;
    for (Widget* at = widget; at; at = at->ParentGet())
    {
        // Names are prepended while climbing: "OK", "Panel.OK", "Menu.Panel.OK". The parentless
        // root ends the climb, unless it is the widget asked about, whose own name is then the
        // answer.
        if (!at->ParentGet() && at != widget)
        {
            // The root is not part of a path.
            break;
        }
        const char* name = at->NameGet();
        path = std::string(name ? name : "(unnamed)") + (path.empty() ? "" : "." + path);
    }
    return path;
}

void EventRecorder::LuaRecord(const char* path, const char* event)
{
    if (current)
    {
        current->entries.push_back(std::string("lua ") + (path ? path : "(nil)") + " " +
                                   (event ? event : "(nil)"));
    }
}

std::string LuaRecordHandlers(const std::vector<std::pair<std::string, std::string>>& handlers)
{
    std::string script;
    for (const auto& handler : handlers)
    {
        // Path and event are pasted in unescaped, so they must be plain Lua names.
        script += "GUI." + handler.first + "." + handler.second + " = function(...) EventRecord(\"" +
                  handler.first + "\", \"" + handler.second + "\") end\n";
    }
    return script;
}

void GUIFixture::SetUp()
{
    ServicesStart();
    // The recorder is a static of the template, one for each base class, so both need setting.
    RecordingWidget<Widget>::recorder = &events;
    RecordingWidget<ContainerWidget>::recorder = &events;
    ScriptManager::instance.FunctionAdd("EventRecord", &EventRecorder::LuaRecord);
    GUIManager::instance.Init(false);
    GUIManager::instance.WidgetFactoryRegister("TestWidget", TestWidget::Create);
    GUIManager::instance.WidgetFactoryRegister("TestContainer", TestContainer::Create);
    MouseManagerManyMouse::mouse = Mouse();
    MouseManagerManyMouse::mouse.connected = true;
    // Wipes what an earlier test left in the single mice; each pointer gets its own slot.
    for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
    {
        MouseManagerManyMouse::mice[i] = Mouse();
        MouseManagerManyMouse::micePointers[i] = &MouseManagerManyMouse::mice[i];
    }
}

void GUIFixture::TearDown()
{
    // The GUI goes first, while the services and recorders it was started with are still there.
    GUIManager::instance.Deinit();
    RecordingWidget<Widget>::recorder = nullptr;
    RecordingWidget<ContainerWidget>::recorder = nullptr;
    // Read before ServicesStop ends the log, so warnings from the GUI's shutdown count too. A test
    // that expects a warning has to take it itself.
    EXPECT_EQ(WarningsTake(), "") << "warnings the test did not read";
    ServicesStop();
}

void GUIFixture::ServicesStart()
{
    alerts.reset(new AlertRecorder);
    if (DrawingCheck())
    {
        ScreenStart(Point2<int>(1024, 768));
    }
    else
    {
        // Without a window only the common part of the screen starts, so the game size is set by
        // hand. Memory comes first because the later calls are given its heap.
        QuibMemoryInit();
        EventManager::instance.Init(HEAP_DEFAULT);
        Screen::instance.gameSize = Point2<int>(1024, 768);
        Screen::instance.ScreenCommon::Init(HEAP_DEFAULT, "Graphics", nullptr);
    }
    log.Start();
    ASSERT_TRUE(files.Init(dataRoot.PathGet().c_str()));
    theFiles = &files;
    GraphicsPathManager::instance.Set(0, "Graphics");
    // Taken after the screen, event manager and files are up, so their blocks belong to the
    // baseline and only what starts later must give everything back.
    heapBlocksBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    ScriptManager::instance.Init(HEAP_DEFAULT, theFiles);
    KeyboardManager::keyboard.Init();
    TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
    ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
    FontManager::instance.Init(HEAP_DEFAULT);
    SpriteManager::instance.Init();
}

void GUIFixture::ServicesStop()
{
    SpriteManager::instance.Deinit();
    FontManager::instance.Deinit();
    ImageManagerOpenGL::instance.Deinit();
    TextureManagerOpenGL::instance.Deinit();
    ScriptManager::instance.Deinit();
    // Compared before the screen and event manager stop, since their blocks were in the baseline.
    // It compares block counts, not sizes.
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), heapBlocksBefore) << "engine memory left";
    theFiles = nullptr;
    log.Stop();
    if (DrawingCheck())
    {
        // Frame leaves its last drawing open; it is closed here before the screen goes away.
        if (Screen::instance.drawing)
        {
            Screen::instance.PostDraw();
        }
        ScreenStop();
    }
    else
    {
        Screen::instance.ScreenCommon::Deinit();
        EventManager::instance.Deinit();
    }
    alerts.reset();
}

void GUIFixture::FileWrite(const std::string& path, const std::string& contents)
{
    std::string full = dataRoot.PathGet();
    // Makes each parent in turn: "Graphics/GUI/Menu/Widgets.json" gives "Graphics", "Graphics/GUI"
    // and "Graphics/GUI/Menu". mkdir's result is ignored because the folder may already exist.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
    {
        mkdir((full + path.substr(0, slash)).c_str(), 0700);
    }
    // Qualified because the plain name would find this member function again.
    TestSupport::FileWrite(full + path, contents);
}

void GUIFixture::FileRemove(const std::string& path)
{
    remove((dataRoot.PathGet() + path).c_str());
}

void GUIFixture::LayerWrite(const std::string& name, const std::string& layout, const std::string& script,
                            const std::string& sprites)
{
    const std::string folder = "Graphics/GUI/" + name + "/";
    FileWrite(folder + "Widgets.json", layout);
    FileWrite(folder + "Sprites.json", sprites);
    // With an empty script, a Scripts.lua written earlier for the same layer stays.
    if (!script.empty())
    {
        FileWrite(folder + "Scripts.lua", script);
    }
}

void GUIFixture::Push(const std::string& name)
{
    // A failed assertion ends only this helper; the calling test runs on.
    ASSERT_TRUE(GUIManager::instance.Push(name.c_str(), nullptr, nullptr)) << name;
}

Widget* GUIFixture::W(const std::string& path)
{
    return GUIManager::instance.WidgetGetByPath(path.c_str());
}

void GUIFixture::PointerSet(int x, int y)
{
    pointer = Point2<int>(x, y);
}

void GUIFixture::ButtonSet(bool down)
{
    buttonDown = down;
}

void GUIFixture::ConnectedSet(bool connected)
{
    mouseConnected = connected;
}

void GUIFixture::KeysType(const std::vector<std::string>& characters)
{
    // Appends, so several calls before one frame add up.
    typed.insert(typed.end(), characters.begin(), characters.end());
}

void GUIFixture::Click(int x, int y, unsigned ms)
{
    // Two frames, so the button's previous and current states differ once for the press and once
    // for the release. The clock moves by twice ms, 32 by default, and the pointer stays at the
    // spot.
    PointerSet(x, y);
    ButtonSet(true);
    Frame(ms);
    ButtonSet(false);
    Frame(ms);
}

void GUIFixture::Frame(unsigned ms)
{
    Mouse& mouse = MouseManagerManyMouse::mouse;
    // The old state must be saved before it is overwritten, as motion is taken from it: from (10,
    // 10) to (15, 12) gives (5, 2), and a pointer left alone gives (0, 0) in the next frame.
    mouse.positionPrevious = mouse.position;
    mouse.buttonsPrevious = mouse.buttonsCurrent;
    mouse.position = pointer;
    mouse.motion = Point2<int>(pointer.x - mouse.positionPrevious.x, pointer.y - mouse.positionPrevious.y);
    // Replaces the whole mask, so no button but the left is ever down after this.
    mouse.buttonsCurrent = buttonDown ? static_cast<unsigned>(MouseCommon::BUTTON_LEFT) : 0u;
    mouse.connected = mouseConnected;

    // The typed characters follow what key events the test gave the keyboard; the frame's
    // keyboard update makes them this frame's (the key states stay as the test set them).
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    for (const std::string& character : typed)
    {
        const int index = keyboard.typedCharacterCountFilling;
        // Characters beyond the keyboard's limit are dropped, not kept for the next frame.
        if (index < KeyboardCommon::TYPED_CHARACTER_COUNT_MAX)
        {
            snprintf(keyboard.typedCharactersFilling[index], KeyboardCommon::TYPED_CHARACTER_SIZE, "%s",
                     character.c_str());
            keyboard.typedCharacterSourcesFilling[index] = {-1, false};
            keyboard.typedCharacterCountFilling = index + 1;
        }
    }
    typed.clear();
    keyboard.Update(false);

    elapsed += ms;
    GUIManager::instance.Update(ms);
    if (DrawingCheck())
    {
        Screen& screen = Screen::instance;
        // The previous frame is finished only now, which kept its picture readable between calls.
        // In the first frame nothing is open yet.
        if (screen.drawing)
        {
            screen.PostDraw();
        }
        screen.PreDraw();
        screen.DrawMode2D(false);
        GUIManager::instance.Draw();
    }
}

void GUIFixture::Frames(int count, unsigned ms)
{
    for (int i = 0; i < count; ++i)
    {
        Frame(ms);
    }
}

std::string GUIFixture::WarningsTake()
{
    return log.Take();
}
} // namespace TestSupport
} // namespace Velmora

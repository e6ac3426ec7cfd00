/*
 * Keeps the GUI layers as children of one root container and runs them each frame: Update routes
 * the mice to the widgets under them, updates the tree and then destroys the widgets queued as
 * garbage. Layers enter through Push, InsertAbove or InsertBelow, built from a preloaded layout or
 * from their folder. Removal goes through GarbageAdd, so a handler may remove a widget that the
 * manager is still working with. The maps of factories, preloads and layer counts own copies of
 * their name keys. Init must come before layers can be added, and Deinit undoes it.
 */
#include "GUIManager.h"

#include "GUIManagerLuaScriptMethods.h"

#include "ContainerWidget.h"
#include "Debug.h"
#include "EventManager.h"
#include "EventRegistration.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "GameStateManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LayerWidget.h"
#include "MouseCommon.h"
#include "MouseManagerManyMouse.h"
#include "ParticleManager2D.h"
#include "ProgressionManager.h"
#include "Platform/Screen.h"
#include "ScriptManager.h"
#include "SpriteManager.h"
#include "UTF8.h"
#include "WidgetTransitionLinear.h"
#include "WidgetTransitionTranslate.h"

// Widget classes registered with the factory.
#include "DropDownListWidget.h"

#include "LabelWidget.h"

#include "NumberLabelWidget.h"

#include "ParticleEffectWidget.h"

#include "PressButtonWidget.h"

#include "ProgressBarWidget.h"

#include "RadioButtonContainerWidget.h"

#include "RadioButtonWidget.h"

#include "RingSelectorWidget.h"

#include "ScrollBoxWidget.h"

#include "SliderWidget.h"

#include "SpriteWidget.h"

#include "StateContainerWidget.h"

#include "TableColumnTitleButtonWidget.h"

#include "TableWidget.h"

#include "TextDocumentWidget.h"

#include "TextEntryWidget.h"

#include "ToggleButtonWidget.h"

#include "VirtualKeyboardWidget.h"

#include "JoystickWidget.h"

#include <cstring>

namespace Velmora
{
GUIManager GUIManager::instance;

namespace
{
struct WidgetFactoryEntry
{
    const char* name;
    GUIManager::WidgetFactory factory;
};

// The widget factories, in registration order.
const WidgetFactoryEntry WIDGET_FACTORIES[] = {
    {"Container", ContainerWidget::Create},

    {"DropDownList", DropDownListWidget::Create},

    {"Label", LabelWidget::Create},

    {"NumberLabel", NumberLabelWidget::Create},

    {"ParticleEffect", ParticleEffectWidget::Create},

    {"PressButton", PressButtonWidget::Create},

    {"ProgressBar", ProgressBarWidget::Create},

    {"RadioButtonContainer", RadioButtonContainerWidget::Create},

    {"RadioButton", RadioButtonWidget::Create},

    {"RingSelector", RingSelectorWidget::Create},

    {"ScrollBox", ScrollBoxWidget::Create},

    {"Slider", SliderWidget::Create},

    {"Sprite", SpriteWidget::Create},

    {"StateContainer", StateContainerWidget::Create},

    {"TableColumnTitleButton", TableColumnTitleButtonWidget::Create},

    {"Table", TableWidget::Create},

    {"TextDocument", TextDocumentWidget::Create},

    {"TextEntry", TextEntryWidget::Create},

    {"ToggleButton", ToggleButtonWidget::Create},

    {"VirtualKeyboard", VirtualKeyboardWidget::Create},

    {"Joystick", JoystickWidget::Create},
};

// Bytes in the path buffers below; a path that cannot be formatted into one makes the caller give
// up.
const int GUI_PATH_SIZE = 260;

const char* const PRELOAD_FAILED_WORDS =
    "GUIManager::Preload -- failed to load GUI layer specification file: \"%s\"\n";
const char* const LUA_GUI_TABLE_CREATE =
    " \n-- Initialize the table of tables of callback functions sorted by layer name \nGUI = {}";

// Passing null to a %s conversion is undefined, so warnings print a fixed word for it.
const char* Printable(const char* text)
{
    return text ? text : "(null)";
}

// Removes every entry of a map keyed by owned name copies.
template <class MapType>
void NameMapRelease(MapType& map)
{
    typename MapType::Iterator it = map.Begin();
    // The loop has no step of its own: it relies on Remove leaving the iterator on another entry
    // or past the end.
    while (it.WithinCheck())
    {
        // Read before Remove, while the iterator still names this entry, and freed only after the
        // map has let go of it.
        const char* key = it.Key();
        map.Remove(it);
        StringDelete(key);
    }
    map.Clear();
    map.ReserveSizeSet(0);
}

// Registering a known name replaces its value and keeps the stored key. A new name is cloned, so
// the caller's string need not outlive the call; NameMapRelease frees the clone.
template <class MapType, class Value>
void NameMapSet(MapType& map, const char* name, Value value)
{
    typename MapType::Iterator it = map.Find(name);
    if (it.WithinCheck())
    {
        it.Value() = value;
        return;
    }
    map.Add(StringClone(name, HEAP_DEFAULT), value);
}
} // namespace

void GUIManager::Init(bool newMultipleMice)
{
    if (initialized)
    {
        return;
    }
    mice.allocator = theAllocatorDefault;
    mice.Reserve(MouseManagerManyMouse::MICE_COUNT);
    // Comes before RootCreate; MultipleMiceSet tells the root about new mice only when there is
    // one.
    MultipleMiceSet(newMultipleMice);
    transitionFactories.Init(&StringComparator, theAllocatorDefault);
    widgetFactories.Init(&StringComparator, theAllocatorDefault);
    preloads.Init(&StringComparator, theAllocatorDefault);
    garbage.Init(theAllocatorDefault);
    layerReferenceCounts.Init(&MapComparatorDefault<StringHashPair>, theAllocatorDefault);
    focus = nullptr;
    garbageDeinitRunning = false;
    guiArea = Box2<float>(0.0f, 0.0f, static_cast<float>(Screen::instance.gameSize.x),
                          static_cast<float>(Screen::instance.gameSize.y));
    // Runs before the root and the layers are made, so their handler tables have a GUI table to go
    // into.
    ScriptManager::instance.Execute(LUA_GUI_TABLE_CREATE);
    RootCreate();
    ServicesStart();
    FactoriesRegister();
    EventsRegister();
    GUIManagerLuaScriptMethods::Register();
    // Set last, so calls that check it, such as GarbageAdd, FocusSet and Update, do nothing while
    // Init is still at work.
    initialized = true;
}

void GUIManager::RootCreate()
{
    root = new ContainerWidget;
    root->Init("RootWidget", nullptr);
    root->BoundsSet(guiArea);
    root->CanHaveFocusSet(true);
}

// The flags record which services this manager started itself, so that ServicesStop leaves alone
// those that were already running.
void GUIManager::ServicesStart()
{
    if (!ProgressionManager::instance.InitializedCheck())
    {
        ProgressionManager::instance.Init();
        progressionManagerStarted = true;
    }
    if (!ParticleManager2D::instance.initialized)
    {
        ParticleManager2D::instance.Init(HEAP_DEFAULT, HEAP_TEMP);
        particleManagerStarted = true;
    }
}

void GUIManager::ServicesStop()
{
    if (progressionManagerStarted)
    {
        ProgressionManager::instance.Deinit();
        progressionManagerStarted = false;
    }
    if (particleManagerStarted)
    {
        ParticleManager2D::instance.Deinit();
        particleManagerStarted = false;
    }
}

void GUIManager::FactoriesRegister()
{
    // Every movement name leads to the same Create function, so a translate transition can be
    // asked for by its movement.
    for (int i = 0; i < WidgetTransitionTranslate::MOVEMENT_COUNT; ++i)
    {
        TransitionFactoryRegister(WIDGET_TRANSITION_TRANSLATE_MOVEMENT_NAMES[i],
                                  WidgetTransitionTranslate::Create);
    }
    TransitionFactoryRegister(WidgetTransitionLinear::TYPE_NAME, WidgetTransitionLinear::Create);
    for (const WidgetFactoryEntry& entry : WIDGET_FACTORIES)
    {
        WidgetFactoryRegister(entry.name, entry.factory);
    }
}

// Runs the time reader that belongs to the transition type and drops the times it returns. A name
// that is neither linear nor a movement is ignored.
void GUIManager::TransitionTimesRead(const char* typeName, JSONValue* definition)
{
    if (!typeName)
    {
        return;
    }
    unsigned duration = 0;
    if (!strcmp(typeName, WidgetTransitionLinear::TYPE_NAME))
    {
        unsigned delay = 0;
        WidgetTransitionLinear::TimesRead(definition, &delay, &duration);
        return;
    }
    for (int i = 0; i < WidgetTransitionTranslate::MOVEMENT_COUNT; ++i)
    {
        if (!strcmp(typeName, WIDGET_TRANSITION_TRANSLATE_MOVEMENT_NAMES[i]))
        {
            int delay = 0;
            // A null definition is read as the shared dummy value here.
            WidgetTransitionTranslate::TimesRead(definition ? definition : &JSONValue::dummyValue, &delay,
                                                 &duration);
            return;
        }
    }
}

void GUIManager::FactoriesRelease()
{
    NameMapRelease(transitionFactories);
    NameMapRelease(widgetFactories);
}

void GUIManager::EventsRegister()
{
    static const EventID languageChange("OnLanguageChange");
    static const EventID postDeinit("GameStatePostDeinit");
    EventManager& events = EventManager::instance;
    // Both registrations carry this as their handler, which is how Deinit takes them out with a
    // single call.
    events.Register(&languageChange, new Method0EventRegistration<GUIManager>(this, &GUIManager::TextRefresh),
                    this);
    events.Register(&postDeinit,
                    new Method0EventRegistration<GUIManager>(this, &GUIManager::GameStatePostDeinit), this);
}

void GUIManager::Update(unsigned ms)
{
    if (!initialized)
    {
        return;
    }
    // Taken once for the whole frame, so every mouse is treated alike even if a handler of the
    // first one starts a transition.
    const bool accepting = AcceptingInputCheck();
    for (int i = 0; i < mice.SizeGet(); ++i)
    {
        MouseRoute(mice[i], accepting);
    }
    root->Update(ms);
    // Last in the frame, when neither the routing nor the tree update is still holding a widget
    // that was removed.
    GarbageDeinit();
}

// Compares the widget now under the pointer with last frame's, sends out and over events, then
// handles the buttons. A click needs press and release on the same widget: pressing A, sliding to
// B and letting go gives B an OnRelease but no OnClick.
void GUIManager::MouseRoute(GUIMouse& record, bool accepting)
{
    MouseCommon* mouse = record.mouse;
    const bool connected = mouse && mouse->connected;
    // A press is forgotten once input stops or its widget is disabled, so a later release there
    // does not count as a click.
    if (record.widgetPressed && (!accepting || !record.widgetPressed->EnabledCheck()))
    {
        record.widgetPressed = nullptr;
    }
    // Stays null for a disconnected mouse or while input is blocked, so the widget that was under
    // the pointer still gets its OnMouseOut.
    Widget* under = nullptr;
    if (connected && accepting)
    {
        Point2<float> pointer(static_cast<float>(mouse->position.x), static_cast<float>(mouse->position.y));
        under = root->WidgetAtPointGet(pointer);
    }
    Widget* old = record.widgetUnderMouse;
    // Stored before the handlers run, so they see the new widget, and a GarbageAdd from inside one
    // can still clear the record.
    record.widgetUnderMouse = under;
    if (old != under)
    {
        if (old)
        {
            old->OnMouseOut();
        }
        if (under)
        {
            under->OnMouseOver();
        }
    }
    // A widget removed by an earlier event of this frame gets no further events.
    if (under && !under->GarbageRecursiveCheck())
    {
        // Release is handled before press, so a frame that holds both ends the earlier click and
        // then begins a new one.
        if (mouse->LeftJustReleased())
        {
            under->OnRelease();
            // Checked again because OnRelease may have removed the widget.
            if (record.widgetPressed == under && !under->GarbageRecursiveCheck())
            {
                under->OnClick();
            }
        }
        if (mouse->LeftJustPressed() && !under->GarbageRecursiveCheck())
        {
            FocusSet(under);
            under->guiMouse = &record;
            under->OnPress();
            // OnPress may have queued the widget, and GarbageAdd clears the records only at that
            // moment; storing it unchecked would leave a pointer to a widget about to be
            // destroyed.
            record.widgetPressed = under->GarbageRecursiveCheck() ? nullptr : under;
        }
    }
    else if (!under && connected && mouse->LeftJustPressed())
    {
        record.widgetPressed = nullptr;
    }
    if (!connected || !accepting)
    {
        record.widgetPressed = nullptr;
        record.widgetUnderMouse = nullptr;
    }
}

void GUIManager::Draw()
{
    if (!initialized)
    {
        return;
    }
    root->PreDraw();
    root->Draw();
    root->PostDraw();
}

// The order matters. Events are unregistered first, and the root then goes through the garbage
// queue while initialized is still true, because GarbageAdd and GarbageDeinit do nothing
// otherwise. The flag is cleared at the very end, after which Init may run again.
void GUIManager::Deinit()
{
    if (!initialized)
    {
        return;
    }
    EventManager::instance.UnregisterHandlerHelper(this);
    GarbageAdd(root);
    root = nullptr;
    GarbageDeinit();
    garbage.Clear();
    garbage.ReserveSizeSet(0);
    typedef Map<StringHashPair, int>::Iterator CountIterator;
    CountIterator it = layerReferenceCounts.Begin();
    while (it.WithinCheck())
    {
        // The map key holds the cloned name, so the pointer is taken before Remove and freed after
        // it.
        const char* key = it.Key().name;
        layerReferenceCounts.Remove(it);
        StringDelete(key);
    }
    layerReferenceCounts.Clear();
    layerReferenceCounts.ReserveSizeSet(0);
    // Kept until the garbage is gone, because GarbageAdd walks the mice for each widget that is
    // queued on the way.
    mice.Deinit();
    PreloadsRelease();
    ServicesStop();
    FactoriesRelease();
    focus = nullptr;
    initialized = false;
}

void GUIManager::PreloadsRelease()
{
    while (preloads.SizeGet() > 0)
    {
        Map<const char*, PreloadEntry, NameComparator>::Iterator it = preloads.Begin();
        char layerName[GUI_PATH_SIZE];
        // Copied out because the last UndoPreload frees the key while the name is still in use by
        // this loop.
        UTF8Strncpy(layerName, it.Key(), sizeof(layerName));
        // Undoes as many times as the layer was preloaded: a count of 3 takes three calls, and the
        // third removes the entry. At least one call is made, so that the outer loop moves on.
        const int count = it.Value().count > 0 ? it.Value().count : 1;
        for (int i = 0; i < count; ++i)
        {
            UndoPreload(layerName);
        }
    }
    preloads.Clear();
    preloads.ReserveSizeSet(0);
}

// Builds the layer with the root as parent but does not add it to the root's children; the caller
// must place it or destroy it. Null means that nothing was made.
LayerWidget* GUIManager::LayerInit(const char* layerName)
{
    if (!layerName)
    {
        return nullptr;
    }
    JSONValue* layout = nullptr;
    Map<const char*, PreloadEntry, NameComparator>::Iterator it = preloads.Find(layerName);
    if (it.WithinCheck())
    {
        layout = it.Value().layout;
    }
    // A preloaded layout makes the look for the layer's files unnecessary.
    if (!layout && !LayerWidget::ExistsCheck(layerName))
    {
        return nullptr;
    }
    char folder[GUI_PATH_SIZE];
    if (!UTF8Snprintf(folder, sizeof(folder), "GUI/%s", layerName))
    {
        return nullptr;
    }
    LayerWidget* layer = new LayerWidget;
    layer->InitFromFolder(layerName, root, folder, layout);
    return layer;
}

// The callback is registered before OnInit so that it hears that very call, and the layer must
// already be in the tree. The result is true so that callers can return it directly.
bool GUIManager::LayerPlace(LayerWidget* layer, LayerWidget::OnInitCallback callback, void* userData)
{
    layer->OnInitRegister(callback, userData);
    layer->OnInit();
    return true;
}

bool GUIManager::Push(const char* layerName, LayerWidget::OnInitCallback callback, void* userData)
{
    if (!initialized)
    {
        return false;
    }
    LayerWidget* layer = LayerInit(layerName);
    if (!layer)
    {
        WarningPrintf("GUIManager::Push -- GUI layer not found: \"%s\"\n", Printable(layerName));
        return false;
    }
    // The last child is the top layer, the one that Pop takes away.
    root->ChildAddLast(layer);
    return LayerPlace(layer, callback, userData);
}

bool GUIManager::InsertAbove(const char* existingName, const char* layerName,
                             LayerWidget::OnInitCallback callback, void* userData)
{
    if (!initialized)
    {
        return false;
    }
    LayerWidget* layer = LayerInit(layerName);
    if (!layer)
    {
        WarningPrintf("GUIManager::InsertAbove -- GUI layer not found: \"%s\"\n", Printable(layerName));
        return false;
    }
    // Without a layer of the existing name the new one never entered the tree, so it is destroyed
    // at once and not queued as garbage.
    if (!root->ChildAddAfter(existingName, layer))
    {
        layer->Deinit();
        delete layer;
        return false;
    }
    return LayerPlace(layer, callback, userData);
}

bool GUIManager::InsertBelow(const char* existingName, const char* layerName,
                             LayerWidget::OnInitCallback callback, void* userData)
{
    if (!initialized)
    {
        return false;
    }
    LayerWidget* layer = LayerInit(layerName);
    if (!layer)
    {
        WarningPrintf("GUIManager::InsertBelow -- GUI layer not found: \"%s\"\n", Printable(layerName));
        return false;
    }
    // Earlier children lie below later ones. A failed insert is cleaned up as in InsertAbove.
    if (!root->ChildAddBefore(existingName, layer))
    {
        layer->Deinit();
        delete layer;
        return false;
    }
    return LayerPlace(layer, callback, userData);
}

void GUIManager::Pop()
{
    if (initialized)
    {
        root->ChildLastRemove();
    }
}

bool GUIManager::Remove(const char* layerName)
{
    return initialized && root->ChildRemove(layerName);
}

// Loads a layer's layout and sprites ahead of use and counts the requests, so each successful
// Preload needs its own UndoPreload. A missing file or a failed load leaves no entry behind.
void GUIManager::Preload(const char* layerName)
{
    if (!layerName)
    {
        return;
    }
    Map<const char*, PreloadEntry, NameComparator>::Iterator it = preloads.Find(layerName);
    if (it.WithinCheck())
    {
        ++it.Value().count;
        return;
    }
    char folder[GUI_PATH_SIZE];
    char layoutPath[GUI_PATH_SIZE];
    char spritePath[GUI_PATH_SIZE];
    if (!UTF8Snprintf(folder, sizeof(folder), "GUI/%s", layerName) ||
        !UTF8Snprintf(layoutPath, sizeof(layoutPath), "%s/Widgets", folder) ||
        !UTF8Snprintf(spritePath, sizeof(spritePath), "%s/Sprites", folder))
    {
        return;
    }
    if (!JSONParser::GraphicsPathExistsCheck(layoutPath, theFiles, nullptr, 0))
    {
        WarningOncePrintf("GUIManager::Preload -- GUI layer specification file not found: \"%s\"\n",
                          layoutPath);
        return;
    }
    char* key = StringClone(layerName, HEAP_DEFAULT);
    PreloadEntry entry;
    entry.count = 1;
    // The entry goes in before the load and gets its layout afterwards; a failed load takes it out
    // again.
    preloads.Add(key, entry);
    // A layout's faults named once a run, whoever reads it (a preload made again, the layer).
    JSONValue* layout = nullptr;
    {
        WarningOnceScope once(layoutPath);
        JSONParser parser;
        layout = parser.GraphicsPathLoad(layoutPath, theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
    }
    if (!layout)
    {
        WarningOncePrintf(PRELOAD_FAILED_WORDS, layoutPath);
        // The entry is removed by its key, so the string may be freed only afterwards.
        preloads.Remove(key);
        StringDelete(key);
        return;
    }
    preloads.Find(layerName).Value().layout = layout;
    // Reached only with a loaded layout and a new entry, so it pairs with the single unload in
    // UndoPreload.
    SpriteManager::instance.ResourceFileLoad(spritePath);
}

void GUIManager::UndoPreload(const char* layerName)
{
    if (!layerName)
    {
        return;
    }
    Map<const char*, PreloadEntry, NameComparator>::Iterator it = preloads.Find(layerName);
    if (!it.WithinCheck())
    {
        return;
    }
    // After two Preload calls the first undo leaves 1 and returns; the second reaches 0 and
    // releases the layout and the sprites.
    if (--it.Value().count > 0)
    {
        return;
    }
    JSONValue* layout = it.Value().layout;
    const char* key = it.Key();
    preloads.Remove(it);
    if (layout)
    {
        layout->Deinit();
        delete layout;
    }
    char spritePath[GUI_PATH_SIZE];
    if (UTF8Snprintf(spritePath, sizeof(spritePath), "GUI/%s/Sprites", key))
    {
        SpriteManager::instance.ResourceFileUnload(spritePath);
    }
    // Freed last, because the sprite path is still built from it after the entry is gone.
    StringDelete(key);
}

int GUIManager::PreloadCountGet(const char* layerName)
{
    if (!layerName || !initialized)
    {
        return 0;
    }
    Map<const char*, PreloadEntry, NameComparator>::Iterator it = preloads.Find(layerName);
    return it.WithinCheck() ? it.Value().count : 0;
}

// The lookup uses the caller's string; only the first reference to a name clones it as the map's
// own key.
void GUIManager::LayerReferenceCountUp(const char* guiName)
{
    QUIB_ASSERT(guiName);
    Map<StringHashPair, int>::Iterator it = layerReferenceCounts.Find(StringHashPair(guiName));
    if (it.WithinCheck())
    {
        ++it.Value();
        return;
    }
    layerReferenceCounts.Add(StringHashPair(StringClone(guiName, HEAP_DEFAULT)), 1);
}

// True only when this call drops the last reference. A name that was never counted answers false,
// the same as one still in use.
bool GUIManager::LayerReferenceCountDown(const char* guiName)
{
    QUIB_ASSERT(guiName);
    Map<StringHashPair, int>::Iterator it = layerReferenceCounts.Find(StringHashPair(guiName));
    if (!it.WithinCheck())
    {
        return false;
    }
    if (--it.Value() > 0)
    {
        return false;
    }
    const char* key = it.Key().name;
    layerReferenceCounts.Remove(it);
    StringDelete(key);
    return true;
}

int GUIManager::LayerReferenceCountGet(const char* guiName)
{
    if (!guiName || !initialized)
    {
        return 0;
    }
    Map<StringHashPair, int>::Iterator it = layerReferenceCounts.Find(StringHashPair(guiName));
    return it.WithinCheck() ? it.Value() : 0;
}

Widget* GUIManager::WidgetGetByPath(const char* path)
{
    if (!initialized)
    {
        return nullptr;
    }
    if (!path)
    {
        WarningPrintf("GUIManager::WidgetGetByPath -- path is empty.\n");
        return nullptr;
    }
    return root->DescendantGetByPath(path);
}

void GUIManager::TransitionBegin(const char* transitionName)
{
    if (root)
    {
        root->TransitionBegin(transitionName);
    }
}

bool GUIManager::TransitioningCheck()
{
    return root && root->TransitioningCheck();
}

void GUIManager::FocusSet(Widget* widget)
{
    if (!initialized || !widget)
    {
        return;
    }
    // The widget decides who takes the focus, which may be another widget. A null answer takes the
    // focus from the old one and leaves nobody with it.
    Widget* newFocus = widget->WidgetForFocusGet();
    if (newFocus == focus)
    {
        return;
    }
    Widget* old = focus;
    if (old)
    {
        old->OnFocusLose();
    }
    // Switched between the two calls, so OnFocusLose still finds the old widget focused and
    // OnFocusGain already finds the new one.
    focus = newFocus;
    if (newFocus)
    {
        newFocus->OnFocusGain();
    }
}

void GUIManager::MouseOverSoundSet(Sound* sound)
{
    if (root)
    {
        root->MouseOverSoundSet(sound);
    }
}

void GUIManager::PressSoundSet(Sound* sound)
{
    if (root)
    {
        root->PressSoundSet(sound);
    }
}

void GUIManager::InvalidPressSoundSet(Sound* sound)
{
    if (root)
    {
        root->InvalidPressSoundSet(sound);
    }
}

void GUIManager::ClickSoundSet(Sound* sound)
{
    if (root)
    {
        root->ClickSoundSet(sound);
    }
}

Widget* GUIManager::WidgetUnderMouseGet(MouseCommon* mouse)
{
    for (int i = 0; i < mice.SizeGet(); ++i)
    {
        if (mice[i].mouse == mouse)
        {
            return mouse && mouse->connected ? mice[i].widgetUnderMouse : nullptr;
        }
    }
    return nullptr;
}

Widget* GUIManager::WidgetAtPointGet(const Point2<float>& point)
{
    return root ? root->WidgetAtPointGet(point) : nullptr;
}

Widget* GUIManager::WidgetForFocusGet(Widget* widget)
{
    return widget ? widget->WidgetForFocusGet() : nullptr;
}

// The index must be within the list or the assertion fails. The pointer holds only until
// MultipleMiceSet builds the records again.
GUIMouse* GUIManager::GUIMouseGet(int index)
{
    QUIB_ASSERT(index >= 0);
    QUIB_ASSERT(index < mice.SizeGet());
    return &mice[index];
}

// Starts over with new records, either one for each mouse or a single one for the shared mouse, so
// earlier press and hover state is lost.
void GUIManager::MultipleMiceSet(bool newMultipleMice)
{
    multipleMice = newMultipleMice;
    mice.Clear();
    if (multipleMice)
    {
        for (int i = 0; i < MouseManagerManyMouse::MICE_COUNT; ++i)
        {
            GUIMouse record;
            record.mouse = MouseManagerManyMouse::micePointers[i];
            mice.Add(record);
        }
    }
    else
    {
        GUIMouse record;
        record.mouse = &MouseManagerManyMouse::mouse;
        mice.Add(record);
    }
    // A pressed widget keeps a guiMouse pointer to its record, so the tree has to hear that the
    // records were replaced.
    if (root)
    {
        root->OnMiceReset();
    }
}

// While any of these holds, MouseRoute treats the pointer as being over nothing and forgets
// presses, so no widget gets a press or a click.
bool GUIManager::AcceptingInputCheck()
{
    return !TransitioningCheck() && !FadeManager::instance.fading &&
           !GameStateManager::instance.StateChangePendingCheck();
}

void GUIManager::WidgetFactoryRegister(const char* factoryName, WidgetFactory factory)
{
    if (factoryName)
    {
        NameMapSet(widgetFactories, factoryName, factory);
    }
}

void GUIManager::TransitionFactoryRegister(const char* factoryName, TransitionFactory factory)
{
    if (factoryName)
    {
        NameMapSet(transitionFactories, factoryName, factory);
    }
}

GUIManager::WidgetFactory GUIManager::WidgetFactoryGet(const char* factoryName)
{
    if (!factoryName || !initialized)
    {
        return nullptr;
    }
    Map<const char*, WidgetFactory, NameComparator>::Iterator it = widgetFactories.Find(factoryName);
    return it.WithinCheck() ? it.Value() : nullptr;
}

GUIManager::TransitionFactory GUIManager::TransitionFactoryGet(const char* factoryName)
{
    if (!factoryName || !initialized)
    {
        return nullptr;
    }
    Map<const char*, TransitionFactory, NameComparator>::Iterator it = transitionFactories.Find(factoryName);
    return it.WithinCheck() ? it.Value() : nullptr;
}

// Queues a widget for destruction and removes it from the focus and from every mouse record, so
// that none of them outlives it. Only this exact widget is cleared; a container's children are
// handled when they are queued themselves.
void GUIManager::GarbageAdd(Widget* widget)
{
    if (!initialized || !widget)
    {
        return;
    }
    garbage.Add(widget);
    // From here on MouseRoute sees the mark through GarbageRecursiveCheck and sends the widget
    // nothing more.
    widget->GarbageSet();
    for (int i = 0; i < mice.SizeGet(); ++i)
    {
        if (mice[i].widgetPressed == widget)
        {
            mice[i].widgetPressed = nullptr;
        }
        if (mice[i].widgetUnderMouse == widget)
        {
            mice[i].widgetUnderMouse = nullptr;
        }
    }
    if (focus == widget)
    {
        // Dropped without OnFocusLose, as the widget is on its way out.
        focus = nullptr;
    }
}

void GUIManager::GarbageDeinit()
{
    // A Deinit that leads back here returns at once, and the pass already running picks up
    // whatever was added.
    if (!initialized || garbageDeinitRunning)
    {
        return;
    }
    garbageDeinitRunning = true;
    // Widgets queued during the pass (a container's children) are linked before the tail and
    // visited in the same pass.
    for (List<Widget*>::Node* node = garbage.head.next; node != &garbage.tail; node = node->next)
    {
        Widget* widget = node->value;
        // Asked before Deinit, while the widget's state is still whole.
        const bool deleteAfter = widget->DeleteAfterDeinitCheck();
        widget->Deinit();
        if (deleteAfter)
        {
            delete widget;
        }
    }
    // The nodes stay linked until the pass is over, since the loop still steps through nodes whose
    // widgets have been deleted.
    garbage.Clear();
    garbageDeinitRunning = false;
}

void GUIManager::TextRefresh()
{
    if (initialized)
    {
        root->TextRefresh();
    }
}

// Empties the queue right after a game state is taken down, without waiting for the next Update,
// and does so before the script manager's turn.
void GUIManager::GameStatePostDeinit()
{
    GarbageDeinit();
    ScriptManager::instance.Update(true);
}
} // namespace Velmora

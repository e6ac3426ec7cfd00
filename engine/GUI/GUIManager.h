#pragma once
// GUIManager: the one holder of the widget tree (GUIManager::instance). Its root is the
// container "RootWidget" covering the screen; every child of the root is a layer, the last on
// top. It keeps the factories that make widgets and widget transitions by type name, the layer
// stack (push, pop, insert, remove, preload), the GUI mice through which it routes the mouse to
// widgets once per frame, the keyboard focus, the garbage list of removed widgets (deleted in a
// later pass) and the count of live layers per name. Its Init creates the global Lua table
// "GUI" under which every widget's handler table lives.
//
// Routing per GUI mouse and frame: mouse out of the old widget, mouse over the new one,
// release, click (the widget this mouse pressed), focus change, press; then every widget's
// update; then the garbage pass. No widget is hovered or pressed while a transition runs
// anywhere in the tree, the full-screen fade runs or a game-state change is pending.
//
// Results on failure: before Init (and after Deinit) Init-dependent operations do nothing or
// answer null / false; a layer that cannot be found warns and is not pushed; Preload warns for
// a missing or unreadable layout and records nothing. A GUI mouse index out of range and a null
// layer name in the layer counts stop the program (assertions). Main thread only; no locks.

#include "Box2.h"
#include "HeapID.h"
#include "LayerWidget.h"
#include "List.h"
#include "Map.h"
#include "Point2.h"
#include "StringHashPair.h"
#include "Table.h"
#include "GUIMouse.h"

namespace Velmora
{
class ContainerWidget;
class JSONValue;
class MouseCommon;
class Sound;
class Widget;
class WidgetTransition;

class GUIManager
{
public:
    // A new constructed, uninitialised widget, or null.
    typedef Widget* (*WidgetFactory)(const char* typeName, HeapID heap);
    // A new transition of the widget; definition is the layout's object or null.
    typedef WidgetTransition* (*TransitionFactory)(Widget* widget, const char* typeName,
                                                   JSONValue* definition, HeapID heap);
    typedef bool (*NameComparator)(const char* const&, const char* const&);

    // A preloaded layer: its count and its parsed layout (owned; null while loading).
    struct PreloadEntry
    {
        int count = 0;
        JSONValue* layout = nullptr;
    };

    GUIManager() {}
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    // Mice, factories, the Lua table "GUI", the root, the progression and particle managers
    // when not started yet, the event registrations. Nothing when already initialised.
    void Init(bool multipleMice);
    // Routes the mice, updates the tree, runs the garbage pass.
    void Update(unsigned ms);
    // Draws every layer bottom to top.
    void Draw();
    // Destroys the tree, preloads and factories; stops what Init started.
    void Deinit();

    // Makes the layer, puts it on top, registers the init callback and runs its OnInit. False
    // (with a warning) when the layer cannot be found.
    bool Push(const char* name, LayerWidget::OnInitCallback callback, void* userData);
    // As Push, directly above or below the root's child named existingName. False without
    // warning when there is no such layer (the new one is destroyed at once).
    bool InsertAbove(const char* existingName, const char* name, LayerWidget::OnInitCallback callback,
                     void* userData);
    bool InsertBelow(const char* existingName, const char* name, LayerWidget::OnInitCallback callback,
                     void* userData);
    // Removes the topmost layer.
    void Pop();
    // Removes the lowest layer of that name; true when one was removed.
    bool Remove(const char* name);
    // Keeps the layout (and the layer's sprite file) loaded between instances; counted.
    void Preload(const char* name);
    void UndoPreload(const char* name);
    void LayerReferenceCountUp(const char* name);
    // True when that was the last live layer of the name.
    bool LayerReferenceCountDown(const char* name);
    // The live layers of that name (0 when none).
    int LayerReferenceCountGet(const char* name);
    // The preload count of that name (0 when none).
    int PreloadCountGet(const char* name);

    // The widget at a dotted path from the root ("MainMenu.Play"); a null path warns.
    Widget* WidgetGetByPath(const char* path);
    // Every widget of the tree that has a transition of that name starts it.
    void TransitionBegin(const char* name);
    // Any widget of the tree has an unfinished transition.
    bool TransitioningCheck();
    // Moves the focus to the widget's WidgetForFocusGet (OnFocusLose, then OnFocusGain).
    void FocusSet(Widget* widget);
    Widget* FocusGet() { return focus; }
    // The root's sounds, which widgets without their own inherit.
    void MouseOverSoundSet(Sound* sound);
    void PressSoundSet(Sound* sound);
    void InvalidPressSoundSet(Sound* sound);
    void ClickSoundSet(Sound* sound);
    // The widget under that mouse in the last update; null when it is not connected or no
    // record follows it.
    Widget* WidgetUnderMouseGet(MouseCommon* mouse);
    // The root's hit test at a screen point.
    Widget* WidgetAtPointGet(const Point2<float>& point);
    Widget* WidgetForFocusGet(Widget* widget);
    // Asserts 0 <= index < GUIMouseCountGet().
    GUIMouse* GUIMouseGet(int index);
    int GUIMouseCountGet() const { return mice.SizeGet(); }
    // One record per device mouse (multipleMice) or one for the combined mouse; every widget
    // forgets its record.
    void MultipleMiceSet(bool multipleMice);
    // No transition in the tree, no fade running, no game-state change pending.
    bool AcceptingInputCheck();
    // A name already registered gets the new function.
    void WidgetFactoryRegister(const char* name, WidgetFactory factory);
    void TransitionFactoryRegister(const char* name, TransitionFactory factory);
    // The function or null.
    WidgetFactory WidgetFactoryGet(const char* name);
    TransitionFactory TransitionFactoryGet(const char* name);
    // The "StartDelay" and "Duration" of a transition definition (null: none) read as the factory
    // of the type name reads them, naming what it names (a number that reads as another, a wait
    // that never ends); nothing for a type no factory of the toolkit makes. For a data check.
    static void TransitionTimesRead(const char* typeName, JSONValue* definition);
    // Queues a removed widget for destruction: garbage flag, no parent, no GUI mouse or focus
    // pointing at it.
    void GarbageAdd(Widget* widget);
    // De-initialises and deletes every queued widget, those queued meanwhile included.
    void GarbageDeinit();
    // "OnLanguageChange": the tree's TextRefresh.
    void TextRefresh();
    // "GameStatePostDeinit": garbage pass, then a full Lua garbage collection.
    void GameStatePostDeinit();
    // Makes a layer whose parent is the root but which is not yet its child; null when it
    // cannot be found.
    LayerWidget* LayerInit(const char* name);

    ContainerWidget* RootGet() { return root; }
    bool InitializedCheck() const { return initialized; }

    bool initialized = false;
    bool garbageDeinitRunning = false;
    bool progressionManagerStarted = false;
    bool particleManagerStarted = false;
    bool multipleMice = false;
    Box2<float> guiArea;
    Widget* focus = nullptr;
    // Owned.
    ContainerWidget* root = nullptr;
    // Removed widgets in the order of removal; owned.
    List<Widget*> garbage;
    // Owned name copies to counts.
    Map<StringHashPair, int> layerReferenceCounts;
    Table<GUIMouse> mice;
    Map<const char*, TransitionFactory, NameComparator> transitionFactories;
    Map<const char*, WidgetFactory, NameComparator> widgetFactories;
    Map<const char*, PreloadEntry, NameComparator> preloads;

    static GUIManager instance;

private:
    // Steps of Init and Deinit.
    void FactoriesRegister();
    void FactoriesRelease();
    void RootCreate();
    void ServicesStart();
    void ServicesStop();
    void EventsRegister();
    void PreloadsRelease();
    // Steps of Update.
    void MouseRoute(GUIMouse& record, bool accepting);
    // Shared by Push and the insert forms.
    bool LayerPlace(LayerWidget* layer, LayerWidget::OnInitCallback callback, void* userData);
};
} // namespace Velmora

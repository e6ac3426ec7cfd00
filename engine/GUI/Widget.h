#pragma once
// Widget: the root class of the widget toolkit. A named node of the widget tree with a position,
// depth, rotation, scale and colour relative to its parent, a rectangle (bounds) in its own
// coordinates, visible / enabled / point-test flags inherited down the tree, a hit test, clip
// areas, dragging, hold auto-repeat, four inherited interface sounds and an inherited font,
// named transitions, and the event entry points the GUI manager calls when it routes the mouse.
//
// Every widget has a Lua handler table whose dotted path follows the tree under the global
// table "GUI" (GUI.MainMenu.Play). Events go first to the Lua function of that name in the
// table, when the layer's script defined one, then to the native callback of the widget class.
// Lua commands are built from the names as escaped Lua string literals
// (GUI["MainMenu"]["Play"]["OnClick"]), so no name can change a command. Init makes the table
// through the Lua C API (no chunk is compiled); a class may have it made on first need instead.
//
// Results on failure: layout errors warn and fall back to defaults (the widget is always made);
// a font or sound that cannot be found leaves the widget inheriting its ancestors'; a second
// transition of one name stops the program (assertion). Lookups answer null, false or empty
// boxes and change nothing. Queries that depend on ancestors walk up the tree on every call.
//
// Construction gives the defaults of the data model; a widget is not usable before Init.
// Main thread only; no locks.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "HeapID.h"
#include "Map.h"
#include "Point2.h"

#include <cstdarg>
#include <cstddef>

namespace Velmora
{
class Font;
class HoldTracker;
class JSONValue;
class MouseCommon;
class Sound;
class WidgetTransition;
struct GUIMouse;

class Widget
{
public:
    typedef Map<const char*, WidgetTransition*, bool (*)(const char* const&, const char* const&)>
        TransitionMap;

    // Copy of COLOR_RGBA8_WHITE made at program start.
    static const ColorRGBA8 DEFAULT_COLOR;
    static const ColorRGBA8 DEFAULT_BOUNDS_COLOR;
    static const Point2<float> DEFAULT_POSITION_OFFSET;
    static const Box2<float> DEFAULT_BOUNDS;

    Widget();
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Initialisation of a widget built in code (name null or empty: the type name).
    virtual void Init(const char* name, Widget* parent);
    // Initialisation from a layout object; subclasses call it first, then read their own keys.
    virtual void Init(const char* name, Widget* parent, JSONValue* json);
    // Releases what Init made: transitions, name, path and owned font. The Lua table stays.
    virtual void Deinit();
    // Once per frame: current transition, drag, hold repeat.
    virtual void Update(unsigned ms);
    // Pushes the widget's transform; Draw draws in its own coordinates; PostDraw pops.
    virtual void PreDraw();
    virtual void Draw();
    virtual void PostDraw();
    // Only the GUI manager's garbage list calls GarbageSet: garbage flag on, parent cleared.
    virtual void GarbageSet();
    virtual bool GarbageCheck();
    // The widget or any ancestor is garbage.
    virtual bool GarbageRecursiveCheck();
    // The widget and every ancestor are visible; the setter changes only the own flag.
    virtual bool VisibleCheck();
    virtual void VisibleSet(bool visible);
    // The widget and every ancestor are enabled; the setter changes only the own flag.
    virtual bool EnabledCheck();
    virtual void EnabledSet(bool enabled);
    virtual const char* NameGet();
    // The class's type name: "Widget".
    virtual const char* WidgetTypeNameGet();
    virtual Widget* ParentGet();
    virtual void ParentSet(Widget* parent);
    // Nothing in the base; labels re-evaluate their text, containers pass it on.
    virtual void TextRefresh();
    // The widget at a point in the parent's coordinates (itself or null in the base).
    virtual Widget* WidgetAtPointGet(const Point2<float>& point);
    virtual bool PointTestEnabledCheck();
    virtual void PointTestEnabledSet(bool enabled);
    // Events, called by the GUI manager.
    virtual void OnPress();
    virtual void OnRelease();
    virtual void OnClick();
    virtual void OnMouseOver();
    virtual void OnMouseOut();
    // The drag moved the pointer: absolute position = pointer + dragOffset, clamped per axis so
    // that the drag buffer box stays inside the drag area (the area's minimum edge wins when
    // the box is larger); no clamp without a drag area.
    virtual void OnDrag();
    virtual void OnHold(int count);
    virtual void OnFocusGain();
    virtual void OnFocusLose();
    // Forgets the GUI mouse record.
    virtual void OnMiceReset();
    // Called by the container around a removal; nothing in the base.
    virtual void PreRemove();
    virtual void PostRemove();
    // The own relative position plus the current transition's offset.
    virtual Point2<float> PositionRelativeGet();
    virtual void PositionRelativeSet(const Point2<float>& position);
    // Stores position minus the parent's absolute position.
    virtual void PositionAbsoluteSet(const Point2<float>& position);
    virtual void BoundsSet(const Box2<float>& bounds);
    virtual void BoundsSet(const Box2<int>& bounds);
    virtual Box2<float> BoundsGet();
    virtual float DepthRelativeGet();
    virtual float DepthAbsoluteGet();
    virtual void DepthRelativeSet(float depth);
    virtual void DepthAbsoluteSet(float depth);
    virtual void CanDragSet(bool canDrag);
    virtual bool CanDragCheck();
    // Empty without a drag area in use; the parent's bounds when taken from the parent.
    virtual Box2<float> DragAreaGet();
    virtual Box2<float> DragBufferAreaGet();
    virtual void ClipAreaSet(const Box2<float>& area);
    // The own clip area when in use, else the GUI area.
    virtual Box2<float> ClipAreaGet();
    // The clip area in effect, in the widget's own coordinates.
    virtual Box2<float> ClipAreaEffectiveGet(bool ignoreOwn);
    virtual void ClipAreaClear();
    virtual bool ClipAreaUseCheck();
    virtual bool AncestorClippingIgnoreCheck();
    virtual void AncestorClippingIgnoreSet(bool ignore);
    virtual unsigned HoldStartDelayGet();
    virtual void HoldStartDelaySet(unsigned ms);
    virtual unsigned HoldIntervalDurationGet();
    virtual void HoldIntervalDurationSet(unsigned ms);
    // The sprite resource file of the widget's layer (the parent's answer; null without one).
    virtual const char* SpriteResourceFilenameGet();
    // Releases an owned font, then keeps font as not owned.
    virtual void FontSet(Font* font);
    // The own font, else the parent's, else null.
    virtual Font* FontGet();
    // Sounds: own, else the parent's, else null. Not owned.
    virtual void MouseOverSoundSet(Sound* sound);
    virtual Sound* MouseOverSoundGet();
    virtual bool MouseOverSoundEnabledCheck();
    virtual void MouseOverSoundEnabledSet(bool enabled);
    virtual void PressSoundSet(Sound* sound);
    virtual Sound* PressSoundGet();
    virtual bool PressSoundEnabledCheck();
    virtual void PressSoundEnabledSet(bool enabled);
    virtual void InvalidPressSoundSet(Sound* sound);
    virtual Sound* InvalidPressSoundGet();
    virtual bool InvalidPressSoundEnabledCheck();
    virtual void InvalidPressSoundEnabledSet(bool enabled);
    virtual void ClickSoundSet(Sound* sound);
    virtual Sound* ClickSoundGet();
    virtual bool ClickSoundEnabledCheck();
    virtual void ClickSoundEnabledSet(bool enabled);
    // A new string (delete[]) of the handler-table path, length bytes longer than the widget's
    // own part, or null when the name is null or empty. Plain: "GUI.MainMenu.Play"; quoted:
    // the Lua expression GUI["MainMenu"]["Play"] with every name an escaped string literal.
    // A layer or a widget without parent starts the path.
    virtual char* EventHandlerTableBuild(size_t length, bool quoted);
    // The names of the handler-table path below "GUI", in the order of EventHandlerTableBuild,
    // written from keys[count] on; the new count, or -1 for a null or empty name or when more
    // than capacity names would be needed.
    virtual int EventHandlerKeysGet(const char** keys, int count, int capacity);
    // The dotted path, or null. A handler table made on demand is made now.
    virtual const char* EventHandlerTableGet();
    // Stores child, then makes every ancestor point at the child on the way down.
    virtual void EventChildSet(Widget* child);
    virtual Widget* EventChildGet();
    // The widget the focus goes to when this one is pressed (null: nowhere).
    virtual Widget* WidgetForFocusGet();
    virtual bool CanHaveFocusCheck();
    virtual void CanHaveFocusSet(bool canHaveFocus);
    virtual bool CanChangeFocusCheck();
    virtual void CanChangeFocusSet(bool canChangeFocus);
    // Class answers: false and true in the base.
    virtual bool CanHaveFocusDefaultCheck();
    virtual bool CanChangeFocusDefaultCheck();
    virtual bool HasFocusCheck();
    // The GUI manager's widget under that mouse is this widget.
    virtual bool MouseOverCheck(MouseCommon* mouse);
    // False in the base; containers answer for their descendants.
    virtual bool MouseOverDescendantCheck(MouseCommon* mouse);
    virtual bool WidgetDescendantCheck(Widget* widget);
    // True: the garbage pass deletes the widget after Deinit.
    virtual bool DeleteAfterDeinitCheck();
    // Drops the current transition and begins the one of that name, when there is one.
    virtual void TransitionBegin(const char* name);
    // A current transition exists and has not finished.
    virtual bool TransitioningCheck();
    virtual bool BoundsDrawCheck();
    virtual void BoundsDrawSet(bool draw);
    virtual ColorRGBA8 BoundsColorGet();
    virtual void BoundsColorSet(const ColorRGBA8& color);
    // The own rotation plus the transition's.
    virtual float RotationGet();
    virtual void RotationSet(float rotation);
    // The own scale times the transition's, per axis.
    virtual Point2<float> ScaleGet();
    virtual void ScaleSet(const Point2<float>& scale);
    virtual ColorRGBA8 ColorGet();
    virtual void ColorSet(const ColorRGBA8& color);
    virtual bool PressedCheck();
    // Class answers: true, false, and false for the four sounds in the base.
    virtual bool EventHandlerTableRequiredCheck();
    virtual bool EventScriptsUseCheck();
    virtual bool MouseOverSoundApplicableCheck();
    virtual bool PressSoundApplicableCheck();
    virtual bool InvalidPressSoundApplicableCheck();
    virtual bool ClickSoundApplicableCheck();
    // Runs the Lua handler event of the widget's table when the script defined one:
    // table["event"](arguments), the arguments formatted by argumentFormat from code (strings
    // from data must be passed as escaped literals, ScriptManager::StringOrNil). True when it
    // ran; false without scripts, for garbage, without a path or without such a handler.
    virtual bool EventScriptCallF(const char* event, const char* argumentFormat, ...)
        __attribute__((format(printf, 3, 4)));
    virtual bool VEventScriptCallF(const char* event, const char* argumentFormat, va_list arguments);
    virtual Point2<float> DragOffsetGet();

    // Not virtual.
    Point2<float> PositionAbsoluteGet();
    Point2<int> PositionAbsoluteIntegerGet();
    Point2<int> PositionRelativeIntegerGet();
    // Stores a transition under a new name and owns it; a name already taken is an assertion.
    void TransitionAdd(const char* name, WidgetTransition* transition);
    // The quoted Lua expression of the handler table, or null. A handler table made on demand
    // is made now.
    const char* EventHandlerExpressionGet();
    // Whether the handler table (and its paths) exist yet; false only for a widget whose table
    // is made on demand and was not needed so far.
    bool EventHandlerTableReadyCheck() const { return eventHandlerTableReady; }
    // Look the widget up with GUIManager::WidgetGetByPath; nothing when the path finds nothing.
    static void VisibleSet(const char* path, bool visible);
    static void EnabledSet(const char* path, bool enabled);

    bool enabled = true;
    bool visible = true;
    bool dragging = false;
    bool canDrag = false;
    bool dragAreaUse = false;
    bool garbage = false;
    bool dragAreaFromParent = true;
    bool pressed = false;
    bool canHaveFocus = false;
    bool canChangeFocus = true;
    bool clipAreaUse = false;
    bool ancestorClippingIgnore = false;
    unsigned holdStartDelay = 500;
    unsigned holdIntervalDuration = 50;
    unsigned holdCount = 0;
    bool fontOwned = false;
    Font* font = nullptr;
    Sound* mouseOverSound = nullptr;
    Sound* pressSound = nullptr;
    Sound* invalidPressSound = nullptr;
    Sound* clickSound = nullptr;
    bool mouseOverSoundEnabled = true;
    bool pressSoundEnabled = true;
    bool invalidPressSoundEnabled = true;
    bool clickSoundEnabled = true;
    unsigned holdTimeRemaining = 0;
    // Owned copies.
    char* name = nullptr;
    char* eventHandlerTable = nullptr;
    Widget* parent = nullptr;
    Widget* eventChild = nullptr;
    Point2<float> positionRelative;
    float depthRelative = 0.0f;
    float rotation = 0.0f;
    Point2<float> scale = Point2<float>(1.0f, 1.0f);
    ColorRGBA8 color = DEFAULT_COLOR;
    Point2<float> dragOffset;
    Box2<float> bounds;
    Box2<float> dragArea;
    // Points at bounds or at dragBufferAreaOwn.
    Box2<float>* dragBufferArea = &bounds;
    Box2<float> dragBufferAreaOwn;
    Box2<float> clipArea;
    GUIMouse* guiMouse = nullptr;
    WidgetTransition* transition = nullptr;
    bool pointTestEnabled = true;
    // Owned names to owned transitions, keys compared with strcmp.
    TransitionMap transitions;
    bool transitionsInitialized = false;
    bool boundsDraw = false;
    ColorRGBA8 boundsColor = DEFAULT_BOUNDS_COLOR;
    // Owned: the quoted Lua expression of the handler table.
    char* eventHandlerExpression = nullptr;
    // Set before Init by a class whose handler table is made on first need (EventHandlerTableGet,
    // EventHandlerExpressionGet, a Lua event) rather than by Init.
    bool eventHandlerTableOnDemand = false;
    bool eventHandlerTableReady = false;

protected:
    // Steps of Init.
    void StateReset();
    void NameAndTableSet(const char* name, Widget* parent);
    void TransitionsInit();
    void EventHandlerTableSetUp();
    void EventHandlerTableEnsure();
    void EventHandlerTableMake();
    void JSONFlagsRead(JSONValue* json);
    void JSONPlacementRead(JSONValue* json);
    void JSONDragRead(JSONValue* json);
    void JSONResourcesRead(JSONValue* json);
    void JSONTransitionsRead(JSONValue* json);
    void TransitionsRelease();
    // Steps of Update.
    void TransitionUpdate(unsigned ms);
    void DragUpdate();
    void HoldUpdate(unsigned ms);
    // Plays a sound as an effect at full volume; nothing for null.
    static void SoundPlay(Sound* sound);
    // Stops the program (ErrorPrintf) naming the member of the layout that Init requires and
    // lacks, with the widget's type and name.
    void MemberMissingError(const char* member);
    // Starts each of count trackers over with the widget's hold start delay and hold interval.
    void KeyHoldTrackersStart(HoldTracker* trackers, int count);
    // Tells the parent container that this widget's Update has work to do from now on (a
    // transition began, a press, a running effect), for containers that update only such
    // children and the ones in view.
    void UpdateWake();
};
} // namespace Velmora

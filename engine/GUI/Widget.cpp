/*
 * Implements the base node of the GUI tree: placement relative to a parent, state inherited from
 * ancestors, mouse handling, clipping, sounds, focus, transitions and calls to Lua event handlers.
 * One of the two Init overloads must run before use, and Deinit gives back what the widget owns,
 * since the destructor body is empty. OnPress starts a press and perhaps a drag, which Update
 * carries on through DragUpdate and HoldUpdate until the mouse or the enabled state ends them. A
 * running transition is mixed into the position, rotation and scale getters, so drawing and hit
 * tests work from the same animated placement while the stored values stay untouched.
 */
#include "Widget.h"

#include "ContainerWidget.h"
#include "Debug.h"
#include "FileManager.h"
#include "FontManager.h"
#include "JSONArena.h"
#include "GUIManager.h"
#include "HoldTracker.h"
#include "JSONValue.h"
#include "LayerWidget.h"
#include "MouseCommon.h"
#include "Platform/Screen.h"
#include "ScriptManager.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "UTF8.h"
#include "WidgetTransition.h"
#include "WidgetWholeNumbers.h"

#include <cstdio>
#include <cstring>

namespace Velmora
{
const ColorRGBA8 Widget::DEFAULT_COLOR = COLOR_RGBA8_WHITE;
const ColorRGBA8 Widget::DEFAULT_BOUNDS_COLOR = ColorRGBA8(255, 255, 255, 255);
const Point2<float> Widget::DEFAULT_POSITION_OFFSET = Point2<float>(0.0f, 0.0f);
// With no width or height, the half-open test in PointInBoxCheck fails at every point, so a widget
// cannot be hit until it gets real bounds.
const Box2<float> Widget::DEFAULT_BOUNDS = Box2<float>(0.0f, 0.0f, 0.0f, 0.0f);

namespace
{
// The order must match the sounds and soundFlags arrays in JSONResourcesRead, which are indexed
// alongside these keys.
const char* const SOUND_KEYS[4] = {"MouseOverSound", "PressSound", "InvalidPressSound", "ClickSound"};
const char* const SOUND_ENABLED_KEYS[4] = {"MouseOverSoundEnabled", "PressSoundEnabled",
                                           "InvalidPressSoundEnabled", "ClickSoundEnabled"};

// The far edges are left out: a box at 0 with width 10 holds 0 and 9.9 but not 10, so two
// adjoining boxes do not both claim a point.
bool PointInBoxCheck(const Point2<float>& point, const Box2<float>& box)
{
    return box.x <= point.x && point.x < box.x + box.width && box.y <= point.y &&
           point.y < box.y + box.height;
}

// Overlap on both axes: each box starts strictly before the other ends.
bool BoxesOverlapCheck(const Box2<float>& a, const Box2<float>& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// One axis of a box moved into a frame scaled by s: a negative scale mirrors the box but keeps
// its size positive; scale 0 changes nothing.
void AxisScale(float& origin, float& size, float s)
{
    if (s > 0.0f)
    {
        origin /= s;
        size /= s;
    }
    else if (s < 0.0f)
    {
        // The size is worked out first because the origin needs it. With s = -2, origin 4 and size
        // 6, the size becomes 3 and the origin -2 - 3 = -5: the span 4 to 10 turns into -5 to -2.
        size = size / -s;
        origin = origin / s - size;
    }
}

float Clamp(float value, float low, float high)
{
    // The low edge wins when the range is empty.
    if (value > high)
    {
        value = high;
    }
    // Checked last, which is what lets the low edge win: with low 0 and high -20, a value of 5
    // first drops to -20 and then comes back to 0.
    return value < low ? low : value;
}

} // namespace

Widget::Widget() {}

Widget::~Widget() {}

// Drops the font and transition pointers without releasing anything, so an initialised widget has
// to go through Deinit before it is initialised again.
void Widget::StateReset()
{
    enabled = true;
    visible = true;
    canDrag = false;
    dragging = false;
    garbage = false;
    pressed = false;
    holdCount = 0;
    holdTimeRemaining = 0;
    eventChild = nullptr;
    font = nullptr;
    transition = nullptr;
    fontOwned = false;
    mouseOverSoundEnabled = true;
    pressSoundEnabled = true;
    invalidPressSoundEnabled = true;
    clickSoundEnabled = true;
}

void Widget::NameAndTableSet(const char* newName, Widget* newParent)
{
    // The old name is freed before the new one is cloned, so newName must not point at the
    // widget's own name.
    StringDelete(name);
    // A null or empty name is replaced by the type name, which gives the widget a usable place in
    // the event handler path.
    name = StringClone(newName && newName[0] ? newName : WidgetTypeNameGet(), HEAP_DEFAULT);
    ParentSet(newParent);
}

// Must run before JSONTransitionsRead, because TransitionAdd asserts the flag; TransitionsRelease
// and TransitionBegin also test it.
void Widget::TransitionsInit()
{
    transitions.Init(&StringComparator, theAllocatorDefault);
    transitionsInitialized = true;
}

// Runs after NameAndTableSet, since the paths are spelled from the names of the widget and its
// ancestors. A widget marked as on demand puts off the work until a getter or an event call needs
// it.
void Widget::EventHandlerTableSetUp()
{
    StringDelete(eventHandlerTable);
    StringDelete(eventHandlerExpression);
    eventHandlerTableReady = false;
    if (!eventHandlerTableOnDemand)
    {
        EventHandlerTableEnsure();
    }
}

void Widget::EventHandlerTableEnsure()
{
    if (eventHandlerTableReady)
    {
        return;
    }
    // Set before the work, so a widget whose path cannot be built is not tried again at each
    // request.
    eventHandlerTableReady = true;
    eventHandlerTable = EventHandlerTableBuild(0, false);
    eventHandlerExpression = EventHandlerTableBuild(0, true);
    // The path strings are kept even when no Lua table is wanted; only the making of the table is
    // skipped.
    if (!eventHandlerExpression || !EventHandlerTableRequiredCheck())
    {
        return;
    }
    EventHandlerTableMake();
}

void Widget::EventHandlerTableMake()
{
    const int KEYS_MAX = 64;
    const char* keys[KEYS_MAX];
    // Gives -1 for an unnamed widget in the chain or for more than 64 levels, and the Lua
    // expression below then takes over.
    const int count = EventHandlerKeysGet(keys, 0, KEYS_MAX);
    ScriptManager& scripts = ScriptManager::instance;
    if (count > 0 && scripts.TablePathMake("GUI", keys, count))
    {
        return;
    }
    // Through the Lua expression, whose failures warn.
    if (scripts.ExpressionNilCheckf("%s", eventHandlerExpression))
    {
        scripts.Executef("%s = {}", eventHandlerExpression);
    }
}

void Widget::Init(const char* newName, Widget* newParent)
{
    StateReset();
    NameAndTableSet(newName, newParent);
    EventHandlerTableSetUp();
    PositionRelativeSet(Point2<float>(0.0f, 0.0f));
    DepthRelativeSet(0.0f);
    RotationSet(0.0f);
    ScaleSet(Point2<float>(1.0f, 1.0f));
    ColorSet(DEFAULT_COLOR);
    BoundsSet(DEFAULT_BOUNDS);
    dragAreaUse = true;
    // OnDrag applies no limits in this mode while the widget has no parent.
    dragAreaFromParent = true;
    // Points at the member itself, so a later BoundsSet changes the drag buffer as well.
    dragBufferArea = &bounds;
    HoldStartDelaySet(500);
    HoldIntervalDurationSet(50);
    clipArea = GUIManager::instance.guiArea;
    // Only lowers the use flag; the area stored above stays in place but has no effect.
    ClipAreaClear();
    AncestorClippingIgnoreSet(false);
    CanHaveFocusSet(CanHaveFocusDefaultCheck());
    CanChangeFocusSet(CanChangeFocusDefaultCheck());
    TransitionsInit();
    boundsDraw = false;
    boundsColor = DEFAULT_BOUNDS_COLOR;
}

// Takes its settings from json, which must not be null.
void Widget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    StateReset();
    // The parent has to be known before JSONPlacementRead, which turns absolute positions and
    // depths into relative ones, and before JSONDragRead, which picks its default by it.
    NameAndTableSet(newName, newParent);
    TransitionsInit();
    EventHandlerTableSetUp();
    JSONFlagsRead(json);
    JSONPlacementRead(json);
    JSONDragRead(json);
    JSONResourcesRead(json);
    Box2<float> area;
    if (json->Box2FGet(&area, "ClipArea", nullptr, WidgetTypeNameGet(), name, false))
    {
        ClipAreaSet(area);
    }
    else
    {
        ClipAreaClear();
    }
    bool ignore = false;
    json->BooleanGet(&ignore, "AncestorClippingIgnore", false, WidgetTypeNameGet(), name, false);
    AncestorClippingIgnoreSet(ignore);
    JSONTransitionsRead(json);
    json->BooleanGet(&boundsDraw, "BoundsDraw", false, WidgetTypeNameGet(), name, false);
    json->ColorRGBA8Get(&boundsColor, "BoundsColor", &DEFAULT_BOUNDS_COLOR, WidgetTypeNameGet(), name, false);
}

void Widget::JSONFlagsRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    bool flag = true;
    json->BooleanGet(&flag, "Visible", true, type, name, false);
    VisibleSet(flag);
    json->BooleanGet(&flag, "Enabled", true, type, name, false);
    EnabledSet(flag);
    json->BooleanGet(&flag, "PointTestEnabled", true, type, name, false);
    PointTestEnabledSet(flag);
    CanDragSet(static_cast<bool>(*json->Get("CanDrag")));
    // The default comes from a virtual check, so a subclass can change it without reading the key
    // itself.
    json->BooleanGet(&flag, "CanHaveFocus", CanHaveFocusDefaultCheck(), type, name, false);
    CanHaveFocusSet(flag);
    json->BooleanGet(&flag, "CanChangeFocus", CanChangeFocusDefaultCheck(), type, name, false);
    CanChangeFocusSet(flag);
}

void Widget::JSONPlacementRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    Point2<float> point;
    // "Position" is absolute and wins over "PositionOffset". With the parent at 100, a "Position"
    // of 130 is stored as 30.
    if (json->Point2FGet(&point, "Position", nullptr, type, name, false))
    {
        PositionAbsoluteSet(point);
    }
    else
    {
        json->Point2FGet(&point, "PositionOffset", &DEFAULT_POSITION_OFFSET, type, name, false);
        PositionRelativeSet(point);
    }
    // Both keys are looked at, even the one that ends up unused. The check only warns; the reading
    // below goes on regardless.
    const char* const depthKeys[2] = {"Depth", "DepthOffset"};
    for (const char* key : depthKeys)
    {
        JSONValue* member = json->ElementGet(key);
        if (member && member->_valueType == JSONValue::TYPE_STRING)
        {
            if (name && name[0])
            {
                WarningPrintf("%s::Init -- In Widget \"%s\", \"%s\" is a string.  It should be a number.\n",
                              type, name, key);
            }
            else
            {
                WarningPrintf("%s::Init -- \"%s\" is a string.  It should be a number.\n", type, key);
            }
        }
    }
    float depth = 0.0f;
    if (json->NumberGet(&depth, "Depth", 0.0f, type, name, false))
    {
        DepthAbsoluteSet(depth);
    }
    else
    {
        json->NumberGet(&depth, "DepthOffset", 0.0f, type, name, false);
        DepthRelativeSet(depth);
    }
    // These three have no key here and start from neutral values.
    RotationSet(0.0f);
    ScaleSet(Point2<float>(1.0f, 1.0f));
    ColorSet(DEFAULT_COLOR);
    Box2<float> box;
    json->Box2FGet(&box, "Bounds", &DEFAULT_BOUNDS, type, name, false);
    BoundsSet(box);
}

void Widget::JSONDragRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    const Box2<float>& guiArea = GUIManager::instance.guiArea;
    JSONValue* area = json->ElementGet("DragArea");
    // An explicit null counts as no area at all, which leads to the parent or GUI area instead.
    if (area && area->_valueType != JSONValue::TYPE_NULL)
    {
        json->Box2FGet(&dragArea, "DragArea", &guiArea, type, name, false);
        dragAreaUse = true;
        dragAreaFromParent = false;
    }
    else if (parent)
    {
        // Nothing is copied: DragAreaGet asks the parent for its bounds at the time of use, so the
        // limits follow a resized parent.
        dragAreaUse = true;
        dragAreaFromParent = true;
    }
    else
    {
        // This choice is made once: a root widget given a parent later still keeps the GUI area.
        dragArea = guiArea;
        dragAreaUse = true;
        dragAreaFromParent = false;
    }
    dragBufferArea = &bounds;
    // The widget's own box is used only if the value passes the check and can be read; otherwise
    // the bounds remain the buffer.
    if (json->Box2FCheck("DragBufferArea") &&
        json->Box2FGet(&dragBufferAreaOwn, "DragBufferArea", nullptr, type, name, false))
    {
        dragBufferArea = &dragBufferAreaOwn;
    }
    float ms = 0.0f;
    json->NumberGet(&ms, "HoldStartDelay", 500.0f, type, name, false);
    HoldStartDelaySet(
        static_cast<unsigned>(WidgetWholeNumbers::Read(json->Get("HoldStartDelay"), "HoldStartDelay", ms)));
    json->NumberGet(&ms, "HoldIntervalDuration", 50.0f, type, name, false);
    HoldIntervalDurationSet(static_cast<unsigned>(
        WidgetWholeNumbers::Read(json->Get("HoldIntervalDuration"), "HoldIntervalDuration", ms)));
}

void Widget::JSONResourcesRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    // Without a font here, FontGet looks to the ancestors.
    JSONValue* fontValue = json->ElementGet("Font");
    if (fontValue && fontValue->_valueType != JSONValue::TYPE_NULL)
    {
        const char* fontName = *fontValue;
        Font* loaded = fontName ? FontManager::instance.Load(fontName, theFiles) : nullptr;
        if (loaded)
        {
            font = loaded;
            // Marks the font as loaded by this widget, so that FontSet or Deinit unloads it.
            fontOwned = true;
        }
        else
        {
            // Once a run for the layout's file: a layer shown again repeats nothing.
            const JSONArena* arena = json->ArenaGet();
            WarningOnceScope once(arena ? arena->NameGet() : nullptr);
            WarningPrintf("%s::Init -- In Widget \"%s\", font not found: \"%s\"\n", type, name,
                          fontName ? fontName : "");
        }
    }
    Sound** sounds[4] = {&mouseOverSound, &pressSound, &invalidPressSound, &clickSound};
    bool* soundFlags[4] = {&mouseOverSoundEnabled, &pressSoundEnabled, &invalidPressSoundEnabled,
                           &clickSoundEnabled};
    for (int i = 0; i < 4; ++i)
    {
        JSONValue* soundValue = json->ElementGet(SOUND_KEYS[i]);
        if (soundValue && soundValue->_valueType != JSONValue::TYPE_NULL)
        {
            const char* soundName = *soundValue;
            Sound* found = soundName ? SoundManagerOpenAL::instance.Get(soundName, theFiles) : nullptr;
            // A failed lookup leaves a sound that was already set in place, and the warning below
            // is then left out.
            if (found)
            {
                *sounds[i] = found;
            }
            if (!*sounds[i])
            {
                WarningPrintf("%s::Init -- In Widget \"%s\", %s not found: \"%s\"\n", type, name,
                              SOUND_KEYS[i], soundName ? soundName : "");
            }
        }
    }
    // Read apart from the sounds, because a widget without a sound of its own may still play an
    // inherited one and needs the switch.
    for (int i = 0; i < 4; ++i)
    {
        json->BooleanGet(soundFlags[i], SOUND_ENABLED_KEYS[i], true, type, name, false);
    }
}

// Accepts two forms for an entry: an object whose "Type" names the factory and which is handed on
// as the definition, or a bare string that is the type itself, with a null definition. A bad entry
// is warned about and skipped, and the rest still load.
void Widget::JSONTransitionsRead(JSONValue* json)
{
    JSONValue* all = json->ElementGet("Transitions");
    if (!all || !all->ObjectCheck())
    {
        return;
    }
    const char* type = WidgetTypeNameGet();
    for (JSONValue::ObjectIterator it = all->ObjectBegin(); it.WithinCheck(); it.Next())
    {
        const char* transitionName = it.Key();
        JSONValue* value = it.Value();
        JSONValue* definition = nullptr;
        const char* transitionType = nullptr;
        if (value->ObjectCheck())
        {
            definition = value;
            transitionType = *value->Get("Type");
            if (!transitionType)
            {
                if (name && name[0])
                {
                    WarningPrintf("%s::Init -- In Widget \"%s\", type for transition \"%s\" not defined.\n",
                                  type, name, transitionName);
                }
                else
                {
                    WarningPrintf("%s::Init -- Type for transition \"%s\" not defined.\n", type,
                                  transitionName);
                }
                continue;
            }
        }
        else if (value->_valueType == JSONValue::TYPE_STRING)
        {
            transitionType = *value;
        }
        else
        {
            WarningPrintf("%s::Init -- Definition for transition %s is neither a string nor an object.\n",
                          type, transitionName);
            continue;
        }
        GUIManager::TransitionFactory factory = GUIManager::instance.TransitionFactoryGet(transitionType);
        if (!factory)
        {
            WarningPrintf("%s::Init -- Unrecognized transition type: %s\n", type, transitionType);
            continue;
        }
        // The factory is given this widget, and the transition it makes belongs to the widget once
        // TransitionAdd has stored it.
        WidgetTransition* made = factory(this, transitionType, definition, HEAP_DEFAULT);
        if (!made)
        {
            WarningPrintf("%s::Init -- Failed to create transition of type: %s\n", type, transitionType);
            continue;
        }
        TransitionAdd(transitionName, made);
    }
}

void Widget::TransitionsRelease()
{
    if (!transitionsInitialized)
    {
        return;
    }
    TransitionMap::Iterator it = transitions.Begin();
    while (it.WithinCheck())
    {
        // Key and value are fetched before the entry is removed, and the key is freed only after
        // the map has let go of it. The loop has no step of its own and relies on Remove moving
        // the iterator on.
        const char* key = it.Key();
        WidgetTransition* owned = it.Value();
        transitions.Remove(it);
        owned->Deinit();
        delete owned;
        StringDelete(key);
    }
    transitions.Clear();
    transitions.ReserveSizeSet(0);
    // Makes a second release do nothing and TransitionBegin return early until TransitionsInit
    // runs again.
    transitionsInitialized = false;
}

void Widget::Deinit()
{
    // Cleared first, since it points at an object that the next call deletes.
    transition = nullptr;
    TransitionsRelease();
    StringDelete(name);
    StringDelete(eventHandlerTable);
    StringDelete(eventHandlerExpression);
    // A table never needed stays unmade.
    eventHandlerTableReady = true;
    // Only a font loaded from JSON is unloaded; one handed in through FontSet is merely forgotten.
    if (fontOwned && font)
    {
        FontManager::instance.Unload(font);
    }
    font = nullptr;
    fontOwned = false;
    // The widget holds no claim on its sounds, so dropping the pointers is enough.
    mouseOverSound = nullptr;
    pressSound = nullptr;
    invalidPressSound = nullptr;
    clickSound = nullptr;
}

// Carries on what OnPress and TransitionBegin start, which is why both call UpdateWake.
void Widget::Update(unsigned ms)
{
    TransitionUpdate(ms);
    DragUpdate();
    HoldUpdate(ms);
}

void Widget::TransitionUpdate(unsigned ms)
{
    if (!transition)
    {
        return;
    }
    transition->Update(ms);
    // A transition that remains after finishing keeps adding to the placement getters. Otherwise
    // they fall back to the stored values; the object stays in the map and can be begun again.
    if (transition->FinishedCheck() && !transition->RemainAfterFinishedCheck())
    {
        transition = nullptr;
    }
}

void Widget::DragUpdate()
{
    if (!dragging)
    {
        return;
    }
    MouseCommon* mouse = guiMouse ? guiMouse->mouse : nullptr;
    // The drag also ends when the widget or an ancestor is disabled or the mouse is disconnected,
    // not just on release.
    if (!mouse || !CanDragCheck() || mouse->LeftJustReleased() || !mouse->connected || !EnabledCheck())
    {
        dragging = false;
        return;
    }
    // A still pointer leaves the position alone, so a position set by other code during the drag
    // stands until the mouse moves.
    if (mouse->position.x != mouse->positionPrevious.x || mouse->position.y != mouse->positionPrevious.y)
    {
        OnDrag();
    }
}

// Checks the press against the state of the mice at each update instead of waiting for a release
// event. The search stops at the first mouse that holds the widget while being over it.
void Widget::HoldUpdate(unsigned ms)
{
    if (!pressed)
    {
        return;
    }
    GUIManager& gui = GUIManager::instance;
    bool held = false;
    bool heldOver = false;
    for (int i = 0; i < gui.GUIMouseCountGet() && !heldOver; ++i)
    {
        GUIMouse* record = gui.GUIMouseGet(i);
        MouseCommon* mouse = record->mouse;
        if (mouse && mouse->connected && mouse->LeftPressed() && record->widgetPressed == this)
        {
            held = true;
            heldOver = record->widgetUnderMouse == this;
        }
    }
    if (!held || !EnabledCheck())
    {
        pressed = false;
        holdCount = 0;
        return;
    }
    // Off the widget the press survives but the count starts over. The remaining time is frozen,
    // so it runs on when the pointer returns.
    if (!heldOver)
    {
        holdCount = 0;
        return;
    }
    // With the default 500 and 50 ms and updates of 16 ms, 31 updates leave 4 ms and the 32nd
    // calls OnHold(0); after that it fires on each fourth update. Leftover time is dropped, so a
    // long update still yields a single call.
    if (holdTimeRemaining > ms)
    {
        holdTimeRemaining -= ms;
        return;
    }
    holdTimeRemaining = HoldIntervalDurationGet();
    OnHold(static_cast<int>(holdCount++));
}

// Leaves a matrix on the stack that PostDraw pops, so the two calls must be paired. Children drawn
// in between inherit the placement.
void Widget::PreDraw()
{
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    Point2<float> position = PositionRelativeGet();
    screen.MatrixPreTranslate(Point3<float>(position.x, position.y, DepthRelativeGet()));
    float angle = RotationGet();
    // Neutral rotation and scale are skipped, as they would not change the matrix.
    if (angle != 0.0f)
    {
        screen.MatrixPreRotate(angle);
    }
    Point2<float> factor = ScaleGet();
    if (factor.x != 1.0f || factor.y != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(factor.x, factor.y, 1.0f));
    }
}

void Widget::Draw() {}

void Widget::PostDraw()
{
    Screen::instance.MatrixPop();
}

void Widget::GarbageSet()
{
    garbage = true;
    // Cuts the link upward as well, so state is no longer inherited from the former parent.
    parent = nullptr;
}

bool Widget::GarbageCheck()
{
    return garbage;
}

bool Widget::GarbageRecursiveCheck()
{
    // Marking a widget does not mark its descendants, so they find out by walking up to it.
    for (Widget* widget = this; widget; widget = widget->ParentGet())
    {
        if (widget->GarbageCheck())
        {
            return true;
        }
    }
    return false;
}

bool Widget::VisibleCheck()
{
    // A hidden ancestor hides the whole branch without touching the flags below it, so showing it
    // again restores the children as they were.
    return visible && (!parent || parent->VisibleCheck());
}

void Widget::VisibleSet(bool newVisible)
{
    visible = newVisible;
}

bool Widget::EnabledCheck()
{
    return enabled && (!parent || parent->EnabledCheck());
}

void Widget::EnabledSet(bool newEnabled)
{
    enabled = newEnabled;
}

const char* Widget::NameGet()
{
    return name;
}

const char* Widget::WidgetTypeNameGet()
{
    return "Widget";
}

Widget* Widget::ParentGet()
{
    return parent;
}

void Widget::ParentSet(Widget* newParent)
{
    parent = newParent;
}

void Widget::TextRefresh() {}

// The point is given in the parent's frame. With position 100 and scale 2, a point at 130 becomes
// 15 and is then compared with bounds and clip area, both in the widget's own frame.
Widget* Widget::WidgetAtPointGet(const Point2<float>& point)
{
    if (!VisibleCheck() || !PointTestEnabledCheck())
    {
        return nullptr;
    }
    Point2<float> local = point - PositionRelativeGet();
    Point2<float> factor = ScaleGet();
    // An axis scaled to zero is left undivided to avoid a division by zero.
    if (factor.x != 0.0f)
    {
        local.x /= factor.x;
    }
    if (factor.y != 0.0f)
    {
        local.y /= factor.y;
    }
    if (!PointInBoxCheck(local, bounds))
    {
        return nullptr;
    }
    if (!PointInBoxCheck(local, ClipAreaEffectiveGet(false)))
    {
        return nullptr;
    }
    return this;
}

bool Widget::PointTestEnabledCheck()
{
    return pointTestEnabled && (!parent || parent->PointTestEnabledCheck());
}

void Widget::PointTestEnabledSet(bool newEnabled)
{
    pointTestEnabled = newEnabled;
}

void Widget::SoundPlay(Sound* sound)
{
    if (sound)
    {
        sound->Play(nullptr, false, Sound::USAGE_EFFECTS, 100, Sound::POSITION_DEFAULT,
                    Sound::VELOCITY_DEFAULT);
    }
}

void Widget::MemberMissingError(const char* member)
{
    if (NameGet())
    {
        ErrorPrintf("%s::Init -- Missing \"%s\" for widget \"%s\"\n", WidgetTypeNameGet(), member, NameGet());
    }
    ErrorPrintf("%s::Init -- Missing \"%s\"\n", WidgetTypeNameGet(), member);
}

// The times are copied as they stand now, so a later change reaches the trackers only when this
// runs again.
void Widget::KeyHoldTrackersStart(HoldTracker* trackers, int count)
{
    for (int i = 0; i < count; ++i)
    {
        trackers[i].Reset();
        trackers[i].initialDelay = static_cast<int>(HoldStartDelayGet());
        trackers[i].repeatInterval = static_cast<int>(HoldIntervalDurationGet());
    }
}

void Widget::OnPress()
{
    if (!VisibleCheck())
    {
        return;
    }
    // A disabled widget refuses the press but may answer with a sound; a hidden one stays silent.
    if (!EnabledCheck())
    {
        if (InvalidPressSoundApplicableCheck() && InvalidPressSoundEnabledCheck())
        {
            SoundPlay(InvalidPressSoundGet());
        }
        return;
    }
    // A further press during a hold, for example from a second mouse, does not restart the timing.
    if (!pressed)
    {
        holdCount = 0;
        holdTimeRemaining = HoldStartDelayGet();
    }
    pressed = true;
    MouseCommon* mouse = guiMouse ? guiMouse->mouse : nullptr;
    if (mouse && CanDragCheck() && mouse->connected)
    {
        dragging = true;
        // Remembers where the widget was grabbed: with the widget at 100 and the pointer at 110
        // the offset is -10, so moving the pointer to 150 puts the widget at 140 and it does not
        // jump.
        dragOffset = PositionAbsoluteGet() - Point2<float>(static_cast<float>(mouse->position.x),
                                                           static_cast<float>(mouse->position.y));
    }
    UpdateWake();
    if (PressSoundApplicableCheck() && PressSoundEnabledCheck())
    {
        SoundPlay(PressSoundGet());
    }
}

void Widget::OnRelease() {}

void Widget::OnClick()
{
    // The applicable check is false in this class, so a plain widget makes no sound until a
    // subclass opts in.
    if (VisibleCheck() && EnabledCheck() && ClickSoundApplicableCheck() && ClickSoundEnabledCheck())
    {
        SoundPlay(ClickSoundGet());
    }
}

void Widget::OnMouseOver()
{
    if (VisibleCheck() && EnabledCheck() && MouseOverSoundApplicableCheck() && MouseOverSoundEnabledCheck())
    {
        SoundPlay(MouseOverSoundGet());
    }
}

void Widget::OnMouseOut() {}

void Widget::OnDrag()
{
    MouseCommon* mouse = guiMouse ? guiMouse->mouse : nullptr;
    if (!mouse)
    {
        return;
    }
    Point2<float> pointer(static_cast<float>(mouse->position.x), static_cast<float>(mouse->position.y));
    Point2<float> parentAbsolute = parent ? parent->PositionAbsoluteGet() : Point2<float>(0.0f, 0.0f);
    // Goes from absolute to relative: pointer 150, offset -10 and a parent at 40 give 100.
    Point2<float> relative = pointer + dragOffset - parentAbsolute;
    bool areaExists = dragAreaUse && (!dragAreaFromParent || parent);
    if (areaExists)
    {
        Box2<float> area = DragAreaGet();
        Box2<float> buffer = DragBufferAreaGet();
        // Keeps the buffer box, not just the origin, inside the area: an area from 0 to 200 and a
        // buffer of width 50 at 0 allow positions 0 to 150. If the buffer is larger than the area,
        // Clamp settles on the low edge.
        relative.x = Clamp(relative.x, area.x - buffer.x, area.x + area.width - buffer.x - buffer.width);
        relative.y = Clamp(relative.y, area.y - buffer.y, area.y + area.height - buffer.y - buffer.height);
    }
    PositionRelativeSet(relative);
}

void Widget::OnHold(int) {}

void Widget::OnFocusGain() {}

void Widget::OnFocusLose() {}

void Widget::OnMiceReset()
{
    // Without a mouse, DragUpdate ends a running drag at the next update.
    guiMouse = nullptr;
}

void Widget::PreRemove() {}

void Widget::PostRemove() {}

Point2<float> Widget::PositionRelativeGet()
{
    // The offset is added on reading only, so the widget returns to its stored place once the
    // transition is dropped.
    return transition ? positionRelative + transition->PositionOffsetGet() : positionRelative;
}

void Widget::PositionRelativeSet(const Point2<float>& position)
{
    positionRelative = position;
}

Point2<float> Widget::PositionAbsoluteGet()
{
    return parent ? parent->PositionAbsoluteGet() + PositionRelativeGet() : PositionRelativeGet();
}

Point2<int> Widget::PositionAbsoluteIntegerGet()
{
    Point2<float> position = PositionAbsoluteGet();
    // The cast cuts toward zero: 3.9 becomes 3 and -0.5 becomes 0.
    return Point2<int>(static_cast<int>(position.x), static_cast<int>(position.y));
}

Point2<int> Widget::PositionRelativeIntegerGet()
{
    Point2<float> position = PositionRelativeGet();
    return Point2<int>(static_cast<int>(position.x), static_cast<int>(position.y));
}

// Stores the distance from the parent's current position, so the widget moves along with its
// parent afterwards. The offset of a running transition comes on top of the given position.
void Widget::PositionAbsoluteSet(const Point2<float>& position)
{
    Point2<float> parentAbsolute = parent ? parent->PositionAbsoluteGet() : Point2<float>(0.0f, 0.0f);
    PositionRelativeSet(position - parentAbsolute);
}

void Widget::BoundsSet(const Box2<float>& newBounds)
{
    bounds = newBounds;
}

void Widget::BoundsSet(const Box2<int>& newBounds)
{
    BoundsSet(Box2<float>(static_cast<float>(newBounds.x), static_cast<float>(newBounds.y),
                          static_cast<float>(newBounds.width), static_cast<float>(newBounds.height)));
}

Box2<float> Widget::BoundsGet()
{
    return bounds;
}

float Widget::DepthRelativeGet()
{
    return depthRelative;
}

float Widget::DepthAbsoluteGet()
{
    return parent ? parent->DepthAbsoluteGet() + DepthRelativeGet() : DepthRelativeGet();
}

void Widget::DepthRelativeSet(float depth)
{
    depthRelative = depth;
}

void Widget::DepthAbsoluteSet(float depth)
{
    // With a parent at absolute depth 3, a depth of 5 is stored as 2.
    DepthRelativeSet(depth - (parent ? parent->DepthAbsoluteGet() : 0.0f));
}

void Widget::CanDragSet(bool newCanDrag)
{
    canDrag = newCanDrag;
}

bool Widget::CanDragCheck()
{
    return canDrag;
}

// The empty box stands for no area; OnDrag makes its own check first, so it does not pin a widget
// to that box.
Box2<float> Widget::DragAreaGet()
{
    if (!dragAreaUse)
    {
        return Box2<float>(0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (dragAreaFromParent)
    {
        return parent ? parent->BoundsGet() : Box2<float>(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return dragArea;
}

Box2<float> Widget::DragBufferAreaGet()
{
    return *dragBufferArea;
}

void Widget::ClipAreaSet(const Box2<float>& area)
{
    clipArea = area;
    clipAreaUse = true;
}

Box2<float> Widget::ClipAreaGet()
{
    // Falls back to the whole GUI area, so callers get a usable box even when no clip area is set.
    return clipAreaUse ? clipArea : GUIManager::instance.guiArea;
}

// Gives the clip area in the widget's own frame, built from the root downward. A widget's own area
// and the result from its parent are both in the parent's frame, so they can be intersected before
// the conversion at the end. With ignoreOwn set, the widget leaves its own area out and passes the
// same request up.
Box2<float> Widget::ClipAreaEffectiveGet(bool ignoreOwn)
{
    // Once clipping by ancestors is ignored, the request reaches the root, and only the GUI area,
    // converted level by level, still limits the widget.
    bool passOn = ignoreOwn ? true : AncestorClippingIgnoreCheck();
    Box2<float> area;
    if (!ClipAreaUseCheck() || ignoreOwn)
    {
        area = parent ? parent->ClipAreaEffectiveGet(passOn) : GUIManager::instance.guiArea;
    }
    else
    {
        area = ClipAreaGet();
        if (parent)
        {
            Box2<float> outer = parent->ClipAreaEffectiveGet(passOn);
            // Boxes that do not meet give an empty box, in which no point can be hit.
            area =
                BoxesOverlapCheck(area, outer) ? area.Intersection(outer) : Box2<float>(area.x, area.y, 0, 0);
        }
    }
    // Undoes the widget's placement: with position 10 and scale 2, an area at 30 with width 40
    // becomes one at 10 with width 20.
    Point2<float> position = PositionRelativeGet();
    area.x -= position.x;
    area.y -= position.y;
    Point2<float> factor = ScaleGet();
    AxisScale(area.x, area.width, factor.x);
    AxisScale(area.y, area.height, factor.y);
    return area;
}

void Widget::ClipAreaClear()
{
    clipAreaUse = false;
}

bool Widget::ClipAreaUseCheck()
{
    return clipAreaUse;
}

bool Widget::AncestorClippingIgnoreCheck()
{
    return ancestorClippingIgnore;
}

void Widget::AncestorClippingIgnoreSet(bool ignore)
{
    ancestorClippingIgnore = ignore;
}

unsigned Widget::HoldStartDelayGet()
{
    return holdStartDelay;
}

void Widget::HoldStartDelaySet(unsigned ms)
{
    holdStartDelay = ms;
}

unsigned Widget::HoldIntervalDurationGet()
{
    return holdIntervalDuration;
}

void Widget::HoldIntervalDurationSet(unsigned ms)
{
    holdIntervalDuration = ms;
}

const char* Widget::SpriteResourceFilenameGet()
{
    // The nearest ancestor that overrides this supplies the name; a chain without one gives null.
    return parent ? parent->SpriteResourceFilenameGet() : nullptr;
}

void Widget::FontSet(Font* newFont)
{
    if (fontOwned && font)
    {
        FontManager::instance.Unload(font);
    }
    font = newFont;
    // The caller keeps the responsibility for a font set this way, and Deinit will not unload it.
    fontOwned = false;
}

Font* Widget::FontGet()
{
    if (font)
    {
        return font;
    }
    // A font set on a container therefore serves the descendants that have none.
    return parent ? parent->FontGet() : nullptr;
}

void Widget::MouseOverSoundSet(Sound* sound)
{
    mouseOverSound = sound;
}

Sound* Widget::MouseOverSoundGet()
{
    // The sound is inherited from the nearest ancestor that has one, but the enabled flag is not:
    // OnMouseOver asks only the widget itself. The other three sounds work alike.
    return mouseOverSound ? mouseOverSound : (parent ? parent->MouseOverSoundGet() : nullptr);
}

bool Widget::MouseOverSoundEnabledCheck()
{
    return mouseOverSoundEnabled;
}

void Widget::MouseOverSoundEnabledSet(bool newEnabled)
{
    mouseOverSoundEnabled = newEnabled;
}

void Widget::PressSoundSet(Sound* sound)
{
    pressSound = sound;
}

Sound* Widget::PressSoundGet()
{
    return pressSound ? pressSound : (parent ? parent->PressSoundGet() : nullptr);
}

bool Widget::PressSoundEnabledCheck()
{
    return pressSoundEnabled;
}

void Widget::PressSoundEnabledSet(bool newEnabled)
{
    pressSoundEnabled = newEnabled;
}

void Widget::InvalidPressSoundSet(Sound* sound)
{
    invalidPressSound = sound;
}

Sound* Widget::InvalidPressSoundGet()
{
    return invalidPressSound ? invalidPressSound : (parent ? parent->InvalidPressSoundGet() : nullptr);
}

bool Widget::InvalidPressSoundEnabledCheck()
{
    return invalidPressSoundEnabled;
}

void Widget::InvalidPressSoundEnabledSet(bool newEnabled)
{
    invalidPressSoundEnabled = newEnabled;
}

void Widget::ClickSoundSet(Sound* sound)
{
    clickSound = sound;
}

Sound* Widget::ClickSoundGet()
{
    return clickSound ? clickSound : (parent ? parent->ClickSoundGet() : nullptr);
}

bool Widget::ClickSoundEnabledCheck()
{
    return clickSoundEnabled;
}

void Widget::ClickSoundEnabledSet(bool newEnabled)
{
    clickSoundEnabled = newEnabled;
}

// Recurses to the layer or root, which allocates the whole path once; length carries the room
// needed by the descendants. For "Play" in the layer "Menu", "Play" passes 5 up and "Menu"
// allocates 3 + 5 + 5 + 1 = 14 bytes for "GUI.Menu.Play". Each level appends its part on the way
// back. An unnamed widget on the way makes the result null.
char* Widget::EventHandlerTableBuild(size_t length, bool quoted)
{
    if (!name || !name[0])
    {
        return nullptr;
    }
    char* literal = quoted ? ScriptManager::StringOrNil(name, HEAP_TEMP) : nullptr;
    // Plain: "." + name; quoted: "[" + literal + "]".
    const char* part = quoted ? literal : name;
    const size_t partLength = strlen(part) + (quoted ? 2 : 1);
    char* path = nullptr;
    // A layer starts the path even if it has a parent, so whatever lies above it does not appear.
    if (!parent || dynamic_cast<LayerWidget*>(this))
    {
        const size_t size = strlen("GUI") + partLength + length + 1;
        path = new char[size];
        strcpy(path, "GUI");
    }
    else
    {
        path = parent->EventHandlerTableBuild(length + partLength, quoted);
    }
    if (path)
    {
        strcat(path, quoted ? "[" : ".");
        strcat(path, part);
        if (quoted)
        {
            strcat(path, "]");
        }
    }
    delete[] literal;
    return path;
}

// The recursion comes before the store, so the keys run from the outermost inward: "Menu", "Play"
// and a count of 2. The "GUI" root is not among them. The entries are the widgets' own name
// strings, not copies.
int Widget::EventHandlerKeysGet(const char** keys, int count, int capacity)
{
    if (!name || !name[0])
    {
        return -1;
    }
    if (parent && !dynamic_cast<LayerWidget*>(this))
    {
        count = parent->EventHandlerKeysGet(keys, count, capacity);
    }
    // Passes on a failure from above, and also refuses to write past the end of the array.
    if (count < 0 || count >= capacity)
    {
        return -1;
    }
    keys[count] = name;
    return count + 1;
}

const char* Widget::EventHandlerTableGet()
{
    // May create the Lua table as a side effect. The returned string belongs to the widget and
    // ends with the next table set-up or Deinit.
    EventHandlerTableEnsure();
    return eventHandlerTable;
}

const char* Widget::EventHandlerExpressionGet()
{
    EventHandlerTableEnsure();
    return eventHandlerExpression;
}

void Widget::EventChildSet(Widget* child)
{
    eventChild = child;
    if (parent)
    {
        // Each ancestor records the direct child the event came through, so following
        // EventChildGet down from the top leads to its source.
        parent->EventChildSet(this);
    }
}

Widget* Widget::EventChildGet()
{
    return eventChild;
}

Widget* Widget::WidgetForFocusGet()
{
    // Stops the search with null, even if an ancestor could take the focus. A widget that merely
    // cannot have focus passes the question to its parent.
    if (!CanChangeFocusCheck())
    {
        return nullptr;
    }
    if (CanHaveFocusCheck())
    {
        return this;
    }
    return parent ? parent->WidgetForFocusGet() : nullptr;
}

bool Widget::CanHaveFocusCheck()
{
    return canHaveFocus;
}

void Widget::CanHaveFocusSet(bool newCanHaveFocus)
{
    canHaveFocus = newCanHaveFocus;
}

bool Widget::CanChangeFocusCheck()
{
    return canChangeFocus;
}

void Widget::CanChangeFocusSet(bool newCanChangeFocus)
{
    canChangeFocus = newCanChangeFocus;
}

bool Widget::CanHaveFocusDefaultCheck()
{
    return false;
}

bool Widget::CanChangeFocusDefaultCheck()
{
    return true;
}

bool Widget::HasFocusCheck()
{
    return GUIManager::instance.focus == this;
}

bool Widget::MouseOverCheck(MouseCommon* mouse)
{
    return GUIManager::instance.WidgetUnderMouseGet(mouse) == this;
}

bool Widget::MouseOverDescendantCheck(MouseCommon*)
{
    // A plain widget has no children, so this and the next check are false here.
    return false;
}

bool Widget::WidgetDescendantCheck(Widget*)
{
    return false;
}

bool Widget::DeleteAfterDeinitCheck()
{
    return true;
}

void Widget::TransitionBegin(const char* transitionName)
{
    // Cleared before the lookup, so a null or unknown name stops the running transition and starts
    // none.
    transition = nullptr;
    if (!transitionsInitialized || !transitionName)
    {
        return;
    }
    TransitionMap::Iterator it = transitions.Find(transitionName);
    if (it.WithinCheck())
    {
        it.Value()->Begin();
        transition = it.Value();
        UpdateWake();
    }
}

void Widget::UpdateWake()
{
    // The cast gives null for a missing parent as well as for one that is no container, and
    // nothing is woken then.
    ContainerWidget* container = dynamic_cast<ContainerWidget*>(parent);
    if (container)
    {
        container->ChildUpdateWake(this);
    }
}

bool Widget::TransitioningCheck()
{
    // Differs from having a transition set: one that has finished but remains in effect does not
    // count.
    return transition && !transition->FinishedCheck();
}

// Takes over newTransition and keeps its own copy of the name; TransitionsRelease frees both. The
// name must not be in the map yet.
void Widget::TransitionAdd(const char* transitionName, WidgetTransition* newTransition)
{
    QUIB_ASSERT(transitionName);
    QUIB_ASSERT(transitionsInitialized);
    QUIB_ASSERT(!transitions.Find(transitionName).WithinCheck());
    transitions.Add(StringClone(transitionName, HEAP_DEFAULT), newTransition);
}

bool Widget::BoundsDrawCheck()
{
    return boundsDraw;
}

void Widget::BoundsDrawSet(bool draw)
{
    boundsDraw = draw;
}

ColorRGBA8 Widget::BoundsColorGet()
{
    return boundsColor;
}

void Widget::BoundsColorSet(const ColorRGBA8& newColor)
{
    boundsColor = newColor;
}

float Widget::RotationGet()
{
    return transition ? rotation + transition->RotationGet() : rotation;
}

void Widget::RotationSet(float newRotation)
{
    rotation = newRotation;
}

Point2<float> Widget::ScaleGet()
{
    if (!transition)
    {
        return scale;
    }
    Point2<float> factor = transition->ScaleGet();
    // Scale multiplies where offset and rotation add, so the neutral factor is 1: a stored 2 and a
    // transition factor of 1.5 give 3.
    return Point2<float>(scale.x * factor.x, scale.y * factor.y);
}

void Widget::ScaleSet(const Point2<float>& newScale)
{
    scale = newScale;
}

ColorRGBA8 Widget::ColorGet()
{
    return color;
}

void Widget::ColorSet(const ColorRGBA8& newColor)
{
    color = newColor;
}

bool Widget::PressedCheck()
{
    return pressed;
}

bool Widget::EventHandlerTableRequiredCheck()
{
    // A subclass that returns false still gets its path strings but no Lua table.
    return true;
}

bool Widget::EventScriptsUseCheck()
{
    // Script events are off unless a subclass turns them on, as ToggleButtonWidget does.
    return false;
}

bool Widget::MouseOverSoundApplicableCheck()
{
    return false;
}

bool Widget::PressSoundApplicableCheck()
{
    return false;
}

bool Widget::InvalidPressSoundApplicableCheck()
{
    return false;
}

bool Widget::ClickSoundApplicableCheck()
{
    return false;
}

bool Widget::EventScriptCallF(const char* event, const char* argumentFormat, ...)
{
    if (!EventScriptsUseCheck())
    {
        return false;
    }
    va_list arguments;
    va_start(arguments, argumentFormat);
    bool ran = VEventScriptCallF(event, argumentFormat, arguments);
    va_end(arguments);
    return ran;
}

// Builds and runs a call to the widget's handler for the event. True means that the command was
// handed to Lua, not that the handler succeeded.
bool Widget::VEventScriptCallF(const char* event, const char* argumentFormat, va_list arguments)
{
    // A widget under a garbage ancestor is refused too, so handlers do not run for a branch that
    // is being dropped.
    if (!EventScriptsUseCheck() || GarbageRecursiveCheck() || !event)
    {
        return false;
    }
    EventHandlerTableEnsure();
    if (!eventHandlerExpression)
    {
        return false;
    }
    ScriptManager& scripts = ScriptManager::instance;
    // A handler that is not defined is an ordinary case and passes without a warning.
    if (scripts.ExpressionNilCheckf("%s.%s", eventHandlerExpression, event))
    {
        return false;
    }
    // The arguments are formatted on their own, then joined to the call: nothing in a name is
    // ever read as a format.
    char argumentText[ScriptManager::COMMAND_SIZE];
    argumentText[0] = 0;
    if (argumentFormat)
    {
        int written = vsnprintf(argumentText, sizeof(argumentText), argumentFormat, arguments);
        // vsnprintf returns the length it wanted to write, so a value equal to the buffer size
        // already means that the last character was lost. A cut argument list is not run.
        if (written < 0 || static_cast<size_t>(written) >= sizeof(argumentText))
        {
            WarningPrintf("%s::EventScriptCallF -- command was truncated and will not be executed.\n",
                          WidgetTypeNameGet());
            return false;
        }
    }
    char command[ScriptManager::COMMAND_SIZE];
    if (!UTF8Snprintf(command, sizeof(command), "%s.%s(%s)", eventHandlerExpression, event, argumentText))
    {
        return false;
    }
    // Ends the chain of event children at this widget and points the ancestors toward it before
    // the handler runs, so the script can look up where the event came from.
    EventChildSet(nullptr);
    scripts.Execute(command);
    return true;
}

Point2<float> Widget::DragOffsetGet()
{
    return dragOffset;
}

void Widget::VisibleSet(const char* path, bool newVisible)
{
    // A path that finds no widget is ignored without a warning.
    Widget* widget = GUIManager::instance.WidgetGetByPath(path);
    if (widget)
    {
        widget->VisibleSet(newVisible);
    }
}

void Widget::EnabledSet(const char* path, bool newEnabled)
{
    Widget* widget = GUIManager::instance.WidgetGetByPath(path);
    if (widget)
    {
        widget->EnabledSet(newEnabled);
    }
}
} // namespace Velmora

/*
 * A button that also remembers whether it is on, and picks its sprite from both that and the mouse
 * state. Update sets the state from the mice after the base update, and SpriteIndexIdealGet turns
 * it into an index into ten sprites, five for off followed by five for on. OnClick flips the
 * value, then reports it to the script and the native callback.
 */
#include "ToggleButtonWidget.h"

#include "GUIManager.h"
#include "JSONValue.h"
#include "ScriptManager.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
const char* const ToggleButtonWidget::SPRITE_TABLE_NAMES[10] = {
    "OffUpOutState", "OffUpOverState", "OffDownOutState", "OffDownOverState", "OffDisabledState",
    "OnUpOutState",  "OnUpOverState",  "OnDownOutState",  "OnDownOverState",  "OnDisabledState"};
// Each row lists the substitutes for the sprite of that index, with -1 for no entry: row 2
// (OffDownOutState) names 3, then 0. Rows 5 to 9 repeat rows 0 to 4 shifted by five, so on and off
// sprites never stand in for each other.
const int ToggleButtonWidget::SPRITE_INDEX_FALLBACK_ORDER[10][9] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1}, {0, -1, -1, -1, -1, -1, -1, -1, -1},
    {3, 0, -1, -1, -1, -1, -1, -1, -1},   {1, 0, -1, -1, -1, -1, -1, -1, -1},
    {0, -1, -1, -1, -1, -1, -1, -1, -1},  {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {5, -1, -1, -1, -1, -1, -1, -1, -1},  {8, 5, -1, -1, -1, -1, -1, -1, -1},
    {6, 5, -1, -1, -1, -1, -1, -1, -1},   {5, -1, -1, -1, -1, -1, -1, -1, -1},
};

namespace
{
const int ON_SPRITE_OFFSET = 5;
const int SPRITE_INDEX_OFF_DISABLED = 4;
} // namespace

Widget* ToggleButtonWidget::Create(const char*, HeapID)
{
    return new ToggleButtonWidget;
}

void ToggleButtonWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    onClick.Clear();
    ButtonWidget::Init(name, parent, json);
    StateSet(STATE_UP_OUT);
    // "On" may be a boolean or a number (on when not 0).
    ToggledOnSet(static_cast<bool>(*json->Get("On")));
    bool toggle = ToggleOnClickDefaultGet();
    json->BooleanGet(&toggle, "ToggleOnClick", ToggleOnClickDefaultGet(), WidgetTypeNameGet(), NameGet(),
                     false);
    ToggleOnClickSet(toggle);
}

void ToggleButtonWidget::Update(unsigned int milliseconds)
{
    ButtonWidget::Update(milliseconds);
    StateSet(StateFromMiceGet());
}

int ToggleButtonWidget::SpriteIndexIdealGet()
{
    // Disabled overrides the mouse state. State 3 while on gives 8 (OnDownOverState); disabled
    // while on gives 4 + 5 = 9.
    const int base = EnabledCheck() ? state : SPRITE_INDEX_OFF_DISABLED;
    return toggledOn ? base + ON_SPRITE_OFFSET : base;
}

void ToggleButtonWidget::OnClick()
{
    ButtonWidget::OnClick();
    // Checked after the base click, so a button hidden or disabled by then neither toggles nor
    // reports.
    if (!VisibleCheck() || !EnabledCheck())
    {
        return;
    }
    if (ToggleOnClickCheck())
    {
        ToggledOnSet(!toggledOn);
    }
    EventScriptCallF("OnClick", "%s", ScriptManager::BoolToString(toggledOn));
    onClick.Call(toggledOn, this);
}

bool ToggleButtonWidget::OnClickRegister(const char* path, Callback callback, void* userData)
{
    return WidgetCallbackRegister(path, &ToggleButtonWidget::OnClickRegister, callback, userData);
}
} // namespace Velmora

/*
 * Turning a button on climbs the parents to the ancestor that bounds its group, then goes down
 * that subtree and turns the other members off. Clicks and direct calls share this path, as both
 * end in ToggledOnSet. The group name is an owned copy, null for an ungrouped button, and decides
 * both where the climb stops and which buttons match.
 */
#include "RadioButtonWidget.h"

#include "LayerWidget.h"
#include "RadioButtonContainerWidget.h"
#include "JSONValue.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
Widget* RadioButtonWidget::Create(const char*, HeapID)
{
    return new RadioButtonWidget;
}

void RadioButtonWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    StringDelete(radioButtonGroupName);
    ToggleButtonWidget::Init(name, parent, json);
    const char* groupName = *json->Get("RadioButtonGroupName");
    if (groupName)
    {
        RadioButtonGroupNameSet(groupName);
    }
}

void RadioButtonWidget::Deinit()
{
    StringDelete(radioButtonGroupName);
    ToggleButtonWidget::Deinit();
}

void RadioButtonWidget::RadioButtonGroupNameSet(const char* groupName)
{
    // Cloned before the old name is freed, so a caller may pass this button's own current name.
    char* copy = StringClone(groupName);
    StringDelete(radioButtonGroupName);
    radioButtonGroupName = copy;
}

void RadioButtonWidget::OnClick()
{
    // A click on a button that is already on leaves it on, but the base click handling below still
    // runs.
    if (VisibleCheck() && EnabledCheck() && !toggledOn)
    {
        ToggledOnSet(true);
    }
    ToggleButtonWidget::OnClick();
}

void RadioButtonWidget::ToggledOnSet(bool on)
{
    // Turning off never touches the group, so the ToggledOnSet(false) calls made by
    // RadioButtonsToggleOff start no further walks. It can also leave a group with no button on.
    toggledOn = on;
    if (on)
    {
        RadioButtonsToggleOff(GroupAncestorGet());
    }
}

// The ancestor that bounds the group: the layer for a named group, else the nearest radio-button
// container below the layer; null when there is none.
Widget* RadioButtonWidget::GroupAncestorGet()
{
    for (Widget* ancestor = ParentGet(); ancestor; ancestor = ancestor->ParentGet())
    {
        // A named button passes by these containers. One marked as garbage does not bound a group,
        // so the climb goes on above it.
        if (!radioButtonGroupName && dynamic_cast<RadioButtonContainerWidget*>(ancestor) &&
            !ancestor->GarbageCheck())
        {
            return ancestor;
        }
        if (dynamic_cast<LayerWidget*>(ancestor))
        {
            return radioButtonGroupName ? ancestor : nullptr;
        }
    }
    return nullptr;
}

bool RadioButtonWidget::SameGroupCheck(RadioButtonWidget* other)
{
    const char* otherName = other->radioButtonGroupName;
    // Two ungrouped buttons match; an ungrouped and a named one do not.
    if (!radioButtonGroupName || !otherName)
    {
        return !radioButtonGroupName && !otherName;
    }
    return strcmp(radioButtonGroupName, otherName) == 0;
}

void RadioButtonWidget::RadioButtonsToggleOff(Widget* widget)
{
    if (!widget || widget->GarbageCheck())
    {
        return;
    }
    RadioButtonWidget* radio = dynamic_cast<RadioButtonWidget*>(widget);
    if (radio)
    {
        if (radio != this && SameGroupCheck(radio))
        {
            radio->ToggledOnSet(false);
        }
        // The walk ends at a radio button; its own children are not searched.
        return;
    }
    ContainerWidget* container = dynamic_cast<ContainerWidget*>(widget);
    if (container)
    {
        for (int index = 0; index < container->ChildCountGet(); ++index)
        {
            RadioButtonsToggleOff(container->ChildGet(index));
        }
    }
}
} // namespace Velmora

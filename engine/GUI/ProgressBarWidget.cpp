/*
 * Builds a progress bar from JSON as a container with an optional background and an optional fill.
 * Init reads the range, then the mode, then creates the parts; the fill later asks this widget, as
 * its parent, for those settings to work out what to show. The background is no child, so this
 * class updates, draws and deletes it itself, while the fill is added as a child and left to the
 * container.
 */
#include "ProgressBarWidget.h"

#include "FloatRangeStepCheck.h"

#include "Debug.h"
#include "JSONValue.h"
#include "ProgressBarSpriteWidget.h"
#include "WidgetChildSprite.h"

#include <cmath>

namespace Velmora
{
Widget* ProgressBarWidget::Create(const char*, HeapID)
{
    return new ProgressBarWidget;
}

void ProgressBarWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    // Has to come before ModeRead, whose IndeterminateModeSet would otherwise write through a fill
    // pointer left from earlier use.
    backgroundSprite = nullptr;
    progressSprite = nullptr;
    ContainerWidget::Init(newName, newParent, json);
    RangeRead(json);
    ModeRead(json);
    PartsCreate(json);
}

void ProgressBarWidget::RangeRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    const char* subject = NameGet();
    float step, maximum, minimum, value;
    json->NumberGet(&step, "StepMinimum", 1.0f, type, subject, false);
    StepMinimumSet(step);
    // Both limits default to 0, which gives an empty range, and for that ShownAreaGet does not
    // scale the fill.
    json->NumberGet(&maximum, "Maximum", 0.0f, type, subject, false);
    MaximumSet(maximum);
    json->NumberGet(&minimum, "Minimum", 0.0f, type, subject, false);
    MinimumSet(minimum);
    json->NumberGet(&value, "Value", 0.0f, type, subject, false);
    ValueSet(value);
    // A step of 0 means no grid, so there are no multiples to check. The checks look at the
    // numbers read from the JSON, not at what the setters kept.
    if (step != 0.0f)
    {
        FloatRangeStepMultipleCheck(this, *this, "Maximum", maximum);
        FloatRangeStepMultipleCheck(this, *this, "Value", value);
    }
}

void ProgressBarWidget::ModeRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    const char* subject = NameGet();
    float step, width, duration;
    bool on;
    json->NumberGet(&step, "PixelStep", 1.0f, type, subject, false);
    PixelStepSet(step);
    json->BooleanGet(&on, "Indeterminate", false, type, subject, false);
    IndeterminateModeSet(on);
    json->NumberGet(&width, "IndeterminateEffectBarWidth", 16.0f, type, subject, false);
    // The fraction is cut off, so 16.9 becomes 16.
    IndeterminateEffectBarSizeSet(static_cast<int>(width));
    json->NumberGet(&duration, "IndeterminateEffectDuration", 1000.0f, type, subject, false);
    IndeterminateEffectDurationSet(duration);
}

void ProgressBarWidget::PartsCreate(JSONValue* json)
{
    JSONValue* background = json->ElementGet("BackgroundSprite");
    // An explicit null counts the same as a member that is not there.
    if (background && background->_valueType != JSONValue::TYPE_NULL)
    {
        backgroundSprite = new WidgetChildSprite;
        backgroundSprite->InitFromJSON("BackgroundSprite", background, this);
    }
    ChildrenReserve(ChildCountGet() + 1);
    JSONValue* member = json->ElementGet("ProgressSprite");
    if (member && member->_valueType != JSONValue::TYPE_NULL)
    {
        progressSprite = new ProgressBarSpriteWidget;
        progressSprite->IndeterminateEffectPositionSet(0.0f);
        // The fill needs this widget as its parent, because its Update finds the bar through
        // ParentGet and sets no clip area without it.
        progressSprite->Init("ProgressSprite", this, member);
        ChildAddLast(progressSprite);
    }
}

void ProgressBarWidget::IndeterminateModeSet(bool on)
{
    indeterminate = on;
    // Switching on restarts the sweep, even when the mode was on already; switching off leaves the
    // position alone. During Init there is no fill yet, and PartsCreate sets its position.
    if (on && progressSprite)
    {
        progressSprite->IndeterminateEffectPositionSet(0.0f);
    }
}

void ProgressBarWidget::Deinit()
{
    WidgetChildSprite::OptionalDelete(backgroundSprite);
    // Only the pointer is dropped here; the fill itself is a child and stays with the container.
    progressSprite = nullptr;
    ContainerWidget::Deinit();
}

void ProgressBarWidget::Update(unsigned ms)
{
    WidgetChildSprite::OptionalUpdate(backgroundSprite, ms);
    ContainerWidget::Update(ms);
}

void ProgressBarWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    // Drawn ahead of the container's children, so the fill lands on top of the background.
    WidgetChildSprite::OptionalDraw(backgroundSprite);
    ContainerWidget::Draw();
}
} // namespace Velmora

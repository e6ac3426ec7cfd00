/*
 * Converts both ways between a slider's value and the thumb's place on a straight track. Init
 * fixes the two track ends and the drag area; PositionRefresh then turns the value into a
 * position, and OnDrag turns a dragged position back into a value. The parent slider holds the
 * value and calls PositionRefresh on each ValueSet, so a drag passes through the slider and comes
 * back here. Track maths uses positions relative to the parent.
 */
#include "SliderThumbWidget.h"

#include "JSONValue.h"
#include "SliderWidget.h"

#include <algorithm>

namespace Velmora
{
namespace
{
float Dot(const Point2<float>& a, const Point2<float>& b)
{
    return a.x * b.x + a.y * b.y;
}
} // namespace

SliderWidget* SliderThumbWidget::SliderGet()
{
    return dynamic_cast<SliderWidget*>(ParentGet());
}

void SliderThumbWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    // The base Init comes first because EndPositionRead asks for the parent and the name.
    PressButtonWidget::Init(newName, newParent, json);
    CanDragSet(true);
    EndPositionRead(json, "PositionMinimum", "PositionMinimumOffset", &positionMinimum);
    EndPositionRead(json, "PositionMaximum", "PositionMaximumOffset", &positionMaximum);
    const Box2<float> box = BoundsGet();
    // The union of the thumb's bounds at both ends: ends (0,0) and (200,0) with bounds
    // (-10,-10,20,20) give (-10,-10,220,20).
    Box2<float> area(positionMinimum.x + box.x, positionMinimum.y + box.y, box.width, box.height);
    area.SetToUnion(Box2<float>(positionMaximum.x + box.x, positionMaximum.y + box.y, box.width, box.height));
    dragArea = area;
    dragAreaUse = true;
    dragAreaFromParent = false;
}

void SliderThumbWidget::EndPositionRead(JSONValue* json, const char* key, const char* offsetKey,
                                        Point2<float>* position)
{
    Point2<float> absolute;
    // The absolute key wins; the offset key is read, and is then required, only when the absolute
    // one is absent.
    if (json->Point2FGet(&absolute, key, nullptr, WidgetTypeNameGet(), NameGet(), false))
    {
        const Point2<float> origin = ParentGet() ? ParentGet()->PositionAbsoluteGet() : Point2<float>();
        *position = Point2<float>(absolute.x - origin.x, absolute.y - origin.y);
        return;
    }
    json->Point2FGet(position, offsetKey, nullptr, WidgetTypeNameGet(), NameGet(), true);
}

Point2<float> SliderThumbWidget::RelativePositionForValueGet(float value)
{
    SliderWidget* slider = SliderGet();
    if (!slider)
    {
        return positionMinimum;
    }
    const float range = slider->MaximumGet() - slider->MinimumGet();
    // An empty range maps to the minimum end instead of dividing by zero.
    const float t = range == 0.0f ? 0.0f : (value - slider->MinimumGet()) / range;
    return Point2<float>(positionMinimum.x + (positionMaximum.x - positionMinimum.x) * t,
                         positionMinimum.y + (positionMaximum.y - positionMinimum.y) * t);
}

void SliderThumbWidget::PositionRefresh()
{
    SliderWidget* slider = SliderGet();
    PositionRelativeSet(RelativePositionForValueGet(slider ? slider->ValueGet() : 0.0f));
}

void SliderThumbWidget::OnDrag()
{
    PressButtonWidget::OnDrag();
    SliderWidget* slider = SliderGet();
    if (!slider)
    {
        return;
    }
    const Point2<float> position = PositionRelativeGet();
    const Point2<float> track(positionMaximum.x - positionMinimum.x, positionMaximum.y - positionMinimum.y);
    const float length = Dot(track, track);
    const Point2<float> along(position.x - positionMinimum.x, position.y - positionMinimum.y);
    // Projection on the track as a fraction of it; length is the squared length, so no root is
    // needed. With ends (0,0) and (200,0), a thumb at (50,30) gives 10000 / 40000 = 0.25.
    const float t = length == 0.0f ? 1.0f : Dot(along, track) / length;
    slider->ValueSet(slider->MinimumGet() + (slider->MaximumGet() - slider->MinimumGet()) * t, true);
    // Must follow ValueSet, whose PositionRefresh has just put the thumb at the snapped value;
    // this restores the smooth position.
    PositionRelativeSet(Point2<float>(positionMinimum.x + track.x * t, positionMinimum.y + track.y * t));
}

bool SliderThumbWidget::PointCloserToMaximumCheck(const Point2<float>& point,
                                                  const Point2<float>* thumbPosition)
{
    SliderWidget* slider = SliderGet();
    if (!slider)
    {
        return false;
    }
    const Point2<float> origin = slider->PositionAbsoluteGet();
    const Point2<float> local(point.x - origin.x, point.y - origin.y);
    const Point2<float> at = thumbPosition ? *thumbPosition : PositionRelativeGet();
    const Box2<float> box = BoundsGet();
    const float left = at.x + box.x;
    const float top = at.y + box.y;
    // Clamping the maximum end into the thumb's box finds the part of the box nearest that end.
    const Point2<float> closest(std::min(std::max(positionMaximum.x, left), left + box.width),
                                std::min(std::max(positionMaximum.y, top), top + box.height));
    const Point2<float> track(positionMaximum.x - positionMinimum.x, positionMaximum.y - positionMinimum.y);
    const Point2<float> pointAlong(local.x - positionMinimum.x, local.y - positionMinimum.y);
    const Point2<float> thumbAlong(closest.x - positionMinimum.x, closest.y - positionMinimum.y);
    // Both products carry the same track factor, so they compare without normalising. A point
    // level with the thumb's leading edge gives false.
    return Dot(pointAlong, track) > Dot(thumbAlong, track);
}
} // namespace Velmora

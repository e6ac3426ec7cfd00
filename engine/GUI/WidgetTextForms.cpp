/*
 * Checks layout texts against the form their key calls for, through one table that pairs each key
 * with a point, a box or a colour. FaultGet finds the key in the table and tries the matching
 * extractor on the text.
 */
#include "WidgetTextForms.h"

#include "TextForms.h"

#include <cstring>

namespace Velmora
{
const WidgetTextForms::Key WidgetTextForms::KEYS[] = {
    {"Position", FORM_POINT},
    {"PositionOffset", FORM_POINT},
    {"TextPositionOffset", FORM_POINT},
    {"TextScale", FORM_POINT},
    {"ItemBackScale", FORM_POINT},
    {"ItemFrontScale", FORM_POINT},
    {"ItemReflectionScale", FORM_POINT},
    {"PositionBegin", FORM_POINT},
    {"PositionEnd", FORM_POINT},
    {"ScaleBegin", FORM_POINT},
    {"ScaleEnd", FORM_POINT},
    {"Bounds", FORM_BOX},
    {"ClipArea", FORM_BOX},
    {"DragArea", FORM_BOX},
    {"DragBufferArea", FORM_BOX},
    {"TextBounds", FORM_BOX},
    {"RingBounds", FORM_BOX},
    {"TextColor", FORM_COLOR},
    {"BoundsColor", FORM_COLOR},
    {"TextBoundsColor", FORM_COLOR},
    {"ItemBackColor", FORM_COLOR},
    {"ItemFrontColor", FORM_COLOR},
    {"ItemReflectionColor", FORM_COLOR},
    {"ColorBegin", FORM_COLOR},
    {"ColorEnd", FORM_COLOR},
};
// Counted here, where the array's size is known; the header declares KEYS without a size, so other
// files cannot use sizeof on it.
const int WidgetTextForms::KEY_COUNT = sizeof(KEYS) / sizeof(KEYS[0]);

// Null has two meanings: the text reads well, or the key is not in the table and nothing was
// tested. Keys are compared case-sensitively. A fault is a string literal, so the caller must not
// free it.
const char* WidgetTextForms::FaultGet(const char* key, const char* text)
{
    for (const Key& entry : KEYS)
    {
        if (strcmp(entry.key, key) != 0)
        {
            continue;
        }
        // The extractors need somewhere to write; the values are thrown away and only success or
        // failure counts.
        Point2<float> point;
        Box2<float> box;
        ColorRGBA8 colour;
        switch (entry.form)
        {
            case FORM_POINT:
                return Point2FExtract(text, &point) ? nullptr : "a point \"x|y\"";
            case FORM_BOX:
                return Box2FExtract(text, &box) ? nullptr : "a box \"x|y|width|height\"";
            case FORM_COLOR:
                return ColorRGBA8Extract(text, &colour)
                           ? nullptr
                           : "a colour \"red|green|blue|alpha\" of values from 0 to 255";
        }
    }
    return nullptr;
}
} // namespace Velmora

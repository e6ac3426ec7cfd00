#pragma once
// The keys whose text the widgets read in a "|" form wherever a layout holds them (a widget, its
// states, a transition), in a layer or among the constants: a point, a box or a colour. A text a
// widget cannot read it warns of and leaves for the default; FaultGet says the same of a text
// beforehand, for the data check. A widget that reads a new such key adds it to this list. Pure;
// any thread.

namespace Velmora
{
class WidgetTextForms
{
public:
    enum Form
    {
        FORM_POINT,
        FORM_BOX,
        FORM_COLOR
    };
    struct Key
    {
        const char* key;
        Form form;
    };
    static const Key KEYS[];
    static const int KEY_COUNT;

    // What a text of the key's form must be ("a point \"x|y\"" and the like), or null when the text
    // is one, or when the key is read in no such form.
    static const char* FaultGet(const char* key, const char* text);
};
} // namespace Velmora

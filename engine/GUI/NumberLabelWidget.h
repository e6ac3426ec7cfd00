#pragma once
// A label that shows a number, turned into text by a Lua function expression, by a native
// format function, or by "%f". Setting one formatter forgets the other. A formatter that fails
// (a Lua error, a result that is not a string, a "%f" text over 32 bytes) leaves the label
// without text. Main thread only.

#include "LabelWidget.h"

namespace Velmora
{
class NumberLabelWidget : public LabelWidget
{
public:
    // Returns a new string (released with StringDelete) for the value; the label owns it.
    typedef char* (*TextFormatFunction)(double value, HeapID heap);

    NumberLabelWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using LabelWidget::Init;
    void Deinit() override;
    const char* WidgetTypeNameGet() override { return "NumberLabelWidget"; }
    void TextRefresh() override;
    bool TextKeyUseCheck() override { return false; }
    bool TextExpressionUseCheck() override { return false; }

    virtual const char* TextFormatExpressionGet() { return textFormatExpression; }
    virtual void TextFormatExpressionSet(const char* expression);
    virtual TextFormatFunction TextFormatFunctionGet() { return textFormatFunction; }
    virtual void TextFormatFunctionSet(TextFormatFunction function);

    double ValueGet() const { return value; }
    void ValueSet(double newValue);

protected:
    double value = 0.0;
    char* textFormatExpression = nullptr;
    TextFormatFunction textFormatFunction = nullptr;
};
} // namespace Velmora

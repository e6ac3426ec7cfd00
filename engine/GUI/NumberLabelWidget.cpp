/*
 * Keeps a number and rebuilds the label's text from it whenever the number or a formatter changes.
 * ValueSet and both formatter setters end in TextRefresh, which tries the Lua expression first,
 * then the native function, then "%f". The widget owns its copy of the expression.
 */
#include "NumberLabelWidget.h"

#include "JSONValue.h"
#include "UTF8.h"

namespace Velmora
{
namespace
{
const int DEFAULT_TEXT_SIZE = 32;
} // namespace

Widget* NumberLabelWidget::Create(const char*, HeapID)
{
    return new NumberLabelWidget;
}

void NumberLabelWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    // Cleared ahead of the base Init, so a refresh run from there cannot see a formatter from
    // earlier use.
    value = 0.0;
    textFormatFunction = nullptr;
    StringDelete(textFormatExpression);
    LabelWidget::Init(name, parent, json);
    double number = 0.0;
    json->NumberGet(&number, "Value", 0.0, WidgetTypeNameGet(), NameGet(), false);
    value = number;
    const char* expression = *json->Get("TextFormatExpression");
    if (expression)
    {
        textFormatExpression = StringClone(expression);
    }
}

void NumberLabelWidget::Deinit()
{
    StringDelete(textFormatExpression);
    textFormatFunction = nullptr;
    LabelWidget::Deinit();
}

void NumberLabelWidget::ValueSet(double newValue)
{
    value = newValue;
    TextRefresh();
}

void NumberLabelWidget::TextFormatExpressionSet(const char* expression)
{
    textFormatFunction = nullptr;
    // Copied before the old string is freed, so the pointer from TextFormatExpressionGet can be
    // passed back in.
    char* copy = StringClone(expression);
    StringDelete(textFormatExpression);
    textFormatExpression = copy;
    TextRefresh();
}

void NumberLabelWidget::TextFormatFunctionSet(TextFormatFunction function)
{
    StringDelete(textFormatExpression);
    textFormatFunction = function;
    TextRefresh();
}

void NumberLabelWidget::TextRefresh()
{
    if (textFormatExpression)
    {
        // The expression is called with the value, as in (function(v) return v * 2 end)(1.5).
        // Twenty digits are more than a double needs to reach Lua unchanged.
        TextFromLuaSet("LuaVar.LabelWidgetTempString=(%s)(%.20g)", textFormatExpression, value);
    }
    else
    {
        StringDelete(text);
        if (textFormatFunction)
        {
            text = textFormatFunction(value, HEAP_DEFAULT);
        }
        else
        {
            // 2.5 becomes "2.500000", while 1e30 needs 38 characters and ends up without text.
            text = new char[DEFAULT_TEXT_SIZE];
            if (!UTF8Snprintf(text, DEFAULT_TEXT_SIZE, "%f", value))
            {
                StringDelete(text);
            }
        }
        if (TextBounceXCheck())
        {
            BounceCompute();
        }
    }
    LabelWidget::TextRefresh();
}
} // namespace Velmora

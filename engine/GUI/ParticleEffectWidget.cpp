/*
 * Wraps one particle effect in a widget and passes position, time and drawing on to it. The effect
 * exists only after a JSON Init that found a "ParticleEffect" text, so each forwarding method
 * tests for null. Init creates it and Deinit deletes it.
 */
#include "ParticleEffectWidget.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "ParticleEffect2D.h"

namespace Velmora
{
Widget* ParticleEffectWidget::Create(const char*, HeapID)
{
    return new ParticleEffectWidget;
}

void ParticleEffectWidget::Init(const char* name, Widget* parent)
{
    Widget::Init(name, parent);
}

void ParticleEffectWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    Widget::Init(name, parent, json);
    const char* effectName = *json->Get("ParticleEffect");
    if (!effectName)
    {
        WarningPrintf("ParticleEffectWidget::Init -- %s can only be a string that specifies the file "
                      "containing the details of the effect.\n",
                      "ParticleEffect");
        // The name can be null, which "%s" must not be given, so an empty text takes its place.
        DebugPrintf("ParticleEffectWidget::Init -- widget \"%s\" has no effect.\n",
                    NameGet() ? NameGet() : "");
        return;
    }
    effect = new ParticleEffect2D;
    effect->Init(effectName, theFiles, HEAP_DEFAULT, HEAP_TEMP);
}

void ParticleEffectWidget::Deinit()
{
    if (effect)
    {
        // The effect is shut down before its memory goes, and the null pointer lets Deinit run
        // twice.
        effect->Deinit();
        delete effect;
        effect = nullptr;
    }
    Widget::Deinit();
}

void ParticleEffectWidget::PositionRelativeSet(const Point2<float>& position)
{
    Widget::PositionRelativeSet(position);
    if (effect)
    {
        effect->position = position;
    }
}

void ParticleEffectWidget::Update(unsigned int milliseconds)
{
    Widget::Update(milliseconds);
    if (effect)
    {
        effect->Update(milliseconds);
    }
}

void ParticleEffectWidget::Draw()
{
    // Hiding stops only the drawing: Update here does not test visibility, so the effect's time
    // runs on.
    if (!VisibleCheck())
    {
        return;
    }
    Widget::Draw();
    if (effect)
    {
        effect->Draw();
    }
}
} // namespace Velmora

#pragma once
// A button with an on/off state and ten state sprites (the five press-button states, each
// "Off..." and "On..."; an on sprite never falls back to an off sprite). A click while visible
// and enabled flips the state when "ToggleOnClick" is on, then runs the layer script's "OnClick"
// with the new state ("true"/"false") and the native callback. Registering by path returns
// false, changing nothing, when the path finds no toggle button. Main thread only.

#include "ButtonWidget.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class ToggleButtonWidget : public ButtonWidget
{
public:
    typedef void (*Callback)(bool on, ToggleButtonWidget* button, void* userData);

    static const char* const SPRITE_TABLE_NAMES[10];
    static const int SPRITE_INDEX_FALLBACK_ORDER[10][9];

    ToggleButtonWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ButtonWidget::Init;
    void Update(unsigned int milliseconds) override;
    void OnClick() override;
    const char* WidgetTypeNameGet() override { return "ToggleButtonWidget"; }
    bool EventScriptsUseCheck() override { return true; }
    bool MouseOverSoundApplicableCheck() override { return true; }
    bool PressSoundApplicableCheck() override { return true; }
    bool InvalidPressSoundApplicableCheck() override { return true; }
    bool ClickSoundApplicableCheck() override { return true; }
    int SpriteCountGet() override { return 10; }
    const char* const* SpriteTableNamesGet() override { return SPRITE_TABLE_NAMES; }
    const int* SpriteFallbackListGet() override { return &SPRITE_INDEX_FALLBACK_ORDER[0][0]; }
    int SpriteIndexIdealGet() override;

    virtual void ToggledOnSet(bool on) { toggledOn = on; }
    virtual bool ToggleOnClickCheck() { return toggleOnClick; }
    virtual void ToggleOnClickSet(bool on) { toggleOnClick = on; }
    virtual bool ToggleOnClickDefaultGet() { return true; }
    bool ToggledOnCheck() const { return toggledOn; }

    void OnClickRegister(Callback callback, void* userData) { onClick.Register(callback, userData); }
    void OnClickUnregister(Callback callback) { onClick.Unregister(callback); }
    static bool OnClickRegister(const char* path, Callback callback, void* userData);

protected:
    bool toggleOnClick = true;
    bool toggledOn = false;
    WidgetCallbackSlot<Callback> onClick;
};
} // namespace Velmora

#pragma once
// The ordinary push button: five state sprites ("UpOutState", "UpOverState", "DownOutState",
// "DownOverState", "DisabledState") chosen from the GUI mice every frame, and the events
// "OnPress" and "OnClick", each sent to the layer script and then to the native callback, only
// while the button is visible and enabled. Registering by path returns false, changing nothing,
// when the path finds no press button. Main thread only.

#include "ButtonWidget.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class PressButtonWidget : public ButtonWidget
{
public:
    typedef void (*Callback)(PressButtonWidget* button, void* userData);

    static const char* const SPRITE_TABLE_NAMES[5];
    static const int SPRITE_INDEX_FALLBACK_ORDER[5][4];
    static const int SPRITE_INDEX_DISABLED = 4;

    PressButtonWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ButtonWidget::Init;
    void Update(unsigned int milliseconds) override;
    void OnPress() override;
    void OnClick() override;
    const char* WidgetTypeNameGet() override { return "PressButtonWidget"; }
    bool EventScriptsUseCheck() override { return true; }
    bool MouseOverSoundApplicableCheck() override { return true; }
    bool PressSoundApplicableCheck() override { return true; }
    bool InvalidPressSoundApplicableCheck() override { return true; }
    bool ClickSoundApplicableCheck() override { return true; }
    int SpriteCountGet() override { return 5; }
    const char* const* SpriteTableNamesGet() override { return SPRITE_TABLE_NAMES; }
    const int* SpriteFallbackListGet() override { return &SPRITE_INDEX_FALLBACK_ORDER[0][0]; }
    int SpriteIndexIdealGet() override;

    void OnPressRegister(Callback callback, void* userData) { onPress.Register(callback, userData); }
    void OnPressUnregister(Callback callback) { onPress.Unregister(callback); }
    void OnClickRegister(Callback callback, void* userData) { onClick.Register(callback, userData); }
    void OnClickUnregister(Callback callback) { onClick.Unregister(callback); }
    static bool OnPressRegister(const char* path, Callback callback, void* userData);
    static bool OnClickRegister(const char* path, Callback callback, void* userData);

protected:
    WidgetCallbackSlot<Callback> onPress;
    WidgetCallbackSlot<Callback> onClick;
};
} // namespace Velmora

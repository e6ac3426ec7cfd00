#pragma once
// LayerWidget: one screen's worth of widgets, built from the layer folder "GUI/<name>" found
// behind the graphics paths: "Widgets" (the JSON layout), "Sprites" (the sprite resource file,
// kept loaded while the layer lives) and an optional "Scripts.lua" (run once per instance after
// the widgets and their Lua tables exist). The GUI manager keeps layers as the children of its
// root, the last on top. A layer with "DisableLayersBelow" (the default) makes every layer
// below it count as disabled. It raises the Lua events "OnInit" (then the native init
// callback), "OnMouseUp" (every left release, whatever the layer's state) and "OnDeinit" (when
// it is removed). Its Lua table GUI.<name> lives from the first instance to the last.
//
// Results on failure: a layout that cannot be read warns and leaves an empty, unnamed,
// uncounted layer (which still disables the layers below); one that is not a JSON object warns
// (LayoutFaultGet, once a run) and leaves an empty layer; a missing script is normal; script
// errors warn through the script manager. Main thread only.

#include <cstddef>

#include "ContainerWidget.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class LayerWidget : public ContainerWidget
{
public:
    typedef void (*OnInitCallback)(LayerWidget* layer, void* userData);
    typedef void (*OnUpdateCallback)(unsigned ms, LayerWidget* layer, void* userData);

    LayerWidget();
    ~LayerWidget() override;

    // Whether "GUI/<name>/Widgets.json" exists behind the graphics paths of the game data.
    static bool ExistsCheck(const char* name);
    // What is wrong with a layer's layout as read (layoutPath: "GUI/<name>/Widgets", as found
    // behind the graphics paths), in the words the layer warns with (no line end): true, with the
    // words in fault, for a layout that is not one JSON object, which makes an empty layer; false,
    // fault untouched, when nothing is.
    static bool LayoutFaultGet(const char* layoutPath, const JSONValue* layout, char* fault,
                               size_t faultSize);
    // Looks the widget up by path; when it is a layer, stores the callback and answers true.
    static bool OnUpdateRegister(const char* path, OnUpdateCallback callback, void* userData);

    // Uncounts the layer (clearing GUI.<name> after the last instance), unloads the sprite file,
    // then the container part.
    void Deinit() override;
    // "LayerWidget".
    const char* WidgetTypeNameGet() override;
    // The container's update, "OnMouseUp" for each connected GUI mouse just released, then the
    // per-frame callback.
    void Update(unsigned ms) override;
    // False when disabled itself or by an ancestor, or when a later sibling is a layer that
    // disables the layers below.
    bool EnabledCheck() override;
    // The children's PreRemove, then the Lua event "OnDeinit".
    void PreRemove() override;
    const char* SpriteResourceFilenameGet() override;
    // True.
    bool EventScriptsUseCheck() override;

    // Builds the layer from its folder ("GUI/<name>"); json is a preloaded layout or null.
    virtual void InitFromFolder(const char* name, Widget* parent, const char* folder, JSONValue* json);
    // Lua "OnInit", then the init callback.
    virtual void OnInit();
    // Lua "OnMouseUp".
    virtual void OnMouseUp();
    virtual bool DisableLayersBelowCheck();

    void OnInitRegister(OnInitCallback callback, void* userData) { onInit.Register(callback, userData); }
    // Clears callback and user pointer when callback is the stored one.
    void OnInitUnregister(OnInitCallback callback) { onInit.Unregister(callback); }
    void OnUpdateRegister(OnUpdateCallback callback, void* userData)
    {
        onUpdate.Register(callback, userData);
    }
    void OnUpdateUnregister(OnUpdateCallback callback) { onUpdate.Unregister(callback); }

    // Owned: "<folder>/Sprites".
    char* spriteResourceFilename = nullptr;
    bool counted = false;
    // True from construction, so that a layer whose layout cannot be read still disables.
    bool disableLayersBelow = true;
    WidgetCallbackSlot<OnInitCallback> onInit;
    WidgetCallbackSlot<OnUpdateCallback> onUpdate;

protected:
    // Steps of InitFromFolder.
    void SpriteFileLoad(const char* folder);
    void ScriptRun(const char* folder);
};
} // namespace Velmora

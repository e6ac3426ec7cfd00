/*
 * Builds a screen layer from the files of one folder and takes it apart again. InitFromFolder
 * loads the sprites first, then the layout, hands the layout to the container part, counts the
 * layer with the GUI manager and runs the script last. The counted flag records that the count was
 * taken, so Deinit gives back only a count that was really raised. Each frame Update turns mouse
 * releases into events and then calls the native callback, while EnabledCheck looks at the
 * siblings above for one that blocks this layer.
 */
#include "LayerWidget.h"

#include "Debug.h"
#include "FileManager.h"
#include "GUIManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "MouseCommon.h"
#include "ScriptManager.h"
#include "SpriteManager.h"
#include "UTF8.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
namespace
{
// A path too long for its buffer is treated like a missing file: ExistsCheck answers false, the
// layout fails to load, and the sprites or the script are skipped.
const int LAYER_PATH_SIZE = 260;
const char* const LAYOUT_FAILED_WORDS =
    "LayerWidget::InitFromFolder -- failed to load GUI layer specification file: \"%s\"\n";
} // namespace

LayerWidget::LayerWidget() {}

LayerWidget::~LayerWidget() {}

bool LayerWidget::ExistsCheck(const char* layerName)
{
    char folder[LAYER_PATH_SIZE + 1];
    char layout[LAYER_PATH_SIZE + 1];
    if (!layerName || !UTF8Snprintf(folder, sizeof(folder), "GUI/%s", layerName) ||
        !UTF8Snprintf(layout, sizeof(layout), "%s/Widgets", folder))
    {
        return false;
    }
    return JSONParser::GraphicsPathExistsCheck(layout, theFiles, nullptr, 0);
}

bool LayerWidget::OnUpdateRegister(const char* path, OnUpdateCallback callback, void* userData)
{
    // The name is overloaded: what is passed on is the member that stores into onUpdate, not this
    // static function.
    return WidgetCallbackRegister(path, &LayerWidget::OnUpdateRegister, callback, userData);
}

bool LayerWidget::LayoutFaultGet(const char* layoutPath, const JSONValue* layout, char* fault,
                                 size_t faultSize)
{
    // A null layout is no fault here; InitFromFolder has its own warning for a layout that could
    // not be loaded.
    if (!layout || layout->ObjectCheck())
    {
        return false;
    }
    UTF8Snprintf(
        fault, faultSize,
        "LayerWidget::InitFromFolder -- GUI layer specification file \"%s.json\" is %s, not one JSON "
        "object: the layer is empty",
        layoutPath ? layoutPath : "", layout->KindNameGet());
    return true;
}

void LayerWidget::InitFromFolder(const char* layerName, Widget* newParent, const char* folder,
                                 JSONValue* json)
{
    // Callbacks registered before this call are dropped, so owners must register theirs after it.
    onInit.Clear();
    onUpdate.Clear();
    SpriteFileLoad(folder);
    JSONValue* layout = json;
    char layoutPath[LAYER_PATH_SIZE] = "";
    const bool named = UTF8Snprintf(layoutPath, sizeof(layoutPath), "%s/Widgets", folder);
    if (!layout)
    {
        if (named)
        {
            // A layout's faults named once a run, whoever reads it (its preload, a layer pushed
            // again).
            WarningOnceScope once(layoutPath);
            JSONParser parser;
            layout = parser.GraphicsPathLoad(layoutPath, theFiles, HEAP_TEMP, HEAP_TEMP, nullptr, 0);
        }
        if (!layout)
        {
            WarningOncePrintf(LAYOUT_FAILED_WORDS, layoutPath);
            // Returning here leaves counted false, so Deinit will not lower a count that was never
            // raised; it still unloads the sprite file loaded above.
            return;
        }
    }
    // Said once a run: a menu shown again makes its layer again.
    char fault[LAYER_PATH_SIZE + 128];
    if (LayoutFaultGet(layoutPath, layout, fault, sizeof(fault)))
    {
        WarningOncePrintf("%s\n", fault);
    }
    ContainerWidget::Init(layerName, newParent, layout);
    JSONValue* disable = layout->ElementGet("DisableLayersBelow");
    // Only a JSON false turns this off: a missing key, or a value of another type such as the
    // number 0, gives true.
    disableLayersBelow =
        disable && disable->_valueType == JSONValue::TYPE_BOOLEAN ? disable->booleanValue : true;
    GUIManager::instance.LayerReferenceCountUp(layerName);
    counted = true;
    // A layout passed in stays with the caller; only one parsed here differs from json and is
    // freed, after the flag has been read out of it.
    if (layout != json)
    {
        layout->Deinit();
        delete layout;
    }
    ScriptRun(folder);
}

void LayerWidget::SpriteFileLoad(const char* folder)
{
    char spritePath[LAYER_PATH_SIZE];
    StringDelete(spriteResourceFilename);
    if (UTF8Snprintf(spritePath, sizeof(spritePath), "%s/Sprites", folder))
    {
        spriteResourceFilename = StringClone(spritePath, HEAP_DEFAULT);
        SpriteManager::instance.ResourceFileLoad(spriteResourceFilename);
    }
}

void LayerWidget::ScriptRun(const char* folder)
{
    char scriptPath[LAYER_PATH_SIZE];
    char fullPath[LAYER_PATH_SIZE];
    if (UTF8Snprintf(scriptPath, sizeof(scriptPath), "%s/Scripts.lua", folder) && theFiles &&
        theFiles->GraphicsPathExistsCheck(scriptPath, fullPath, sizeof(fullPath)))
    {
        ScriptManager::instance.ExecuteFile(fullPath, nullptr);
    }
}

void LayerWidget::Deinit()
{
    // The name is needed here, so this comes before the container's Deinit. With two instances of
    // a layer, the first Deinit keeps GUI.<name> and the second clears it.
    if (name && counted)
    {
        if (GUIManager::instance.LayerReferenceCountDown(name))
        {
            ScriptManager::instance.NilSet("GUI", name);
        }
    }
    counted = false;
    if (spriteResourceFilename)
    {
        SpriteManager::instance.ResourceFileUnload(spriteResourceFilename);
        StringDelete(spriteResourceFilename);
    }
    ContainerWidget::Deinit();
}

const char* LayerWidget::WidgetTypeNameGet()
{
    return "LayerWidget";
}

void LayerWidget::Update(unsigned ms)
{
    ContainerWidget::Update(ms);
    GUIManager& gui = GUIManager::instance;
    // The mice are tested one by one, so two released in the same frame raise the event twice.
    for (int i = 0; i < gui.GUIMouseCountGet(); ++i)
    {
        MouseCommon* mouse = gui.GUIMouseGet(i)->mouse;
        if (mouse && mouse->connected && mouse->LeftJustReleased())
        {
            OnMouseUp();
        }
    }
    onUpdate.Call(ms, this);
}

bool LayerWidget::EnabledCheck()
{
    if (!Widget::EnabledCheck())
    {
        return false;
    }
    ContainerWidget* container = dynamic_cast<ContainerWidget*>(parent);
    if (!container)
    {
        return true;
    }
    const int index = container->ChildIndexGet(this);
    if (index < 0)
    {
        return true;
    }
    // Later children lie on top. With layers A, B and C where only B disables those below, A meets
    // B and answers false, while B and C pass this loop; siblings that are not layers are skipped.
    for (int i = index + 1; i < container->ChildCountGet(); ++i)
    {
        LayerWidget* above = dynamic_cast<LayerWidget*>(container->ChildGet(i));
        if (above && above->DisableLayersBelowCheck())
        {
            return false;
        }
    }
    return true;
}

void LayerWidget::PreRemove()
{
    // Only events are raised at this point; the count, the sprite file and the Lua table are given
    // up in Deinit.
    ContainerWidget::PreRemove();
    EventScriptCallF("OnDeinit", nullptr);
}

const char* LayerWidget::SpriteResourceFilenameGet()
{
    return spriteResourceFilename;
}

bool LayerWidget::EventScriptsUseCheck()
{
    return true;
}

void LayerWidget::OnInit()
{
    EventScriptCallF("OnInit", nullptr);
    // The native callback comes second, so it finds whatever the script's handler has set up.
    onInit.Call(this);
}

void LayerWidget::OnMouseUp()
{
    EventScriptCallF("OnMouseUp", nullptr);
}

bool LayerWidget::DisableLayersBelowCheck()
{
    return disableLayersBelow;
}
} // namespace Velmora

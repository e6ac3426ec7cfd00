#pragma once
// Whether a game's list of what its code loads (GameFiles) holds what a test saw it open
// (FileOpenRecorder) and play by name (AnimationLoadRecorder): each sound (".wav"), tune (".snd")
// and layer's layout ("Graphics/GUI/<layer>/Widgets.json") it opened must be named by its list, by
// the frame's and every playing screen's layers, by the loading list of its constants, or (a tune)
// by the tune of one of its levels; each animation its code played by name must be on its list of
// animations, with its sprite file (an entry without one: the sprite file of a level of its level
// list). Main thread only (reads the level list through theFiles).

#include "AnimationLoadRecorder.h"
#include "FileManager.h"
#include "FrameDocuments.h"
#include "GameFiles.h"
#include "GameScreen.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"

#include <set>
#include <string>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// The sprite files of the levels of the level list (those listed and the first past them).
inline std::set<std::string> LevelSpriteFilesGet()
{
    std::set<std::string> found;
    JSONParser parser;
    JSONValue* list = theFiles && JSONParser::GraphicsPathExistsCheck("Vorn/Levels", theFiles, nullptr, 0)
                          ? parser.GraphicsPathLoad("Vorn/Levels", theFiles, HEAP_TEMP, HEAP_TEMP, nullptr, 0)
                          : nullptr;
    const int count = list ? VornLevelCheck::WalkedLevelCountGet(theFiles) : 0;
    for (int n = 1; n <= count; ++n)
    {
        if (const char* sprites = VornManagerCommon::LevelSpriteFileGet(list, n))
        {
            found.insert(sprites);
        }
    }
    if (list)
    {
        list->Deinit();
        delete list;
    }
    return found;
}

// The animations played by name that the game's list lacks, as "<sprite file>: animation
// \"<name>\"".
inline std::vector<std::string>
GameAnimationsUnlistedGet(const GameFiles& files, const std::set<AnimationLoadRecorder::Played>& played)
{
    const std::set<std::string> levelSprites = LevelSpriteFilesGet();
    std::set<AnimationLoadRecorder::Played> listed;
    for (int i = 0; i < files.animationCount; ++i)
    {
        const GameAnimationName& animation = files.animations[i];
        if (animation.spriteFile)
        {
            listed.emplace(animation.spriteFile, animation.name);
        }
        for (const std::string& sprites : animation.spriteFile ? std::set<std::string>() : levelSprites)
        {
            listed.emplace(sprites, animation.name);
        }
    }
    std::vector<std::string> unlisted;
    for (const AnimationLoadRecorder::Played& animation : played)
    {
        if (!listed.count(animation))
        {
            unlisted.push_back(animation.first + ": animation \"" + animation.second + "\"");
        }
    }
    return unlisted;
}

// The names opened that nothing names, as they were opened, then the animations played by name
// that the game's list lacks (GameAnimationsUnlistedGet); levels: how many the tunes are asked of.
inline std::vector<std::string> GameFilesUnlistedGet(const GameFiles& files,
                                                     const std::set<std::string>& opened,
                                                     const std::set<AnimationLoadRecorder::Played>& played,
                                                     JSONValue* consts, int levels)
{
    std::set<std::string> named;
    auto add = [&named](const std::string& name) { named.insert(name); };
    for (int i = 0; i < files.listCount; ++i)
    {
        const GameFileList& list = files.lists[i];
        for (int n = 0; n < list.count; ++n)
        {
            const char* name = list.names[n];
            if (list.byConstant)
            {
                name = consts ? static_cast<const char*>(*consts->PathGet(name)) : nullptr;
            }
            if (!name)
            {
                continue;
            }
            if (list.kind == GameFileList::SOUND)
            {
                add(std::string(name) + ".wav");
            }
            else if (list.kind == GameFileList::TUNE)
            {
                add(std::string(name) + ".snd");
            }
            else if (list.kind == GameFileList::LAYER)
            {
                add(std::string("Graphics/GUI/") + name + "/Widgets.json");
            }
        }
    }
    for (int n = 1; files.levelTuneGet && n <= levels; ++n)
    {
        char tune[260];
        if (files.levelTuneGet(consts, n, tune, sizeof(tune)))
        {
            add(std::string(tune) + ".snd");
        }
    }
    for (int i = 0; i < FrameDocuments::LAYER_COUNT; ++i)
    {
        add(std::string("Graphics/GUI/") + FrameDocuments::LAYERS[i] + "/Widgets.json");
    }
    for (const char* layer : GameScreen::LAYERS)
    {
        add(std::string("Graphics/GUI/") + layer + "/Widgets.json");
    }
    JSONValue* loading = consts ? consts->Get("LoadingScreenResources") : nullptr;
    for (int i = 0; loading && i < loading->SizeGet(); ++i)
    {
        const char* type = *loading->Get(i)->Get("Type");
        const char* name = *loading->Get(i)->Get("Filename");
        if (type && name && std::string(type) == "Sound")
        {
            add(std::string(name) + ".wav");
        }
        else if (type && name && std::string(type) == "GUILayer")
        {
            add(std::string("Graphics/GUI/") + name + "/Widgets.json");
        }
    }
    std::vector<std::string> unlisted;
    for (const std::string& name : opened)
    {
        const bool layout = name.rfind("Graphics/GUI/", 0) == 0 && name.size() > 13 &&
                            name.compare(name.size() - 13, 13, "/Widgets.json") == 0;
        const bool sound = name.size() > 4 && (name.compare(name.size() - 4, 4, ".wav") == 0 ||
                                               name.compare(name.size() - 4, 4, ".snd") == 0);
        if ((layout || sound) && !named.count(name))
        {
            unlisted.push_back(name);
        }
    }
    for (const std::string& animation : GameAnimationsUnlistedGet(files, played))
    {
        unlisted.push_back(animation);
    }
    return unlisted;
}
} // namespace TestSupport
} // namespace Velmora

// datacheck on a small sound data set and on copies of it broken in one way each, as a loose
// folder and as an archive: every problem is reported with its file named, and the exit status
// says whether there was any; a level count the level list gets wrong is named at once, and a
// signal ends the check at once. The sets are Selvane's by their constants (the game's own), in
// folders not named after it.
#include "CursorSimple.h"
#include "DataTestSupport.h"
#include "DusmereFiles.h"
#include "GameScreen.h"
#include "HelpScreen.h"
#include "HighScoresScreen.h"
#include "LoadingScreen.h"
#include "MainMenu.h"
#include "SelvaneFiles.h"
#include "SetupMenu.h"
#include "DisplayTestSupport.h"
#include "Memory.h"
#include "ProgramDriver.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Selvane's constants document with the start-up list given (a JSON array) and each scalar
// member named in edits given its new JSON value.
std::string GameConsts(const std::string& resources, const std::map<std::string, std::string>& edits = {})
{
    std::string text = FileRead(std::string(VELMORA_SOURCE_DIR) + "/data/selvane/Scripts/Consts.json");
    const std::string key = "\"LoadingScreenResources\"";
    const size_t open = text.find('[', text.find(key));
    size_t close = open;
    for (int depth = 0; close < text.size(); ++close)
    {
        depth += text[close] == '[' ? 1 : text[close] == ']' ? -1 : 0;
        if (depth == 0)
        {
            break;
        }
    }
    text.replace(open, close + 1 - open, resources);
    for (const auto& edit : edits)
    {
        const size_t at = text.find("\"" + edit.first + "\"");
        const size_t end = text.find_first_of(",}", at);
        text.replace(at, end - at, "\"" + edit.first + "\": " + edit.second);
    }
    return text;
}

const char* const SOUND_SET_RESOURCES = R"([{"Type": "Sound", "Filename": "Sounds/Click"},
    {"Type": "Font", "Filename": "Small"}, {"Type": "GUILayer", "Filename": "Menu"}])";

// A mono 16-bit PCM WAV file of a ramp, repeated, of the given length.
std::string WavBytes(int frames = 200)
{
    std::string bytes = "RIFF";
    auto put32 = [&bytes](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
        {
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    auto put16 = [&bytes](uint16_t v)
    {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    };
    put32(36 + frames * 2);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(22050 * 2);
    put16(2);
    put16(16);
    bytes += "data";
    put32(frames * 2);
    for (int i = 0; i < frames; ++i)
    {
        put16(static_cast<uint16_t>(i * 40));
    }
    return bytes;
}

// A tune of a tenth of a second, encoded by sndenc (once); "" when it fails.
const std::string& TuneBytes()
{
    static const std::string bytes = []()
    {
        TemporaryFolder work;
        const std::string wav = work.PathGet() + "Ramp.wav";
        const std::string tune = work.PathGet() + "Ramp.snd";
        FileWriteMaking(wav, WavBytes(2205));
        return CommandRun(std::string(VELMORA_BIN_DIR) + "/sndenc " + wav + " " + tune) == 0 ? FileRead(tune)
                                                                                             : std::string();
    }();
    return bytes;
}

// The text a top-level constant of a constants document gives ("" when none).
std::string TextConstantGet(const std::string& consts, const std::string& key)
{
    const size_t at = consts.find("\"" + key + "\"");
    const size_t colon = at == std::string::npos ? at : consts.find(':', at);
    const size_t open = colon == std::string::npos ? colon : consts.find('"', colon);
    const size_t close = open == std::string::npos ? open : consts.find('"', open + 1);
    return close == std::string::npos ? std::string() : consts.substr(open + 1, close - open - 1);
}

// A minimal stand-in, loaded without a warning, for each name of a game's list of files: a
// sound, a tune, a layer empty but for its font "Small", an empty particle effect, an empty sprite
// file, a background without items, the font a constant names as "Small" again, and each
// animation the game plays showing the picture "Interface/Dot", in its sprite file (the level's:
// levelSprites). A file the set holds is kept; the animations are added to a sprite file's.
void GameFilesAdd(std::map<std::string, std::string>* set, const GameFiles& files,
                  const std::string& levelSprites)
{
    std::map<std::string, std::string>& s = *set;
    for (int i = 0; i < files.listCount; ++i)
    {
        const GameFileList& list = files.lists[i];
        for (int n = 0; n < list.count; ++n)
        {
            const std::string name = list.names[n];
            switch (list.kind)
            {
                case GameFileList::SOUND:
                    s.emplace(name + ".wav", WavBytes());
                    break;
                case GameFileList::TUNE:
                    s.emplace(name + ".snd", TuneBytes());
                    break;
                case GameFileList::LAYER:
                    s.emplace("Graphics/GUI/" + name + "/Widgets.json",
                              R"({"Font": "Small", "Children": []})");
                    s.emplace("Graphics/GUI/" + name + "/Sprites.json", "{}");
                    break;
                case GameFileList::EFFECT:
                    s.emplace("Graphics/" + name + ".json", "[]");
                    break;
                case GameFileList::EFFECT_DOCUMENT:
                    s.emplace(name + ".json", "[]");
                    break;
                case GameFileList::SPRITE_FILE:
                    s.emplace("Graphics/" + name + ".json", "{}");
                    break;
                case GameFileList::BACKGROUND:
                    s.emplace("Graphics/" + name + ".json", R"({"Duration": 1000, "SpriteResourceFile": ")" +
                                                                levelSprites + R"(", "Items": []})");
                    break;
                case GameFileList::FONT:
                {
                    const std::string font =
                        list.byConstant ? TextConstantGet(s["Scripts/Consts.json"], name) : name;
                    if (!font.empty())
                    {
                        s.emplace("Graphics/Fonts/" + font + ".json", s["Graphics/Fonts/Small.json"]);
                    }
                    break;
                }
            }
        }
    }
    for (int i = 0; i < files.animationCount; ++i)
    {
        const GameAnimationName& animation = files.animations[i];
        std::string& sprites =
            s["Graphics/" + (animation.spriteFile ? std::string(animation.spriteFile) : levelSprites) +
              ".json"];
        const size_t end = sprites.rfind('}');
        const std::string entry = std::string("\"") + animation.name + R"(": {"Filename": "Interface/Dot"})";
        if (end == std::string::npos)
        {
            sprites = "{" + entry + "}";
            continue;
        }
        const bool empty = sprites.find_last_not_of(" \n\t", end - 1) == sprites.find('{');
        sprites.insert(end, (empty ? "" : ", ") + entry);
    }
}

const char* const LEVEL_MAP_NAME = "Graphics/Vorn/Map.map";

// What every program reads as it starts, and the layers every playing screen pushes: the graphics
// constants, the cursor, the default high scores and each layer, empty but for its font.
void FrameFilesAdd(std::map<std::string, std::string>* set, const Picture& picture)
{
    (*set)["Graphics/GraphicsConsts.json"] = "{}";
    (*set)[std::string("Graphics/") + CursorSimple::IMAGE_NAME + ".png"] = PngBytes(picture);
    (*set)["Scripts/HighScoresDefault.json"] = R"({"HighScores": [{"Score": 100, "Name": "Ada"}]})";
    const char* const layers[] = {
        LoadingScreen::LAYER, MainMenu::LAYER,         SetupMenu::LAYER,
        HelpScreen::LAYER,    HighScoresScreen::LAYER, HighScoresScreen::NAME_ENTER_LAYER,
        GameScreen::LAYER,    GameScreen::PAUSE_LAYER, GameScreen::CONFIRM_QUIT_LAYER};
    for (const char* layer : layers)
    {
        (*set)[std::string("Graphics/GUI/") + layer + "/Widgets.json"] =
            R"({"Font": "Small", "Children": []})";
        (*set)[std::string("Graphics/GUI/") + layer + "/Sprites.json"] = "{}";
    }
}

// A set that loads without a single warning: a layer with a button, its sprites, a font, a
// sound in the start-up list, a script, the help text, the interface text, and a level list of one level, 4 x
// 3 cubes, whose map is made from the text at check time; all the frame reads, and a stand-in for each file
// Selvane's code names.
std::map<std::string, std::string> SoundSet()
{
    Picture dot(4, 4, ColorRGBA8(255, 200, 0, 255));
    Picture glyph(6, 8);
    for (int y = 1; y < 7; ++y)
    {
        glyph.At(2, y) = COLOR_RGBA8_WHITE;
    }
    std::map<std::string, std::string> set = {
        {"Graphics/Interface/Dot.png", PngBytes(dot)},
        {"Graphics/Fonts/Small.png", PngBytes(glyph)},
        {"Graphics/Fonts/Small.json", R"({"Width": 6, "Height": 8, "Ascent": 7, "LineSpacing": 9,
            "CharacterSpacing": 1, "BlankSpaceWidth": 3, "Bitmaps": [{"Name": "Small", "Lines": ["I"]}]})"},
        {"Graphics/GUI/Menu/Sprites.json", R"({"Dot": {"Filename": "Interface/Dot"}})"},
        {"Graphics/GUI/Menu/Widgets.json", R"({"Font": "Small", "Children": [
            {"Type": "PressButton", "Name": "Go", "UpOutState": "Dot",
             "DownOverState": {"Animation": "Dot", "TextPositionOffset": "0|2"},
             "ClickSound": "Sounds/Click"},
            {"Type": "TextDocument", "Name": "Help", "TextFilename": "Notes",
             "ClipContainer": {"ClipArea": "0|0|100|100"}}]})"},
        {"Graphics/GUI/Menu/Scripts.lua", "function GUI.Menu.Go.OnClick() return 1 end\n"},
        {"Sounds/Click.wav", WavBytes()},
        {"Text/English/Notes.txt", "Press <Font=Small>I</Font> <Sprite=Dot>\n"},
        {"Text/English/Text.json", R"({"Title": "Go"})"},
        {"Scripts/Consts.json", GameConsts(SOUND_SET_RESOURCES)},
    };
    FrameFilesAdd(&set, dot);
    set["Graphics/Vorn/Levels.json"] = R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/World",
        "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
        "Levels": [{}]})";
    set["Graphics/Sprites/World.json"] = "{}";
    set["Graphics/Vorn/Textures.json"] = "{}";
    set["Graphics/Vorn/Def.json"] = R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8",
        "PlayerStartPointInCubes": "2|1", "VornSpriteTemplates": [],
        "VornCubeTemplates": [{"Name": "CubeTemplate1", "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"}]})";
    set[LEVEL_MAP_NAME] = "columns 4\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAAAA\nA..A\nAAAA\n";
    // What the game's code names.
    GameFilesAdd(&set, SelvaneFiles::FILES, "Sprites/World");
    return set;
}

class DataCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }
    // Writes the set as loose files into a new folder: the folder, or "" when a map is refused.
    std::string SetWrite(const std::map<std::string, std::string>& set)
    {
        const std::string root = folder.PathGet() + "set" + std::to_string(++runs) + "/";
        for (const auto& file : set)
        {
            FileWriteMaking(root + file.first, file.second);
        }
        // Level maps are given as mapmake's text.
        if (set.count(LEVEL_MAP_NAME))
        {
            const std::string map = root + LEVEL_MAP_NAME;
            FileWriteMaking(map + ".txt", set.at(LEVEL_MAP_NAME));
            if (CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake " + map + ".txt " + map) != 0 ||
                CommandRun("rm " + map + ".txt") != 0)
            {
                return std::string();
            }
        }
        return root;
    }
    // Writes the set and runs datacheck on the folder, or on its archive.
    int Check(const std::map<std::string, std::string>& set, bool packed, std::string* output)
    {
        const std::string root = SetWrite(set);
        if (root.empty())
        {
            return -1;
        }
        std::string target = root;
        if (packed)
        {
            target = folder.PathGet() + "resource" + std::to_string(runs) + ".dat";
            if (CommandRun(std::string(VELMORA_BIN_DIR) + "/datpack " + root + " " + target) != 0)
            {
                return -1;
            }
        }
        return CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + target + " 2>&1", output);
    }

    TemporaryFolder folder;
    int runs = 0;
};
} // namespace

TEST_F(DataCheckTest, ASoundSetPasses)
{
    for (bool packed : {false, true})
    {
        std::string output;
        EXPECT_EQ(Check(SoundSet(), packed, &output), 0) << output;
        EXPECT_NE(output.find("is sound"), std::string::npos) << output;
    }
}

TEST_F(DataCheckTest, EachBrokenSetIsReportedWithItsFile)
{
    struct Case
    {
        const char* what;
        const char* file;
        std::string contents;
        // Each must appear on one line of the report.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"missing picture",
         "Graphics/GUI/Menu/Sprites.json",
         R"({"Dot": {"Filename": "Interface/Dot"}, "Lost": {"Filename": "Interface/Gone"}})",
         {"Graphics/GUI/Menu/Sprites.json: engine warning:", "Interface/Gone"}},
        {"unknown sound",
         "Graphics/GUI/Menu/Widgets.json",
         R"({"Font": "Small", "Children": [{"Type": "PressButton", "Name": "Go", "UpOutState": "Dot",
             "ClickSound": "Sounds/Nope"}]})",
         {"Graphics/GUI/Menu/Widgets.json: \"ClickSound\" names the sound \"Sounds/Nope\""}},
        {"sound left out of the start-up list",
         "Scripts/Consts.json",
         GameConsts(R"([{"Type": "Font", "Filename": "Small"}])"),
         {"Graphics/GUI/Menu/Widgets.json: the sound \"Sounds/Click\" is not in \"LoadingScreenResources\""}},
        {"bad JSON",
         "Scripts/Consts.json",
         R"({"LoadingScreenResources": [)",
         {"Scripts/Consts.json: engine warning: JSONParser parse error: premature EOF"}},
        // The documents the game stops without, named with the game's error.
        {"constants that are not an object",
         "Scripts/Consts.json",
         "[]",
         {"Scripts/Consts.json: the game stops with the error: MainUpdate::ConstsInit -- the constants "
          "document \"Scripts/Consts\" is not a JSON object."}},
        {"graphics constants that are not an object",
         "Graphics/GraphicsConsts.json",
         R"("x")",
         {"Graphics/GraphicsConsts.json: the game stops with the error: MainUpdate::Init -- the graphics "
          "constants document \"GraphicsConsts\" is not a JSON object."}},
        {"unknown animation",
         "Graphics/GUI/Menu/Widgets.json",
         R"({"Font": "Small", "Children": [{"Type": "PressButton", "Name": "Go", "UpOverState": "Dots"}]})",
         {"Graphics/GUI/Menu/Widgets.json: engine warning: SpriteManager -- Unable to find sprite animation "
          "\"Dots\" in resource file \"GUI/Menu/Sprites\""}},
        {"unknown font",
         "Graphics/GUI/Menu/Widgets.json",
         R"({"Font": "Big", "Children": []})",
         {"Graphics/GUI/Menu/Widgets.json: engine warning: LayerWidget::Init -- In Widget \"Menu\", font not "
          "found: \"Big\""}},
        {"picture that does not decode",
         "Graphics/Interface/Dot.png",
         "PNG but not",
         {"Graphics/Interface/Dot.png: the picture does not decode"}},
        {"sound that does not decode",
         "Sounds/Click.wav",
         "RIFF....WAVE",
         {"Sounds/Click.wav: the sound does not decode"}},
        {"script that does not compile",
         "Graphics/GUI/Menu/Scripts.lua",
         "function GUI.Menu.Go.OnClick(\n",
         {"Graphics/GUI/Menu/Scripts.lua: does not compile"}},
        {"text tags naming nothing",
         "Text/English/Notes.txt",
         "<Font=Huge>x</Font> <Sprite=Nothing>",
         {"Text/English/Notes.txt: TextDocumentWidget::TextProcess -- Font not loaded: Huge",
          "Text/English/Notes.txt: the tag <Sprite=Nothing>"}},
        {"font without its picture",
         "Graphics/Fonts/Small.png",
         "",
         {"Graphics/Fonts/Small.json: engine warning:"}},
        // Texts the engine reads in a "|" form only in play, named with the path of their key.
        {"transition colour among the constants",
         "Scripts/Consts.json",
         GameConsts(SOUND_SET_RESOURCES, {{"ColorEnd", "\"255|255|255|256\""}}),
         {"Scripts/Consts.json: \"TextTransition/ColorEnd\" is \"255|255|255|256\", not a colour "
          "\"red|green|blue|alpha\" of values from 0 to 255"}},
        {"layout among the constants",
         "Scripts/Consts.json",
         GameConsts(SOUND_SET_RESOURCES,
                    {{"SaveDataProjectFolder",
                      R"("Selvane", "Tally": {"Type": "Container", "Name": "Tally", "Children": [
                          {"Type": "Label", "Name": "Title", "TextColor": "255|214|96", "Bounds": "0|0|200"}]})"}}),
         {"Scripts/Consts.json: \"Tally/Children/0/TextColor\" is \"255|214|96\", not a colour",
          "Scripts/Consts.json: \"Tally/Children/0/Bounds\" is \"0|0|200\", not a box \"x|y|width|height\""}},
        {"layout of a layer",
         "Graphics/GUI/Menu/Widgets.json",
         R"({"Font": "Small", "Children": [{"Type": "PressButton", "Name": "Go", "UpOutState": "Dot",
             "Position": "4"}]})",
         {"Graphics/GUI/Menu/Widgets.json: \"Children/0/Position\" is \"4\", not a point \"x|y\""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> set = SoundSet();
        if (!c.contents.empty() || std::string(c.file).find(".png") == std::string::npos)
        {
            set[c.file] = c.contents;
        }
        else
        {
            set.erase(c.file);
        }
        std::string output;
        EXPECT_EQ(Check(set, false, &output), 1) << output;
        for (const std::string& expected : c.expected)
        {
            EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
        }
    }
}

TEST_F(DataCheckTest, WhatLeavesAScreenEmptyIsNamedOnceInTheGamesWords)
{
    // A layout the game makes no widget of, and the interface text missing (every label's key then
    // leads nowhere: the file alone is named). Each is one line, the engine's, as the game gives it
    // once a run, with its file.
    const std::string menu = std::string("Graphics/GUI/") + MainMenu::LAYER + "/Widgets.json";
    const std::string text = "Text/English/Text.json";
    struct Case
    {
        const char* what;
        std::string file;
        // The file's new contents; empty: the file is taken out.
        std::string contents;
        std::string expected;
    };
    const std::string notObject = menu +
                                  ": engine warning: LayerWidget::InitFromFolder -- GUI layer specification "
                                  "file \"GUI/MainMenu/Widgets.json\" is ";
    const std::string children = menu + ": engine warning: LayerWidget -- \"Children\" of \"MainMenu\" in "
                                        "\"GUI/MainMenu/Widgets.json\" is ";
    const Case cases[] = {
        {"a layout that is a list", menu, "[]",
         notObject + "a list, not one JSON object: the layer is empty"},
        {"a layout that is a number", menu, "1",
         notObject + "a number, not one JSON object: the layer is empty"},
        {"a layout that is a text", menu, R"("x")",
         notObject + "a text, not one JSON object: the layer is empty"},
        {"a layout whose children are null", menu, R"({"Font": "Small", "Children": null})",
         children + "null, not a list; it has no children"},
        {"no interface text", text, "",
         text +
             ": engine warning: TextManager::OnLanguageChange -- \"Text/English/Text.json\" is missing: the "
             "interface shows none of its texts."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> set = SoundSet();
        // A label shows the interface text by its key.
        set[menu] =
            R"({"Font": "Small", "Children": [{"Type": "Label", "Name": "Title", "TextKey": "Title"}]})";
        if (c.contents.empty())
        {
            set.erase(c.file);
        }
        else
        {
            set[c.file] = c.contents;
        }
        std::string output;
        EXPECT_EQ(Check(set, false, &output), 1) << output;
        EXPECT_EQ(OccurrenceCountGet(output, c.expected + "\n"), 1) << c.expected << "\n" << output;
        EXPECT_NE(output.find("datacheck: 1 problem in"), std::string::npos) << output;
    }
}

TEST_F(DataCheckTest, AnErrorTheEngineStopsWithIsSaidInItsOwnWordsAfterTheProblemsFound)
{
    // The interface text is missing (found first), then a layer holds a scroll box without the
    // clip container it must have: the game stops there with an error, and so does the check.
    std::map<std::string, std::string> set = SoundSet();
    set.erase("Text/English/Text.json");
    set[std::string("Graphics/GUI/") + MainMenu::LAYER + "/Widgets.json"] =
        R"({"Font": "Small", "Children": [{"Type": "ScrollBox", "Name": "Box"}]})";
    std::string output;
    EXPECT_NE(Check(set, false, &output), 0) << output;
    const std::string found = "Text/English/Text.json: engine warning: TextManager::OnLanguageChange";
    const std::string error = "datacheck: the engine stopped: Error -- ScrollBoxWidget::Init -- Missing "
                              "\"ClipContainer\" for widget \"Box\"\n";
    EXPECT_EQ(OccurrenceCountGet(output, error), 1) << output;
    EXPECT_LT(output.find(found), output.find(error)) << output;
}

TEST_F(DataCheckTest, AFaultTheLoadersNameIsSaidOnceInTheirWordsAndNothingFollowsFromIt)
{
    // Each fault is one line, the game's, with its file: nothing datacheck adds of its own, and
    // nothing that only follows from it.
    const std::string menu = "Graphics/GUI/Menu/Widgets.json";
    using Set = std::map<std::string, std::string>;
    struct Case
    {
        const char* what;
        std::function<void(Set&)> edit;
        std::string expected;
        // The game gives more lines of the fault (a layer pushed that is not there).
        int problems = 1;
    };
    const std::vector<Case> cases = {
        {"a texture without Filename",
         [](Set& set)
         {
             set["Graphics/Vorn/Textures.json"] = R"({"Water": 1})";
             std::string& definition = set["Graphics/Vorn/Def.json"];
             definition.replace(definition.find("NULL|NULL|NULL|NULL|NULL|NULL"), 4, "Water");
         },
         "Graphics/Vorn/Textures.json: Texture \"Water\" has no Filename: it has no frames"},
        {"a layer's sprite file that is null",
         [](Set& set) { set["Graphics/GUI/Menu/Sprites.json"] = "null"; },
         "engine warning: SpriteResourceFile::Init -- sprite resource file \"GUI/Menu/Sprites\" is not an "
         "object"},
        {"a font taken out that a layout and a text's tags name",
         [&](Set& set)
         {
             set["Graphics/Fonts/Big.json"] = set["Graphics/Fonts/Small.json"];
             set[menu] =
                 R"({"Font": "Small", "Children": [{"Type": "Label", "Name": "Title", "Font": "Big"}]})";
             set["Text/English/Notes.txt"] = "<Font=Big>I</Font> <Font=Big>I</Font>\n";
             set.erase("Graphics/GUI/Menu/Scripts.lua");
             set.erase("Graphics/Fonts/Big.json");
         },
         ""},
        {"the level list's definition taken out",
         [](Set& set)
         {
             set["Graphics/Vorn/Levels.json"] = R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World",
                 "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
                 "Levels": [{}, {"ChildDef": "Vorn/Def2"}]})";
             set["Graphics/Vorn/Def2.json"] = R"({"PlayerStartPointInCubes": "1|1"})";
             set.erase("Graphics/Vorn/Def.json");
         },
         "Graphics/Vorn/Levels.json: JSONParser::GraphicsPathLoad -- unable to find file: \"Vorn/Def.json\""},
        {"the level list's definition cut",
         [](Set& set) { set["Graphics/Vorn/Def.json"] = R"({"WorldSizeInCubes": "4)"; },
         "Graphics/Vorn/Def.json: engine warning: JSONParser parse error: premature EOF"},
        {"constants that are null", [](Set& set) { set["Scripts/Consts.json"] = "null"; },
         "Scripts/Consts.json: the game stops with the error: MainUpdate::ConstsInit -- the constants "
         "document "
         "\"Scripts/Consts\" is not a JSON object."},
        {"a layer of the loading list taken out",
         [](Set& set)
         {
             set.erase("Graphics/GUI/Menu/Widgets.json");
             set.erase("Graphics/GUI/Menu/Scripts.lua");
         },
         "engine warning: GUIManager::Preload -- GUI layer specification file not found: "
         "\"GUI/Menu/Widgets\"",
         2},
        {"an interface text that is null",
         [&](Set& set)
         {
             set[menu] =
                 R"({"Font": "Small", "Children": [{"Type": "Label", "Name": "Title", "TextKey": "Title"}]})";
             set["Text/English/Text.json"] = "null";
             set.erase("Graphics/GUI/Menu/Scripts.lua");
         },
         "Text/English/Text.json: engine warning: TextManager::OnLanguageChange -- Root of Text/English/Text "
         "is "
         "not a JSON object."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Set set = SoundSet();
        c.edit(set);
        std::string output;
        EXPECT_EQ(Check(set, false, &output), 1) << output;
        if (!c.expected.empty())
        {
            EXPECT_EQ(OccurrenceCountGet(output, c.expected + "\n"), 1) << c.expected << "\n" << output;
            EXPECT_NE(output.find("datacheck: " + std::to_string(c.problems) + " problem"), std::string::npos)
                << output;
            continue;
        }
        // The font: the loader's two lines, the widget's and the text's, each once.
        const char* const lines[] = {
            "engine warning: JSONParser::GraphicsPathLoad -- unable to find file: \"Fonts/Big.json\"\n",
            "engine warning: FontManager::Load -- unable to load font file: \"Big\"\n",
            "Graphics/GUI/Menu/Widgets.json: engine warning: LabelWidget::Init -- In Widget \"Title\", font "
            "not "
            "found: \"Big\"\n",
            "Text/English/Notes.txt: TextDocumentWidget::TextProcess -- Font not loaded: Big\n"};
        for (const char* line : lines)
        {
            EXPECT_EQ(OccurrenceCountGet(output, line), 1) << line << "\n" << output;
        }
        EXPECT_NE(output.find("datacheck: 4 problems in"), std::string::npos) << output;
    }
}

TEST_F(DataCheckTest, TheLogFolderGoesWhenTheEngineStopsTheCheck)
{
    // A scroll box without its clip container: the engine stops the check with an error.
    std::map<std::string, std::string> set = SoundSet();
    set[std::string("Graphics/GUI/") + MainMenu::LAYER + "/Widgets.json"] =
        R"({"Font": "Small", "Children": [{"Type": "ScrollBox", "Name": "Box"}]})";
    const std::string root = SetWrite(set);
    ASSERT_FALSE(root.empty());
    const std::string temporary = folder.PathGet() + "temporary";
    ASSERT_EQ(CommandRun("mkdir " + temporary), 0);
    std::string output;
    EXPECT_NE(
        CommandRun("TMPDIR=" + temporary + " " + VELMORA_BIN_DIR + "/datacheck " + root + " 2>&1", &output),
        0);
    EXPECT_NE(output.find("datacheck: the engine stopped:"), std::string::npos) << output;
    std::string left;
    EXPECT_EQ(CommandRun("ls -A " + temporary, &left), 0);
    EXPECT_EQ(left, "") << output;
}

TEST_F(DataCheckTest, AFaultOfALayoutOrOfALevelsFileIsNamedOnceWithItsPlaces)
{
    // A layout whose widgets name a font and an animation that lead nowhere, and two levels of one
    // definition, textures document and map, whose cube template names a texture the document
    // lacks, and whose map asks for sprite templates the definition lacks: each fault is one line
    // of its file, with the widgets (in the order of the layout's keys, the layer's own last) or the
    // template Numbers it concerns.
    std::map<std::string, std::string> set = SoundSet();
    set["Graphics/GUI/Menu/Widgets.json"] = R"({"Font": "Big", "Children": [
        {"Type": "PressButton", "Name": "Go", "UpOutState": "Dots", "Font": "Big",
         "DownOverState": {"Animation": "Dots"}},
        {"Type": "PressButton", "Name": "Stop", "UpOutState": "Dots", "Font": "Big"},
        {"Type": "Label", "Font": "Big"}]})";
    set["Graphics/Vorn/Levels.json"] = R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World",
        "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
        "Levels": [{}, {}]})";
    std::string& definition = set["Graphics/Vorn/Def.json"];
    definition.replace(definition.find("NULL|NULL|NULL|NULL|NULL|NULL"), 4, "Sand");
    set[LEVEL_MAP_NAME] += "sprite 99 1 2 3\nsprite 98 1 2 3\nsprite 99 4 5 6\nsprite 99 7 8 9\n";
    std::string output;
    EXPECT_EQ(Check(set, false, &output), 1) << output;
    const char* const lines[] = {
        // The widgets' and the sprite manager's words as the layer is made, each once.
        "Graphics/GUI/Menu/Widgets.json: engine warning: LayerWidget::Init -- In Widget \"Menu\", font not "
        "found: \"Big\"\n",
        "Graphics/GUI/Menu/Widgets.json: engine warning: PressButtonWidget::Init -- In Widget \"Go\", font "
        "not "
        "found: \"Big\"\n",
        "Graphics/GUI/Menu/Widgets.json: engine warning: SpriteManager -- Unable to find sprite animation "
        "\"Dots\" in resource file \"GUI/Menu/Sprites\"\n",
        "Graphics/Vorn/Textures.json: Texture \"Sand\" not found! (Graphics/Vorn/Textures.json)\n",
        "Graphics/Vorn/Map.map: uses sprite templates the definition does not have: Number 98 (1 sprite), "
        "Number 99 (3 sprites)\n",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(TestSupport::OccurrenceCountGet(output, line), 1) << line << "\n" << output;
    }
}

TEST_F(DataCheckTest, ADefaultVolumeIsReadAsTheFileHoldsIt)
{
    // Each value is quoted as the file holds it, not as it converts (4294967297 to 1, 0.5 to 0),
    // with the volume the game then plays at.
    struct Case
    {
        const char* key;
        const char* value;
        const char* expected; // null: the set passes
    };
    const Case cases[] = {
        {"MusicVolumeDefault", "70", nullptr},
        {"SoundVolumeDefault", "0", nullptr},
        {"MusicVolumeDefault", "4294967297",
         "MusicVolumeDefault is 4294967297, not a whole number from 0 to 100: it reads as 1 and plays at 1"},
        {"MusicVolumeDefault", "2147483648",
         "MusicVolumeDefault is 2147483648, not a whole number from 0 to 100: it reads as -2147483648 and "
         "plays "
         "at 0"},
        {"MusicVolumeDefault", "0.5",
         "MusicVolumeDefault is 0.5, not a whole number from 0 to 100: it reads as 0 and plays at 0"},
        {"MusicVolumeDefault", "150",
         "MusicVolumeDefault is 150, not a whole number from 0 to 100: it reads as 150 and plays at 100"},
        {"SoundVolumeDefault", "-4294967295",
         "SoundVolumeDefault is -4294967295, not a whole number from 0 to 100: it reads as 1 and plays at 1"},
        {"SoundVolumeDefault", "\"loud\"",
         "SoundVolumeDefault is not a number: it reads as 0 and plays at 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        std::map<std::string, std::string> set = SoundSet();
        set["Scripts/Consts.json"] = GameConsts(SOUND_SET_RESOURCES, {{c.key, c.value}});
        std::string output;
        EXPECT_EQ(Check(set, false, &output), c.expected ? 1 : 0) << output;
        if (c.expected)
        {
            EXPECT_NE(output.find(std::string("Scripts/Consts.json: engine warning: Scripts/Consts.json: ") +
                                  c.expected + "\n"),
                      std::string::npos)
                << output;
        }
    }
}

TEST_F(DataCheckTest, AWholeNumberThatReadsAsAnotherAndAnEndlessWaitAreNamedOnceAsTheGameNamesThem)
{
    // Each line is the engine's own warning, as the game gives it: the file, the key's path, the
    // number written and the number read; the checks that follow say nothing of the number read.
    const std::string widgets = "Graphics/GUI/Menu/Widgets.json";
    const std::string go = R"("ClickSound": "Sounds/Click")";
    struct Case
    {
        const char* what;
        std::string file;
        std::string from;
        std::string to;
        std::vector<std::string> expected;
        const char* unsaid;
    };
    const std::vector<Case> cases = {
        {"a widget transition's times",
         widgets,
         go,
         go + R"(, "Transitions": {"Enter": {"Type": "FromRight", "StartDelay": 2147483647,
              "Duration": 4294967297}})",
         {widgets + ": engine warning: " + widgets +
              ": Children/0/Transitions/Enter/StartDelay lasts 2147483647 ms (24.8 days): the screen waits "
              "for it to end",
          widgets + ": engine warning: " + widgets +
              ": Children/0/Transitions/Enter/Duration is 4294967297, not a whole number from 0 to "
              "4294967295: it reads as 4294967295",
          widgets + ": engine warning: " + widgets +
              ": Children/0/Transitions/Enter/Duration lasts 4294967295 ms (49.7 days): the screen waits "
              "for it to end"},
         nullptr},
        {"a widget's whole number",
         widgets,
         go,
         go + R"(, "HoldStartDelay": -20)",
         {widgets + ": engine warning: " + widgets +
          ": Children/0/HoldStartDelay is -20, not a whole number from 0 to 4294967295: it reads as 0"},
         nullptr},
        {"a sprite animation's FrameCount",
         "Graphics/GUI/Menu/Sprites.json",
         R"("Filename": "Interface/Dot")",
         R"("Filename": "Interface/Dot", "FrameCount": 4294967295)",
         {"Graphics/GUI/Menu/Sprites.json: engine warning: Graphics/GUI/Menu/Sprites.json: Dot/FrameCount is "
          "4294967295, not a whole number from -2147483648 to 2147483647: it reads as -1"},
         "negative"},
        {"a sprite animation's FrameDurations",
         "Graphics/GUI/Menu/Sprites.json",
         R"("Filename": "Interface/Dot")",
         R"("Filename": "Interface/Dot", "FrameDurations": [1e10])",
         {"Graphics/GUI/Menu/Sprites.json: engine warning: Graphics/GUI/Menu/Sprites.json: "
          "Dot/FrameDurations/0 "
          "is 10000000000, not a whole number from 0 to 4294967295: it reads as 1410065408"},
         nullptr},
        {"the text transition among the constants",
         "Scripts/Consts.json",
         R"("Duration": 600)",
         R"("Duration": 4294967297)",
         {"Scripts/Consts.json: engine warning: Scripts/Consts.json: TextTransition/Duration is 4294967297, "
          "not "
          "a whole number from 0 to 4294967295: it reads as 1"},
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> set = SoundSet();
        const size_t at = set[c.file].find(c.from);
        ASSERT_NE(at, std::string::npos) << set[c.file];
        set[c.file].replace(at, c.from.size(), c.to);
        std::string output;
        EXPECT_EQ(Check(set, false, &output), 1) << output;
        for (const std::string& line : c.expected)
        {
            const size_t found = output.find(line + "\n");
            EXPECT_NE(found, std::string::npos) << line << "\n" << output;
            EXPECT_EQ(output.find(line + "\n", found + 1), std::string::npos) << "named once: " << line;
        }
        EXPECT_NE(output.find("datacheck: " + std::to_string(c.expected.size()) + " problem"),
                  std::string::npos)
            << output;
        if (c.unsaid)
        {
            EXPECT_EQ(output.find(c.unsaid), std::string::npos) << output;
        }
    }
}

TEST_F(DataCheckTest, EachNumberTheGameReadsAsAnotherIsNamedOnceInTheGamesWords)
{
    // What the game reads, read through its own readers: a "Linear" widget transition, a particle
    // emitter's counts and times, and what the world reads as two levels of the same files start
    // (a texture's frame duration, a template's Number, a moving cube's delay, a mood sprite's
    // durations). Each is one line, the engine's, as the game gives it once a run, whatever checks
    // read the value.
    const std::string widgets = "Graphics/GUI/Menu/Widgets.json";
    const std::string go = R"("ClickSound": "Sounds/Click")";
    const std::string twoLevels = R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World",
        "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
        "Levels": [{}, {}]})";
    const std::string definition = R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8",
        "PlayerStartPointInCubes": "2|1",
        "VornSpriteTemplates": [{"Name": "Bat", "Number": 4294967297, "Sprite": "Bat"}],
        "VornMoodSprites": [{"PositionSequence": ["1|2|3"], "MovementDurations": [0.5], "VornSpriteTemplate": "Bat"}],
        "VornCubeTemplates": [{"Name": "CubeTemplate1", "Number": 0.5, "Textures": "Water|NULL|NULL|NULL|NULL|NULL",
            "Movement": {"Type": "UpFace", "Destinations": [{"Altitude": 4, "Speed": 10, "Delay": -1}]}}]})";
    using Set = std::map<std::string, std::string>;
    struct Case
    {
        const char* what;
        std::function<void(Set&)> edit;
        std::vector<std::string> expected;
        const char* unsaid;
    };
    const std::vector<Case> cases = {
        {"a linear widget transition",
         [&](Set& set)
         {
             set[widgets].replace(set[widgets].find(go), go.size(),
                                  go + R"(, "Transitions": {"Enter": {"Type": "Linear", "StartDelay": -1,
                                      "Duration": 1e10}})");
         },
         {widgets +
              ": Children/0/Transitions/Enter/StartDelay is -1, not a whole number from 0 to 4294967295: it "
              "reads as 4294967295",
          widgets + ": Children/0/Transitions/Enter/Duration is 10000000000, not a whole number from 0 to "
                    "4294967295: "
                    "it reads as 1410065408",
          widgets + ": Children/0/Transitions/Enter/StartDelay lasts 4294967295 ms (49.7 days): the screen "
                    "waits for "
                    "it to end"},
         nullptr},
        {"a particle emitter",
         [](Set& set)
         {
             set["Graphics/Effects/Spark.json"] = R"([{"ParticleCountMax": 4294967297, "EmissionFrequency": 1,
                 "SpriteResourceFilename": "GUI/Menu/Sprites", "Animation": "Dot", "LifeDuration": 0.5,
                 "PreSimulateStepSize": -1}])";
         },
         {"Graphics/Effects/Spark.json: 0/ParticleCountMax is "
          "4294967297, not a whole number from -2147483648 to 2147483647: it reads as 2147483647",
          "ParticleEffectEmitter2D::Init -- ParticleCountMax "
          "4294967297 is more than 10000 in Graphics/Effects/Spark.json; using 10000.",
          "Graphics/Effects/Spark.json: 0/LifeDuration is 0.5, not "
          "a whole number from -2147483648 to 2147483647: it reads as 0",
          "Graphics/Effects/Spark.json: 0/PreSimulateStepSize is "
          "-1, not a whole number from 0 to 4294967295: it reads as 4294967295"},
         "in ;"},
        {"two levels of one definition and one textures file",
         [&](Set& set)
         {
             set["Graphics/Vorn/Levels.json"] = twoLevels;
             set["Graphics/Vorn/Def.json"] = definition;
             set["Graphics/Sprites/World.json"] = R"({"Bat": {"Filename": "Interface/Dot"}})";
             set["Graphics/Vorn/Textures.json"] =
                 R"({"Water": {"FrameCount": 1, "Filename": "Water", "FrameDuration": 0.5}})";
             set["Graphics/Water/001.png"] = PngBytes(Picture(4, 4, ColorRGBA8(0, 0, 255, 255)));
             // The textures document looks like a sprite file, which datacheck loads as one too.
             set["Graphics/Water.png"] = set["Graphics/Water/001.png"];
         },
         {"Graphics/Vorn/Textures.json: Water/FrameDuration is 0.5, "
          "not a whole number from 0 to 4294967295: it reads as 0",
          "Graphics/Vorn/Textures.json: Texture \"Water\": "
          "FrameDuration 0.5 read as a frame duration of 1 ms",
          "Graphics/Vorn/Def.json: VornCubeTemplates/0/Number is 0.5, "
          "not a whole number from -2147483648 to 2147483647: it reads as 0",
          "Graphics/Vorn/Def.json: "
          "VornCubeTemplates/0/Movement/Destinations/0/Delay is -1, not a whole number from 0 to 4294967295: "
          "it "
          "reads as 4294967295",
          "Graphics/Vorn/Def.json: VornSpriteTemplates/0/Number is "
          "4294967297, not a whole number from -2147483648 to 2147483647: it reads as 1",
          "Graphics/Vorn/Def.json: VornMoodSprites/0/MovementDurations/0 "
          "is 0.5, not a whole number from -2147483648 to 2147483647: it reads as 0"},
         "FrameRate"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> set = SoundSet();
        c.edit(set);
        std::string output;
        EXPECT_EQ(Check(set, false, &output), 1) << output;
        // Each the engine's line, whichever file's check met it first.
        for (const std::string& line : c.expected)
        {
            const size_t found = output.find(": engine warning: " + line + "\n");
            EXPECT_NE(found, std::string::npos) << line << "\n" << output;
            EXPECT_EQ(output.find(": engine warning: " + line + "\n", found + 1), std::string::npos)
                << "named once: " << line;
        }
        EXPECT_NE(output.find("datacheck: " + std::to_string(c.expected.size()) + " problem"),
                  std::string::npos)
            << output;
        if (c.unsaid)
        {
            EXPECT_EQ(output.find(c.unsaid), std::string::npos) << output;
        }
    }
}

TEST_F(DataCheckTest, TheSetsConstantsNameItsGame)
{
    struct Case
    {
        const char* what;
        std::string consts;
        const char* expected;
    };
    const Case cases[] = {
        {"the game's own fault", GameConsts(SOUND_SET_RESOURCES, {{"Level", "9"}}),
         "engine warning: Constant \"Level\" is 9"},
        {"the game's name in other letters",
         GameConsts(SOUND_SET_RESOURCES, {{"Level", "9"}, {"SaveDataProjectFolder", "\"SELVANE\""}}),
         "engine warning: Constant \"Level\" is 9"},
        {"no game of that name", GameConsts(SOUND_SET_RESOURCES, {{"SaveDataProjectFolder", "\"Nowhere\""}}),
         "\"SaveDataProjectFolder\" is \"Nowhere\", which names none of the games (tavelin, corvath"},
        {"a name that is no text", GameConsts(SOUND_SET_RESOURCES, {{"SaveDataProjectFolder", "7"}}),
         "\"SaveDataProjectFolder\" is not a text, which names none of the games"},
    };
    for (const Case& c : cases)
    {
        for (bool packed : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (packed ? " (archive)" : " (folder)"));
            std::map<std::string, std::string> set = SoundSet();
            set["Scripts/Consts.json"] = c.consts;
            std::string output;
            EXPECT_EQ(Check(set, packed, &output), 1) << output;
            const std::string file = packed ? "SCRIPTS/CONSTS.JSON: " : "Scripts/Consts.json: ";
            EXPECT_NE(output.find(file + c.expected), std::string::npos) << output;
        }
    }
    // A set without constants has no game either.
    std::map<std::string, std::string> set = SoundSet();
    set.erase("Scripts/Consts.json");
    std::string output;
    EXPECT_EQ(Check(set, false, &output), 1) << output;
    EXPECT_NE(output.find("Scripts/Consts.json: the game stops with the error: "), std::string::npos)
        << output;
    EXPECT_NE(output.find("datacheck: 1 problem in"), std::string::npos) << output;
}

TEST_F(DataCheckTest, EveryLevelGoesThroughTheLevelCheck)
{
    for (bool packed : {false, true})
    {
        SCOPED_TRACE(packed ? "archive" : "folder");
        std::string output;
        EXPECT_EQ(Check(SoundSet(), packed, &output), 0) << output;
        // A map one column short of the definition's world, which the game refuses.
        std::map<std::string, std::string> set = SoundSet();
        set[LEVEL_MAP_NAME] = "columns 3\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAAA\nA.A\nAAA\n";
        EXPECT_EQ(Check(set, packed, &output), 1) << output;
        const std::string file = packed ? "GRAPHICS/VORN/MAP.MAP" : LEVEL_MAP_NAME;
        EXPECT_NE(output.find(file + ": is 3 x 3 cubes; the definition's WorldSizeInCubes is 4 x 3"),
                  std::string::npos)
            << output;
    }
}

TEST_F(DataCheckTest, ALevelCountTheListGetsWrongIsNamedAtOnceInTheWorldManagersWords)
{
    // The set's level names its map itself: a level past the list has none, a problem each time
    // the check walks one.
    struct Case
    {
        const char* count;
        int problems;
        const char* expected; // null: the set passes
    };
    const Case cases[] = {
        {"1", 0, nullptr},
        {"0", 1,
         "Graphics/Vorn/Levels.json: LevelCount 0 in Vorn/Levels is below 1; it reads as 1, the levels "
         "listed"},
        {"-3", 1,
         "Graphics/Vorn/Levels.json: LevelCount -3 in Vorn/Levels is below 1; it reads as 1, the levels "
         "listed"},
        {"2", 2,
         "Graphics/Vorn/Levels.json: LevelCount 2 in Vorn/Levels is more than the 1 level listed; level 2 "
         "is made of the parent files alone"},
        // Once unanswered for minutes, walking a billion levels.
        {"1e9", 2,
         "Graphics/Vorn/Levels.json: LevelCount 1000000000 in Vorn/Levels is more than the 1 level "
         "listed; levels 2 to 1000000000 are made of the parent files alone"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        std::map<std::string, std::string> set = SoundSet();
        set["Graphics/Vorn/Levels.json"] = std::string(R"({"LevelCount": )") + c.count +
                                           R"(, "ParentSpriteFile": "Sprites/World",
            "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def",
            "Levels": [{"ChildMap": "Vorn/Map"}]})";
        std::string output;
        EXPECT_EQ(Check(set, false, &output), c.expected ? 1 : 0) << output;
        if (!c.expected)
        {
            continue;
        }
        EXPECT_NE(output.find(c.expected), std::string::npos) << output;
        const std::string summary = "datacheck: " + std::to_string(c.problems) + " problem";
        EXPECT_NE(output.find(summary), std::string::npos) << output;
        // The levels past the list are alike: the first stands for them all.
        const bool past = c.problems == 2;
        EXPECT_EQ(output.find("level 2 has no map") != std::string::npos, past) << output;
        EXPECT_EQ(output.find("level 3 "), std::string::npos) << output;
    }
}

TEST_F(DataCheckTest, ASignalEndsTheCheckAtOnce)
{
    // The level's sprite file is a pipe: the check waits on it, past the window system's start,
    // until the test has signalled; only then does the pipe end.
    for (int signalNumber : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signalNumber);
        const std::string root = SetWrite(SoundSet());
        ASSERT_FALSE(root.empty());
        const std::string pipe = root + "Graphics/Sprites/World.json";
        ASSERT_EQ(unlink(pipe.c_str()), 0);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const std::string outputPath = folder.PathGet() + "signalled.txt";
        ProgramDriver check;
        ASSERT_TRUE(check.Start(
            VELMORA_BIN_DIR "/datacheck", {root},
            {"ALSOFT_DRIVERS=null", "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"},
            outputPath));
        int writer = -1;
        EXPECT_TRUE(ProgramDriver::Await(
            [&]
            {
                writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                return writer >= 0 || !check.RunningCheck();
            }));
        ASSERT_GE(writer, 0) << "the check never read the pipe\n" << FileRead(outputPath);
        EXPECT_TRUE(check.Signal(signalNumber));
        close(writer);
        EXPECT_EQ(check.Wait(), -1) << FileRead(outputPath);
        EXPECT_EQ(check.EndSignalGet(), signalNumber) << FileRead(outputPath);
    }
}

TEST_F(DataCheckTest, ALevelWhoseStartStandsOverNoCubeIsNotedForAGameWhoseHeroStandsThere)
{
    // The level set's start (2|1) lies over its map's hole: Selvane's levels have no start (the
    // set passes above), Dusmere's hero starts there. Dusmere's own check says so, once, in the
    // words the game uses, with the cube the hero starts on instead: a warning of the level's start
    // point, filed under the level's definition; its warnings of constants (Selvane's constants
    // lack Dusmere's) stay under the constants.
    std::map<std::string, std::string> set = SoundSet();
    set["Scripts/Consts.json"] = GameConsts(SOUND_SET_RESOURCES, {{"SaveDataProjectFolder", "\"Dusmere\""}});
    std::string output;
    EXPECT_EQ(Check(set, false, &output), 1) << output;
    const std::pair<std::string, std::string> expected[] = {
        {"Graphics/Vorn/Def.json",
         "engine warning: Level 1's \"PlayerStartPointInCubes\" \"2|1\" stands over no cube; the "
         "hero starts on column 2, row 0, the nearest cube that does not kill."},
        {"Scripts/Consts.json", "engine warning: Constant \""},
    };
    for (const auto& line : expected)
    {
        EXPECT_NE(output.find("\n" + line.first + ": " + line.second), std::string::npos)
            << line.second << "\n"
            << output;
    }
    EXPECT_EQ(output.find("Scripts/Consts.json: engine warning: Level 1"), std::string::npos) << output;
    EXPECT_EQ(output.find("the player's start"), std::string::npos) << output;
}

TEST_F(DataCheckTest, AMapOfAnotherCubeSizeIsNamedOnceFirst)
{
    // The definition is built for cubes of 8|8: a map of another size sets the world's cubes, and
    // is named once with both sizes, before anything else.
    const char* const cubes[] = {"8", "1", "320", "1000000000"};
    for (const char* cube : cubes)
    {
        SCOPED_TRACE(cube);
        std::map<std::string, std::string> set = SoundSet();
        set[LEVEL_MAP_NAME] = std::string("columns 4\nrows 3\ncube ") + cube +
                              "\nlegend A 1 top 8 bottom 0\ngrid\nAAAA\nA..A\nAAAA\n";
        std::string output;
        const bool other = std::string(cube) != "8";
        EXPECT_EQ(Check(set, false, &output), other ? 1 : 0) << output;
        if (!other)
        {
            continue;
        }
        EXPECT_EQ(output.find(std::string(LEVEL_MAP_NAME) + ": its cube " + cube +
                              " is not the level definition's CubeSizeInUnits 8|8; the world's cubes are " +
                              cube + "|" + cube + "\n"),
                  0u)
            << output;
        EXPECT_NE(output.find("datacheck: 1 problem in"), std::string::npos) << output;
    }
}

TEST_F(DataCheckTest, AnArchiveIsCheckedLikeItsFolder)
{
    std::map<std::string, std::string> set = SoundSet();
    set["Graphics/GUI/Menu/Sprites.json"] = R"({"Dot": {"Filename": "Interface/Gone"}})";
    set["Scripts/Broken.json"] = "{";
    std::string output;
    EXPECT_EQ(Check(set, true, &output), 1) << output;
    // Archives store their names in upper case.
    EXPECT_NE(output.find("GRAPHICS/GUI/MENU/SPRITES.JSON: engine warning:"), std::string::npos) << output;
    EXPECT_NE(output.find("SCRIPTS/BROKEN.JSON: engine warning: JSONParser parse error"), std::string::npos)
        << output;
}

TEST_F(DataCheckTest, AnAnimationAGameWaitsOutThroughItsSpriteTemplateIsNamedOnceForItsGame)
{
    // Two levels of the one sprite file; the template's animation lasts 49.7 days. Quenlow waits
    // out its boom (template 20), Tavelin its explosions (348 and 349, here the same animation):
    // each names it once; Selvane waits out none.
    struct Case
    {
        const char* game;
        const char* templates;
        bool named;
    };
    const Case cases[] = {
        {"Quenlow", R"({"Name": "Boom", "Number": 20, "Sprite": "Boom"})", true},
        {"Tavelin", R"({"Name": "Large", "Number": 348, "Sprite": "Boom"},
            {"Name": "Small", "Number": 349, "Sprite": "Boom"})",
         true},
        {"Selvane", R"({"Name": "Boom", "Number": 20, "Sprite": "Boom"})", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.game);
        std::map<std::string, std::string> set = SoundSet();
        set["Scripts/Consts.json"] =
            GameConsts(SOUND_SET_RESOURCES, {{"SaveDataProjectFolder", std::string("\"") + c.game + "\""}});
        set["Graphics/Vorn/Levels.json"] = R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World",
            "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
            "Levels": [{}, {}]})";
        set["Graphics/Sprites/World.json"] =
            R"({"Boom": {"Filename": "Interface/Dot", "FrameDuration": 4294967295, "PlayType": "OneShot"}})";
        set["Graphics/Vorn/Def.json"] = std::string(R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8",
            "PlayerStartPointInCubes": "2|1", "VornSpriteTemplates": [)") +
                                        c.templates + R"(],
            "VornCubeTemplates": [{"Name": "CubeTemplate1", "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"}]})";
        std::string output;
        EXPECT_EQ(Check(set, false, &output), c.named ? 1 : 0) << output;
        output = "\n" + output;
        const std::string line =
            "\nGraphics/Sprites/World.json: engine warning: Graphics/Sprites/World.json: animation "
            "\"Boom\" lasts 4294967295 ms (49.7 days): the game waits for it to end\n";
        const size_t first = output.find(line);
        EXPECT_EQ(first != std::string::npos, c.named) << output;
        EXPECT_EQ(output.find("the game waits", first == std::string::npos ? 0 : first + line.size()),
                  std::string::npos)
            << output;
    }
}

TEST_F(DataCheckTest, AnEmittersFaultIsNamedOnceWithItsFilesOneName)
{
    // Dusmere reads its dust whole ("Graphics/Vorn/Particles/DustEffect"), a file datacheck also
    // finds among the set's particle effects ("Vorn/Particles/DustEffect"): the fault is one line,
    // filed under the name the set stores, in the words the game gives.
    const std::string dust = "Graphics/Vorn/Particles/DustEffect.json";
    for (bool packed : {false, true})
    {
        SCOPED_TRACE(packed ? "archive" : "folder");
        std::map<std::string, std::string> set = SoundSet();
        set["Scripts/Consts.json"] =
            GameConsts(SOUND_SET_RESOURCES, {{"SaveDataProjectFolder", "\"Dusmere\""}});
        GameFilesAdd(&set, DusmereFiles::FILES, "Sprites/World");
        set[dust] = R"([{"ParticleCountMax": 2, "EmissionFrequency": 1, "LifeDuration": 10,
            "SpriteResourceFilename": "GUI/Menu/Sprites"}])";
        std::string output;
        EXPECT_EQ(Check(set, packed, &output), 1) << output;
        const std::string line = (packed ? std::string("GRAPHICS/VORN/PARTICLES/DUSTEFFECT.JSON") : dust) +
                                 ": engine warning: ParticleEffectEmitter2D::Init -- Missing Animation in " +
                                 dust + ".\n";
        EXPECT_NE(output.find(line), std::string::npos) << output;
        EXPECT_EQ(OccurrenceCountGet(output, "Missing Animation"), 1) << output;
    }
}

TEST_F(DataCheckTest, AnAnimationALevelsTemplateNamesThatTheSpriteFileDoesNotGiveIsNamedOnceInTheGamesWords)
{
    // Two levels of the one sprite file, two templates naming "Ball": a null member gives no
    // animation, as a missing one does. Quenlow also plays "Ball" by name: still named once.
    struct Case
    {
        const char* game;
        const char* sprites;
        bool engine;
    };
    const Case cases[] = {
        {"Selvane", R"({"Ball": null})", false},
        {"Selvane", "{}", false},
        {"Quenlow", R"({"Ball": null})", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.game) + " " + c.sprites);
        std::map<std::string, std::string> set = SoundSet();
        set["Scripts/Consts.json"] =
            GameConsts(SOUND_SET_RESOURCES, {{"SaveDataProjectFolder", std::string("\"") + c.game + "\""}});
        set["Graphics/Vorn/Levels.json"] = R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World",
            "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
            "Levels": [{}, {}]})";
        set["Graphics/Sprites/World.json"] = c.sprites;
        set["Graphics/Vorn/Def.json"] = R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8",
            "PlayerStartPointInCubes": "2|1", "VornSpriteTemplates": [
              {"Name": "Ball", "Number": 20, "Sprite": "Ball"}, {"Name": "Spare", "Number": 21, "Sprite": "Ball"}],
            "VornCubeTemplates": [{"Name": "CubeTemplate1", "Textures": "NULL|NULL|NULL|NULL|NULL|NULL"}]})";
        std::string output;
        EXPECT_EQ(Check(set, false, &output), 1) << output;
        const std::string line = std::string("\nGraphics/Sprites/World.json: ") +
                                 (c.engine ? "engine warning: " : "") +
                                 "SpriteManager -- Unable to find sprite animation \"Ball\" in resource file "
                                 "\"Sprites/World\"\n";
        EXPECT_EQ(OccurrenceCountGet("\n" + output, line), 1) << output;
        EXPECT_EQ(OccurrenceCountGet(output, "animation \"Ball\""), 1) << output;
    }
}

#pragma once
// What the games' data tests share: a file of the built tree, a number member, the conversions of
// a printf format, a constants text edited for a crafted set, the keys a game's constants table
// finds missing or out of range, a level map as the world manager reads it, a widget of a layout found by its
// dotted path, the sprite templates of a level definition and the fixture that loads the documents of a
// game's built tree and of a crafted constants document, checks the assets a game names (constants, level
// maps, cube and sprite templates, animations, layers, effects, texts) and runs datacheck on a crafted set.

#include "ConstReader.h"
#include "DataTestSupport.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "TestSupport.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// Whether the file name exists below the tree.
inline bool TreeFileCheck(const std::string& tree, const std::string& name)
{
    struct stat info;
    return stat((tree + "/" + name).c_str(), &info) == 0;
}

inline bool Within(int number, int first, int last)
{
    return number >= first && number <= last;
}

inline bool NumberCheck(JSONValue* value)
{
    return value->_valueType == JSONValue::TYPE_NUMBER;
}

// The conversions of a printf format, one letter each ("%%" is none).
inline std::string FormatConversionsGet(const char* format)
{
    std::string conversions;
    for (const char* at = format; *at; ++at)
    {
        if (*at != '%')
        {
            continue;
        }
        ++at;
        while (*at && strchr("-+ #0123456789.lhzjt", *at))
        {
            ++at;
        }
        if (!*at)
        {
            break;
        }
        if (*at != '%')
        {
            conversions += *at;
        }
    }
    return conversions;
}

// The keys of the game's constants table (Constants::KeysGet) that consts lacks or whose check
// it breaks, in the table's order; the table's warnings are read.
template <class Constants>
std::vector<std::string> ConstTableFaultsGet(JSONValue* consts)
{
    AlertRecorder quiet;
    Constants record;
    ConstReader reader(consts);
    std::vector<std::string> faults;
    for (const ConstKey& entry : record.KeysGet())
    {
        if (!reader.Read(entry))
        {
            faults.push_back(entry.key);
        }
    }
    return faults;
}

// The constants are whole: no key of the table is missing or out of range, and the whole check
// and the read into record (the game's Constants) find no fault and warn of nothing.
template <class Constants>
void ConstantsWholeExpect(JSONValue* consts, Constants& record)
{
    EXPECT_EQ(ConstTableFaultsGet<Constants>(consts), std::vector<std::string>());
    AlertRecorder quiet;
    EXPECT_EQ(Constants::Check(consts), 0);
    EXPECT_EQ(record.ReadAll(consts), 0);
    EXPECT_EQ(quiet.alerts, std::vector<std::string>());
}

// A level's ".map" file: its cube size, its grid (each cell's template id, 0 for none, and its four
// top corners) and its sprite records (Number and point).
struct LevelMapFile
{
    struct Sprite
    {
        int number;
        float x, y, z;
    };
    int cube = 0;
    int rows = 0;
    int columns = 0;
    std::vector<int> templates;
    std::vector<std::vector<float>> tops;
    std::vector<Sprite> sprites;

    bool Load(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        int32_t header[3];
        if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        {
            return false;
        }
        cube = header[1];
        for (int i = 0; i < header[2]; ++i)
        {
            char record[24];
            if (!in.read(record, sizeof record))
            {
                return false;
            }
            Sprite sprite;
            memcpy(&sprite.number, record, 4);
            memcpy(&sprite.x, record + 4, 4);
            memcpy(&sprite.y, record + 8, 4);
            memcpy(&sprite.z, record + 12, 4);
            sprites.push_back(sprite);
        }
        int32_t size[2];
        if (!in.read(reinterpret_cast<char*>(size), sizeof size))
        {
            return false;
        }
        rows = size[0];
        columns = size[1];
        for (int i = 0; i < rows * columns; ++i)
        {
            int32_t cell[9];
            if (!in.read(reinterpret_cast<char*>(cell), sizeof cell))
            {
                return false;
            }
            templates.push_back(cell[0]);
            tops.push_back({static_cast<float>(cell[1]), static_cast<float>(cell[2]),
                            static_cast<float>(cell[3]), static_cast<float>(cell[4])});
        }
        return true;
    }
    bool Inside(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < columns && row < rows;
    }
    int At(int column, int row) const { return templates[column + row * columns]; }
    // The cell under a point, as (column, row).
    std::pair<int, int> CellOf(float x, float z) const
    {
        return {static_cast<int>(std::floor(x / cube)), static_cast<int>(std::floor(z / cube))};
    }
};

// Every cube template of a definition's "VornCubeTemplates" is named by its Number and has six
// faces, each "NULL" or a texture of the textures document; the Numbers.
inline std::set<int> CubeTemplatesCheck(JSONValue* cubes, JSONValue* textures)
{
    std::set<int> numbers;
    for (int i = 0; i < cubes->SizeGet(); ++i)
    {
        const int number = WholeNumber::IntRead(cubes->Get(i)->Get("Number"), "Number");
        numbers.insert(number);
        EXPECT_EQ(std::string(static_cast<const char*>(*cubes->Get(i)->Get("Name"))),
                  "CubeTemplate" + std::to_string(number));
        const std::string text = static_cast<const char*>(*cubes->Get(i)->Get("Textures"));
        int faces = 0;
        for (size_t start = 0; start <= text.size(); ++faces)
        {
            const size_t end = std::min(text.find('|', start), text.size());
            const std::string face = text.substr(start, end - start);
            EXPECT_TRUE(face == "NULL" || textures->ElementGet(face.c_str())) << face;
            start = end + 1;
        }
        EXPECT_EQ(faces, 6) << text;
    }
    return numbers;
}

// The end of the JSON scalar value (a number or a string) at `at` of a text, or npos when none
// starts there.
inline size_t ScalarEndGet(const std::string& text, size_t at)
{
    if (at < text.size() && text[at] == '"')
    {
        const size_t close = text.find('"', at + 1);
        return close == std::string::npos ? close : close + 1;
    }
    const size_t end = text.find_first_not_of("-+.0123456789eE", at);
    return end == at ? std::string::npos : end;
}

// A constants text with the scalar members named key edited, for a crafted set: each member (the
// first only with firstOnly) whose value reads was (any number or string when was is empty) gets
// the value now, or with now null is taken out with the blanks and comma after it.
inline std::string MemberEdit(std::string text, const std::string& key, const char* now,
                              const std::string& was = "", bool firstOnly = false)
{
    const std::string quoted = "\"" + key + "\"";
    const char* blanks = " \t\r\n";
    size_t next = 0;
    for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, next))
    {
        next = at + 1;
        size_t value = text.find_first_not_of(blanks, at + quoted.size());
        if (value == std::string::npos || text[value] != ':')
        {
            continue;
        }
        value = text.find_first_not_of(blanks, value + 1);
        const size_t end = value == std::string::npos ? value : ScalarEndGet(text, value);
        if (end == std::string::npos || (!was.empty() && text.compare(value, end - value, was) != 0))
        {
            continue;
        }
        if (now)
        {
            text.replace(at, end - at, quoted + ": " + now);
        }
        else
        {
            size_t after = text.find_first_not_of(blanks, end);
            after = after != std::string::npos && text[after] == ',' ? after + 1 : end;
            text.erase(at, after - at);
            next = at;
        }
        if (firstOnly)
        {
            break;
        }
    }
    return text;
}

// The text with every from replaced by to.
inline std::string TextReplace(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The widget at a dotted path below a layout's root ("ScorePanel.ScoreText"), or null.
inline JSONValue* WidgetFind(JSONValue* layer, const std::string& path)
{
    JSONValue* widget = layer;
    for (size_t start = 0; widget && start <= path.size();)
    {
        size_t end = path.find('.', start);
        end = end == std::string::npos ? path.size() : end;
        const std::string name = path.substr(start, end - start);
        JSONValue* children = widget->Get("Children");
        widget = nullptr;
        for (int i = 0; i < children->SizeGet(); ++i)
        {
            const char* childName = *children->Get(i)->Get("Name");
            if (childName && name == childName)
            {
                widget = children->Get(i);
            }
        }
        start = end + 1;
    }
    return widget;
}

// Each name is a member of the document (an animation of a sprite file, a sprite of a layer).
inline void ElementsExpect(JSONValue* document, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        EXPECT_NE(document->ElementGet(name), nullptr) << name;
    }
}

// Each animation of the sprite file is there and plays once.
inline void OneShotsExpect(JSONValue* animations, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        JSONValue* animation = animations->ElementGet(name.c_str());
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_STREQ(static_cast<const char*>(*animation->Get("PlayType")), "OneShot") << name;
    }
}

// Each text of the texts document is a printf format whose conversions are the given ones, "d"
// counted as "i".
inline void TextFormatsExpect(JSONValue* text,
                              std::initializer_list<std::pair<const char*, const char*>> formats)
{
    for (const auto& format : formats)
    {
        const char* value = *text->Get(format.first);
        ASSERT_NE(value, nullptr) << format.first;
        std::string conversions = FormatConversionsGet(value);
        std::replace(conversions.begin(), conversions.end(), 'd', 'i');
        EXPECT_EQ(conversions, format.second) << format.first << ": " << value;
    }
}

// The numbers of a template's "Skills" ("3|0|1"), in order.
inline std::vector<int> SkillsGet(JSONValue* t)
{
    std::vector<int> out;
    const char* text = *t->Get("Skills");
    for (const char* p = text; p && *p;)
    {
        out.push_back(atoi(p));
        p = strchr(p, '|');
        p = p ? p + 1 : nullptr;
    }
    return out;
}

// Loaded documents kept until the test ends: Keep takes one (null passes through) and gives it
// back; Release frees each once, and the destructor what is still kept.
class KeptDocuments
{
public:
    KeptDocuments() = default;
    KeptDocuments(const KeptDocuments&) = delete;
    KeptDocuments& operator=(const KeptDocuments&) = delete;
    ~KeptDocuments() { Release(); }
    JSONValue* Keep(JSONValue* document)
    {
        if (document)
        {
            documents.push_back(document);
        }
        return document;
    }
    void Release()
    {
        for (JSONValue* document : documents)
        {
            document->Deinit();
            delete document;
        }
        documents.clear();
    }

private:
    std::vector<JSONValue*> documents;
};

// A game's data test: the documents of the game's built tree, each kept until the test ends; the
// test is skipped when the data are not built.
class GameDataTest : public ::testing::Test
{
protected:
    explicit GameDataTest(const char* tree) : tree(tree) {}
    void SetUp() override
    {
        QuibMemoryInit();
        if (!FileCheck("Scripts/Consts.json"))
        {
            GTEST_SKIP() << "the game data are not built (VELMORA_BUILD_DATA)";
        }
        ASSERT_TRUE(files.Init(tree)) << tree;
    }
    void TearDown() override { documents.Release(); }
    // The document (name without ".json"), kept until the test ends; null when it does not load.
    JSONValue* Document(const std::string& name)
    {
        return documents.Keep(parser.Load(name.c_str(), &files, HEAP_DEFAULT, HEAP_TEMP));
    }
    bool FileCheck(const std::string& name) const { return TreeFileCheck(tree, name); }
    // Every prefix + name + suffix is a file of the tree.
    void FilesExpect(const char* prefix, std::initializer_list<const char*> names, const char* suffix) const
    {
        for (const char* name : names)
        {
            EXPECT_TRUE(FileCheck(prefix + std::string(name) + suffix)) << prefix << name << suffix;
        }
    }
    // prefix + 1 + suffix up to prefix + count + suffix are files of the tree.
    void NumberedFilesExpect(const char* prefix, int count, const char* suffix) const
    {
        for (int n = 1; n <= count; ++n)
        {
            EXPECT_TRUE(FileCheck(prefix + std::to_string(n) + suffix)) << prefix << n << suffix;
        }
    }
    // The animated background (name below "Graphics/AnimatedBackgrounds/") lasts and has items.
    void AnimatedBackgroundExpect(const char* name)
    {
        JSONValue* background = Document(std::string("Graphics/AnimatedBackgrounds/") + name);
        ASSERT_NE(background, nullptr) << name;
        EXPECT_GT(WholeNumber::IntRead(background->Get("Duration"), nullptr), 0) << name;
        EXPECT_GT(background->Get("Items")->SizeGet(), 0) << name;
    }
    // Each (layer, dotted path) is a widget of the layer's "Graphics/GUI/<layer>/Widgets".
    void LayerWidgetsExpect(std::initializer_list<std::pair<const char*, const char*>> widgets)
    {
        for (const auto& widget : widgets)
        {
            JSONValue* layer = Document(std::string("Graphics/GUI/") + widget.first + "/Widgets");
            ASSERT_NE(layer, nullptr) << widget.first;
            EXPECT_NE(WidgetFind(layer, widget.second), nullptr) << widget.first << "." << widget.second;
        }
    }
    // The pause layer's Continue and Quit buttons and the quit confirmation's Yes and No are there.
    void PauseLayersExpect()
    {
        LayerWidgetsExpect({{"Pause", "MenuPanel.Continue"},
                            {"Pause", "MenuPanel.Quit"},
                            {"ConfirmQuit", "MenuPanel.Yes"},
                            {"ConfirmQuit", "MenuPanel.No"}});
    }
    // Each effect (folder + name) is a document of one emitter or more.
    void EffectsExpect(const char* folder, std::initializer_list<const char*> effects)
    {
        for (const char* effect : effects)
        {
            JSONValue* emitters = Document(folder + std::string(effect));
            ASSERT_NE(emitters, nullptr) << effect;
            EXPECT_GT(emitters->SizeGet(), 0) << effect;
        }
    }
    // The "Filename" of every entry of the constants' "LoadingScreenResources".
    std::set<std::string> LoadingScreenFilesGet()
    {
        JSONValue* resources = Document("Scripts/Consts")->Get("LoadingScreenResources");
        std::set<std::string> loaded;
        for (int i = 0; i < resources->SizeGet(); ++i)
        {
            loaded.insert(static_cast<const char*>(*resources->Get(i)->Get("Filename")));
        }
        return loaded;
    }
    // Each name is loaded at start-up.
    void LoadedAtStartExpect(std::initializer_list<const char*> names)
    {
        const std::set<std::string> loaded = LoadingScreenFilesGet();
        for (const char* name : names)
        {
            EXPECT_TRUE(loaded.count(name)) << name;
        }
    }
    // text written as "Scripts/Consts.json" of a set of its own in folder set (ending in '/'; its
    // "SaveDataProjectFolder" makes datacheck pick the game's module) and loaded, kept until the
    // test ends; null when it does not load.
    JSONValue* CraftedConstsLoad(const std::string& set, const std::string& text)
    {
        FileWriteMaking(set + "Scripts/Consts.json", text);
        FileManagerStdio craftedFiles;
        if (!craftedFiles.Init((set + "Scripts").c_str()))
        {
            return nullptr;
        }
        return documents.Keep(parser.Load("Consts", &craftedFiles, HEAP_DEFAULT, HEAP_TEMP));
    }
    // Runs datacheck on the set (a folder ending in '/') and expects it to fail with every line
    // of expected among its output.
    void DatacheckWarningsExpect(const std::string& set, const std::vector<std::string>& expected)
    {
        std::string output;
        EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + set + " 2>&1", &output), 1);
        for (const std::string& line : expected)
        {
            EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
        }
    }
    // The member of level n's definition: the child document's when it has one, else the parent's.
    JSONValue* DefinitionGet(JSONValue* levels, int n, const char* key)
    {
        JSONValue* child = levels->Get("Levels")->Get(n - 1)->Get("ChildDef");
        if (child->_valueType == JSONValue::TYPE_STRING)
        {
            JSONValue* document = Document(std::string("Graphics/") + static_cast<const char*>(*child));
            if (document && document->ElementGet(key))
            {
                return document->Get(key);
            }
        }
        return Document(std::string("Graphics/") + static_cast<const char*>(*levels->Get("ParentDefFile")))
            ->Get(key);
    }
    // Level n's own file of a kind (childKey) when it has one, else the parent's (parentKey).
    std::string LevelFileGet(JSONValue* levels, int n, const char* childKey, const char* parentKey)
    {
        JSONValue* child = levels->Get("Levels")->Get(n - 1)->Get(childKey);
        return static_cast<const char*>(
            *(child->_valueType == JSONValue::TYPE_STRING ? child : levels->Get(parentKey)));
    }
    std::string MapNameGet(JSONValue* levels, int n)
    {
        return LevelFileGet(levels, n, "ChildMap", "ParentMapFile");
    }
    // Level n's map into map, its size that of the definition's world; false when it does not load.
    bool LevelMapLoad(JSONValue* levels, int n, LevelMapFile& map)
    {
        if (!map.Load(std::string(tree) + "/Graphics/" + MapNameGet(levels, n) + ".map"))
        {
            return false;
        }
        const Point2<float> size = *DefinitionGet(levels, n, "WorldSizeInCubes");
        EXPECT_EQ(map.columns, static_cast<int>(size.x));
        EXPECT_EQ(map.rows, static_cast<int>(size.y));
        return true;
    }
    // Level n's map holds no cube nor sprite (the game builds the world) and its square cubes are
    // the definition's.
    void EmptyLevelMapExpect(JSONValue* levels, int n, const LevelMapFile& map)
    {
        const Point2<float> cubeSize = *DefinitionGet(levels, n, "CubeSizeInUnits");
        EXPECT_EQ(static_cast<float>(map.cube), cubeSize.x);
        EXPECT_EQ(cubeSize.x, cubeSize.y);
        EXPECT_EQ(map.sprites.size(), 0u);
        EXPECT_TRUE(std::all_of(map.templates.begin(), map.templates.end(), [](int t) { return t == 0; }));
    }
    // The Numbers of level 1's cube templates.
    std::set<int> CubeTemplatesGet(JSONValue* levels)
    {
        std::set<int> numbers;
        JSONValue* cubes = DefinitionGet(levels, 1, "VornCubeTemplates");
        for (int i = 0; i < cubes->SizeGet(); ++i)
        {
            numbers.insert(WholeNumber::IntRead(cubes->Get(i)->Get("Number"), nullptr));
        }
        return numbers;
    }
    // The level list's sprite file (the animations of the templates), kept until the test ends.
    JSONValue* ParentSpritesGet(JSONValue* levels)
    {
        return Document(std::string("Graphics/") +
                        static_cast<const char*>(*levels->Get("ParentSpriteFile")));
    }
    // A sprite template's "CollisionBox".
    static Box3<float> BoxGet(JSONValue* sprite) { return *sprite->Get("CollisionBox"); }
    // The sprite templates of level 1's definition by Number and by name (byNumber, byName).
    void TemplatesRead(JSONValue* levels)
    {
        JSONValue* templates = DefinitionGet(levels, 1, "VornSpriteTemplates");
        for (int i = 0; i < templates->SizeGet(); ++i)
        {
            JSONValue* t = templates->Get(i);
            byNumber[WholeNumber::IntRead(t->Get("Number"), nullptr)] = t;
            const char* name = *t->Get("Name");
            if (name)
            {
                byName[name] = t;
            }
        }
    }
    // Level 1's sprite templates (TemplatesRead) and the level list's sprite file, the animations
    // they name (templateAnimations); a fatal failure when the level list or the file is missing.
    void TemplatesAndAnimationsRead(JSONValue* levels)
    {
        ASSERT_NE(levels, nullptr);
        TemplatesRead(levels);
        templateAnimations = ParentSpritesGet(levels);
        ASSERT_NE(templateAnimations, nullptr);
    }
    // The world size a sprite template draws an animation (may be null) at: "Width" and "Height",
    // or without them the percentages of the animation's frame.
    static Point2<float> DrawnSizeGet(JSONValue* spriteTemplate, JSONValue* animation)
    {
        const Point2<float> frame = animation && animation->Point2FCheck("FrameSize")
                                        ? static_cast<Point2<float>>(*animation->Get("FrameSize"))
                                        : Point2<float>();
        auto side = [&](const char* key, const char* percentKey, float frameSide)
        {
            return NumberCheck(spriteTemplate->Get(key))
                       ? static_cast<float>(*spriteTemplate->Get(key))
                       : static_cast<float>(*spriteTemplate->Get(percentKey)) / 100.0f * frameSide;
        };
        return Point2<float>(side("Width", "WidthPercent", frame.x),
                             side("Height", "HeightPercent", frame.y));
    }
    // The sprite template (null fails) is drawable: its "Sprite" is one of templateAnimations, it is
    // opaque ("Transparency" 100), drawn (DrawnSizeGet) at a width and a height above 0, and it
    // gives its "CollisionBox" (a box, or an extent the world centres), of three sides above 0 as
    // the world reads it; what names it in the failures.
    void DrawableTemplateExpect(JSONValue* sprite, const std::string& what)
    {
        ASSERT_NE(sprite, nullptr) << what;
        const char* name = *sprite->Get("Sprite");
        JSONValue* animation = name ? templateAnimations->ElementGet(name) : nullptr;
        EXPECT_NE(animation, nullptr) << what;
        EXPECT_EQ(WholeNumber::IntRead(sprite->Get("Transparency"), nullptr), 100) << what;
        const Point2<float> size = DrawnSizeGet(sprite, animation);
        EXPECT_GT(size.x, 0.0f) << what;
        EXPECT_GT(size.y, 0.0f) << what;
        JSONValue* given = sprite->Get("CollisionBox");
        ASSERT_TRUE(given->Box3FCheck() || given->Point3FCheck()) << what;
        const Box3<float> box = VornSprite::TemplateCollisionBoxGet(sprite, Point2<float>(), 0.0f);
        EXPECT_TRUE(box.width > 0 && box.height > 0 && box.depth > 0) << what;
    }

    const char* const tree;
    FileManagerStdio files;
    JSONParser parser;
    KeptDocuments documents;
    std::map<int, JSONValue*> byNumber;
    std::map<std::string, JSONValue*> byName;
    JSONValue* templateAnimations = nullptr;
};
} // namespace TestSupport
} // namespace Velmora

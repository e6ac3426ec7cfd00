/*
 * Checks the level list and its levels without making a world, and answers questions about single
 * levels from the same documents. A check loads the list, then one LevelChecker per level merges
 * the parent's and the level's files and tests sizes, templates, pictures, map and player start,
 * reporting through a shared Checker that drops repeats. The query functions use a Checker with no
 * report, so the problems it finds are counted but not passed on. Level numbers start at 1, and
 * the list must outlive the checkers that read it.
 */
#include "Vorn/VornLevelCheck.h"

#include "Allocator.h"
#include "Debug.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "UTF8.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornMoodSprite.h"
#include "Vorn/VornMovingCube.h"
#include "Vorn/VornSprite.h"
#include "Vorn/VornTexture.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmora
{
namespace
{
const char* const LEVEL_LIST = "Vorn/Levels";

// The state of one check: where to report and how many problems so far.
struct Checker
{
    Checker(FileManager* files, VornLevelCheck::ProblemReport report, void* user)
        : files(files), report(report), user(user)
    {
    }

    FileManager* files;
    VornLevelCheck::ProblemReport report;
    void* user;
    int problems = 0;
    // The words of each animation named missing: the levels share their sprite files.
    std::set<std::string> animationsMissing = {};
    // Each file's problems said: a document every level reads (the parent files) is named once.
    std::set<std::string> said;

    // File and message together identify a problem: the same words about two files are two
    // problems, while a repeat about one file is neither counted nor reported. Without a report
    // function problems are still counted.
    void Problem(const std::string& file, const std::string& message)
    {
        if (!said.insert(file + '\n' + message).second)
        {
            return;
        }
        ++problems;
        if (report)
        {
            report(file.c_str(), message.c_str(), user);
        }
    }

    // The document, or null after a report naming it.
    JSONValue* DocumentLoad(const std::string& name, const std::string& namedIn)
    {
        // A missing document is reported against the file that names it, a broken one against
        // itself. The caller owns the result and frees it with DocumentDelete.
        if (!JSONParser::GraphicsPathExistsCheck(name.c_str(), files, nullptr, 0))
        {
            // In the words of the parser the world reads it with.
            char words[512];
            JSONParser::GraphicsPathMissingWordsGet(name.c_str(), words, sizeof(words));
            Problem(namedIn, words);
            return nullptr;
        }
        JSONParser parser;
        JSONValue* document =
            parser.GraphicsPathLoad(name.c_str(), files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
        if (!document)
        {
            Problem(name + ".json", "does not parse");
        }
        return document;
    }

    // The name comes without an extension: "Rock" with ".tex" looks for Rock.png, then Rock.tex.
    bool PictureCheck(const std::string& name, const char* otherExtension)
    {
        return files->GraphicsPathExistsCheck((name + ".png").c_str()) ||
               files->GraphicsPathExistsCheck((name + otherExtension).c_str());
    }
};

// A document's file (JSONValue::FileNameGet) as found behind the graphics paths.
std::string GraphicsNameGet(const char* file)
{
    // "Graphics/Vorn/Level1.json" becomes "Vorn/Level1.json", the form the other reports use, so
    // Problem can recognise repeats. A name outside the folder is returned unchanged.
    const char* const folder = "Graphics/";
    return strncmp(file, folder, strlen(folder)) ? std::string(file) : std::string(file + strlen(folder));
}

// Null is accepted, so callers need not test a document that may have failed to load. A caller
// that goes on using its pointer has to set it to null.
void DocumentDelete(JSONValue* document)
{
    if (document)
    {
        document->Deinit();
        delete document;
    }
}

// The document of the parent name merged with the child's (the child's members win). lost (may
// be null) is set when the parent is missing or does not parse: what the merge lacks is that
// document's fault, named once (a child that is missing leaves the parent's, as in the world).
JSONValue* MergedLoad(Checker& checker, const char* parent, const char* child, std::string* label,
                      bool* lost = nullptr)
{
    // Either name may be null. The result is the parent alone, the child alone, the child merged
    // into the parent, or null when neither loaded; the caller frees it.
    JSONValue* document = parent ? checker.DocumentLoad(parent, std::string(LEVEL_LIST) + ".json") : nullptr;
    *label = parent ? std::string(parent) + ".json" : std::string();
    if (lost)
    {
        *lost = parent && !document;
    }
    if (!child)
    {
        return document;
    }
    JSONValue* childDocument = checker.DocumentLoad(child, std::string(LEVEL_LIST) + ".json");
    if (childDocument && !childDocument->ObjectCheck())
    {
        // The world leaves it out, in these words.
        char fault[512];
        VornManagerCommon::ChildFaultGet(child, fault, sizeof(fault));
        checker.Problem(std::string(child) + ".json", fault);
        DocumentDelete(childDocument);
        childDocument = nullptr;
    }
    *label = label->empty() ? std::string(child) + ".json" : *label + " + " + child + ".json";
    // The label is complete by now whether or not the documents loaded: parent A and child B give
    // "A.json + B.json".
    if (!childDocument)
    {
        return document;
    }
    if (!document)
    {
        return childDocument;
    }
    document->Merge(childDocument);
    return document;
}

// Checks one level. PiecesRead fills the document pointers, then SizesCheck sets the grid and cube
// size; the other checks read those members and cannot come before them. One object serves one
// Run, which frees the documents at its end but leaves the pointers as they are.
class LevelChecker
{
public:
    LevelChecker(Checker& checker, JSONValue* list, int n, const VornStartRule& start)
        : checker(checker), list(list), n(n), start(start)
    {
    }
    void Run();

private:
    void PiecesRead();
    bool SizesCheck();
    void TextureCheck(const char* name);
    void CubeTemplatesCheck();
    void MovementCheck(JSONValue* movement, const std::string& templateName);
    void SpriteTemplatesCheck();
    void MoodSpritesCheck();
    void BackgroundsCheck();
    void MapCheck();
    void StartCheck(const VornMapFile& map, const std::string& mapFile);
    void AnimationCheck(const char* name);

    Checker& checker;
    JSONValue* list;
    int n;
    VornStartRule start;
    const char* spriteFile = nullptr;
    const char* mapName = nullptr;
    // The three documents are owned from PiecesRead to the end of Run, and null when not named,
    // not loaded or dropped for a lost parent.
    JSONValue* definition = nullptr;
    JSONValue* textures = nullptr;
    JSONValue* sprites = nullptr;
    std::string definitionLabel;
    std::string texturesLabel;
    // Names already looked at for this level, so a texture shared by many cube templates has its
    // pictures looked up once.
    std::set<std::string> texturesChecked;
    int columns = 0;
    int rows = 0;
    // The definition's CubeSizeInUnits, the size the world reads the map at.
    Point2<float> cubeSize;
};

// Works out which files make up the level and loads all but the map, whose name alone is kept. A
// piece is reported as missing from the list when neither the parent nor the level names it; a
// named file that fails to load is reported by DocumentLoad.
void LevelChecker::PiecesRead()
{
    // For a level past the listed ones the child names come out null, so the parent files alone
    // make it.
    JSONValue* level = list->Get("Levels")->Get(n - 1);
    const char* parentTextures = *list->Get("ParentTextureFile");
    const char* parentDefinition = *list->Get("ParentDefFile");
    // A child's name replaces the parent's (the truth of a string value is false: test the text).
    const char* childMap = *level->Get("ChildMap");
    spriteFile = VornManagerCommon::LevelSpriteFileGet(list, n);
    mapName = childMap ? childMap : static_cast<const char*>(*list->Get("ParentMapFile"));
    bool texturesLost = false;
    bool definitionLost = false;
    textures =
        MergedLoad(checker, parentTextures, *level->Get("ChildTexture"), &texturesLabel, &texturesLost);
    definition =
        MergedLoad(checker, parentDefinition, *level->Get("ChildDef"), &definitionLabel, &definitionLost);
    // The world reads no level of a document it cannot read: nothing of it is checked.
    if (texturesLost)
    {
        // The child may have loaded alone. Checked without its parent it could give many faults
        // that all come from the one lost file, so it is dropped; the null makes TextureCheck
        // return early.
        DocumentDelete(textures);
        textures = nullptr;
    }
    if (definitionLost)
    {
        DocumentDelete(definition);
        definition = nullptr;
    }
    const std::string listFile = std::string(LEVEL_LIST) + ".json";
    // In the world's words.
    const auto missing = [this](VornManagerCommon::Piece piece)
    {
        char fault[160];
        VornManagerCommon::PieceMissingFaultGet(n, piece, fault, sizeof(fault));
        return std::string(fault);
    };
    if (!spriteFile)
    {
        checker.Problem(listFile, missing(VornManagerCommon::PIECE_SPRITES));
    }
    else
    {
        sprites = checker.DocumentLoad(spriteFile, listFile);
    }
    if (!parentTextures && !static_cast<const char*>(*level->Get("ChildTexture")))
    {
        checker.Problem(listFile, missing(VornManagerCommon::PIECE_TEXTURES));
    }
    if (!parentDefinition && !static_cast<const char*>(*level->Get("ChildDef")))
    {
        checker.Problem(listFile, missing(VornManagerCommon::PIECE_DEFINITION));
    }
    if (!mapName)
    {
        checker.Problem(listFile, missing(VornManagerCommon::PIECE_MAP));
    }
}

bool LevelChecker::SizesCheck()
{
    Point2<float> size =
        definition->Point2FCheck("WorldSizeInCubes") ? *definition->Get("WorldSizeInCubes") : Point2<float>();
    // The world's own test, before any conversion: a size it refuses makes no grid here either.
    if (VornManagerCommon::WorldSizeUsableCheck(size))
    {
        columns = static_cast<int>(size.x);
        rows = static_cast<int>(size.y);
    }
    cubeSize =
        definition->Point2FCheck("CubeSizeInUnits") ? *definition->Get("CubeSizeInUnits") : Point2<float>();
    // Each fault the world refuses the level for, in its words and with the file it names.
    bool ok = true;
    // The callback's lambda captures nothing and gets one user pointer, so this bundles the two
    // things it needs.
    struct Report
    {
        LevelChecker* level;
        bool* ok;
    } report = {this, &ok};
    VornManagerCommon::SizeFaultsFind(
        definition,
        [](const char* file, const char* text, void* user)
        {
            Report* report = static_cast<Report*>(user);
            report->level->checker.Problem(GraphicsNameGet(file), text);
            *report->ok = false;
        },
        &report);
    return ok;
}

// Reports what is wrong with one texture entry and which of its pictures are missing. An entry is
// either a string, naming one picture, or has a Filename and FrameCount, naming a numbered run of
// them.
void LevelChecker::TextureCheck(const char* name)
{
    if (!texturesChecked.insert(name).second || !textures)
    {
        return;
    }
    // What the texture warns of as the world makes it, in its words after the file's name.
    char words[2048];
    if (VornTexture::FaultWordsGet(textures, name, words, sizeof(words), false))
    {
        checker.Problem(texturesLabel, words);
    }
    JSONValue* entry = textures->ElementGet(name);
    if (!entry)
    {
        return;
    }
    if (const char* file = *entry)
    {
        if (!checker.PictureCheck(file, ".tex"))
        {
            checker.Problem(texturesLabel,
                            std::string("texture \"") + name + "\": picture \"" + file + "\" is missing");
        }
        return;
    }
    const std::string label = std::string("texture \"") + name + "\": ";
    JSONValue* count = entry->Get("FrameCount");
    const char* file = *entry->Get("Filename");
    // A duration that reads as 0 is named as the texture names it, once.
    VornTexture::FrameDurationRead(name, entry);
    if (SpriteAnimation::NumberedFrameCountRead(count) < 1 || !file)
    {
        return;
    }
    // The frames missing, in one line.
    const int frames = SpriteAnimation::NumberedFrameCountRead(count);
    int missing = 0;
    std::string first;
    // Frames count from 1 with at least three digits: Filename "Lava" and FrameCount 12 look for
    // Lava/001 to Lava/012. If 004 and 009 are absent, missing ends at 2 and first stays Lava/004.
    for (int i = 1; i <= frames; ++i)
    {
        char frame[32];
        snprintf(frame, sizeof(frame), "/%03d", i);
        if (!checker.PictureCheck(std::string(file) + frame, ".tex"))
        {
            first = missing++ == 0 ? std::string(file) + frame : first;
        }
    }
    if (missing == 1)
    {
        checker.Problem(texturesLabel, label + "frame picture \"" + first + "\" is missing");
    }
    else if (missing > 1)
    {
        checker.Problem(texturesLabel, label + std::to_string(missing) + " of its " + std::to_string(frames) +
                                           " frame pictures are missing, the first \"" + first + "\"");
    }
}

void LevelChecker::MovementCheck(JSONValue* movement, const std::string& templateName)
{
    const char* type = *movement->Get("Type");
    if (!type || (strncmp(type, "Both", 8) && strncmp(type, "UpFace", 8) && strncmp(type, "DownFace", 8)))
    {
        checker.Problem(definitionLabel, templateName + ": Movement Type must be Both, UpFace or DownFace");
    }
    JSONValue* destinations = movement->Get("Destinations");
    if (destinations->SizeGet() < 1)
    {
        checker.Problem(definitionLabel, templateName + ": Movement has no Destinations");
    }
    for (int i = 0; i < destinations->SizeGet(); ++i)
    {
        // Read as the cube reads it; a speed that only reads as 0 (4294967296) is named by the
        // reader.
        bool exact = true;
        // exact starts true and is LegRead's to clear; a 0 is reported here while it is still
        // true, so one slip is not told twice.
        if (VornMovingCube::LegRead(destinations->Get(i), &exact).speed == 0 && exact)
        {
            checker.Problem(definitionLabel,
                            templateName + ": destination " + std::to_string(i) + " has Speed 0");
        }
    }
}

// Checks each cube template's name, texture list and Movement. A template without a Name is
// labelled by its index, counted from 0.
void LevelChecker::CubeTemplatesCheck()
{
    JSONValue* templates = definition->Get("VornCubeTemplates");
    for (int i = 0; i < templates->SizeGet(); ++i)
    {
        JSONValue* cube = templates->Get(i);
        // Read as the world reads it as it makes a cube of the template.
        VornManagerCommon::TemplateNumberRead(cube);
        const char* name = *cube->Get("Name");
        const std::string label =
            name ? std::string("cube template \"") + name + "\"" : "cube template " + std::to_string(i);
        if (!name)
        {
            checker.Problem(definitionLabel, label + " has no Name");
        }
        const char* list = *cube->Get("Textures");
        if (!list)
        {
            checker.Problem(definitionLabel, label + " has no Textures");
            continue;
        }
        int count = 0;
        // Splits the list at the bars and counts places, not textures: "Grass|NULL||Dirt" counts 4
        // but checks Grass and Dirt. A bar at the end opens one more, empty place, because next
        // then points at the closing zero and is not null.
        for (const char* next = list; next; ++count)
        {
            const char* bar = strchr(next, '|');
            std::string token = bar ? std::string(next, bar) : std::string(next);
            if (!token.empty() && token != "NULL")
            {
                TextureCheck(token.c_str());
            }
            next = bar ? bar + 1 : nullptr;
        }
        if (count != 6)
        {
            checker.Problem(definitionLabel,
                            label + " names " + std::to_string(count) + " textures, not six");
        }
        // Movement is optional. CellCubeGet uses the same test to call a cube moving.
        if (cube->Get("Movement")->ObjectCheck())
        {
            MovementCheck(cube->Get("Movement"), label);
        }
    }
}

// An animation the level's data names from its sprite file, asked of the file as the sprite
// manager asks it: one it would not find is named in its words, once a check.
void LevelChecker::AnimationCheck(const char* name)
{
    // Quiet when there is nothing to ask: a sprite file that did not load was reported by
    // PiecesRead, and a null name means the data asks for no animation.
    if (!sprites || !sprites->ObjectCheck() || !name || SpriteResourceFile::SpecificationGet(sprites, name))
    {
        return;
    }
    std::string words = SpriteManager::AnimationMissingWordsGet(spriteFile, name);
    words.pop_back();
    if (checker.animationsMissing.insert(words).second)
    {
        checker.Problem(std::string(spriteFile) + ".json", words);
    }
}

// Checks what each sprite template refers to: its animation, its number of skills and, if it casts
// a shadow, the definition's shadow picture.
void LevelChecker::SpriteTemplatesCheck()
{
    JSONValue* templates = definition->Get("VornSpriteTemplates");
    for (int i = 0; i < templates->SizeGet(); ++i)
    {
        JSONValue* sprite = templates->Get(i);
        // Read as the world reads it as it makes a sprite of the template.
        if (sprite->Get("Number")->_valueType == JSONValue::TYPE_NUMBER)
        {
            VornManagerCommon::TemplateNumberRead(sprite);
        }
        const char* name = *sprite->Get("Name");
        const std::string label =
            name ? std::string("sprite template \"") + name + "\"" : "sprite template " + std::to_string(i);
        AnimationCheck(*sprite->Get("Sprite"));
        if (const char* skills = *sprite->Get("Skills"))
        {
            int count = 1;
            // There is one skill more than there are bars: "Jump|Swim|Dig" has two bars and counts
            // 3.
            for (const char* c = skills; *c; ++c)
            {
                count += *c == '|';
            }
            if (count > VornSprite::SKILL_COUNT)
            {
                checker.Problem(definitionLabel, label + " has more than eight Skills");
            }
        }
        JSONValue* shadow = sprite->Get("Shadow");
        if (shadow->_valueType == JSONValue::TYPE_BOOLEAN && shadow->booleanValue)
        {
            // The picture belongs to the definition, not the template. A missing picture gives the
            // same words for each template, so Problem keeps one; a missing ShadowTexture setting
            // is reported per template, as the label differs.
            const char* picture = *definition->Get("ShadowTexture");
            if (!picture)
            {
                checker.Problem(definitionLabel, label + " casts a shadow but there is no ShadowTexture");
            }
            else if (!checker.PictureCheck(picture, ".tex"))
            {
                checker.Problem(definitionLabel,
                                std::string("ShadowTexture picture \"") + picture + "\" is missing");
            }
        }
    }
}

void LevelChecker::MoodSpritesCheck()
{
    JSONValue* moods = definition->Get("VornMoodSprites");
    for (int i = 0; i < moods->SizeGet(); ++i)
    {
        JSONValue* mood = moods->Get(i);
        const std::string label = "mood sprite " + std::to_string(i);
        const char* name = *mood->Get("VornSpriteTemplate");
        if (!VornManagerCommon::SpriteTemplateFind(definition, name))
        {
            checker.Problem(definitionLabel,
                            label + ": VornSpriteTemplate \"" + (name ? name : "") + "\" is missing");
        }
        const int positions = mood->Get("PositionSequence")->SizeGet();
        if (positions < 1 || positions != mood->Get("MovementDurations")->SizeGet())
        {
            checker.Problem(definitionLabel,
                            label + " needs as many MovementDurations as PositionSequence points");
        }
        // The durations as a mood sprite the world takes reads them.
        else if (VornManagerCommon::SpriteTemplateFind(definition, name))
        {
            // The two arrays were found equal in length above, so d is a valid index into
            // MovementDurations too.
            for (int d = 0; d < positions; ++d)
            {
                VornMoodSprite::DurationRead(mood, d);
            }
        }
    }
}

// Neither background has to be there: an absent one gives no report. The scrolling picture is
// looked for as .png or .img, where the textures use .tex.
void LevelChecker::BackgroundsCheck()
{
    AnimationCheck(*definition->Get("BackgroundSprite"));
    JSONValue* scrolling = definition->Get("VornScrollingBackground");
    if (scrolling->ObjectCheck())
    {
        const char* file = *scrolling->Get("Filename");
        if (!file || !checker.PictureCheck(file, ".img"))
        {
            checker.Problem(definitionLabel, std::string("VornScrollingBackground picture \"") +
                                                 (file ? file : "") + "\" is missing");
        }
    }
}

// Loads and parses the level's map and compares it with the definition. A map that cannot be read
// or parsed ends the method; a difference in size or cube size is reported and the rest is still
// checked.
void LevelChecker::MapCheck()
{
    const std::string name = std::string(mapName) + ".map";
    unsigned long size = 0;
    // Tested first, so a map that is not there is not handed to the loader; the same test below
    // picks the words of the report.
    void* data = checker.files->GraphicsPathExistsCheck(name.c_str())
                     ? checker.files->GraphicsPathFileLoad(name.c_str(), &size, theAllocatorTemp, HEAP_TEMP,
                                                           nullptr, 0)
                     : nullptr;
    if (!data)
    {
        // In the world's words: a missing map, or one it cannot read.
        char words[512];
        if (checker.files->GraphicsPathExistsCheck(name.c_str()))
        {
            UTF8Snprintf(words, sizeof(words), "Map file \"%s\" refused: empty or unreadable", name.c_str());
        }
        else
        {
            UTF8Snprintf(words, sizeof(words), VornManagerCommon::MAP_MISSING_WORDS, name.c_str());
        }
        checker.Problem(name, words);
        return;
    }
    VornMapFile map;
    char reason[128] = "";
    bool parsed = map.Parse(data, size, theAllocatorTemp, reason, sizeof(reason));
    // The file's bytes are freed whether or not the parse succeeded; from here on the map object
    // alone is read.
    theAllocatorTemp->Deallocate(data);
    if (!parsed)
    {
        checker.Problem(name, reason);
        return;
    }
    if (map.columns != columns || map.rows != rows)
    {
        checker.Problem(name, "is " + std::to_string(map.columns) + " x " + std::to_string(map.rows) +
                                  " cubes; the definition's WorldSizeInCubes is " + std::to_string(columns) +
                                  " x " + std::to_string(rows));
    }
    if (!VornManagerCommon::MapCubeAgreeCheck(map.cubeSize, cubeSize))
    {
        char fault[160];
        VornManagerCommon::MapCubeFaultGet(map.cubeSize, cubeSize, fault, sizeof(fault));
        checker.Problem(name, fault);
    }
    // The world's cubes are the map's size, as the world manager reads them.
    cubeSize = Point2<float>(static_cast<float>(map.cubeSize), static_cast<float>(map.cubeSize));
    std::set<int> reported;
    // Id 0 asks for no template and is passed over. An unknown id is reported at the first cell
    // that uses it: if cells 4 and 9 both ask for an unknown 12, cell 4 is named.
    for (int i = 0; i < map.cells.SizeGet(); ++i)
    {
        const int id = map.cells[i].templateId;
        if (id != 0 && !VornManagerCommon::CellTemplateFind(definition, id) && reported.insert(id).second)
        {
            checker.Problem(name, "cell " + std::to_string(i) + " uses \"CubeTemplate" + std::to_string(id) +
                                      "\", which the definition does not have");
        }
    }
    // One line for the map: each Number it asks for and the definition lacks, with its sprites.
    std::map<int, int> missing;
    for (int i = 0; i < map.sprites.SizeGet(); ++i)
    {
        const int number = map.sprites[i].number;
        if (!VornManagerCommon::SpriteTemplateFind(definition, number))
        {
            ++missing[number];
        }
    }
    std::string numbers;
    // The map is walked in ascending order, giving for example "Number 7 (1 sprite), Number 12 (3
    // sprites)".
    for (const auto& number : missing)
    {
        numbers += (numbers.empty() ? "" : ", ") + std::string("Number ") + std::to_string(number.first) +
                   " (" + std::to_string(number.second) + (number.second == 1 ? " sprite)" : " sprites)");
    }
    if (!numbers.empty())
    {
        checker.Problem(name, "uses sprite templates the definition does not have: " + numbers);
    }
    // Comes after cubeSize was set to the map's, which StartCheck divides by, and before Deinit,
    // as it reads the map's cells and sprites.
    StartCheck(map, name);
    map.Deinit();
}

// Finds the cell the player starts in and reports one without a cube template. A POINT start comes
// from the definition, a SPRITE start from the map; another kind is not checked.
void LevelChecker::StartCheck(const VornMapFile& map, const std::string& mapFile)
{
    // The start's place in world units, found as the world manager finds it (at the map's cube
    // size).
    const Point2<float> size = cubeSize;
    Point2<float> at;
    std::string what;
    std::string file = mapFile;
    if (start.kind == VornStartRule::POINT)
    {
        if (!definition->Point2FCheck("PlayerStartPointInCubes"))
        {
            checker.Problem(definitionLabel,
                            "level " + std::to_string(n) +
                                ": there is no PlayerStartPointInCubes, where the player starts");
            return;
        }
        const Point2<float> cells = *definition->Get("PlayerStartPointInCubes");
        // Run reports this case once MapCheck returns. The test negates the whole condition so
        // that a NaN, which fails each comparison, counts as outside.
        if (!(cells.x >= 0.0f && cells.y >= 0.0f && cells.x < columns && cells.y < rows))
        {
            return; // reported as outside the world
        }
        // The start is the middle of its cell: cell (2, 3) with cubes of 64 gives (160, 224),
        // which the division below turns into 2.5 and 3.5, and so back into column 2, row 3.
        at = Point2<float>(size.x * 0.5f + cells.x * size.x, size.y * 0.5f + cells.y * size.y);
        what = "PlayerStartPointInCubes";
        file = definitionLabel;
    }
    else if (start.kind == VornStartRule::SPRITE)
    {
        int found = -1;
        for (int i = 0; found < 0 && i < map.sprites.SizeGet(); ++i)
        {
            const int number = map.sprites[i].number;
            // Both ends of the range belong to it. The loop stops at the first sprite that fits,
            // so the map's order decides among several.
            found = number >= start.numberLow && number <= start.numberHigh ? i : -1;
        }
        if (found < 0)
        {
            checker.Problem(mapFile, "has no sprite of template Number " + std::to_string(start.numberLow) +
                                         " to " + std::to_string(start.numberHigh) +
                                         ", where the player starts");
            return;
        }
        at = Point2<float>(map.sprites[found].x, map.sprites[found].z);
        what = "sprite " + std::to_string(found) + " (the player's)";
    }
    else
    {
        return;
    }
    // Compared as floats first: a place past int's range is in no column or row (-1).
    const auto cellGet = [](float place) { return place >= 0.0f && place < 2147483648.0f ? int(place) : -1; };
    // A cube size of 0 would make the quotient NaN or infinite, which fails a comparison in
    // cellGet and becomes -1.
    const int column = cellGet(std::trunc(at.x / size.x));
    const int row = cellGet(std::trunc(at.y / size.y));
    // Tested against the map's own sizes, since the definition's may differ without having ended
    // the check. Cells lie row by row: in a map 10 wide, column 2 of row 3 is cell 32. Outside the
    // map the id is 0.
    const bool inside = column >= 0 && row >= 0 && column < map.columns && row < map.rows;
    const int id = inside ? map.cells[column + row * map.columns].templateId : 0;
    if (!VornManagerCommon::CellTemplateFind(definition, id))
    {
        checker.Problem(file, "level " + std::to_string(n) + ": the player's start (" + what + ", column " +
                                  std::to_string(column) + ", row " + std::to_string(row) +
                                  ") stands over no cube");
    }
}

// Runs the checks in the order they depend on each other. Without a definition, or with sizes the
// world refuses, the later checks are skipped, since they read the definition and the grid. The
// documents are freed either way.
void LevelChecker::Run()
{
    PiecesRead();
    if (definition && SizesCheck())
    {
        // The settings the world reads in other words than the file's, as it warns of them, each
        // with the file that holds it (once for a definition the levels share).
        VornManagerCommon::SettingFaultsFind(
            definition,
            [](const char* file, const char* text, void* user)
            {
                LevelChecker* level = static_cast<LevelChecker*>(user);
                level->checker.Problem(GraphicsNameGet(file), std::string("the definition's ") + text);
            },
            this);
        CubeTemplatesCheck();
        SpriteTemplatesCheck();
        MoodSpritesCheck();
        BackgroundsCheck();
        if (mapName)
        {
            MapCheck();
        }
        // This also runs for a SPRITE start, where StartCheck does not read the point. Cells count
        // from 0, so a world 20 wide takes x from 0 up to but not including 20.
        if (start.kind != VornStartRule::OWN && definition->Point2FCheck("PlayerStartPointInCubes"))
        {
            Point2<float> start = *definition->Get("PlayerStartPointInCubes");
            if (!(start.x >= 0.0f && start.y >= 0.0f && start.x < columns && start.y < rows))
            {
                checker.Problem(definitionLabel, "PlayerStartPointInCubes lies outside the world");
            }
        }
    }
    DocumentDelete(definition);
    DocumentDelete(textures);
    DocumentDelete(sprites);
}

// The level list and its level count, or null after a report.
JSONValue* ListLoad(Checker& checker, int* count, int playedMost = 0)
{
    *count = 0;
    const std::string file = std::string(LEVEL_LIST) + ".json";
    if (!JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, checker.files, nullptr, 0))
    {
        // In the world's words.
        checker.Problem(file, VornManagerCommon::LEVEL_LIST_MISSING_WORDS);
        return nullptr;
    }
    JSONParser parser;
    JSONValue* list = parser.GraphicsPathLoad(LEVEL_LIST, checker.files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
    if (!list)
    {
        checker.Problem(file, "does not parse");
        return nullptr;
    }
    // The world manager's own count and its words.
    char fault[256] = "";
    *count = VornManagerCommon::LevelCountRead(list, fault, sizeof(fault), playedMost);
    // A fault in the count is reported, but the list is still returned with the count that was
    // read.
    if (fault[0])
    {
        checker.Problem(file, fault);
    }
    return list;
}

// The definition of the name, or null (none, or no such document).
JSONValue* DefinitionLoad(Checker& checker, const char* name)
{
    // Tested first, so a document that is not there gives null without a report, and the empty
    // file name is not used.
    return name && JSONParser::GraphicsPathExistsCheck(name, checker.files, nullptr, 0)
               ? checker.DocumentLoad(name, std::string())
               : nullptr;
}

// The first of count documents (null ones hold nothing) that holds the first key text quotes
// that any of them holds; -1 for none.
int QuotedKeyHolderGet(const char* text, JSONValue* const* documents, int count)
{
    // Keys are taken in the order the text quotes them, and each is asked of the documents in
    // turn, so an earlier key beats an earlier document.
    for (const char* quote = strchr(text, '"'); quote;)
    {
        const char* end = strchr(quote + 1, '"');
        if (!end)
        {
            break;
        }
        const std::string key(quote + 1, end);
        for (int i = 0; i < count; ++i)
        {
            if (documents[i] && !key.empty() && documents[i]->PathGet(key.c_str()))
            {
                return i;
            }
        }
        // Going on past the closing quote keeps the text between two quoted words from being taken
        // for a key.
        quote = strchr(end + 1, '"');
    }
    return -1;
}

// The definition document of the list (the parent's or a level's own, "Vorn/Level1.json") that
// text quotes first; "" for none.
std::string QuotedDefinitionGet(JSONValue* list, const char* text)
{
    std::vector<std::string> names;
    if (const char* parent = *list->Get("ParentDefFile"))
    {
        names.push_back(std::string(parent) + ".json");
    }
    JSONValue* levels = list->Get("Levels");
    for (int i = 0; i < levels->SizeGet(); ++i)
    {
        if (const char* child = *levels->Get(i)->Get("ChildDef"))
        {
            names.push_back(std::string(child) + ".json");
        }
    }
    const char* first = nullptr;
    std::string found;
    for (const std::string& name : names)
    {
        // The quote marks are part of the search, so a name is not found inside a longer path with
        // the same ending. The earliest place in the text wins, whatever the order of names.
        const char* at = strstr(text, ("\"" + name + "\"").c_str());
        if (at && (!first || at < first))
        {
            first = at;
            found = name;
        }
    }
    return found;
}

// The levels of a list of count that the check walks: those listed, and the first past them,
// which stands for every level made of the parent files alone.
int WalkedCountGet(JSONValue* list, int count)
{
    // With 8 levels listed, a count of 50 gives 9 and a count of 5 gives 5. If Levels is not an
    // array, listed is 0 and level 1 stands for the rest.
    const int listed = list->Get("Levels")->ArrayCheck() ? list->Get("Levels")->SizeGet() : 0;
    return count > listed ? listed + 1 : count;
}
} // namespace

// Walks the levels and returns the number of distinct problems. One Checker serves them all, so a
// fault in a shared file counts once. If the list does not load, that is the one problem and no
// level is walked.
int VornLevelCheck::LevelsCheck(FileManager* files, ProblemReport report, void* user,
                                const VornStartRule& start, int playedMost)
{
    Checker checker{files, report, user};
    int count = 0;
    JSONValue* list = ListLoad(checker, &count, playedMost);
    // A playedMost of 0 or less sets no limit. With a count of 50 and 8 levels listed, a
    // playedMost of 10 gives 10 played and 9 walked; 4 gives 4 of both.
    const int played = playedMost > 0 && playedMost < count ? playedMost : count;
    const int walked = list ? WalkedCountGet(list, played) : 0;
    for (int n = 1; n <= walked; ++n)
    {
        LevelChecker(checker, list, n, start).Run();
    }
    DocumentDelete(list);
    return checker.problems;
}

// Checks one level and returns its distinct problems together with the list's. Unlike LevelsCheck,
// it takes any number up to the count, even one far past the listed levels.
int VornLevelCheck::LevelCheck(FileManager* files, int n, ProblemReport report, void* user,
                               const VornStartRule& start)
{
    Checker checker{files, report, user};
    int count = 0;
    JSONValue* list = ListLoad(checker, &count);
    // A list that did not load is already reported, and is not also said to lack the level.
    if (list && (n < 1 || n > count))
    {
        checker.Problem(std::string(LEVEL_LIST) + ".json", "has no level " + std::to_string(n));
    }
    else if (list)
    {
        LevelChecker(checker, list, n, start).Run();
    }
    DocumentDelete(list);
    return checker.problems;
}

// For callers that need the shape alone. The map can go, as the shape holds its sizes as numbers
// and the definition is a separate document.
bool VornLevelCheck::ShapeLoad(FileManager* files, int n, Shape* shape)
{
    VornMapFile map;
    const bool loaded = ShapeLoad(files, n, shape, &map);
    map.Deinit();
    return loaded;
}

// Loads level n's merged definition and its map, and fills shape if the two fit together. Both
// outputs are cleared first. On success the definition passes to shape and is not freed here, and
// out keeps the map; on failure the definition is freed, out is emptied and shape stays cleared.
bool VornLevelCheck::ShapeLoad(FileManager* files, int n, Shape* shape, VornMapFile* out)
{
    *shape = Shape();
    out->Deinit();
    if (!files || !JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0))
    {
        return false;
    }
    Checker checker{files, nullptr, nullptr};
    int count = 0;
    JSONValue* list = ListLoad(checker, &count);
    if (!list || n < 1 || n > count)
    {
        DocumentDelete(list);
        return false;
    }
    JSONValue* level = list->Get("Levels")->Get(n - 1);
    std::string label;
    JSONValue* definition = MergedLoad(checker, *list->Get("ParentDefFile"), *level->Get("ChildDef"), &label);
    const char* mapName = *level->Get("ChildMap");
    mapName = mapName ? mapName : static_cast<const char*>(*list->Get("ParentMapFile"));
    // Copied into a string because the list the name came from is freed next. It stays empty when
    // neither the level nor the parent names a map.
    const std::string name = mapName ? std::string(mapName) + ".map" : std::string();
    DocumentDelete(list);
    // The world manager refuses a level whose map does not match its definition's whole sizes, or
    // whose definition has no cube size; the map's cube size sets the world's cubes.
    const Point2<float> size = definition && definition->Point2FCheck("WorldSizeInCubes")
                                   ? *definition->Get("WorldSizeInCubes")
                                   : Point2<float>();
    const Point2<float> cube = definition && definition->Point2FCheck("CubeSizeInUnits")
                                   ? *definition->Get("CubeSizeInUnits")
                                   : Point2<float>();
    VornMapFile& map = *out;
    bool parsed = false;
    if (definition && !name.empty() && files->GraphicsPathExistsCheck(name.c_str()))
    {
        unsigned long bytes = 0;
        void* data =
            files->GraphicsPathFileLoad(name.c_str(), &bytes, theAllocatorTemp, HEAP_TEMP, nullptr, 0);
        char reason[128] = "";
        // A map that fails part way keeps the sizes it read: only a whole one counts.
        parsed = data && map.Parse(data, bytes, theAllocatorTemp, reason, sizeof(reason));
        theAllocatorTemp->Deallocate(data);
    }
    // Sizes are compared as floats, so a definition with 20.5 columns fits no map: 20 and 21 both
    // differ from it. parsed comes first, since the map's values count for nothing without it.
    const bool matching = parsed && cube.x >= 1.0f && cube.y >= 1.0f && map.columns >= 1 && map.rows >= 1 &&
                          static_cast<float>(map.columns) == size.x && static_cast<float>(map.rows) == size.y;
    if (matching)
    {
        shape->definition = definition;
        shape->columns = map.columns;
        shape->rows = map.rows;
        shape->cubeSize = Point2<float>(static_cast<float>(map.cubeSize), static_cast<float>(map.cubeSize));
    }
    else
    {
        DocumentDelete(definition);
        map.Deinit();
    }
    return matching;
}

// Describes the cube of one cell. shape and map must come from the same ShapeLoad, because the
// cell is read from the map while its place is worked out from the shape's column count. An index
// outside the map gives a CellCube as constructed.
VornLevelCheck::CellCube VornLevelCheck::CellCubeGet(const Shape& shape, const VornMapFile& map, int index)
{
    CellCube cube;
    if (index < 0 || index >= map.cells.SizeGet())
    {
        return cube;
    }
    const VornMapFile::CellRecord& record = map.cells[index];
    cube.cubeTemplate = VornManagerCommon::CellTemplateFind(shape.definition, record.templateId);
    // A cell may have no template: number and moving then keep their initial values, and the
    // corners are still placed from the altitudes.
    if (cube.cubeTemplate)
    {
        cube.number = VornManagerCommon::TemplateNumberRead(cube.cubeTemplate);
        cube.moving = cube.cubeTemplate->Get("Movement")->ObjectCheck();
    }
    const float top[4] = {float(record.altitudes[0]), float(record.altitudes[1]), float(record.altitudes[2]),
                          float(record.altitudes[3])};
    const Point2<float> origin =
        VornManagerCommon::CubeOriginGet(index, float(shape.columns), shape.cubeSize);
    VornCubeCommon::TopCornersPlace(top, origin, shape.cubeSize, cube.corners);
    return cube;
}

// Gives 0 without files or a list, and also for a negative count, so callers can loop up to the
// result.
int VornLevelCheck::LevelCountGet(FileManager* files)
{
    if (!files || !JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0))
    {
        return 0;
    }
    Checker checker{files, nullptr, nullptr};
    int count = 0;
    DocumentDelete(ListLoad(checker, &count));
    return count < 0 ? 0 : count;
}

// The number of levels LevelsCheck walks when playedMost sets no limit.
int VornLevelCheck::WalkedLevelCountGet(FileManager* files)
{
    if (!files || !JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0))
    {
        return 0;
    }
    Checker checker{files, nullptr, nullptr};
    int count = 0;
    JSONValue* list = ListLoad(checker, &count);
    const int walked = list && count > 0 ? WalkedCountGet(list, count) : 0;
    DocumentDelete(list);
    return walked;
}

// Reads the size from the merged definition; the map is not opened, and the size is not tested as
// in SizesCheck. A level out of range, or a definition without the point, gives a Point2 as
// constructed.
Point2<float> VornLevelCheck::WorldSizeGet(FileManager* files, int n)
{
    Checker checker{files, nullptr, nullptr};
    int count = 0;
    JSONValue* list = JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0)
                          ? ListLoad(checker, &count)
                          : nullptr;
    Point2<float> size;
    if (list && n >= 1 && n <= count)
    {
        std::string label;
        JSONValue* definition = MergedLoad(checker, *list->Get("ParentDefFile"),
                                           *list->Get("Levels")->Get(n - 1)->Get("ChildDef"), &label);
        if (definition && definition->Point2FCheck("WorldSizeInCubes"))
        {
            size = *definition->Get("WorldSizeInCubes");
        }
        DocumentDelete(definition);
    }
    DocumentDelete(list);
    return size;
}

// Warns of each Number a game makes in play that a level's definition lacks, and returns how many
// warnings it gave. It walks the levels WalkedLevelCountGet counts. numbers must hold count
// entries.
int VornLevelCheck::SpriteTemplatesMadeCheck(FileManager* files, const int* numbers, int count)
{
    if (!files || !JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0))
    {
        return 0;
    }
    Checker checker{files, nullptr, nullptr};
    int levels = 0;
    JSONValue* list = ListLoad(checker, &levels);
    const int walked = list ? WalkedCountGet(list, levels) : 0;
    int warnings = 0;
    for (int n = 1; n <= walked; ++n)
    {
        std::string label;
        JSONValue* definition = MergedLoad(checker, *list->Get("ParentDefFile"),
                                           *list->Get("Levels")->Get(n - 1)->Get("ChildDef"), &label);
        // Each number once, however often the game lists it.
        std::set<int> warned;
        for (int i = 0; definition && i < count; ++i)
        {
            // warned is fresh for each level: a Number listed twice and lacking in three levels
            // gives three warnings, not six.
            if (!VornManagerCommon::SpriteTemplateFind(definition, numbers[i]) &&
                warned.insert(numbers[i]).second)
            {
                WarningPrintf(
                    "Level %i's definition has no sprite template of Number %i in \"VornSpriteTemplates\", "
                    "which the game makes in play: those sprites are not made.\n",
                    n, numbers[i]);
                ++warnings;
            }
        }
        DocumentDelete(definition);
    }
    DocumentDelete(list);
    return warnings;
}

// Finds the file a warning is about from its text. One that opens with a level number is matched
// against that level's documents, another against the definitions the list names. The result is
// empty when no file is found, or when the quoted key is one the caller's constants hold.
std::string VornLevelCheck::WarningFileGet(FileManager* files, JSONValue* constants, const char* warning)
{
    if (!files || !JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0))
    {
        return std::string();
    }
    // "Level N" followed by a space, a colon or "'s".
    int n = 0;
    int length = 0;
    // For "Level 12's map" n is 12 and length 8, where the apostrophe stands; %n does not count in
    // sscanf's result, so success is 1. Nine digits keep n within int, and a tenth fails the test
    // of the next character.
    const bool level = sscanf(warning, "Level %9d%n", &n, &length) == 1 &&
                       (warning[length] == ' ' || warning[length] == ':' || warning[length] == '\'');
    Checker checker{files, nullptr, nullptr};
    int count = 0;
    JSONValue* list = ListLoad(checker, &count);
    std::string file;
    if (list && !level)
    {
        file = QuotedDefinitionGet(list, warning);
    }
    else if (list && n >= 1 && n <= count)
    {
        JSONValue* level = list->Get("Levels")->Get(n - 1);
        const char* child = *level->Get("ChildDef");
        const char* parent = *list->Get("ParentDefFile");
        const char* map = *level->Get("ChildMap");
        map = map ? map : static_cast<const char*>(*list->Get("ParentMapFile"));
        // constants belongs to the caller and is not freed below. The level's own definition
        // stands before the parent's because its members win in the merge, so a key in both is put
        // down to the level's file.
        JSONValue* documents[3] = {constants, DefinitionLoad(checker, child),
                                   DefinitionLoad(checker, parent)};
        const std::string names[3] = {std::string(), child ? std::string(child) + ".json" : std::string(),
                                      parent ? std::string(parent) + ".json" : std::string()};
        // A warning that quotes one of the level's documents is that document's; else the first key
        // it quotes that one of the documents holds names the file.
        int holder = QuotedKeyHolderGet(warning, documents, 3);
        // A quoted file name outweighs a key. The constants at index 0 have no name to look for,
        // and the child's name is tried before the parent's.
        for (int i = 1; i < 3; ++i)
        {
            if (!names[i].empty() && strstr(warning, ("\"" + names[i] + "\"").c_str()))
            {
                holder = i;
                break;
            }
        }
        // With neither a key nor a file name to go by, the map is named; without a map, the
        // level's own definition, or else the parent's.
        file = holder >= 0 ? names[holder]
               : map       ? std::string(map) + ".map"
                           : (names[1].empty() ? names[2] : names[1]);
        DocumentDelete(documents[1]);
        DocumentDelete(documents[2]);
    }
    DocumentDelete(list);
    return file;
}

// Names the definition file that gives level n its value for a key: the level's own if it holds
// the key, else the parent's. The two are loaded unmerged, since the file is told by which
// document holds the key. Empty when neither does.
std::string VornLevelCheck::DefinitionKeyFileGet(FileManager* files, int n, const char* key)
{
    if (!files || !key || !JSONParser::GraphicsPathExistsCheck(LEVEL_LIST, files, nullptr, 0))
    {
        return std::string();
    }
    Checker checker{files, nullptr, nullptr};
    int count = 0;
    JSONValue* list = ListLoad(checker, &count);
    std::string file;
    if (list && n >= 1 && n <= count)
    {
        // Levels past the list have no own definition.
        const char* names[2] = {*list->Get("Levels")->Get(n - 1)->Get("ChildDef"),
                                *list->Get("ParentDefFile")};
        for (const char* name : names)
        {
            JSONValue* definition = DefinitionLoad(checker, name);
            // Kept as a bool so the document can be freed before the loop goes on or ends.
            const bool holds = definition && definition->ObjectCheck() && definition->ElementGet(key);
            DocumentDelete(definition);
            if (holds)
            {
                file = std::string(name) + ".json";
                break;
            }
        }
    }
    DocumentDelete(list);
    return file;
}
} // namespace Velmora

/*
 * Loads the levels of a cube world from a level list and its JSON documents, then owns and updates
 * what stands in them. Init reads the list once; LevelLoad then gathers four pieces for a level
 * (sprite file, textures, definition and map), holds the art, checks the sizes, and fills the grid
 * of cubes and the table of sprites from the map. The grid is one table in row order, with null
 * for a cell without a cube, so lookups by point turn a position into an index there. Names of
 * sprite files and maps point into the level list, which therefore has to outlive the loaded
 * level. Update runs once per step: it applies removals first, then moves and fades the cubes and
 * sprites.
 */
#include "Vorn/VornManagerCommon.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Sprite.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "TextForms.h"
#include "TextureManagerOpenGL.h"
#include "UTF8.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornMoodSprite.h"
#include "Vorn/VornMovingCube.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornScrollingBackground.h"
#include "Vorn/VornSprite.h"
#include "Vorn/VornTexture.h"
#include "WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace Velmora
{
namespace
{
// Grids larger than this many cells are refused.
const float CELL_COUNT_MAX = static_cast<float>(VornMapFile::CELL_COUNT_MAX);

// Gives null when the document cannot be loaded, which callers test. The result is the caller's,
// to be released through DocumentDeleteAndClear.
JSONValue* DocumentLoad(const char* name)
{
    // A document every level reads (the parent files, the list) warns of its faults once a run.
    WarningOnceScope once(name);
    JSONParser parser;
    return parser.GraphicsPathLoad(name, theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
}

// Takes the pointer by reference and leaves it null, so a second call on the same member does
// nothing. LevelDeinit relies on this, since it may run several times for one level.
void DocumentDeleteAndClear(JSONValue*& document)
{
    if (document)
    {
        document->Deinit();
        delete document;
        document = nullptr;
    }
}

// The first element of the array whose "Number" is number (by == on int) or whose "Name" is name.
JSONValue* TemplateFind(JSONValue* list, const int* number, const char* name)
{
    // The list is tested on each pass, so a null list finds nothing. With duplicates the earliest
    // element wins, which makes the order of the templates in the file matter.
    for (int i = 0; list && i < list->SizeGet(); ++i)
    {
        JSONValue* element = list->Get(i);
        // The type is tested before the number is read, so an element without a numeric "Number"
        // never matches, whatever the read would have given.
        if (number && element->Get("Number")->_valueType == JSONValue::TYPE_NUMBER &&
            VornManagerCommon::TemplateNumberRead(element) == *number)
        {
            return element;
        }
        const char* elementName = *element->Get("Name");
        if (name && elementName && !strcmp(elementName, name))
        {
            return element;
        }
    }
    return nullptr;
}
} // namespace

VornManagerCommon::VornManagerCommon() {}

// Leaves the manager with a level list but no level. The current level is 1 without being loaded,
// so a LevelReload straight after Init loads level 1.
void VornManagerCommon::Init()
{
    // A level still loaded from an earlier Init is released first.
    LevelDeinit();
    currentLevel = 1;
    playerStartPoint = Point3<float>();
    worldSizeInCubes = Point2<float>();
    cubeSizeInUnits = Point2<float>();
    // The tables get their allocator before anything is added to them; LevelLoad, CubeAdd and
    // SpriteAdd rely on that.
    cubes.allocator = theAllocatorDefault;
    sprites.allocator = theAllocatorDefault;
    particleEffects.allocator = theAllocatorDefault;
    levelFacesHeld.allocator = theAllocatorDefault;
    // The map name points into the level list it came from.
    DocumentDeleteAndClear(levelsDocument);
    levelMapFile = nullptr;
    LevelListRead();
    VornCamera::instance.Init();
}

// On failure the count stays 0 and the document null, the state in which LevelRead refuses every
// level. A fault in the count is a warning and does not discard the list.
void VornManagerCommon::LevelListRead()
{
    levelCount = 0;
    if (!theFiles || !JSONParser::GraphicsPathExistsCheck("Vorn/Levels", theFiles, nullptr, 0))
    {
        WarningOncePrintf("%s\n", LEVEL_LIST_MISSING_WORDS);
        return;
    }
    levelsDocument = DocumentLoad("Vorn/Levels");
    if (!levelsDocument)
    {
        return;
    }
    char fault[256] = "";
    levelCount = LevelCountRead(levelsDocument, fault, sizeof(fault), levelsPlayedMost);
    if (fault[0])
    {
        WarningOncePrintf("%s\n", fault);
    }
}

// Gives the number of playable levels and writes at most one fault into fault, which is left empty
// when there is none. The buffer must hold at least one byte. The text is returned rather than
// printed, so the caller decides how to report it.
int VornManagerCommon::LevelCountRead(JSONValue* list, char* fault, size_t faultSize, int playedMost)
{
    fault[0] = 0;
    JSONValue* count = list->Get("LevelCount");
    JSONValue* levels = list->Get("Levels");
    const int listed = levels->ArrayCheck() ? levels->SizeGet() : 0;
    if (count->_valueType != JSONValue::TYPE_NUMBER)
    {
        if (!levels->ArrayCheck())
        {
            UTF8Snprintf(fault, faultSize, "LevelCount not defined in Vorn/Levels");
        }
        else if (listed == 0)
        {
            UTF8Snprintf(fault, faultSize, "Vorn/Levels lists no level; no level can be played");
        }
        // A list without a numeric "LevelCount" is ordinary: the size of "Levels" counts, and
        // there is a fault only when that gives no level.
        return listed;
    }
    // A count is a whole number from 1 to 2147483647, read as the file holds it.
    if (!count->IntCheck())
    {
        // The value is printed from its own number text, since it does not fit an int. With 3.5
        // and three levels listed, the fault quotes 3.5 and the count becomes 3.
        char value[JSONValue::NUMBER_TEXT_SIZE];
        count->NumberTextGet(value);
        if (listed > 0)
        {
            UTF8Snprintf(
                fault, faultSize,
                "LevelCount %s in Vorn/Levels is not a count from 1 to 2147483647; it reads as %i, the "
                "levels listed",
                value, listed);
            return listed;
        }
        UTF8Snprintf(
            fault, faultSize,
            "LevelCount %s in Vorn/Levels is not a count from 1 to 2147483647 and no level is listed; "
            "no level can be played",
            value);
        return 0;
    }
    const int read = WholeNumber::IntRead(count, "LevelCount");
    // Zero and negative counts are whole numbers, so they pass the check above and are caught
    // here. With "LevelCount" -2 and four levels listed the result is 4; with none listed it is 0.
    if (read < 1)
    {
        if (listed > 0)
        {
            UTF8Snprintf(fault, faultSize,
                         "LevelCount %i in Vorn/Levels is below 1; it reads as %i, the levels listed", read,
                         listed);
            return listed;
        }
        UTF8Snprintf(fault, faultSize,
                     "LevelCount %i in Vorn/Levels is below 1 and no level is listed; no level "
                     "can be played",
                     read);
        return 0;
    }
    // Without a "Levels" array every level is made of the parent files: no level is left out.
    // A game that ends before a level past the list never makes it: it is not named.
    const int reached = playedMost > 0 && playedMost < read ? playedMost : read;
    // Only the wording depends on reached; the count returned is still the one read. With 3 levels
    // listed, a count of 9 and playedMost 4, reached is 4 and the fault says "level 4 is", yet 9
    // is returned. With playedMost 0 it says "levels 4 to 9 are".
    if (levels->ArrayCheck() && reached > listed)
    {
        char past[64];
        if (reached == listed + 1)
        {
            UTF8Snprintf(past, sizeof(past), "level %i is", reached);
        }
        else
        {
            UTF8Snprintf(past, sizeof(past), "levels %i to %i are", listed + 1, reached);
        }
        UTF8Snprintf(fault, faultSize,
                     "LevelCount %i in Vorn/Levels is more than the %i level%s listed; %s made of the parent "
                     "files alone",
                     read, listed, listed == 1 ? "" : "s", past);
    }
    return read;
}

// The level goes before the list, because the held sprite file's name, which LevelArtRelease hands
// to the sprite manager, is text inside the list document.
void VornManagerCommon::Deinit()
{
    LevelDeinit();
    cubes.Deinit();
    sprites.Deinit();
    particleEffects.Deinit();
    levelFacesHeld.Deinit();
    DocumentDeleteAndClear(levelsDocument);
    levelMapFile = nullptr;
    levelCount = 0;
}

// Wraps LevelRead between taking and dropping an extra hold on the old level's art. Both holds are
// dropped whether or not the new level loads, so every path has to come back through the end of
// this method.
bool VornManagerCommon::LevelLoad(int n)
{
    // The art of the level before is held over the change, so that a level of the same sprite
    // file or with the same face pictures takes it over instead of reading its pictures again.
    const char* heldArt = levelSpriteFilePreloaded;
    // The pointer is copied because LevelDeinit, called inside LevelRead, clears the member. The
    // text itself stays valid, since it lies in the level list and not in the level.
    if (heldArt)
    {
        SpriteManager::instance.ResourceFileLoad(heldArt);
    }
    Table<TextureOpenGL*> heldFaces;
    heldFaces.allocator = theAllocatorDefault;
    for (int i = 0; i < levelFacesHeld.SizeGet(); ++i)
    {
        heldFaces.Add(levelFacesHeld[i]);
    }
    // Emptied without unloading: the holds have passed to heldFaces. If the table kept its
    // entries, LevelDeinit would release each face and FacesRelease below would release it a
    // second time.
    levelFacesHeld.Clear();
    const bool loaded = LevelRead(n);
    FacesRelease(&heldFaces);
    heldFaces.Deinit();
    if (heldArt)
    {
        SpriteManager::instance.ResourceFileUnload(heldArt);
    }
    return loaded;
}

// Releases the old level before checking the number, so a refused number also leaves no level
// loaded. Each failure after the pieces are read ends in LevelDeinit too, so a half-built level is
// not left behind.
bool VornManagerCommon::LevelRead(int n)
{
    LevelDeinit();
    if (!levelsDocument)
    {
        WarningOncePrintf("No level can be loaded: no level list \"Vorn/Levels\"\n");
        return false;
    }
    if (n < 1 || n > levelCount)
    {
        DebugPrintf("Level %i is invalid\n", n);
        return false;
    }
    // Set once the number is accepted, before the pieces are read. A level that then fails to load
    // stays the current one, so LevelReload tries the same level again.
    currentLevel = n;
    LevelPiecesRead(n);
    if (levelSpriteFile && levelTextures && levelDefinition && levelMapFile)
    {
        // The art and the faces are held before LevelInit creates the first sprite or cube.
        // LevelArtPreload also hands the definition to levelSpritesCheck, so the definition must
        // be loaded by now.
        LevelArtPreload();
        LevelFacesHold();
        if (!LevelInit())
        {
            LevelDeinit();
            return false;
        }
        DebugPrintf("Level %i Loaded\n", n);
        return true;
    }
    // Each once a run with what it lacks: the list's entry, or the documents named.
    const bool missing[PIECE_COUNT] = {!levelSpriteFile, !levelTextures, !levelDefinition, !levelMapFile};
    // Every missing piece is warned of, not just the first. The array above follows the order of
    // Piece, as PIECE_WORDS and PIECE_KEYS do: for the map, index 3, the warning begins "Level map
    // failed to load:".
    for (int piece = 0; piece < PIECE_COUNT; ++piece)
    {
        if (missing[piece])
        {
            char fault[2 * FILE_NAME_SIZE + 128];
            PieceFaultGet(levelsDocument, n, static_cast<Piece>(piece), fault, sizeof(fault));
            WarningOncePrintf("Level %s failed to load: %s\n", PIECE_WORDS[piece], fault);
        }
    }
    LevelDeinit();
    return false;
}

// Reads the parent's pieces first and lays the level's own over them. Documents are merged, so a
// child needs only the members it changes, while a sprite file or map name is replaced whole.
void VornManagerCommon::LevelPiecesRead(int n)
{
    JSONValue* list = levelsDocument;
    const char* parentTextures = *list->Get("ParentTextureFile");
    const char* parentDefinition = *list->Get("ParentDefFile");
    levelSpriteFile = LevelSpriteFileGet(list, n);
    if (parentTextures)
    {
        levelTextures = DocumentLoad(parentTextures);
    }
    if (parentDefinition)
    {
        levelDefinition = DocumentLoad(parentDefinition);
    }
    if (const char* name = *list->Get("ParentMapFile"))
    {
        levelMapFile = name;
    }
    // For a level past the end of "Levels" no child name is found and the parent's pieces stand
    // alone. Levels count from 1 and the array from 0, so level 1 reads element 0.
    JSONValue* level = list->Get("Levels")->Get(n - 1);
    if (const char* name = *level->Get("ChildTexture"))
    {
        DocumentMerge(&levelTextures, name);
    }
    if (const char* name = *level->Get("ChildMap"))
    {
        levelMapFile = name;
    }
    if (const char* name = *level->Get("ChildDef"))
    {
        DocumentMerge(&levelDefinition, name);
    }
}

// Indexed by Piece. A new piece needs an entry here, in PIECE_KEYS and in LevelRead's missing
// array, all at the same position.
const char* const VornManagerCommon::PIECE_WORDS[PIECE_COUNT] = {"sprites", "textures", "def", "map"};

namespace
{
// What each piece is and the keys of the list that name its file.
struct PieceKeys
{
    const char* what;
    const char* parent;
    const char* child;
};
// Rows are in the order of Piece. The key names serve both to look up the file in the list and to
// tell the reader which keys could be filled in.
const PieceKeys PIECE_KEYS[VornManagerCommon::PIECE_COUNT] = {
    {"sprite file", "ParentSpriteFile", "ChildSprite"},
    {"textures document", "ParentTextureFile", "ChildTexture"},
    {"definition", "ParentDefFile", "ChildDef"},
    {"map", "ParentMapFile", "ChildMap"},
};
} // namespace

// For level 4 without a map it writes "level 4 has no map (ParentMapFile or ChildMap)".
void VornManagerCommon::PieceMissingFaultGet(int n, Piece piece, char* fault, size_t faultSize)
{
    const PieceKeys& keys = PIECE_KEYS[piece];
    UTF8Snprintf(fault, faultSize, "level %i has no %s (%s or %s)", n, keys.what, keys.parent, keys.child);
}

// Tells a gap in the list from a file that failed to load. With neither name the list itself is at
// fault; with one or both names the files are given, as in "Vorn/Base.json + Vorn/Level2.json",
// because either of them may be the one at fault.
void VornManagerCommon::PieceFaultGet(JSONValue* list, int n, Piece piece, char* fault, size_t faultSize)
{
    const PieceKeys& keys = PIECE_KEYS[piece];
    const char* parent = *list->Get(keys.parent);
    const char* child = *list->Get("Levels")->Get(n - 1)->Get(keys.child);
    if (!parent && !child)
    {
        char missing[160];
        PieceMissingFaultGet(n, piece, missing, sizeof(missing));
        UTF8Snprintf(fault, faultSize, "Vorn/Levels.json: %s", missing);
        return;
    }
    if (parent && child)
    {
        UTF8Snprintf(fault, faultSize, "%s.json + %s.json", parent, child);
        return;
    }
    UTF8Snprintf(fault, faultSize, "%s.json", parent ? parent : child);
}

void VornManagerCommon::ChildFaultGet(const char* name, char* fault, size_t faultSize)
{
    UTF8Snprintf(fault, faultSize, "\"%s.json\" is not a JSON object; the level is made without it", name);
}

// Leaves *document untouched when the child cannot be loaded or is not an object, so the level
// goes on with the parent's values.
void VornManagerCommon::DocumentMerge(JSONValue** document, const char* name)
{
    JSONValue* child = DocumentLoad(name);
    if (!child)
    {
        return;
    }
    if (!child->ObjectCheck())
    {
        char fault[FILE_NAME_SIZE + 64];
        ChildFaultGet(name, fault, sizeof(fault));
        // Once a run: the fault is the file's, whichever level reads it.
        WarningOncePrintf("%s\n", fault);
        DocumentDeleteAndClear(child);
        return;
    }
    // Without a parent document the child becomes the level's document as it is, so a level can
    // live on its child files alone.
    if (*document)
    {
        (*document)->Merge(child);
    }
    else
    {
        *document = child;
    }
}

void VornManagerCommon::LevelArtPreload()
{
    // A missing file is left to the sprites that name it to report.
    if (!theFiles || !JSONParser::GraphicsPathExistsCheck(levelSpriteFile, theFiles, nullptr, 0))
    {
        return;
    }
    // The file's state has to be looked up before ResourceFileLoad below; afterwards a file just
    // taken up could not be told from one already held.
    SpriteManager& manager = SpriteManager::instance;
    // Held already when taken over from the level before; read by others but not held, taken up anew.
    const SpriteResourceFile* before = manager.ResourceFileGet(levelSpriteFile);
    const bool fresh = !before || before->preloadCount == 0;
    manager.ResourceFileLoad(levelSpriteFile);
    // Only a file that was read is held (and held over a level change).
    levelSpriteFilePreloaded = manager.ResourceFileGet(levelSpriteFile) ? levelSpriteFile : nullptr;
    // The check runs when the file is newly held, not when a level takes it over from the one
    // before. Moving between levels of one sprite file therefore does not repeat it.
    if (fresh && levelSpriteFilePreloaded && levelSpritesCheck)
    {
        levelSpritesCheck(levelSpriteFile, levelDefinition);
    }
}

void VornManagerCommon::LevelArtRelease()
{
    if (levelSpriteFilePreloaded)
    {
        SpriteManager::instance.ResourceFileUnload(levelSpriteFilePreloaded);
        levelSpriteFilePreloaded = nullptr;
    }
}

// Splits each template's "Textures" at the bars and holds the frames of each distinct name. For
// "Grass|NULL|Grass|Stone" it holds Grass and Stone: NULL and empty entries stand for no picture,
// and the second Grass is already in the set.
void VornManagerCommon::LevelFacesHold()
{
    // Each name once: a name held again would only be counted again.
    std::set<std::string> names;
    JSONValue* templates = levelDefinition->Get("VornCubeTemplates");
    for (int i = 0; i < templates->SizeGet(); ++i)
    {
        const char* list = *templates->Get(i)->Get("Textures");
        for (const char* next = list; next;)
        {
            const char* bar = strchr(next, '|');
            const std::string name = bar ? std::string(next, bar) : std::string(next);
            if (!name.empty() && name != "NULL" && names.insert(name).second)
            {
                VornTexture::FramesHold(levelTextures, name.c_str(), &levelFacesHeld);
            }
            // The last name has no bar after it, so next becomes null and ends the loop. After a
            // trailing bar one empty name is still read and skipped.
            next = bar ? bar + 1 : nullptr;
        }
    }
}

// Gives back one hold for each entry and empties the table, so calling it again on the same table
// unloads nothing more.
void VornManagerCommon::FacesRelease(Table<TextureOpenGL*>* faces)
{
    for (int i = 0; i < faces->SizeGet(); ++i)
    {
        TextureManagerOpenGL::instance.Unload((*faces)[i]);
    }
    faces->Clear();
}

// Can be called with no level loaded or a partly loaded one: pointers are tested and cleared, and
// the tables emptied. The level list and the current level number are kept, which lets LevelRead
// call this before reading the next level.
void VornManagerCommon::LevelDeinit()
{
    worldSizeInCubes = Point2<float>();
    cubeSizeInUnits = Point2<float>();
    if (scrollingBackground)
    {
        scrollingBackground->Deinit();
        delete scrollingBackground;
        scrollingBackground = nullptr;
    }
    CubesClear();
    // After the cubes: the last holder of each face picture lets it go here.
    FacesRelease(&levelFacesHeld);
    SpritesClear();
    ParticleEffectsClear();
    DocumentDeleteAndClear(levelDefinition);
    DocumentDeleteAndClear(levelTextures);
    // After the sprites: the last holder of each animation lets it go here.
    LevelArtRelease();
    levelSpriteFile = nullptr;
    if (backgroundSprite)
    {
        backgroundSprite->Deinit();
        delete backgroundSprite;
        backgroundSprite = nullptr;
    }
}

// Empties the cell but keeps it in the table. Cells must not be taken out, since a cube's index is
// its place in the grid.
void VornManagerCommon::CubeDelete(int index)
{
    VornCubeOpenGL*& cube = cubes[index];
    if (cube)
    {
        cube->Deinit();
        delete cube;
        cube = nullptr;
    }
}

void VornManagerCommon::CubesClear()
{
    for (int i = 0; i < cubes.SizeGet(); ++i)
    {
        CubeDelete(i);
    }
    cubes.Clear();
}

void VornManagerCommon::SpritesClear()
{
    // Entries are not tested for null, unlike the cubes: the methods here add a sprite only after
    // creating it, and code that adds to the table must keep to that.
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        sprites[i]->Deinit();
        delete sprites[i];
    }
    sprites.Clear();
}

void VornManagerCommon::ParticleEffectsClear()
{
    for (int i = 0; i < particleEffects.SizeGet(); ++i)
    {
        particleEffects[i]->Deinit();
        delete particleEffects[i];
    }
    particleEffects.Clear();
}

// The order is fixed: the sizes give the grid that the map is compared with and poured into, and
// the settings come before the map. On false the caller, LevelRead, cleans up whatever was made.
bool VornManagerCommon::LevelInit()
{
    if (!LevelSizesRead())
    {
        return false;
    }
    LevelSettingsRead();
    if (!MapRead())
    {
        return false;
    }
    return true;
}

bool VornManagerCommon::LevelSizesRead()
{
    JSONValue* definition = levelDefinition;
    Point2<float> size =
        definition->Point2FCheck("WorldSizeInCubes") ? *definition->Get("WorldSizeInCubes") : Point2<float>();
    Point2<float> cube =
        definition->Point2FCheck("CubeSizeInUnits") ? *definition->Get("CubeSizeInUnits") : Point2<float>();
    // The first fault, once a run with the file at fault: a definition later levels build on is
    // named once.
    bool refused = false;
    // The finder calls back for each fault, and the callback is a plain function pointer that can
    // capture nothing. The refused flag therefore travels through the user pointer: it silences
    // later faults and tells the method below that there was one.
    SizeFaultsFind(
        definition,
        [](const char* file, const char* text, void* first)
        {
            if (!*static_cast<bool*>(first))
            {
                WarningOncePrintf("%s: %s\n", file, text);
            }
            *static_cast<bool*>(first) = true;
        },
        &refused);
    if (refused)
    {
        return false;
    }
    worldSizeInCubes = size;
    // The product is known to fit because WorldSizeUsableCheck passed: a size of 20|10 gives 200
    // cells. They are set to null at once, since LevelDeinit deletes every cube it finds even if
    // the map is then refused.
    cubes.SizeSet(static_cast<int>(size.x * size.y));
    for (int i = 0; i < cubes.SizeGet(); ++i)
    {
        cubes[i] = nullptr;
    }
    cubeSizeInUnits = cube;
    // Taken from the definition's cube size, before MapRead replaces cubeSizeInUnits with the
    // map's. With 64|32 in the definition and 64 in the map, the cubes are 64|64 but this depth
    // stays 32.
    defaultCollisionDepth = CollisionDepthDefaultGet(definition);
    return true;
}

// Reports every fault through the callback instead of stopping at the first, so a caller can list
// them all. It changes nothing, and a size that is missing or not a point is taken as a default
// point and fails the same test as a bad one.
void VornManagerCommon::SizeFaultsFind(JSONValue* definition,
                                       void (*fault)(const char* file, const char* text, void* user),
                                       void* user)
{
    Point2<float> size =
        definition->Point2FCheck("WorldSizeInCubes") ? *definition->Get("WorldSizeInCubes") : Point2<float>();
    Point2<float> cube =
        definition->Point2FCheck("CubeSizeInUnits") ? *definition->Get("CubeSizeInUnits") : Point2<float>();
    // The file that holds the value at fault; for one the definition lacks, the definition's own.
    const auto fileGet = [definition](const char* key)
    {
        const JSONValue* value = definition->ElementGet(key);
        return (value && value->ArenaGet() ? value : definition)->FileNameGet();
    };
    char text[160];
    if (!WorldSizeUsableCheck(size))
    {
        UTF8Snprintf(text, sizeof(text),
                     "the definition's WorldSizeInCubes must be whole numbers of at least 1|1, at most %i "
                     "cubes in all",
                     VornMapFile::CELL_COUNT_MAX);
        fault(fileGet("WorldSizeInCubes"), text, user);
    }
    // Written as a negated test so that NaN, which fails every comparison, counts as a fault as
    // well.
    if (!(cube.x >= 1.0f && cube.y >= 1.0f))
    {
        fault(fileGet("CubeSizeInUnits"), "the definition's CubeSizeInUnits must be at least 1|1", user);
    }
    const bool spriteTemplates = definition->Get("VornSpriteTemplates")->ArrayCheck();
    // One message covers both arrays, so a definition lacking both gives one fault, placed at the
    // sprite templates' file.
    if (!spriteTemplates || !definition->Get("VornCubeTemplates")->ArrayCheck())
    {
        fault(fileGet(spriteTemplates ? "VornCubeTemplates" : "VornSpriteTemplates"),
              "the definition needs the arrays VornSpriteTemplates and VornCubeTemplates", user);
    }
}

bool VornManagerCommon::WorldSizeUsableCheck(const Point2<float>& size)
{
    // Written so that NaN fails too; the cells counted exactly (in double) once both sides are
    // known whole and small.
    const bool whole = size.x >= 1.0f && size.y >= 1.0f && size.x == std::trunc(size.x) &&
                       size.y == std::trunc(size.y) && size.x <= CELL_COUNT_MAX && size.y <= CELL_COUNT_MAX;
    // The product is made in double because a float product could be rounded down to the limit and
    // let too many cells through. The test on whole comes first, so odd sizes such as 2.5|4 never
    // reach it.
    return whole && static_cast<double>(size.x) * size.y <= CELL_COUNT_MAX;
}

// A map has a single cube size for both directions, so 64 agrees with 64|64 but not with 64|32.
bool VornManagerCommon::MapCubeAgreeCheck(int cube, const Point2<float>& definitionCube)
{
    return static_cast<float>(cube) == definitionCube.x && static_cast<float>(cube) == definitionCube.y;
}

void VornManagerCommon::MapCubeFaultGet(int cube, const Point2<float>& definitionCube, char* fault,
                                        size_t faultSize)
{
    char size[64];
    Point2FPrint(size, sizeof(size), definitionCube);
    UTF8Snprintf(fault, faultSize,
                 "its cube %i is not the level definition's CubeSizeInUnits %s; the world's cubes are %i|%i",
                 cube, size, cube, cube);
}

// One row for each optional setting: key, kind, the words for a wrong kind, the member a NUMBER is
// stored in and its default. Rows of other kinds have no member and are read by hand. The words
// follow "is", as in "BackgroundSprite is not an animation's name; there is none".
const VornManagerCommon::LevelSetting VornManagerCommon::LEVEL_SETTINGS[] = {
    {"NearPlaneDistance", LevelSetting::NUMBER, nullptr, &VornManagerCommon::nearPlaneDistance, 1.0f},
    {"FarPlaneDistance", LevelSetting::NUMBER, nullptr, &VornManagerCommon::farPlaneDistance, 1000.0f},
    {"FadeFromDistance", LevelSetting::NUMBER, nullptr, &VornManagerCommon::fadeFromDistance, 0.0f},
    {"FadeToDistance", LevelSetting::NUMBER, nullptr, &VornManagerCommon::fadeToDistance, 0.0f},
    {"ParticleScale", LevelSetting::NUMBER, nullptr, &VornManagerCommon::particleScale, 1.0f},
    {"BackgroundSprite", LevelSetting::NAME, "not an animation's name; there is none", nullptr, 0.0f},
    {"VornScrollingBackground", LevelSetting::OBJECT, "not an object; there is none", nullptr, 0.0f},
    {"PlayerStartPointInCubes", LevelSetting::POINT, "not a point \"column|row\"; the level sets no start",
     nullptr, 0.0f},
};

bool VornManagerCommon::LevelSetting::KindCheck(const JSONValue* value) const
{
    switch (kind)
    {
        case NUMBER:
            return value->_valueType == JSONValue::TYPE_NUMBER;
        case NAME:
            return value->_valueType == JSONValue::TYPE_STRING;
        case OBJECT:
            return value->ObjectCheck();
        case POINT:
            return value->Point2FCheck();
    }
    return false;
}

// A setting that is absent is not a fault, it just takes its default. Only a value of the wrong
// kind is reported, with the file that holds that value.
void VornManagerCommon::SettingFaultsFind(JSONValue* definition,
                                          void (*fault)(const char* file, const char* text, void* user),
                                          void* user)
{
    char text[160];
    for (const LevelSetting& setting : LEVEL_SETTINGS)
    {
        JSONValue* value = definition->Get(setting.key);
        if (value->_valueType == JSONValue::TYPE_NULL || setting.KindCheck(value))
        {
            continue;
        }
        if (setting.kind == LevelSetting::NUMBER)
        {
            UTF8Snprintf(text, sizeof(text), "%s is not a number; it reads as %g", setting.key,
                         setting.numberDefault);
        }
        else
        {
            UTF8Snprintf(text, sizeof(text), "%s is %s", setting.key, setting.fault);
        }
        fault(value->FileNameGet(), text, user);
    }
}

// Faults here never refuse the level. They are reported first, then every number is stored or set
// to its default, so no value of the level before survives.
void VornManagerCommon::LevelSettingsRead()
{
    JSONValue* definition = levelDefinition;
    // Each once a run with the file that holds it: a definition later levels build on is named
    // once.
    SettingFaultsFind(
        definition,
        [](const char* file, const char* text, void*)
        { WarningOncePrintf("%s: the definition's %s\n", file, text); },
        nullptr);
    for (const LevelSetting& setting : LEVEL_SETTINGS)
    {
        if (setting.kind == LevelSetting::NUMBER)
        {
            // The member pointer of the row chooses the field, so a new number needs only a row in
            // the table. The fade distances default to 0, which FadeToBlackColorGet takes as no
            // fade.
            definition->NumberGet(&(this->*setting.number), setting.key, setting.numberDefault, nullptr,
                                  nullptr, false);
        }
    }
    if (const char* name = *definition->Get("BackgroundSprite"))
    {
        backgroundSprite = new Sprite;
        backgroundSprite->Init(levelSpriteFile, name);
    }
    // The new cubes are white until the first update fades them.
    fadeApplied = false;
    JSONValue* background = definition->Get("VornScrollingBackground");
    if (background->ObjectCheck())
    {
        scrollingBackground = new VornScrollingBackground;
        scrollingBackground->Init(background);
    }
    // Comes before MapRead, so mood sprites stand ahead of the map's sprites in the table and are
    // updated first.
    MoodSpritesAdd();
}

void VornManagerCommon::MoodSpritesAdd()
{
    JSONValue* moods = levelDefinition->Get("VornMoodSprites");
    for (int i = 0; moods->ArrayCheck() && i < moods->SizeGet(); ++i)
    {
        VornMoodSprite* mood = new VornMoodSprite;
        // A mood sprite that fails is released and left out while the rest go on. The warning
        // counts entries from 0, so "mood sprite 2" is the third in the array.
        if (!mood->InitChecked(levelSpriteFile, moods->Get(i)))
        {
            WarningOncePrintf("Level %i: mood sprite %d skipped\n", currentLevel, i);
            mood->Deinit();
            delete mood;
            continue;
        }
        sprites.Add(mood);
    }
}

// Reads the map, checks it against the definition and only then creates sprites and cubes, so a
// refused map adds nothing to the level. LevelSizesRead must have sized the grid first.
bool VornManagerCommon::MapRead()
{
    char name[FILE_NAME_SIZE];
    // A map that cannot be read is refused, missing as much as broken: without its cubes no game
    // can play the level. Each of these faults once a run, with the file.
    if (!UTF8Snprintf(name, sizeof(name), "%s.map", levelMapFile))
    {
        WarningOncePrintf("Map file name too long: \"%s\"\n", levelMapFile);
        return false;
    }
    if (!theFiles->GraphicsPathExistsCheck(name))
    {
        char words[FILE_NAME_SIZE + 32];
        UTF8Snprintf(words, sizeof(words), MAP_MISSING_WORDS, name);
        WarningOncePrintf("%s\n", words);
        return false;
    }
    unsigned long size = 0;
    void* data = theFiles->GraphicsPathFileLoad(name, &size, theAllocatorTemp, HEAP_TEMP, nullptr, 0);
    VornMapFile map;
    // The words used when there is no data at all, since Parse is then skipped and cannot write
    // its own.
    char error[128] = "empty or unreadable";
    bool parsed = data && map.Parse(data, size, theAllocatorTemp, error, sizeof(error));
    // Released before the result is looked at, so the failing path needs no release of its own.
    // The map is used below without these bytes.
    theAllocatorTemp->Deallocate(data);
    if (!parsed)
    {
        WarningOncePrintf("Map file \"%s\" refused: %s\n", name, error);
        return false;
    }
    // A mismatch refuses the map because MapCubesAdd walks the grid and reads map.cells by the
    // same index: a smaller map would be read past its end, and one of another width would put
    // cubes in the wrong columns.
    if (map.columns != static_cast<int>(worldSizeInCubes.x) ||
        map.rows != static_cast<int>(worldSizeInCubes.y))
    {
        WarningOncePrintf("Map file \"%s\" refused: it is %d x %d cubes, the level definition says %d x %d\n",
                          name, map.columns, map.rows, static_cast<int>(worldSizeInCubes.x),
                          static_cast<int>(worldSizeInCubes.y));
        map.Deinit();
        return false;
    }
    // The map's cube sets the cubes' width and depth; one that differs from the definition's is
    // warned. Each of the map's faults once a run, however often the map is read.
    if (!MapCubeAgreeCheck(map.cubeSize, cubeSizeInUnits))
    {
        char fault[160];
        MapCubeFaultGet(map.cubeSize, cubeSizeInUnits, fault, sizeof(fault));
        WarningOncePrintf("Map file \"%s\": %s\n", name, fault);
    }
    // Set before StartPointSet and any lookup by point, which divide the world by this size. A
    // differing definition is warned of but does not win.
    cubeSizeInUnits = Point2<float>(static_cast<float>(map.cubeSize), static_cast<float>(map.cubeSize));
    // Each template the map names and the definition lacks, with the records that name it.
    Table<int> spriteNumbers;
    Table<int> cubeIds;
    spriteNumbers.allocator = cubeIds.allocator = theAllocatorTemp;
    MapSpritesAdd(map, &spriteNumbers);
    MapCubesAdd(map, &cubeIds);
    MissingTemplatesWarn(spriteNumbers, "Sprite", "sprite", name);
    MissingTemplatesWarn(cubeIds, "Cube", "cell", name);
    spriteNumbers.Deinit();
    cubeIds.Deinit();
    map.Deinit();
    // Has to follow MapCubesAdd, since the start's height is read from the cube standing there.
    StartPointSet();
    return true;
}

// Sorting brings equal ids together, so each run becomes one warning. Ids 7, 3, 7 become 3, 7, 7
// and give "SpriteTemplate3" with "(1 sprite)" and "SpriteTemplate7" with "(2 sprites)". The
// caller's table is left sorted.
void VornManagerCommon::MissingTemplatesWarn(Table<int>& ids, const char* kind, const char* record,
                                             const char* mapName)
{
    // In order of the template's number, each with the count of the records that name it.
    std::sort(ids.data, ids.data + ids.SizeGet());
    for (int i = 0, next = 0; i < ids.SizeGet(); i = next)
    {
        while (next < ids.SizeGet() && ids[next] == ids[i])
        {
            ++next;
        }
        const int count = next - i;
        char templateName[64];
        UTF8Snprintf(templateName, sizeof(templateName), "%sTemplate%i", kind, ids[i]);
        WarningOncePrintf("%s template not found: \"%s\" in %s (%i %s%s)\n", kind, templateName, mapName,
                          count, record, count == 1 ? "" : "s");
    }
}

// Makes one sprite for each record whose number the definition has. The others are collected, one
// entry for each record, so the warning can count them.
void VornManagerCommon::MapSpritesAdd(const VornMapFile& map, Table<int>* missing)
{
    for (int i = 0; i < map.sprites.SizeGet(); ++i)
    {
        const VornMapFile::SpriteRecord& record = map.sprites[i];
        JSONValue* spriteTemplate = SpriteTemplateGet(record.number);
        if (!spriteTemplate)
        {
            missing->Add(record.number);
            continue;
        }
        VornSprite* sprite = new VornSprite;
        sprite->Init(levelSpriteFile, spriteTemplate);
        sprite->position = Point2<float>(record.x, record.y);
        sprite->depth = record.z;
        // The flags are bits in one number, so each is masked out by itself and a sprite may be
        // mirrored both ways.
        sprite->flipX = (record.flags & VornMapFile::FLAG_MIRROR_X) != 0;
        sprite->flipY = (record.flags & VornMapFile::FLAG_MIRROR_Y) != 0;
        sprites.Add(sprite);
    }
}

// Relies on MapRead having matched the map's columns and rows to the grid, which makes index mean
// the same cell in both. Id 0 is an empty cell and is no fault.
void VornManagerCommon::MapCubesAdd(const VornMapFile& map, Table<int>* missing)
{
    for (int index = 0; index < cubes.SizeGet(); ++index)
    {
        cubes[index] = nullptr;
        const VornMapFile::CellRecord& cell = map.cells[index];
        if (cell.templateId == 0)
        {
            continue;
        }
        JSONValue* cubeTemplate = CellTemplateFind(levelDefinition, cell.templateId);
        if (!cubeTemplate)
        {
            missing->Add(cell.templateId);
            continue;
        }
        // An object under "Movement" makes the cube a moving one. This is decided once, when the
        // cube is created.
        VornCubeOpenGL* cube =
            cubeTemplate->Get("Movement")->ObjectCheck() ? new VornMovingCube : new VornCubeOpenGL;
        cubes[index] = cube;
        cube->Init(index, cubeTemplate);
        const int32_t* a = cell.altitudes;
        cube->VerticesSet(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    }
}

void VornManagerCommon::StartPointSet()
{
    if (!levelDefinition->Point2FCheck("PlayerStartPointInCubes"))
    {
        return;
    }
    StartPointSet(*levelDefinition->Get("PlayerStartPointInCubes"));
}

// Turns cells into world units at the middle of the cell. With cubes of 64, cell 3|5 gives x = 32
// + 3 * 64 = 224 and z = 32 + 5 * 64 = 352. The point's y is the grid's row and becomes z; the
// height comes from the top of the cube there.
void VornManagerCommon::StartPointSet(const Point2<float>& cells)
{
    playerStartPoint.x = cubeSizeInUnits.x * 0.5f + cells.x * cubeSizeInUnits.x;
    playerStartPoint.z = cubeSizeInUnits.y * 0.5f + cells.y * cubeSizeInUnits.y;
    if (VornCubeCommon* cube = CubeGet(playerStartPoint))
    {
        playerStartPoint.y = cube->FaceUpAltitudeGet();
    }
}

bool VornManagerCommon::NextLevelLoad()
{
    currentLevel = currentLevel + 1;
    return LevelLoad(currentLevel);
}

bool VornManagerCommon::PreviousLevelLoad()
{
    currentLevel = currentLevel - 1;
    return LevelLoad(currentLevel);
}

bool VornManagerCommon::LevelReload()
{
    return LevelLoad(currentLevel);
}

int VornManagerCommon::TemplateNumberRead(JSONValue* entry)
{
    return WholeNumber::IntRead(entry->Get("Number"), "Number");
}

// The level's own file wins over the parent's. The pointer leads into the list document and is
// valid as long as the list is.
const char* VornManagerCommon::LevelSpriteFileGet(JSONValue* list, int n)
{
    const char* own = *list->Get("Levels")->Get(n - 1)->Get("ChildSprite");
    return own ? own : static_cast<const char*>(*list->Get("ParentSpriteFile"));
}

JSONValue* VornManagerCommon::SpriteTemplateGet(int number)
{
    return SpriteTemplateFind(levelDefinition, number);
}

JSONValue* VornManagerCommon::SpriteTemplateGet(const char* name)
{
    return SpriteTemplateFind(levelDefinition, name);
}

// Works on a definition handed in, so it can be used without a loaded level. A null definition
// finds nothing, which is why SpriteAdd returns null while no level is loaded.
JSONValue* VornManagerCommon::SpriteTemplateFind(JSONValue* definition, int number)
{
    return definition ? TemplateFind(definition->Get("VornSpriteTemplates"), &number, nullptr) : nullptr;
}

JSONValue* VornManagerCommon::SpriteTemplateFind(JSONValue* definition, const char* name)
{
    return definition && name ? TemplateFind(definition->Get("VornSpriteTemplates"), nullptr, name) : nullptr;
}

JSONValue* VornManagerCommon::CubeTemplateGet(int number)
{
    return levelDefinition ? TemplateFind(levelDefinition->Get("VornCubeTemplates"), &number, nullptr)
                           : nullptr;
}

JSONValue* VornManagerCommon::CubeTemplateGet(const char* name)
{
    return levelDefinition && name ? TemplateFind(levelDefinition->Get("VornCubeTemplates"), nullptr, name)
                                   : nullptr;
}

// Map cells name cube templates through the template's "Name", not its "Number": id 12 looks for
// "CubeTemplate12". Sprite records, by contrast, are matched by "Number", so renaming a cube
// template breaks the maps that use it while renaming a sprite template does not.
JSONValue* VornManagerCommon::CellTemplateFind(JSONValue* definition, int templateId)
{
    if (!definition || templateId == 0)
    {
        return nullptr;
    }
    char name[64];
    UTF8Snprintf(name, sizeof(name), "CubeTemplate%i", templateId);
    return TemplateFind(definition->Get("VornCubeTemplates"), nullptr, name);
}

float VornManagerCommon::CollisionDepthDefaultGet(JSONValue* definition)
{
    return definition && definition->Point2FCheck("CubeSizeInUnits")
               ? static_cast<Point2<float>>(*definition->Get("CubeSizeInUnits")).y
               : 0.0f;
}

// Replaces whatever cube stood in the cell, so pointers to the old one are dead afterwards. Unlike
// MapCubesAdd it sets no corner altitudes; that is left to the caller. A null template or an index
// outside the grid changes nothing and gives null.
VornCubeOpenGL* VornManagerCommon::CubeCreate(JSONValue* cubeTemplate, int index)
{
    if (!cubeTemplate || index < 0 || index >= cubes.SizeGet())
    {
        return nullptr;
    }
    CubeDelete(index);
    VornCubeOpenGL* cube = new VornCubeOpenGL;
    cubes[index] = cube;
    cube->Init(index, cubeTemplate);
    return cube;
}

VornCubeOpenGL* VornManagerCommon::CubeAdd(int number, int index)
{
    return CubeCreate(CubeTemplateGet(number), index);
}

VornCubeOpenGL* VornManagerCommon::CubeAdd(const char* name, int index)
{
    return CubeCreate(CubeTemplateGet(name), index);
}

// Takes ownership of the cube in every case, even when it cannot be placed, so the caller must not
// delete it. One cube must not be put in two cells, because CubesClear deletes the entry of each
// cell.
void VornManagerCommon::CubeAdd(VornCubeOpenGL* cube, int index)
{
    if (!cube)
    {
        return;
    }
    if (index < 0 || index >= cubes.SizeGet())
    {
        WarningPrintf("CubeAdd: cell %d is outside the grid of %d cells; the cube is deleted\n", index,
                      cubes.SizeGet());
        cube->Deinit();
        delete cube;
        return;
    }
    // Putting a cube back into its own cell must not delete it first, or the table would keep a
    // dead pointer.
    if (cubes[index] != cube)
    {
        CubeDelete(index);
    }
    cubes[index] = cube;
}

// The table owns the new sprite. To get rid of it, set removeRequested and let the next Update
// delete it, rather than deleting it directly.
VornSprite* VornManagerCommon::SpriteCreate(JSONValue* spriteTemplate)
{
    if (!spriteTemplate)
    {
        return nullptr;
    }
    VornSprite* sprite = new VornSprite;
    sprite->Init(levelSpriteFile, spriteTemplate);
    sprites.Add(sprite);
    return sprite;
}

VornSprite* VornManagerCommon::SpriteAdd(const char* name)
{
    return SpriteCreate(SpriteTemplateGet(name));
}

VornSprite* VornManagerCommon::SpriteAdd(int number)
{
    return SpriteCreate(SpriteTemplateGet(number));
}

// Returns the first sprite made from the template of this name, in table order. Several sprites
// can share a template, so the name does not single one out.
VornSprite* VornManagerCommon::SpriteGet(const char* name)
{
    for (int i = 0; name && i < sprites.SizeGet(); ++i)
    {
        if (sprites[i]->templateName && !strcmp(sprites[i]->templateName, name))
        {
            return sprites[i];
        }
    }
    return nullptr;
}

// The effect belongs to the manager. It is deleted once it has finished if deleteWhenFinished is
// set, otherwise it stays until the level is released.
VornParticleEffect* VornManagerCommon::ParticleAdd(JSONValue* effect, const Point3<float>& position,
                                                   int delayMs)
{
    VornParticleEffect* particleEffect = new VornParticleEffect;
    particleEffect->Init(effect, position, delayMs);
    particleEffects.Add(particleEffect);
    return particleEffect;
}

// The caller owns the returned table, which is new on each call and is empty, not null, when
// nothing is touched. The sprites in it still belong to the manager.
Table<VornSprite*>* VornManagerCommon::SpriteCollisionListGet(VornSprite* sprite)
{
    Table<VornSprite*>* list = new Table<VornSprite*>;
    list->allocator = theAllocatorDefault;
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        if (sprites[i] != sprite && sprite->CollisionCheck(sprites[i]))
        {
            list->Add(sprites[i]);
        }
    }
    return list;
}

// Maps a world point to its cell in row order, ignoring height. With 10 columns and cubes of 64,
// the point x 130, z 70 lies in column 2, row 1, which is index 12. Points outside give -1 or the
// cell count, and CubeGet turns both into null.
int VornManagerCommon::CubeIndexGet(const Point3<float>& point)
{
    // Written so that NaN coordinates fail too.
    if (!(point.x >= 0.0f && point.z >= 0.0f) || !(cubeSizeInUnits.x > 0.0f && cubeSizeInUnits.y > 0.0f))
    {
        // Negative points must be caught before truncation: with cubes of 64, x = -32 gives -0.5,
        // which truncates to 0 and would pass for the first column. The size test avoids dividing
        // by zero when no level is loaded.
        return -1;
    }
    const float column = std::trunc(point.x / cubeSizeInUnits.x);
    const float row = std::trunc(point.z / cubeSizeInUnits.y);
    const float columns = std::trunc(worldSizeInCubes.x);
    // Without this test a point off the right edge would land in the next row: with 10 columns of
    // 64, x = 650 is column 10, and in row 0 that is index 10, the first cell of row 1. Comparing
    // as floats also keeps huge values away from the cast.
    if (!(column < columns))
    {
        return -1;
    }
    if (!(row < std::trunc(worldSizeInCubes.y)))
    {
        // Past the last row: an index past the cell count.
        return cubes.SizeGet();
    }
    return static_cast<int>(column + row * columns);
}

VornCubeCommon* VornManagerCommon::CubeGet(const Point3<float>& point)
{
    return CubeGet(CubeIndexGet(point));
}

VornCubeCommon* VornManagerCommon::CubeGet(int index)
{
    if (index < 0 || index >= cubes.SizeGet())
    {
        return nullptr;
    }
    return cubes[index];
}

Point2<float> VornManagerCommon::CubeOriginGet(int index)
{
    return CubeOriginGet(index, worldSizeInCubes.x, cubeSizeInUnits);
}

// The inverse of CubeIndexGet, giving the corner of the cell with the lowest coordinates. With 10
// columns and cubes of 64, index 12 is column 2, row 1, so the result is 128|64. The result's y is
// the depth in the world.
Point2<float> VornManagerCommon::CubeOriginGet(int index, float columns, const Point2<float>& cubeSize)
{
    // Compared as floats first: a column count past int's range is no grid.
    if (!(columns >= 1.0f && columns < 2147483648.0f) || index < 0)
    {
        return Point2<float>();
    }
    const int whole = static_cast<int>(std::trunc(columns));
    const float width = std::trunc(cubeSize.x);
    const float depth = std::trunc(cubeSize.y);
    return Point2<float>(float(index % whole) * width, float(index / whole) * depth);
}

// Gives 0 where there is no cube, which cannot be told from a top at altitude 0; callers that need
// the difference should ask CubeGet.
float VornManagerCommon::FaceUpAltitudeGet(const Point3<float>& point)
{
    VornCubeCommon* cube = CubeGet(point);
    return cube ? cube->FaceUpAltitudeGet(point) : 0.0f;
}

// Steps whole cubes from the centre, which lands well inside the neighbour, so rounding at the
// edges cannot pick the wrong cell. Past the border CubeGet gives null: from a centre at x 32 with
// cubes of 64, one step left is -32. Front is towards greater z, back towards smaller.
VornCubeCommon* VornManagerCommon::AdjacentCubeGet(VornCubeCommon* cube, float columns, float rows)
{
    Point3<float> centre = cube->CentreGet();
    centre.x += columns * cubeSizeInUnits.x;
    centre.z += rows * cubeSizeInUnits.y;
    return CubeGet(centre);
}

VornCubeCommon* VornManagerCommon::AdjacentRightCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, 1.0f, 0.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentLeftCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, -1.0f, 0.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentFrontCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, 0.0f, 1.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentBackCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, 0.0f, -1.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentBackRightCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, 1.0f, -1.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentBackLeftCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, -1.0f, -1.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentFrontRightCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, 1.0f, 1.0f);
}

VornCubeCommon* VornManagerCommon::AdjacentFrontLeftCubeGet(VornCubeCommon* cube)
{
    return AdjacentCubeGet(cube, -1.0f, 1.0f);
}

// Falls in a straight line from 255 at from to 0 at to. For d 150 between 100 and 200 it is 0.5 *
// 255 = 127.5, cut to 127.
unsigned char VornManagerCommon::FadeGreyGet(float d, float from, float to)
{
    if (d <= from)
    {
        return 255;
    }
    // With from equal to or above to, one of these two tests always catches a real distance, so
    // the division below never sees a zero range.
    if (d >= to)
    {
        return 0;
    }
    // A distance or bound that is not a number gives no grey in range: it counts as far.
    const float grey = (1.0f - (d - from) / (to - from)) * 255.0f;
    // The range is tested before the cast, since converting NaN or a value outside the type's
    // range to unsigned char is undefined.
    return grey >= 0.0f && grey <= 255.0f ? static_cast<unsigned char>(grey) : 0;
}

// Replaces the red, green and blue of the color by the grey and keeps its alpha. It does not
// darken the given color, so it can run each update without the result fading further and further.
// With either distance at 0, or while frozen, the color comes back unchanged.
ColorRGBA8 VornManagerCommon::FadeToBlackColorGet(const Point3<float>& point, ColorRGBA8 color)
{
    if (fadeFromDistance == 0.0f || fadeToDistance == 0.0f || frozen)
    {
        return color;
    }
    const unsigned char grey = FadeGreyGet(Length(point - fadeCentre), fadeFromDistance, fadeToDistance);
    return ColorRGBA8(grey, grey, grey, color.alpha);
}

// Keeps the centre and distances that the cubes' colors were last made with. While frozen the
// colors do not change, so the record must not either, even if the fade centre moves.
void VornManagerCommon::FadeAppliedRecord()
{
    if (frozen)
    {
        return;
    }
    fadeApplied = fadeFromDistance != 0.0f && fadeToDistance != 0.0f;
    fadeAppliedCentre = fadeCentre;
    fadeAppliedFromDistance = fadeFromDistance;
    fadeAppliedToDistance = fadeToDistance;
}

// The one place where requested removals are carried out. An object asked to go stays valid until
// the next Update begins, and pointers to it must not be used after that.
void VornManagerCommon::RemovalsApply()
{
    // Walked from the end, so taking an entry out does not move one that is still to be visited.
    for (int i = sprites.SizeGet() - 1; i >= 0; --i)
    {
        if (sprites[i]->removeRequested)
        {
            VornSprite* sprite = sprites[i];
            sprites.RemoveIndex(i);
            sprite->Deinit();
            delete sprite;
        }
    }
    for (int i = particleEffects.SizeGet() - 1; i >= 0; --i)
    {
        VornParticleEffect* effect = particleEffects[i];
        if (effect->deleteWhenFinished && effect->FinishedCheck())
        {
            particleEffects.RemoveIndex(i);
            effect->Deinit();
            delete effect;
        }
    }
    for (int i = cubes.SizeGet() - 1; i >= 0; --i)
    {
        if (cubes[i] && cubes[i]->removeRequested)
        {
            // The cell is emptied and not removed, which keeps the indices of all other cubes.
            CubeDelete(i);
        }
    }
}

// Removals come first so that nothing marked in the last step is updated again. Each later stage
// uses what the earlier ones left: the camera is updated before the objects, and cubes before
// sprites.
void VornManagerCommon::Update(unsigned dt)
{
    RemovalsApply();
    VornCamera::instance.Update(dt);
    if (scrollingBackground)
    {
        scrollingBackground->Update(dt);
    }
    if (backgroundSprite)
    {
        backgroundSprite->Update(dt);
    }
    for (int i = 0; i < cubes.SizeGet(); ++i)
    {
        if (VornCubeOpenGL* cube = cubes[i])
        {
            cube->Update(dt);
            // After the cube's own update, so a cube that moved is faded by where it now is.
            cube->color = FadeToBlackColorGet(cube->CentreGet(), cube->color);
        }
    }
    // Placed right after the cubes, so the record matches the fade values they were colored with
    // even if a sprite's update changes them.
    FadeAppliedRecord();
    // The size is read again on each pass, so a sprite that another one adds during its update is
    // itself updated in the same step.
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        VornSprite* sprite = sprites[i];
        if (sprite->updateEnabled)
        {
            sprite->Update(dt);
        }
        // Outside the test above: a sprite with updateEnabled off stands still but still fades
        // with its distance. Its depth serves as z, as for the cubes' centres.
        sprite->color = FadeToBlackColorGet(
            Point3<float>(sprite->position.x, sprite->position.y, sprite->depth), sprite->color);
    }
    for (int i = 0; i < particleEffects.SizeGet(); ++i)
    {
        particleEffects[i]->Update(dt);
    }
}
} // namespace Velmora

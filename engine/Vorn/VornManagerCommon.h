#pragma once
// The platform-neutral part of the world manager: the level list "Vorn/Levels", loading and
// unloading levels (definition, textures document and ".map" file, with every animation of the
// level's sprite file and every face picture of its cube templates held while the level is
// loaded, and held over a change to the next level), the cube grid, the world sprites and world particle
// effects it owns, geometric queries, the per-frame update in a fixed order and the distance fade. The one
// manager is VornManagerOpenGL::instance. Main thread only.
//
// Failures: LevelLoad returns false (the previous level already unloaded, nothing left loaded)
// for an invalid number, a missing piece, a definition with zero or negative sizes or without
// template arrays, and a ".map" whose sizes disagree with the definition, that is shorter than its
// counts say or whose sprite coordinates are not all finite numbers (a warning names the file;
// nothing is read past its data). A ".map"'s cube size sets the cubes' width and depth; one that
// is not the definition's "CubeSizeInUnits" is warned. A missing level list
// gives a level count of 0; a count the list gets wrong is warned once as the list is read
// (LevelCountRead). Queries answer null, -1 or 0 outside the grid or without a level;
// none divides by zero. CubeAdd of a cube outside the grid deletes the cube with a warning.
// Deinit and LevelDeinit may be called any number of times.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "Point2.h"
#include "Point3.h"
#include "Table.h"

#include <cstddef>

namespace Velmora
{
class JSONValue;
class Sprite;
class TextureOpenGL;
class VornCubeCommon;
class VornCubeOpenGL;
class VornParticleEffect;
class VornScrollingBackground;
class VornSprite;

class VornManagerCommon
{
public:
    // Size of the buffers for file names built from the level list.
    static const int FILE_NAME_SIZE = 256;

    VornManagerCommon();
    VornManagerCommon(const VornManagerCommon&) = delete;
    VornManagerCommon& operator=(const VornManagerCommon&) = delete;

    virtual void Update(unsigned dt);
    virtual bool KeyUpJustPressed() = 0;
    virtual bool KeyUpPressed() = 0;
    virtual bool KeyDownJustPressed() = 0;
    virtual bool KeyDownPressed() = 0;
    virtual bool KeyLeftJustPressed() = 0;
    virtual bool KeyLeftPressed() = 0;
    virtual bool KeyRightJustPressed() = 0;
    virtual bool KeyRightPressed() = 0;
    virtual bool KeyActionJustPressed() = 0;
    virtual bool KeyActionPressed() = 0;
    virtual bool KeySecondaryActionJustPressed() = 0;
    virtual bool KeySecondaryActionPressed() = 0;
    virtual bool KeyMenuJustPressed() = 0;
    virtual bool KeyMenuPressed() = 0;

    // Reads the level list; loads no level.
    void Init();
    // Releases everything: the level, the tables and the level list.
    void Deinit();

    bool LevelLoad(int n);
    void LevelDeinit();
    // Builds the loaded definition's world; false (level unloaded) when the definition or the
    // map is refused.
    bool LevelInit();
    bool NextLevelLoad();
    bool PreviousLevelLoad();
    bool LevelReload();

    JSONValue* SpriteTemplateGet(int number);
    JSONValue* SpriteTemplateGet(const char* name);
    // The sprite template of the number (of the name) in a level of the definition, as the world
    // finds it for a map's sprite (a mood sprite); null for none or a null definition or name.
    static JSONValue* SpriteTemplateFind(JSONValue* definition, int number);
    static JSONValue* SpriteTemplateFind(JSONValue* definition, const char* name);
    // The depth of a sprite's collision box without one of its own (defaultCollisionDepth) in a
    // level of the definition: its cube depth ("CubeSizeInUnits"); 0 without one.
    static float CollisionDepthDefaultGet(JSONValue* definition);
    // playerStartPoint at the middle of cells ("column|row" as the definition's
    // "PlayerStartPointInCubes" gives it), at the height of the top of the cube there (where there
    // is none, the height stays).
    void StartPointSet(const Point2<float>& cells);
    JSONValue* CubeTemplateGet(int number);
    JSONValue* CubeTemplateGet(const char* name);
    // The number of levels of a level list as the world manager takes it: "LevelCount", else the
    // size of "Levels"; a "LevelCount" that is not a whole number from 1 to 2147483647 (as the
    // file holds it) reads as the levels "Levels" lists. fault gets the warning the world gives of
    // the list (empty when none): a count not defined, not such a number, none at all, or above
    // the levels listed (those past the list are made of the parent files alone; only those up to
    // playedMost are named when it is above 0, the last level a game plays).
    static int LevelCountRead(JSONValue* list, char* fault, size_t faultSize, int playedMost = 0);
    // A setting of a level's definition as the world reads it: its key and the kind it must be; a
    // number is read into its member, and reads as its default when absent or of another kind;
    // for another kind, fault says what a value of another kind is and what the world reads
    // instead, after "KEY is " ("not an object; there is none").
    struct LevelSetting
    {
        enum Kind
        {
            NUMBER,
            NAME,
            OBJECT,
            POINT
        };
        const char* key;
        Kind kind;
        const char* fault;
        float VornManagerCommon::*number;
        float numberDefault;
        // Whether the value is of the setting's kind (a point: "column|row").
        bool KindCheck(const JSONValue* value) const;
    };
    // The planes, the fade distances, the particle scale, the background sprite, the scrolling
    // background and the player's start ("PlayerStartPointInCubes", read as StartPointSet reads
    // it); LevelSettingsRead reads the numbers from it, SettingFaultsFind names each of another
    // kind.
    static const LevelSetting LEVEL_SETTINGS[];
    // Calls fault (with user) once for each of the level's settings (LEVEL_SETTINGS) that the
    // definition holds in a kind the world cannot read, with the file that holds the value
    // (JSONValue::FileNameGet) and the words the world warns with after "FILE: the definition's "
    // ("NearPlaneDistance is not a number; it reads as 1").
    static void SettingFaultsFind(JSONValue* definition,
                                  void (*fault)(const char* file, const char* text, void* user), void* user);
    // Calls fault (with user) for each fault of the definition's sizes and template arrays for
    // which the world refuses the level, in order, with the file of the value at fault (the
    // definition's own when it lacks the value) and the words the world warns of the first with
    // ("the definition's CubeSizeInUnits must be at least 1|1").
    static void SizeFaultsFind(JSONValue* definition,
                               void (*fault)(const char* file, const char* text, void* user), void* user);
    // The four pieces of a level, in the order their faults are warned.
    enum Piece
    {
        PIECE_SPRITES,
        PIECE_TEXTURES,
        PIECE_DEFINITION,
        PIECE_MAP,
        PIECE_COUNT
    };
    // Their names in the warning "Level %s failed to load: ..." ("sprites", "def").
    static const char* const PIECE_WORDS[PIECE_COUNT];
    // What the world says of level n (1-based) of the list without the piece: the documents the
    // list names for it that gave none ("Vorn/Def.json + Vorn/Def2.json"), or, when it names
    // none, "Vorn/Levels.json: " and PieceMissingFaultGet's words.
    static void PieceFaultGet(JSONValue* list, int n, Piece piece, char* fault, size_t faultSize);
    // "level 2 has no definition (ParentDefFile or ChildDef)": the list names no file of the
    // piece for level n.
    static void PieceMissingFaultGet(int n, Piece piece, char* fault, size_t faultSize);
    // What the world says of a level's own definition or textures document (name, without
    // ".json") that is not a JSON object, which it leaves out.
    static void ChildFaultGet(const char* name, char* fault, size_t faultSize);
    // The cube template a map cell of templateId takes in a level of the definition (the one named
    // "CubeTemplate<templateId>"), as the world makes the map's cubes; null for 0 or none.
    static JSONValue* CellTemplateFind(JSONValue* definition, int templateId);
    // A cube or sprite template's "Number" as the world reads it, in a lookup and as it makes a
    // cube or a sprite of it (WholeNumber::IntRead, which names one that reads as another).
    static int TemplateNumberRead(JSONValue* entry);
    // The sprite file level n (from 1) of a level list takes its animations from: the level's
    // "ChildSprite", else the list's "ParentSpriteFile"; null for none.
    static const char* LevelSpriteFileGet(JSONValue* list, int n);
    // The words the world warns with (no line end) when the level list is missing, and when a
    // level's map file (its name with ".map") is.
    static constexpr const char* LEVEL_LIST_MISSING_WORDS = "Level list \"Vorn/Levels\" not found";
    static constexpr const char* MAP_MISSING_WORDS = "Map file not found: \"%s\"";
    // Whether a definition's "WorldSizeInCubes" is a grid the world makes: whole numbers of at
    // least 1|1, at most VornMapFile::CELL_COUNT_MAX cells in all (NaN and infinities are not).
    static bool WorldSizeUsableCheck(const Point2<float>& size);
    // Whether a map's cube size agrees with the definition's "CubeSizeInUnits"; the map's sets the
    // cubes' width and depth either way, after a warning naming the map file and what
    // MapCubeFaultGet says (both sizes) when they differ.
    static bool MapCubeAgreeCheck(int cube, const Point2<float>& definitionCube);
    static void MapCubeFaultGet(int cube, const Point2<float>& definitionCube, char* fault, size_t faultSize);

    VornCubeOpenGL* CubeCreate(JSONValue* cubeTemplate, int index);
    VornCubeOpenGL* CubeAdd(int number, int index);
    VornCubeOpenGL* CubeAdd(const char* name, int index);
    // Takes ownership of cube in every case.
    void CubeAdd(VornCubeOpenGL* cube, int index);

    VornSprite* SpriteCreate(JSONValue* spriteTemplate);
    VornSprite* SpriteAdd(const char* name);
    VornSprite* SpriteAdd(int number);
    VornSprite* SpriteGet(const char* name);
    VornParticleEffect* ParticleAdd(JSONValue* effect, const Point3<float>& position, int delayMs);
    // A new table (the caller deletes it after Deinit) of the other sprites colliding with sprite.
    Table<VornSprite*>* SpriteCollisionListGet(VornSprite* sprite);

    int CubeIndexGet(const Point3<float>& point);
    VornCubeCommon* CubeGet(const Point3<float>& point);
    VornCubeCommon* CubeGet(int index);
    // The cell's corner (x, z); (0, 0) while a size is zero.
    Point2<float> CubeOriginGet(int index);
    // The same in a grid of the given columns (a fraction is dropped) and cube size.
    static Point2<float> CubeOriginGet(int index, float columns, const Point2<float>& cubeSize);
    float FaceUpAltitudeGet(const Point3<float>& point);
    VornCubeCommon* AdjacentRightCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentLeftCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentFrontCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentBackCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentBackRightCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentBackLeftCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentFrontRightCubeGet(VornCubeCommon* cube);
    VornCubeCommon* AdjacentFrontLeftCubeGet(VornCubeCommon* cube);
    ColorRGBA8 FadeToBlackColorGet(const Point3<float>& point, ColorRGBA8 color);

    // The grey level of the distance fade at distance d (255 near, 0 far; 0 for a distance or
    // bounds that are not numbers); pure.
    static unsigned char FadeGreyGet(float d, float fromDistance, float toDistance);

    Point2<float> worldSizeInCubes;
    Point2<float> cubeSizeInUnits;
    float nearPlaneDistance = 1.0f;
    float farPlaneDistance = 1000.0f;
    float particleScale = 1.0f;
    Point3<float> playerStartPoint;
    Box2<float> viewport;
    Sprite* backgroundSprite = nullptr;
    VornScrollingBackground* scrollingBackground = nullptr;
    Table<VornCubeOpenGL*> cubes;
    Table<VornSprite*> sprites;
    Table<VornParticleEffect*> particleEffects;
    JSONValue* levelsDocument = nullptr;
    JSONValue* levelDefinition = nullptr;
    JSONValue* levelTextures = nullptr;
    const char* levelSpriteFile = nullptr;
    // The sprite file whose animations the loaded level holds (LevelArtPreload), or null.
    const char* levelSpriteFilePreloaded = nullptr;
    // The face pictures of the loaded level's cube templates, one count each (LevelFacesHold).
    Table<TextureOpenGL*> levelFacesHeld;
    const char* levelMapFile = nullptr;
    int levelCount = 0;
    int currentLevel = 1;
    float defaultCollisionDepth = 0.0f;
    Point3<float> fadeCentre;
    float fadeFromDistance = 0.0f;
    float fadeToDistance = 0.0f;
    // The fade as the last update applied it to the cubes' colours (kept while frozen); the
    // drawing shades the cube faces with it.
    bool fadeApplied = false;
    // The last level a game plays, when it ends before the level count (0: the count), set before
    // Init: a level past the list beyond it is not named (LevelCountRead).
    int levelsPlayedMost = 0;
    // Called, when set, each time a level's load takes up its sprite file (not when the file is
    // held over from the level before), with the file's name and the level's definition: a game's
    // checks of the animations it plays from that file. Set before Init.
    void (*levelSpritesCheck)(const char* spriteFile, JSONValue* definition) = nullptr;
    Point3<float> fadeAppliedCentre;
    float fadeAppliedFromDistance = 0.0f;
    float fadeAppliedToDistance = 0.0f;
    bool mouseControlEnabled = false;
    bool frozen = false;

private:
    void LevelListRead();
    // LevelLoad without the hold of the art over the change.
    bool LevelRead(int n);
    void LevelPiecesRead(int n);
    // Every animation of the level's sprite file loaded and held until LevelArtRelease, so
    // that a sprite changing animation in play reads no picture.
    void LevelArtPreload();
    void LevelArtRelease();
    // Every face picture of the level's cube templates loaded and held in levelFacesHeld, so that
    // a cube made or changed in play reads no picture.
    void LevelFacesHold();
    // The pictures of faces released and the table emptied.
    static void FacesRelease(Table<TextureOpenGL*>* faces);
    // Loads the named document into *document, or merges it over the one there; one that is not
    // an object is left out, warned (ChildFaultGet's words).
    void DocumentMerge(JSONValue** document, const char* name);
    bool LevelSizesRead();
    void LevelSettingsRead();
    void MoodSpritesAdd();
    // Reads the map; false when it is refused.
    bool MapRead();
    // The map's sprites and cubes; the numbers of the records whose template the definition
    // lacks are added to missing (once per record).
    void MapSpritesAdd(const class VornMapFile& map, Table<int>* missing);
    void MapCubesAdd(const class VornMapFile& map, Table<int>* missing);
    // One warning once a run for each template of ids (sorted here), naming the map and the count
    // of its records that name it (kind "Sprite" or "Cube", record "sprite" or "cell"):
    //     Cube template not found: "CubeTemplate7" in Vorn/Level1.map (52 cells)
    static void MissingTemplatesWarn(Table<int>& ids, const char* kind, const char* record,
                                     const char* mapName);
    void StartPointSet();
    void CubeDelete(int index);
    void CubesClear();
    void SpritesClear();
    void ParticleEffectsClear();
    void RemovalsApply();
    void FadeAppliedRecord();
    VornCubeCommon* AdjacentCubeGet(VornCubeCommon* cube, float columns, float rows);
};
} // namespace Velmora

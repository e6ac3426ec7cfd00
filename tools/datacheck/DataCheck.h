#pragma once
// Loads a whole game-data set through the engine's own loaders and reports every problem, each
// with the file it concerns: documents that do not parse, pictures and sounds that do not
// decode, scripts that do not compile, names of animations, pictures, fonts, sounds, effects and
// texts that lead nowhere, every level the game would refuse, every warning the engine gives
// while loading, and the checks of the set's game (DataCheckGame). A set whose game cannot be
// told is a problem too.
//
// Init fails (false, after a message on standard error) when the data cannot be opened or the
// screen cannot start; Run then must not be called. Run may be called once, after Init, and
// leaves the data untouched. Main thread only.

#include "EngineServices.h"
#include "Vorn/VornLevelCheck.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmora
{
class FileManager;
class JSONValue;
struct AwaitedAnimation;
struct GameFiles;

// A game's own checks of its data set: its constants table run on "Scripts/Consts" (each fault a
// warning; the number of faults), where its player starts, which must stand over a cube of each
// level's map, and the animations it plays to their end before it goes on, checked in each
// level's sprite file as that file loads. The set's "Scripts/Consts" names its game: its
// "SaveDataProjectFolder" is the game's name (case aside), wherever the set lies. One entry per
// game in GameModules.cpp.
struct DataCheckGame
{
    const char* name;
    int (*constantsCheck)(JSONValue* consts);
    VornStartRule start;
    // The last level the game plays, for a game that ends after its last level with data (null:
    // it plays every level of the count).
    int (*levelsPlayedGet)(JSONValue* consts);
    // The game's own list of the animations it waits out (<Game>Awaited; null and 0: none).
    const AwaitedAnimation* awaited;
    int awaitedCount;
    // What the game's code loads by name (<Game>Files; null: nothing beyond its data).
    const GameFiles* files;
};
extern const DataCheckGame DATA_CHECK_GAMES[];
extern const int DATA_CHECK_GAME_COUNT;

class FileManagerDat;
class FileManagerStdio;
class DataCheck
{
public:
    DataCheck() {}
    ~DataCheck();
    DataCheck(const DataCheck&) = delete;
    DataCheck& operator=(const DataCheck&) = delete;

    // root: a "resource.dat" archive, or a folder of loose files. Starts the engine services the
    // loaders need (a small window, the sound manager on whatever device there is).
    bool Init(const char* root);
    // Runs every check; returns the number of problems, each printed on output.
    int Run(FILE* output);
    void Deinit();
    // The private folder the engine's log is read back from, and the log file in it, while
    // initialised; Deinit removes both.
    const char* LogFolderGet() const { return logFolder.c_str(); }
    const char* LogPathGet() const { return logPath.c_str(); }

private:
    // Names are relative to the root with "/" separators (upper case in an archive).
    struct Layer
    {
        std::string folder;
        std::set<std::string> animations;
        bool spritesFound = false;
    };

    void Report(const std::string& file, const std::string& message);
    // The warnings the engine logged since the last call, one each (its continued lines joined).
    std::vector<std::string> WarningsRead();
    // Reports an engine warning as a problem of the file, once: the same words again are left
    // out, whatever file they come with.
    void WarningReport(const std::string& file, const std::string& warning);
    // Reports each warning the engine logged since the last call as a problem of the file.
    void WarningsCollect(const std::string& file);
    // The same for the game's own checks: a warning that names a level first ("Level 2: ...")
    // under that level's file (VornLevelCheck::WarningFileGet), any other under the constants.
    void GameWarningsCollect();
    void FilesList();
    bool Has(const std::string& name) const;
    std::string Stored(const std::string& name) const;
    // The parsed document of that name, or null (none is added for it).
    JSONValue* DocumentGet(const std::string& name) const;
    // The constants as the program starts with them (graphics constants merged), else as parsed;
    // null without either.
    JSONValue* ConstsGet() const;

    void DocumentsParse();
    // The frame's start-up documents, read by the frame's own readers: the constants and graphics
    // constants (the game stops without them: theConsts stays null), the save folder's names,
    // the window title, the cursor and the default high scores. theConsts is then the constants
    // as the program holds them.
    void StartUpCheck();
    // An error the game stops with, as a problem of the file.
    void StopReport(const std::string& file, const char* error);
    // The loading list loaded as the loading screen loads it, then each widget layer the frame or
    // the game pushes and each that the data holds, made by the widget manager as the game makes
    // it. Nothing when the program would stop at its start.
    void LayersLoad();
    // What the set's game loads by name (DataCheckGame::files): its sounds, tunes, effects,
    // backgrounds, effect documents and the animations it plays.
    void GameFilesCheck();
    void PicturesDecode();
    void SoundsDecode();
    void ScriptsCompile();
    void FontsLoad();
    // The sprite file of each level the set's game plays, with the definitions of the levels that
    // take it up (for the animations the game waits out, DataCheckGame::awaited) and the
    // animations the game plays by name from it (DataCheckGame::files), for SpriteFilesLoad to
    // check as it loads that file.
    void AwaitedFind();
    void SpriteFilesLoad();
    void AwaitingLevelsRelease();
    void EffectsLoad();
    void LayersCheck();
    // within: the widget value belongs to (WidgetLabelGet), empty at the layout's top.
    void LayoutScan(const std::string& file, const Layer& layer, JSONValue* value,
                    const std::string& within = std::string());
    // Each transition of a widget's "Transitions", read as the widget reads it, by its type: the
    // engine names its times (collected as the layout's warnings).
    static void TransitionsRead(JSONValue* transitions);
    // A name the layout's widget (WidgetLabelGet) gives under key that leads nowhere is noted
    // (LayoutNamingAdd).
    void LayoutNameCheck(const std::string& file, const Layer& layer, const std::string& key,
                         const std::string& value, const std::string& widget);
    // A widget of the layout file for a report: its "Name" quoted, the layer's name for the
    // layout's top, else its path in the file ("Children/3").
    std::string WidgetLabelGet(const std::string& file, const Layer& layer, JSONValue* widget) const;
    // Notes a problem of a layout's names with a widget that has it; LayoutNamingsReport then
    // reports each problem once, with its widgets in the order met (a widget's keys in key order,
    // so the layer's own "Font" after its "Children"):
    //     Graphics/GUI/Pause/Widgets.json: "ClickSound" names the sound "Sounds/Tap", which does
    //     not exist (Sounds/Tap.wav): widgets "Resume", "Quit"
    void LayoutNamingAdd(const std::string& file, const std::string& message, const std::string& widget);
    void LayoutNamingsReport();
    // Every text of a key the engine reads in a "|" form (FORM_KEYS) below value, at the path of
    // its keys and indexes in the file ("TotalLine/Children/1/"), must be in that form.
    void FormsScan(const std::string& file, JSONValue* value, const std::string& path);
    void ConstantsCheck();
    // The names of one kind of the frame's and the game's lists.
    std::vector<std::string> GameNamesGet(int kind) const;
    // The game named by the set's constants; null, with the problem reported, when none is.
    const DataCheckGame* GameFind();
    // The same without a report.
    const DataCheckGame* GameNamedGet() const;
    // The game's own checks: their warnings filed by GameWarningsCollect.
    void GameConstantsCheck();
    // The level list and every level it names, when the set has a level list.
    void LevelsCheck();
    static void LevelProblemReport(const char* file, const char* message, void* user);
    // The interface text loaded as the game loads it (what it warns of named with its file), then
    // the tags of the text documents.
    void TextsCheck();
    // Without a layer the font tags are checked, with one the sprite tags.
    void TextTagsCheck(const std::string& file, const std::string& text, const Layer* layer);

    bool initialized = false;
    bool widgetsStarted = false;
    EngineServices engine;
    // The interface text, started by TextsCheck.
    EngineServices texts;
    // Whether the set's interface text is an object of texts.
    bool textsFound = false;
    // Whether the game stops at its constants (StartUpCheck): nothing that follows from them is
    // said.
    bool constsStopped = false;
    // Upper-cased names of the documents that do not parse, named so as they were parsed.
    std::set<std::string> unparsed;
    // File and font of each font tag named.
    std::set<std::string> fontTagsReported;
    FILE* out = stdout;
    int problemCount = 0;
    std::string logFolder;
    std::string logPath;
    size_t logSeen = 0;
    FileManagerStdio* folder = nullptr;
    FileManagerStdio* saveFolder = nullptr;
    FileManagerDat* archive = nullptr;
    FileManager* files = nullptr;
    std::vector<std::string> names;
    // Upper-cased name to the name as listed.
    std::map<std::string, std::string> lookup;
    // Parsed documents by name; owned.
    std::map<std::string, JSONValue*> documents;
    std::map<std::string, Layer> layers;
    // Sounds named by widget layouts (name to the first layout naming it).
    std::map<std::string, std::string> layoutSounds;
    // Text documents named by layouts, with the layer whose sprites their tags may name.
    std::map<std::string, std::string> layoutTexts;
    std::set<std::string> textKeys;
    // File and words of each engine warning reported.
    std::set<std::string> warningsReported;
    // The words of those reported as engine warnings (not first said by the level check).
    std::set<std::string> engineWarningsReported;
    std::vector<std::pair<std::string, std::string>> layoutTextKeys;
    // The problems of a layout's names (file and words) with the widgets that have them.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> layoutNamings;
    // The set's game, once GameFind has found it.
    const DataCheckGame* game = nullptr;
    // Upper-cased sprite file name ("GRAPHICS/SPRITES/ART.JSON") to the definitions (owned) of the
    // levels that take it up, when the game waits out animations.
    std::map<std::string, std::vector<JSONValue*>> awaitingLevels;
    // The sprite files of the levels the game plays, upper-cased as above, to their names.
    std::map<std::string, std::string> levelSpriteFiles;
    // The same for the animations the game plays by name from each level's sprite file.
    std::map<std::string, std::set<std::string>> levelAnimations;
    // The constants as the game reads them at start, the graphics constants merged in (null when
    // the game would stop); owned.
    JSONValue* startConsts = nullptr;
};
} // namespace Velmora

#include "DataCheck.h"

#include "AnimatedBackground.h"
#include "AwaitedAnimation.h"
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "CursorSimple.h"
#include "Debug.h"
#include "EffectDocument.h"
#include "EngineServices.h"
#include "File.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "FontManager.h"
#include "FrameDocuments.h"
#include "GameFiles.h"
#include "GameScreen.h"
#include "GUI/GUIManager.h"
#include "GUI/LayerWidget.h"
#include "GUI/LoaderIterative.h"
#include "GUI/TextDocumentWidget.h"
#include "ImageManagerOpenGL.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "ParticleEffect2D.h"
#include "SettingsVolume.h"
#include "SoundManagerOpenAL.h"
#include "SoundStreamReaderCelt.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "TextureManagerOpenGL.h"
#include "Platform/Screen.h"
#include "TimedTransitionLinear2D.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"
#include "WholeNumber.h"
#include "WidgetTextForms.h"
#include "WidgetWholeNumbers.h"

extern "C"
{
#include <lauxlib.h>
#include <lua.h>
}

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Velmora
{
namespace
{
const char* const GRAPHICS = "Graphics/";
// The constants' file, as the frame names it.
const std::string CONSTS = std::string(FrameDocuments::CONSTS_NAME) + ".json";
// The constants key that names the set's game (its save folder is named after the game).
const char* const GAME_KEY = FrameDocuments::SAVE_PROJECT_FOLDER_KEY;
const char* const LANGUAGE_FOLDER = "Text/English/";

const char* const SOUND_KEYS[] = {"MouseOverSound", "PressSound", "InvalidPressSound", "ClickSound"};

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool EndsWith(const std::string& text, const char* end)
{
    const size_t length = strlen(end);
    return text.size() >= length && Upper(text.substr(text.size() - length)) == Upper(end);
}

bool StartsWith(const std::string& text, const char* start)
{
    const size_t length = strlen(start);
    return text.size() >= length && Upper(text.substr(0, length)) == Upper(start);
}

std::string WithoutExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name
                                                                                   : name.substr(0, dot);
}

bool ListedCheck(const char* const* list, size_t count, const char* key)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (strcmp(list[i], key) == 0)
        {
            return true;
        }
    }
    return false;
}

// An error ends the process before its words reach the log's reader: they are said here, after
// the problems already found (standard output is flushed first, so that they come above it).
void AlertIgnore(const char* text, bool error)
{
    if (!error)
    {
        return;
    }
    std::string words = text ? text : "";
    while (!words.empty() && (words.back() == '\n' || words.back() == ' '))
    {
        words.pop_back();
    }
    fflush(stdout);
    fprintf(stderr, "datacheck: the engine stopped: %s\n", words.c_str());
    fflush(stderr);
}

// The log's folder while a check runs: an error ends the process (exit) past Deinit.
std::string logFolderHeld;

void LogFolderRemove()
{
    if (!logFolderHeld.empty())
    {
        std::error_code error;
        std::filesystem::remove_all(logFolderHeld, error);
        logFolderHeld.clear();
    }
}

// The whole file read through the file manager, or false.
bool BytesRead(FileManager* files, const std::string& name, std::string* bytes)
{
    File* file = files->Open(name.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    if (!file)
    {
        return false;
    }
    bytes->clear();
    char buffer[65536];
    unsigned long got = 0;
    while ((got = file->Read(buffer, sizeof(buffer))) > 0)
    {
        bytes->append(buffer, got);
    }
    files->Close(file);
    return true;
}
} // namespace

DataCheck::~DataCheck()
{
    Deinit();
}

bool DataCheck::Init(const char* root)
{
    QuibMemoryInit();
    std::error_code error;
    const bool isFolder = std::filesystem::is_directory(root, error);
    if (!isFolder && !std::filesystem::is_regular_file(root, error))
    {
        fprintf(stderr, "datacheck: no such folder or archive: %s\n", root);
        return false;
    }
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY") && !getenv("SDL_VIDEODRIVER"))
    {
        fprintf(stderr, "datacheck: the loaders need a display (run it under scripts/with-xvfb.sh)\n");
        return false;
    }
    setenv("ALSOFT_DRIVERS", "null", 0);

    // Warnings are read back from the log in a private save folder.
    const char* temporary = getenv("TMPDIR");
    std::string logTemplate =
        std::string(temporary && temporary[0] ? temporary : "/tmp") + "/datacheck-XXXXXX";
    if (!mkdtemp(&logTemplate[0]))
    {
        fprintf(stderr, "datacheck: cannot make a folder for the log\n");
        return false;
    }
    logFolder = logTemplate.c_str();
    static bool removalRegistered = false;
    if (!removalRegistered)
    {
        removalRegistered = true;
        atexit(LogFolderRemove);
    }
    logFolderHeld = logFolder;
    logPath = logFolder + "/Log.txt";
    saveFolder = new FileManagerStdio;
    saveFolder->Init(logFolder.c_str());
    theFilesPersistence = saveFolder;
    DebugAlertSet(AlertIgnore);
    DebugInit();

    folder = new FileManagerStdio;
    files = folder;
    if (isFolder)
    {
        folder->Init(root);
    }
    else
    {
        const std::filesystem::path path = std::filesystem::absolute(root, error);
        folder->Init(path.parent_path().c_str());
        archive = new FileManagerDat;
        if (!archive->Init(folder, path.filename().c_str(), HEAP_DEFAULT))
        {
            fprintf(stderr, "datacheck: not a resource archive: %s\n", root);
            return false;
        }
        files = archive;
    }
    theFiles = files;
    initialized = true;

    ScreenParameters parameters;
    parameters.fullScreen = false;
    parameters.gameSize = Point2<int>(320, 240);
    parameters.vsync = false;
    parameters.windowTitle = "datacheck";
    parameters.graphicsPath = "Graphics";
    // The texts start as they are checked (TextsCheck), so that what they warn of is named with
    // their file.
    engine.Start(EngineServices::WINDOW | EngineServices::PICTURES | EngineServices::PARTICLES |
                     EngineServices::SCRIPTS | EngineServices::FONTS | EngineServices::SOUND,
                 &parameters);
    // The layers are made as the game makes them, by the widget manager.
    GUIManager::instance.Init(false);
    widgetsStarted = true;
    return true;
}

void DataCheck::Deinit()
{
    if (widgetsStarted)
    {
        GUIManager::instance.Deinit();
        widgetsStarted = false;
    }
    texts.Stop();
    if (startConsts)
    {
        if (theConsts == startConsts)
        {
            theConsts = nullptr;
        }
        startConsts->Deinit();
        delete startConsts;
        startConsts = nullptr;
    }
    AwaitingLevelsRelease();
    for (auto& document : documents)
    {
        document.second->Deinit();
        delete document.second;
    }
    documents.clear();
    engine.Stop();
    if (archive)
    {
        if (initialized)
        {
            archive->Deinit();
        }
        delete archive;
        archive = nullptr;
    }
    delete folder;
    folder = nullptr;
    files = nullptr;
    theFiles = nullptr;
    if (saveFolder)
    {
        DebugDeinit();
        theFilesPersistence = nullptr;
        DebugAlertSet(nullptr);
        delete saveFolder;
        saveFolder = nullptr;
    }
    if (!logFolder.empty())
    {
        LogFolderRemove();
        logFolder.clear();
    }
    initialized = false;
}

void DataCheck::Report(const std::string& file, const std::string& message)
{
    std::string text = message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    {
        text.pop_back();
    }
    fprintf(out, "%s: %s\n", file.c_str(), text.c_str());
    ++problemCount;
}

std::vector<std::string> DataCheck::WarningsRead()
{
    std::ifstream log(logPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::vector<std::string> warnings;
    if (text.size() <= logSeen)
    {
        return warnings;
    }
    std::string fresh = text.substr(logSeen);
    logSeen = text.size();
    // One warning per line; lines that start with blanks continue the one before.
    std::istringstream lines(fresh);
    std::string line;
    while (std::getline(lines, line))
    {
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !warnings.empty())
        {
            warnings.back() += "\n  " + line;
            continue;
        }
        warnings.push_back(line);
    }
    return warnings;
}

void DataCheck::WarningReport(const std::string& file, const std::string& warning)
{
    // A document read again (each level reads the shared ones, a layer its fonts) warns again in
    // the same words: named with the file that warned first.
    if (warningsReported.insert(warning).second)
    {
        engineWarningsReported.insert(warning);
        Report(file, "engine warning: " + warning);
    }
}

void DataCheck::WarningsCollect(const std::string& file)
{
    for (const std::string& warning : WarningsRead())
    {
        WarningReport(file, warning);
    }
}

void DataCheck::GameWarningsCollect()
{
    // A warning that names a level first is that level's; any other (a constant's) the constants'.
    JSONValue* constants = DocumentGet(CONSTS);
    for (const std::string& warning : WarningsRead())
    {
        const std::string level = VornLevelCheck::WarningFileGet(files, constants, warning.c_str());
        WarningReport(level.empty() ? Stored(CONSTS) : Stored(std::string(GRAPHICS) + level), warning);
    }
}

void DataCheck::FilesList()
{
    if (archive)
    {
        for (int i = 0; i < archive->EntryCountGet(); ++i)
        {
            std::string name = archive->EntryNameGet(i);
            std::replace(name.begin(), name.end(), '\\', '/');
            names.push_back(name);
        }
    }
    else
    {
        const std::filesystem::path root = folder->RootPathGet();
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator walk(root, error), end; !error && walk != end;
             walk.increment(error))
        {
            if (walk->is_regular_file(error))
            {
                std::string name = walk->path().lexically_relative(root).generic_string();
                // A built tree holds its archive beside the loose files.
                if (name != "resource.dat")
                {
                    names.push_back(name);
                }
            }
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        lookup[Upper(name)] = name;
    }
}

bool DataCheck::Has(const std::string& name) const
{
    return lookup.count(Upper(name)) != 0;
}

JSONValue* DataCheck::DocumentGet(const std::string& name) const
{
    auto found = documents.find(Upper(name));
    return found == documents.end() ? nullptr : found->second;
}

JSONValue* DataCheck::ConstsGet() const
{
    return startConsts ? startConsts : DocumentGet(CONSTS);
}

std::string DataCheck::Stored(const std::string& name) const
{
    auto found = lookup.find(Upper(name));
    return found == lookup.end() ? name : found->second;
}

int DataCheck::Run(FILE* output)
{
    out = output;
    WarningsCollect("(engine start)");
    FilesList();
    if (names.empty())
    {
        Report("(data)", "the data set holds no file");
    }
    DocumentsParse();
    PicturesDecode();
    SoundsDecode();
    ScriptsCompile();
    StartUpCheck();
    // Each file by itself first, so that what it warns of is named with it.
    FontsLoad();
    AwaitedFind();
    SpriteFilesLoad();
    EffectsLoad();
    TextsCheck();
    LayersCheck();
    LayersLoad();
    ConstantsCheck();
    game = GameFind();
    GameFilesCheck();
    // The levels as the world reads them first: what a game's own checks find in them follows.
    LevelsCheck();
    GameConstantsCheck();
    return problemCount;
}

void DataCheck::StopReport(const std::string& file, const char* error)
{
    Report(file, std::string("the game stops with the error: ") + error);
}

void DataCheck::StartUpCheck()
{
    char fault[FrameDocuments::FAULT_SIZE];
    const std::string constsFile = Stored(CONSTS);
    startConsts = FrameDocuments::ConstsLoad(files, fault, sizeof(fault));
    // A document that does not parse was named as it was parsed.
    WarningsRead();
    if (!startConsts)
    {
        StopReport(constsFile, fault);
        constsStopped = true;
        return;
    }
    // Read before the graphics constants are merged, as the program reads them.
    const char* developerFolder = nullptr;
    const char* projectFolder = nullptr;
    if (!FrameDocuments::SaveFolderNamesGet(startConsts, &developerFolder, &projectFolder, fault,
                                            sizeof(fault)))
    {
        Report(constsFile, fault);
    }
    FrameDocuments::WindowTitleGet(startConsts);
    WarningsCollect(constsFile);
    const std::string graphicsFile =
        Stored(std::string(GRAPHICS) + FrameDocuments::GRAPHICS_CONSTS_NAME + ".json");
    JSONValue* graphics = FrameDocuments::GraphicsConstsLoad(files, fault, sizeof(fault));
    WarningsRead();
    if (!graphics)
    {
        StopReport(graphicsFile, fault);
        return;
    }
    startConsts->Merge(graphics);
    theConsts = startConsts;
    // The cursor's picture and the default high scores.
    ImageOpenGL* cursor = ImageManagerOpenGL::instance.Load(CursorSimple::IMAGE_NAME, 0, nullptr,
                                                            HEAP_DEFAULT, files, HEAP_TEMP);
    if (cursor)
    {
        ImageManagerOpenGL::instance.Unload(cursor);
    }
    WarningsCollect(Stored(std::string(GRAPHICS) + CursorSimple::IMAGE_NAME + ".png"));
    JSONValue* scores = FrameDocuments::HighScoresDefaultLoad();
    if (scores)
    {
        scores->Deinit();
        delete scores;
    }
    WarningsCollect(Stored(std::string(FrameDocuments::HIGH_SCORES_DEFAULT_NAME) + ".json"));
}

void DataCheck::DocumentsParse()
{
    for (const std::string& name : names)
    {
        if (!EndsWith(name, ".json"))
        {
            continue;
        }
        JSONParser parser;
        JSONValue* document = parser.Load(WithoutExtension(name).c_str(), files, HEAP_DEFAULT, HEAP_TEMP);
        // The parser's words are this file's, whatever file said the same words before.
        bool warned = false;
        for (const std::string& warning : WarningsRead())
        {
            warningsReported.insert(warning);
            engineWarningsReported.insert(warning);
            Report(name, "engine warning: " + warning);
            warned = true;
        }
        if (!document)
        {
            unparsed.insert(Upper(name));
            if (!warned)
            {
                Report(name, "does not parse as JSON");
            }
            continue;
        }
        documents[Upper(name)] = document;
    }
}

void DataCheck::PicturesDecode()
{
    for (const std::string& name : names)
    {
        if (EndsWith(name, ".png"))
        {
            File* file = files->Open(name.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
            Bitmap* bitmap =
                file ? BitmapLoaderPNG::instance.Load(file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP)
                     : nullptr;
            if (file)
            {
                files->Close(file);
            }
            WarningsCollect(name);
            if (!bitmap)
            {
                Report(name, "the picture does not decode");
                continue;
            }
            BitmapManagerDefault::instance.Unload(bitmap);
        }
        else if (EndsWith(name, ".tex") || EndsWith(name, ".img"))
        {
            if (!StartsWith(name, GRAPHICS))
            {
                Report(name, "pre-processed pictures are read only under Graphics/");
                continue;
            }
            size_t size = 0;
            void* payload = TextureManagerOpenGL::instance.LoadOptimizedDataHelper(
                name.substr(strlen(GRAPHICS)).c_str(), theAllocatorDefault, files, HEAP_TEMP, &size);
            const bool valid =
                payload && (EndsWith(name, ".tex") ? TextureManagerOpenGL::PayloadCheck(payload, size)
                                                   : ImageManagerOpenGL::PayloadCheck(payload, size));
            theAllocatorDefault->Deallocate(payload);
            WarningsCollect(name);
            if (!valid)
            {
                Report(name, "the picture does not decode");
            }
        }
    }
}

void DataCheck::SoundsDecode()
{
    for (const std::string& name : names)
    {
        if (EndsWith(name, ".wav"))
        {
            Sound* sound = SoundManagerOpenAL::instance.Load(WithoutExtension(name).c_str(), files);
            WarningsCollect(name);
            if (!sound)
            {
                Report(name, "the sound does not decode");
                continue;
            }
            SoundManagerOpenAL::instance.Unload(sound);
        }
        else if (EndsWith(name, ".snd"))
        {
            File* file = files->Open(name.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
            bool valid = false;
            if (file)
            {
                SoundStreamReaderCelt reader;
                if (reader.Init(file, HEAP_DEFAULT, false) && reader.frameCount > 0)
                {
                    std::vector<int16_t> samples(static_cast<size_t>(reader.samplesPerFrame) *
                                                 reader.channels);
                    valid = true;
                    for (uint32_t frame = 0; valid && frame < reader.frameCount; ++frame)
                    {
                        valid = reader.FramesRead(samples.data(), 1) == 1;
                    }
                }
                reader.Deinit();
                files->Close(file);
            }
            WarningsCollect(name);
            if (!valid)
            {
                Report(name, "the sound stream does not decode");
            }
        }
    }
}

void DataCheck::ScriptsCompile()
{
    for (const std::string& name : names)
    {
        if (!EndsWith(name, ".lua"))
        {
            continue;
        }
        std::string text;
        if (!BytesRead(files, name, &text))
        {
            WarningsCollect(name);
            Report(name, "cannot be read");
            continue;
        }
        lua_State* state = luaL_newstate();
        const std::string chunk = "@" + name;
        if (luaL_loadbuffer(state, text.data(), text.size(), chunk.c_str()) != 0)
        {
            const char* message = lua_tostring(state, -1);
            Report(name, std::string("does not compile: ") + (message ? message : "?"));
        }
        lua_close(state);
    }
}

void DataCheck::FontsLoad()
{
    // Every document of the fonts' folder, whatever it holds, and each font the game names.
    const std::string fonts = std::string(GRAPHICS) + "Fonts/";
    std::map<std::string, std::string> wanted;
    for (const std::string& name : names)
    {
        if (StartsWith(name, fonts.c_str()) && EndsWith(name, ".json"))
        {
            const std::string font = WithoutExtension(name.substr(fonts.size()));
            wanted.emplace(Upper(font), font);
        }
    }
    for (const std::string& font : GameNamesGet(GameFileList::FONT))
    {
        wanted.emplace(Upper(font), font);
    }
    for (const auto& entry : wanted)
    {
        const std::string& font = entry.second;
        if (Font* loaded = FontManager::instance.Load(font.c_str(), files))
        {
            FontManager::instance.Unload(loaded);
        }
        WarningsCollect(Stored(fonts + font + ".json"));
    }
}

void DataCheck::AwaitedFind()
{
    const DataCheckGame* named = GameNamedGet();
    auto list = documents.find(Upper(std::string(GRAPHICS) + "Vorn/Levels.json"));
    const bool played = named && named->files && named->files->animationCount > 0;
    if (!named || list == documents.end())
    {
        return;
    }
    // Each level the level check walks that the game plays, as the world manager makes it (one it
    // would refuse plays nothing): its own sprite file, else the list's.
    JSONValue* levels = list->second;
    JSONValue* consts = DocumentGet(CONSTS);
    const int playedMost = named->levelsPlayedGet && consts ? named->levelsPlayedGet(consts) : 0;
    const int walked = VornLevelCheck::WalkedLevelCountGet(files);
    for (int n = 1; n <= walked && (playedMost < 1 || n <= playedMost); ++n)
    {
        VornLevelCheck::Shape shape;
        if (!VornLevelCheck::ShapeLoad(files, n, &shape))
        {
            continue;
        }
        const char* sprites = VornManagerCommon::LevelSpriteFileGet(levels, n);
        if (sprites)
        {
            levelSpriteFiles.emplace(Upper(std::string(GRAPHICS) + sprites + ".json"),
                                     Stored(std::string(GRAPHICS) + sprites + ".json"));
        }
        for (int i = 0; sprites && played && i < named->files->animationCount; ++i)
        {
            if (!named->files->animations[i].spriteFile)
            {
                levelAnimations[Upper(std::string(GRAPHICS) + sprites + ".json")].insert(
                    named->files->animations[i].name);
            }
        }
        // Kept for the game's waits, checked with that file (SpriteFilesLoad).
        if (sprites && named->awaitedCount > 0)
        {
            awaitingLevels[Upper(std::string(GRAPHICS) + sprites + ".json")].push_back(shape.definition);
        }
        else
        {
            shape.definition->Deinit();
            delete shape.definition;
        }
    }
    // What reading the levels named (each once a run), as the level check would.
    WarningsCollect(Stored(std::string(GRAPHICS) + "Vorn/Levels.json"));
}

void DataCheck::SpriteFilesLoad()
{
    // The sprite files the game names (its own, each level's: AwaitedFind) whatever they hold, and
    // every document shaped like one: an object of animations, each an object naming its picture.
    std::map<std::string, std::string> wanted;
    for (const std::string& name : GameNamesGet(GameFileList::SPRITE_FILE))
    {
        wanted.emplace(Upper(std::string(GRAPHICS) + name + ".json"),
                       Stored(std::string(GRAPHICS) + name + ".json"));
    }
    wanted.insert(levelSpriteFiles.begin(), levelSpriteFiles.end());
    for (const std::string& name : names)
    {
        JSONValue* document = DocumentGet(name);
        if (!StartsWith(name, GRAPHICS) || !document || !document->ObjectCheck())
        {
            continue;
        }
        const bool layerSprites = EndsWith(name, "/Sprites.json") && StartsWith(name, "Graphics/GUI/");
        bool animations = document->SizeGet() > 0;
        for (JSONValue::ObjectIterator member = document->ObjectBegin(); member.WithinCheck(); member.Next())
        {
            JSONValue* value = member.Value();
            animations = animations && value->ObjectCheck() &&
                         value->Get("Filename")->_valueType == JSONValue::TYPE_STRING;
        }
        if (layerSprites || animations)
        {
            wanted.emplace(Upper(name), name);
        }
    }
    const std::set<std::string> none;
    const std::vector<JSONValue*> noLevels;
    const DataCheckGame* named = GameNamedGet();
    for (const auto& entry : wanted)
    {
        const std::string& name = entry.second;
        const std::string file = WithoutExtension(name.substr(strlen(GRAPHICS)));
        SpriteManager::instance.ResourceFileLoad(file.c_str());
        // The animations the game plays by name from each level's sprite file.
        auto played = levelAnimations.find(entry.first);
        for (const std::string& animation : played != levelAnimations.end() ? played->second : none)
        {
            if (SpriteAnimation* loaded =
                    SpriteManager::instance.AnimationLoad(file.c_str(), animation.c_str()))
            {
                SpriteManager::instance.AnimationUnload(loaded);
            }
        }
        // The game's waits in the file, as the world checks them when a level takes it up: each
        // fault named once (the same words again are left out).
        auto levels = awaitingLevels.find(entry.first);
        for (JSONValue* definition : levels != awaitingLevels.end() ? levels->second : noLevels)
        {
            AwaitedAnimation::ListCheck(file.c_str(), definition, named->awaited, named->awaitedCount);
        }
        SpriteManager::instance.ResourceFileUnload(file.c_str());
        WarningsCollect(name);
    }
    AwaitingLevelsRelease();
}

void DataCheck::AwaitingLevelsRelease()
{
    for (auto& levels : awaitingLevels)
    {
        for (JSONValue* definition : levels.second)
        {
            definition->Deinit();
            delete definition;
        }
    }
    awaitingLevels.clear();
}

void DataCheck::EffectsLoad()
{
    // The effects and backgrounds the game names, whatever they hold, and each document shaped
    // like one: a particle effect is an array of emitters, an animated background an object with
    // a sprite file and items.
    std::map<std::string, std::string> effects;
    std::map<std::string, std::string> backgrounds;
    for (const std::string& name : GameNamesGet(GameFileList::EFFECT))
    {
        effects.emplace(Upper(name), name);
    }
    for (const std::string& name : GameNamesGet(GameFileList::BACKGROUND))
    {
        backgrounds.emplace(Upper(name), name);
    }
    // A document the game reads whole is read below as the game reads it, and named so once.
    std::set<std::string> readWhole;
    for (const std::string& path : GameNamesGet(GameFileList::EFFECT_DOCUMENT))
    {
        readWhole.insert(Upper(path + ".json"));
    }
    for (const std::string& name : names)
    {
        JSONValue* root = DocumentGet(name);
        if (!StartsWith(name, GRAPHICS) || !root)
        {
            continue;
        }
        const std::string file = WithoutExtension(name.substr(strlen(GRAPHICS)));
        if (backgrounds.count(Upper(file)) || readWhole.count(Upper(name)))
        {
            continue;
        }
        if (root->ArrayCheck())
        {
            effects.emplace(Upper(file), file);
        }
        else if (root->ObjectCheck() && root->Get("SpriteResourceFile")->_valueType != JSONValue::TYPE_NULL &&
                 root->Get("Items")->_valueType != JSONValue::TYPE_NULL)
        {
            backgrounds.emplace(Upper(file), file);
        }
    }
    for (const auto& entry : effects)
    {
        ParticleEffect2D effect;
        effect.Init(entry.second.c_str(), files, HEAP_DEFAULT, HEAP_TEMP);
        effect.Deinit();
        WarningsCollect(Stored(std::string(GRAPHICS) + entry.second + ".json"));
    }
    for (const auto& entry : backgrounds)
    {
        AnimatedBackground background;
        background.Init(entry.second.c_str());
        background.Deinit();
        WarningsCollect(Stored(std::string(GRAPHICS) + entry.second + ".json"));
    }
    // The documents world effects are made from, read as the game reads them.
    for (const std::string& path : GameNamesGet(GameFileList::EFFECT_DOCUMENT))
    {
        JSONValue* document = EffectDocument::Load(path.c_str());
        if (document)
        {
            ParticleEffect2D effect;
            effect.Init(document, HEAP_DEFAULT, HEAP_TEMP, path.c_str());
            effect.Deinit();
        }
        EffectDocument::Free(document);
        WarningsCollect(Stored(path + ".json"));
    }
}

void DataCheck::LayersCheck()
{
    const std::string gui = std::string(GRAPHICS) + "GUI/";
    // Every folder with a layout is a layer; its sprite file lists the animations it may name.
    for (const std::string& name : names)
    {
        if (!StartsWith(name, gui.c_str()) || !EndsWith(name, "/Widgets.json"))
        {
            continue;
        }
        Layer& layer = layers[Upper(name)];
        layer.folder = name.substr(0, name.size() - strlen("/Widgets.json"));
        auto sprites = documents.find(Upper(layer.folder + "/Sprites.json"));
        // A missing or faulty sprite file is named by the sprite manager as the layer loads it.
        layer.spritesFound = sprites != documents.end() && sprites->second->ObjectCheck();
        if (layer.spritesFound)
        {
            for (JSONValue::ObjectIterator member = sprites->second->ObjectBegin(); member.WithinCheck();
                 member.Next())
            {
                layer.animations.insert(member.Key());
            }
        }
        auto layout = documents.find(Upper(name));
        if (layout == documents.end())
        {
            continue;
        }
        // The layer's own words, as the game says them when it makes the layer.
        char fault[512];
        const std::string layoutPath = WithoutExtension(name.substr(strlen(GRAPHICS)));
        if (LayerWidget::LayoutFaultGet(layoutPath.c_str(), layout->second, fault, sizeof(fault)))
        {
            WarningReport(name, fault);
            continue;
        }
        if (layout->second->Get("Font")->_valueType != JSONValue::TYPE_STRING)
        {
            Report(name, "the layer sets no \"Font\"");
        }
        LayoutScan(name, layer, layout->second);
        LayoutNamingsReport();
        WarningsCollect(name);
        FormsScan(name, layout->second, "");
    }
    // Text documents named by layouts: their tags may name the layer's animations.
    for (const auto& text : layoutTexts)
    {
        const std::string file = std::string(LANGUAGE_FOLDER) + text.first + ".txt";
        auto layer = layers.find(Upper(text.second));
        std::string bytes;
        if (layer != layers.end() && Has(file) && BytesRead(files, Stored(file), &bytes))
        {
            TextTagsCheck(Stored(file), bytes, &layer->second);
        }
    }
}

void DataCheck::LayersLoad()
{
    // The program stops before it makes any.
    if (!theConsts)
    {
        return;
    }
    // The loading list, loaded as the loading screen loads it: what it loads (sounds, fonts,
    // layers) is there while the layers are made.
    LoaderIterative loader;
    loader.Init(HEAP_TEMP);
    JSONValue* list = theConsts->ElementGet("LoadingScreenResources");
    if (list && list->ArrayCheck())
    {
        loader.ListAdd(list);
    }
    while (!loader.FinishedCheck())
    {
        loader.Update();
    }
    WarningsCollect(Stored(CONSTS));
    // The frame's layers and those of every playing screen, the game's own, those of the loading
    // list and every other layer the data holds, each made and taken down again. A layer's name
    // is as the game asks for it: an archive lists its folders in upper case, so a layer nothing
    // names is made only from a folder.
    std::map<std::string, std::string> wanted;
    for (int i = 0; i < FrameDocuments::LAYER_COUNT; ++i)
    {
        wanted.emplace(Upper(FrameDocuments::LAYERS[i]), FrameDocuments::LAYERS[i]);
    }
    for (const char* name : GameScreen::LAYERS)
    {
        if (GameNamedGet())
        {
            wanted.emplace(Upper(name), name);
        }
    }
    for (const std::string& name : GameNamesGet(GameFileList::LAYER))
    {
        wanted.emplace(Upper(name), name);
    }
    for (int i = 0; list && list->ArrayCheck() && i < list->SizeGet(); ++i)
    {
        const char* type = *list->Get(i)->Get("Type");
        const char* name = *list->Get(i)->Get("Filename");
        if (type && name && !strcmp(type, "GUILayer"))
        {
            wanted.emplace(Upper(name), name);
        }
    }
    const size_t gui = strlen(GRAPHICS) + strlen("GUI/");
    for (const auto& layer : layers)
    {
        const std::string name = layer.second.folder.substr(gui);
        if (!archive)
        {
            wanted.emplace(Upper(name), name);
        }
    }
    for (const auto& entry : wanted)
    {
        const std::string& name = entry.second;
        if (GUIManager::instance.Push(name.c_str(), nullptr, nullptr))
        {
            GUIManager::instance.Remove(name.c_str());
        }
        GUIManager::instance.GarbageDeinit();
        WarningsCollect(Stored(std::string(GRAPHICS) + "GUI/" + name + "/Widgets.json"));
    }
    loader.Unload();
    loader.Deinit();
    WarningsCollect(Stored(CONSTS));
}

std::vector<std::string> DataCheck::GameNamesGet(int kind) const
{
    std::vector<std::string> found;
    const DataCheckGame* named = GameNamedGet();
    const GameFiles* lists = named ? named->files : nullptr;
    for (int i = 0; lists && i < lists->listCount; ++i)
    {
        const GameFileList& list = lists->lists[i];
        for (int n = 0; list.kind == kind && n < list.count; ++n)
        {
            if (!list.byConstant)
            {
                found.push_back(list.names[n]);
                continue;
            }
            // A constant that is not a text is the game's constants check's to name.
            JSONValue* consts = ConstsGet();
            JSONValue* value = consts ? consts->PathGet(list.names[n]) : nullptr;
            if (value && value->_valueType == JSONValue::TYPE_STRING && value->stringValue &&
                value->stringValue[0])
            {
                found.push_back(value->stringValue);
            }
        }
    }
    return found;
}

void DataCheck::GameFilesCheck()
{
    // Sounds as the game loads them; a tune must be there (SoundsDecode decodes each that is).
    for (const std::string& name : GameNamesGet(GameFileList::SOUND))
    {
        if (Sound* sound = SoundManagerOpenAL::instance.Load(name.c_str(), files))
        {
            SoundManagerOpenAL::instance.Unload(sound);
        }
        WarningsCollect(Stored(name + ".wav"));
    }
    std::set<std::string> tunes;
    for (const std::string& name : GameNamesGet(GameFileList::TUNE))
    {
        tunes.insert(name);
    }
    const DataCheckGame* named = GameNamedGet();
    JSONValue* consts = ConstsGet();
    if (named && named->files && named->files->levelTuneGet && consts)
    {
        const int count = VornLevelCheck::LevelCountGet(files);
        const int played = named->levelsPlayedGet ? named->levelsPlayedGet(consts) : 0;
        for (int n = 1; n <= count && (played < 1 || n <= played); ++n)
        {
            char tune[260];
            if (named->files->levelTuneGet(consts, n, tune, sizeof(tune)))
            {
                tunes.insert(tune);
            }
        }
        // What reading a level's tune warned of (a level's faulty data) the game's own checks name,
        // each under its file.
        WarningsRead();
    }
    for (const std::string& tune : tunes)
    {
        if (!Has(tune + ".snd"))
        {
            Report(tune + ".snd", "the game plays this tune, which is not in the data");
        }
    }
    // Animations the game plays by name from its own sprite files (those of the levels are
    // checked with each level's sprite file).
    for (int i = 0; named && named->files && i < named->files->animationCount; ++i)
    {
        const GameAnimationName& animation = named->files->animations[i];
        if (!animation.spriteFile)
        {
            continue;
        }
        SpriteAnimation* loaded = SpriteManager::instance.AnimationLoad(animation.spriteFile, animation.name);
        if (loaded)
        {
            SpriteManager::instance.AnimationUnload(loaded);
        }
        WarningsCollect(Stored(std::string(GRAPHICS) + animation.spriteFile + ".json"));
    }
}

void DataCheck::LayoutScan(const std::string& file, const Layer& layer, JSONValue* value,
                           const std::string& within)
{
    if (value->ArrayCheck())
    {
        for (int i = 0; i < value->SizeGet(); ++i)
        {
            LayoutScan(file, layer, value->Get(i), within);
        }
        return;
    }
    if (!value->ObjectCheck())
    {
        return;
    }
    // An object of no type of its own (a button's sprite, a transition) belongs to its widget.
    const bool own = within.empty() || value->Get("Type")->_valueType == JSONValue::TYPE_STRING ||
                     value->Get("Name")->_valueType == JSONValue::TYPE_STRING;
    const std::string widget = own ? WidgetLabelGet(file, layer, value) : within;
    for (JSONValue::ObjectIterator member = value->ObjectBegin(); member.WithinCheck(); member.Next())
    {
        JSONValue* child = member.Value();
        if (!strcmp(member.Key(), "Transitions"))
        {
            TransitionsRead(child);
        }
        // A whole number of a widget, read as the widget reads it (WidgetWholeNumbers).
        for (int i = 0; child->_valueType == JSONValue::TYPE_NUMBER && i < WidgetWholeNumbers::KEY_COUNT; ++i)
        {
            if (!strcmp(member.Key(), WidgetWholeNumbers::KEYS[i].key))
            {
                WidgetWholeNumbers::Read(child, member.Key(), 0.0f);
            }
        }
        if (child->_valueType == JSONValue::TYPE_STRING && child->stringValue)
        {
            LayoutNameCheck(file, layer, member.Key(), child->stringValue, widget);
        }
        else
        {
            LayoutScan(file, layer, child, widget);
        }
    }
}

void DataCheck::TransitionsRead(JSONValue* transitions)
{
    if (!transitions->ObjectCheck())
    {
        return;
    }
    for (JSONValue::ObjectIterator member = transitions->ObjectBegin(); member.WithinCheck(); member.Next())
    {
        JSONValue* definition = member.Value();
        if (definition->ObjectCheck())
        {
            GUIManager::TransitionTimesRead(*definition->Get("Type"), definition);
        }
    }
}

void DataCheck::FormsScan(const std::string& file, JSONValue* value, const std::string& path)
{
    if (value->ArrayCheck())
    {
        for (int i = 0; i < value->SizeGet(); ++i)
        {
            FormsScan(file, value->Get(i), path + std::to_string(i) + "/");
        }
        return;
    }
    if (!value->ObjectCheck())
    {
        return;
    }
    for (JSONValue::ObjectIterator member = value->ObjectBegin(); member.WithinCheck(); member.Next())
    {
        JSONValue* child = member.Value();
        const char* text = child->_valueType == JSONValue::TYPE_STRING ? child->stringValue : nullptr;
        const char* form = text ? WidgetTextForms::FaultGet(member.Key(), text) : nullptr;
        if (form)
        {
            Report(file, "\"" + path + member.Key() + "\" is \"" + text + "\", not " + form +
                             ": the engine warns and reads its default");
        }
        FormsScan(file, child, path + member.Key() + "/");
    }
}

std::string DataCheck::WidgetLabelGet(const std::string& file, const Layer& layer, JSONValue* widget) const
{
    const char* name = *widget->Get("Name");
    if (name)
    {
        return "\"" + std::string(name) + "\"";
    }
    // The layout's top is the layer, named after its folder.
    if (widget == DocumentGet(file))
    {
        return "\"" + layer.folder.substr(layer.folder.rfind('/') + 1) + "\"";
    }
    const char* document = nullptr;
    char path[WholeNumber::PATH_SIZE];
    WholeNumber::PlaceGet(widget, "", &document, path, sizeof(path));
    return path;
}

void DataCheck::LayoutNamingAdd(const std::string& file, const std::string& message,
                                const std::string& widget)
{
    std::vector<std::string>& widgets = layoutNamings[std::make_pair(file, message)];
    if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end())
    {
        widgets.push_back(widget);
    }
}

void DataCheck::LayoutNamingsReport()
{
    for (const auto& naming : layoutNamings)
    {
        std::string widgets;
        for (const std::string& widget : naming.second)
        {
            widgets += (widgets.empty() ? "" : ", ") + widget;
        }
        Report(naming.first.first,
               naming.first.second + ": " + (naming.second.size() == 1 ? "widget " : "widgets ") + widgets);
    }
    layoutNamings.clear();
}

void DataCheck::LayoutNameCheck(const std::string& file, const Layer& layer, const std::string& key,
                                const std::string& value, const std::string& widget)
{
    // An animation, a font or a layer's sprite file that leads nowhere is named by the widget or
    // the sprite manager as the layer is made (LayersLoad).
    const char* k = key.c_str();
    if (ListedCheck(SOUND_KEYS, sizeof(SOUND_KEYS) / sizeof(*SOUND_KEYS), k))
    {
        if (!Has(value + ".wav"))
        {
            LayoutNamingAdd(file,
                            "\"" + key + "\" names the sound \"" + value + "\", which does not exist (" +
                                value + ".wav)",
                            widget);
        }
        layoutSounds.emplace(value, file);
    }
    else if (key == "ParticleEffect")
    {
        if (!documents.count(Upper(std::string(GRAPHICS) + value + ".json")))
        {
            LayoutNamingAdd(file,
                            "\"ParticleEffect\" names \"" + value + "\", which does not exist (Graphics/" +
                                value + ".json)",
                            widget);
        }
    }
    else if (key == "TextFilename")
    {
        if (!Has(std::string(LANGUAGE_FOLDER) + value + ".txt"))
        {
            LayoutNamingAdd(file,
                            "\"TextFilename\" names \"" + value + "\", which does not exist (" +
                                LANGUAGE_FOLDER + value + ".txt)",
                            widget);
        }
        layoutTexts.emplace(value, layer.folder + "/Widgets.json");
    }
    else if (key == "TextKey")
    {
        // Without the texts every key leads nowhere: the texts' file is named instead.
        if (textsFound && !textKeys.count(value))
        {
            LayoutNamingAdd(file,
                            "\"TextKey\" names \"" + value + "\", which " + LANGUAGE_FOLDER +
                                "Text.json does not hold",
                            widget);
        }
    }
}

void DataCheck::ConstantsCheck()
{
    auto constants = documents.find(Upper(CONSTS));
    // The game stops without them: that error says it all.
    if (constants == documents.end() || constsStopped)
    {
        return;
    }
    const std::string file = Stored(CONSTS);
    // The default volumes as the frame reads them for a player with no settings yet.
    SettingsVolume::DefaultRead(constants->second, "MusicVolumeDefault");
    SettingsVolume::DefaultRead(constants->second, "SoundVolumeDefault");
    // The text transition a game screen plays (its "TextTransition"), read as the screen reads it.
    JSONValue* textTransition = constants->second->Get("TextTransition");
    if (textTransition->ObjectCheck())
    {
        TimedTransitionLinear2D text;
        text.Init(textTransition);
    }
    WarningsCollect(file);
    // The layouts and transitions kept among the constants, which the game reads only in play.
    FormsScan(file, constants->second, "");
    JSONValue* list = constants->second->Get("LoadingScreenResources");
    std::set<std::string> loadedSounds;
    if (!list->ArrayCheck())
    {
        Report(file, "\"LoadingScreenResources\" is not a list of resources");
    }
    for (int i = 0; list->ArrayCheck() && i < list->SizeGet(); ++i)
    {
        JSONValue* item = list->Get(i);
        JSONValue* type = item->Get("Type");
        JSONValue* name = item->Get("Filename");
        if (type->_valueType != JSONValue::TYPE_STRING || name->_valueType != JSONValue::TYPE_STRING ||
            !type->stringValue || !name->stringValue)
        {
            Report(file, "start-up resource " + std::to_string(i) + " lacks a \"Type\" or a \"Filename\"");
            continue;
        }
        // What the loading list cannot load its loader names as it loads it (LayersLoad).
        if (!strcmp(type->stringValue, "Sound"))
        {
            loadedSounds.insert(name->stringValue);
        }
    }
    // Widgets find their sounds only among the sounds loaded at start.
    for (const auto& sound : layoutSounds)
    {
        if (!loadedSounds.count(sound.first))
        {
            Report(sound.second, "the sound \"" + sound.first +
                                     "\" is not in \"LoadingScreenResources\" of " + file +
                                     ", so the widget will not find it");
        }
    }
}

const DataCheckGame* DataCheck::GameNamedGet() const
{
    auto constants = documents.find(Upper(CONSTS));
    JSONValue* key = constants == documents.end() ? nullptr : constants->second->Get(GAME_KEY);
    const char* name = key && key->_valueType == JSONValue::TYPE_STRING ? key->stringValue : nullptr;
    for (int i = 0; name && i < DATA_CHECK_GAME_COUNT; ++i)
    {
        if (Upper(name) == Upper(DATA_CHECK_GAMES[i].name))
        {
            return &DATA_CHECK_GAMES[i];
        }
    }
    return nullptr;
}

const DataCheckGame* DataCheck::GameFind()
{
    auto constants = documents.find(Upper(CONSTS));
    // The game stops without them (StartUpCheck said so).
    if (constants == documents.end() || constsStopped)
    {
        return nullptr;
    }
    if (const DataCheckGame* named = GameNamedGet())
    {
        return named;
    }
    std::string games;
    for (int i = 0; i < DATA_CHECK_GAME_COUNT; ++i)
    {
        games += std::string(i ? ", " : "") + DATA_CHECK_GAMES[i].name;
    }
    JSONValue* key = constants->second->Get(GAME_KEY);
    const char* name = key->_valueType == JSONValue::TYPE_STRING ? key->stringValue : nullptr;
    const std::string value = name ? "\"" + std::string(name) + "\"" : "not a text";
    Report(Stored(CONSTS), "\"" + std::string(GAME_KEY) + "\" is " + value +
                               ", which names none of the games (" + games +
                               "), so the game's checks cannot run");
    return nullptr;
}

void DataCheck::GameConstantsCheck()
{
    if (!game)
    {
        return;
    }
    game->constantsCheck(DocumentGet(CONSTS));
    GameWarningsCollect();
}

void DataCheck::LevelsCheck()
{
    // Every game plays levels: its set needs a level list.
    const std::string list = std::string(GRAPHICS) + "Vorn/Levels.json";
    if (!Has(list) && !game)
    {
        return;
    }
    JSONValue* consts = DocumentGet(CONSTS);
    const int playedMost = game && game->levelsPlayedGet && consts ? game->levelsPlayedGet(consts) : 0;
    VornLevelCheck::LevelsCheck(files, LevelProblemReport, this, game ? game->start : VornStartRule(),
                                playedMost);
    WarningsCollect(Stored(list));
}

void DataCheck::LevelProblemReport(const char* file, const char* message, void* user)
{
    // The check names files as found behind the graphics folder.
    DataCheck* check = static_cast<DataCheck*>(user);
    const std::string stored = check->Stored(std::string(GRAPHICS) + file);
    // A document that does not parse was named so, in the parser's words, as it was parsed.
    if (!strcmp(message, "does not parse") && check->unparsed.count(Upper(stored)))
    {
        return;
    }
    // A line the engine gave already (the sprite manager's, for an animation the game also plays
    // by name) is not given again.
    if (check->engineWarningsReported.count(message))
    {
        return;
    }
    check->Report(stored, message);
    // The world's warning in the same words, should a game's own checks load the level, is said.
    check->warningsReported.insert(message);
}

void DataCheck::TextsCheck()
{
    // The interface text as the game loads it: what it warns of (a missing file) is the file's.
    const std::string textFile = std::string(LANGUAGE_FOLDER) + "Text.json";
    texts.Start(EngineServices::TEXTS);
    WarningsCollect(Stored(textFile));
    auto strings = documents.find(Upper(textFile));
    textsFound = strings != documents.end() && strings->second->ObjectCheck();
    if (textsFound)
    {
        for (JSONValue::ObjectIterator member = strings->second->ObjectBegin(); member.WithinCheck();
             member.Next())
        {
            textKeys.insert(member.Key());
        }
    }
    // The help text is set by the frame, on the layer "Help".
    layoutTexts.emplace("HelpMac", std::string(GRAPHICS) + "GUI/Help/Widgets.json");
    for (const std::string& name : names)
    {
        if (!StartsWith(name, "Text/") || !EndsWith(name, ".txt"))
        {
            continue;
        }
        std::string bytes;
        if (!BytesRead(files, name, &bytes))
        {
            WarningsCollect(name);
            Report(name, "cannot be read");
            continue;
        }
        // Fonts are checked here; sprite tags once the layers are known.
        TextTagsCheck(name, bytes, nullptr);
    }
}

void DataCheck::TextTagsCheck(const std::string& file, const std::string& text, const Layer* layer)
{
    const std::string fontTag = "<Font=";
    const std::string spriteTag = "<Sprite=";
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
    {
        const size_t close = text.find('>', at);
        if (close == std::string::npos)
        {
            break;
        }
        if (!layer && text.compare(at, fontTag.size(), fontTag) == 0)
        {
            // In the words the text gives as it is laid out, once a file and font.
            const std::string font = text.substr(at + fontTag.size(), close - at - fontTag.size());
            if (!documents.count(Upper(std::string(GRAPHICS) + "Fonts/" + font + ".json")) &&
                fontTagsReported.insert(file + '\n' + font).second)
            {
                char words[512];
                TextDocumentWidget::FontMissingWordsGet(font.c_str(), words, sizeof(words));
                Report(file, words);
            }
        }
        else if (layer && layer->spritesFound && text.compare(at, spriteTag.size(), spriteTag) == 0)
        {
            const std::string animation = text.substr(at + spriteTag.size(), close - at - spriteTag.size());
            if (!layer->animations.count(animation))
            {
                Report(file, "the tag <Sprite=" + animation + "> names an animation that " + layer->folder +
                                 "/Sprites.json does not hold");
            }
        }
    }
}
} // namespace Velmora

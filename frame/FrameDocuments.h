#pragma once
// The documents and constants the frame reads as the program starts, each read one way for the
// program and for datacheck: the constants "Scripts/Consts" and graphics constants
// "GraphicsConsts" (the program stops without either), the save folder's two names, the window
// title and the game data's default high scores. Readers that fail say why in the words the
// program uses. Main thread only.

#include <cstddef>

namespace Velmora
{
class FileManager;
class JSONValue;

class FrameDocuments
{
public:
    static constexpr const char* CONSTS_NAME = "Scripts/Consts";
    static constexpr const char* GRAPHICS_CONSTS_NAME = "GraphicsConsts";
    static constexpr const char* HIGH_SCORES_DEFAULT_NAME = "Scripts/HighScoresDefault";
    static constexpr const char* WINDOW_TITLE_KEY = "WindowTitle";
    static constexpr const char* SAVE_DEVELOPER_FOLDER_KEY = "SaveDataDeveloperFolder";
    static constexpr const char* SAVE_PROJECT_FOLDER_KEY = "SaveDataProjectFolder";
    // Room for any error or fault text below.
    static constexpr size_t FAULT_SIZE = 256;

    // "Scripts/Consts" of files, the caller's to delete; null when it is missing or does not
    // parse into an object, with the error the program stops with in fault (faultSize bytes).
    static JSONValue* ConstsLoad(FileManager* files, char* fault, size_t faultSize);
    // "GraphicsConsts" behind the graphics search paths, the same way with its own error.
    static JSONValue* GraphicsConstsLoad(FileManager* files, char* fault, size_t faultSize);
    // The two names of the save folder in consts (which may be null), each null when it is not
    // a text; false, with what the player is told in fault ("Nothing is saved: ..."), when either
    // is.
    static bool SaveFolderNamesGet(JSONValue* consts, const char** developerFolder,
                                   const char** projectFolder, char* fault, size_t faultSize);
    // The constants' window title: null (no title) without one, and, warned, when it is not a
    // text.
    static const char* WindowTitleGet(JSONValue* consts);
    // The default high scores from theFiles, the caller's to delete; null when the document is
    // missing (warned) or does not parse (the parser's warning); one that is not a table of
    // scores (HighScoresFormGet) is kept, warned.
    static JSONValue* HighScoresDefaultLoad();
    // What a high-score document holds: a table of scores (an object whose "HighScores" is an
    // array of objects each with a number "Score"), no table (an object without "HighScores": an
    // empty list) or neither (damaged).
    enum HighScoresForm
    {
        HIGH_SCORES_TABLE,
        HIGH_SCORES_NONE,
        HIGH_SCORES_DAMAGED
    };
    static HighScoresForm HighScoresFormGet(JSONValue* root);
    // The document, or null (the document released) when it is not an object.
    static JSONValue* ObjectKeep(JSONValue* document);

    // The layers the frame's screens push (the loading screen, the menus, help, the high scores
    // and their name entry).
    static const char* const LAYERS[];
    static const int LAYER_COUNT;
};
} // namespace Velmora

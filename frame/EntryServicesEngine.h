#pragma once
// The project services carried out by the engine: the managers' Init, Update and Deinit, the
// game-data and save-folder file managers, and the application object. It owns the three
// process-wide file managers: the loose files, the resource archive and the save folder. Main
// thread only.

#include "EntryServices.h"

namespace Velmora
{
class EntryServicesEngine : public EntryServices
{
public:
    // Every step as the engine carries it out. Fatal failures (an archive that cannot be read,
    // a missing constants document, no display) end the program with an error.
    void Run(Step step) override;
    // Screen::instance's focus count.
    int FocusCountGet() override;
    // MainUpdate::instance.quit.
    bool QuitCheck() override;

    // The folder of the program's resource archive (its game is the program's name). False when
    // it cannot be found or does not fit.
    static bool ResourceFolderGet(char* buffer, unsigned long size);
    // theFiles: the archive "resource.dat" in the folder when it exists there, else loose files
    // relative to the working folder.
    static void GameFilesInit(const char* resourceFolder);
    // The save folder under the per-user data folder, named by the constants
    // "SaveDataDeveloperFolder" and "SaveDataProjectFolder"; none (theFilesPersistence null)
    // without a home folder or without both names (the player is told which is missing:
    // FrameDocuments::SaveFolderNamesGet).
    static void SaveFolderInit();
    // Closes the archive when it is theFiles; theFiles and theFilesPersistence become null.
    static void GameFilesDeinit();

private:
    static void StartupStepRun(Step step);
    static void PassStepRun(Step step);
    static void ShutdownStepRun(Step step);
    static void ScreenInit();
};
} // namespace Velmora

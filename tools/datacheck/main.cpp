// datacheck ROOT: loads the game data at ROOT (a "resource.dat" archive or a folder of loose
// files) through the engine's loaders and prints every problem, one a line, each naming its
// file. Exit status 0 when there is none, 1 when there is any or the data cannot be opened.
// SIGTERM or SIGINT ends it at once.
// The loaders draw, so it needs a display: scripts/with-xvfb.sh datacheck ROOT.
#include "DataCheck.h"
#include "Platform/PlatformEvents.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{
// The log's file and folder, removed when a signal ends the check.
char logFile[512] = "";
char logFolder[512] = "";

// The window system would turn SIGTERM and SIGINT into a quit event that only a frame loop reads:
// datacheck has none, so a signal ends it at once, by the signal's own default action.
void TerminateSignalHandle(int signalNumber)
{
    if (logFile[0])
    {
        unlink(logFile);
        rmdir(logFolder);
    }
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}
} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 2)
    {
        fprintf(stderr, "usage: datacheck ROOT (a resource.dat archive or a data folder)\n");
        return 1;
    }
    Velmora::PlatformTerminateSignalsCatch(TerminateSignalHandle);
    Velmora::DataCheck check;
    if (!check.Init(arguments[1]))
    {
        return 1;
    }
    snprintf(logFolder, sizeof(logFolder), "%s", check.LogFolderGet());
    snprintf(logFile, sizeof(logFile), "%s", check.LogPathGet());
    const int problems = check.Run(stdout);
    check.Deinit();
    if (problems)
    {
        printf("datacheck: %d problem%s in %s\n", problems, problems == 1 ? "" : "s", arguments[1]);
        return 1;
    }
    printf("datacheck: %s is sound\n", arguments[1]);
    return 0;
}

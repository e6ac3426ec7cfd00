// datacheck ROOT: loads the game data at ROOT (a "resource.dat" archive or a folder of loose
// files) through the engine's loaders and prints every problem, one a line, each naming its
// file. Exit status 0 when there is none, 1 when there is any or the data cannot be opened.
// The loaders draw, so it needs a display: scripts/with-xvfb.sh datacheck ROOT.
#include "DataCheck.h"

#include <cstdio>

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 2)
    {
        fprintf(stderr, "usage: datacheck ROOT (a resource.dat archive or a data folder)\n");
        return 1;
    }
    Velmora::DataCheck check;
    if (!check.Init(arguments[1]))
    {
        return 1;
    }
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

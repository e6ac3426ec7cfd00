// MainUpdate::Init, the form that leaves the seeding to the loading screen and shows the cursor
// itself (its Init leaves the flag alone).
#include "MainUpdate.h"

#include "CursorSimple.h"

namespace Velmora
{
void MainUpdate::Init()
{
    StartUpFirst();
    StartUpServices();
    cursor = new CursorSimple;
    cursor->Init(CursorSimple::IMAGE_NAME);
    cursor->visible = true;
    StartUpLast();
}
} // namespace Velmora

#include "LoadingScreen.h"

namespace Velmora
{
LoadingScreen LoadingScreen::instance;
} // namespace Velmora

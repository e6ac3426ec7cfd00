#pragma once
// The window system's events, drained once per frame by the program's loop. Main thread only.

namespace Velmora
{
// Takes every waiting window-system event and hands it on: focus changes to Screen::instance,
// keys and text to KeyboardManager::instance, the window system's pointer to
// MouseManagerManyMouse::instance. True when the user asked to quit (the window was closed);
// the remaining events are still handed on. False, and nothing changes, before the screen is
// open.
bool PlatformEventsPump();
// Sleeps until a window-system event waits or milliseconds have passed; the event stays for the
// next pump. For a program without focus, which runs no frames.
void PlatformEventsWait(int milliseconds);
} // namespace Velmora

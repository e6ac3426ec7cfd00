#pragma once
// The window system's events, drained once per frame by the program's loop. Main thread only.

namespace Velmora
{
// Takes every waiting window-system event and hands it on, first to KeyboardManager::instance
// (keys and text), then to MouseManagerManyMouse::instance (the window system's pointer) and to
// Screen::instance (focus changes). True when the user asked to quit (the window was closed);
// the remaining events are still handed on. False, and nothing changes, before the screen is
// open.
bool PlatformEventsPump();
// Sleeps until a window-system event waits or milliseconds have passed; the event stays for the
// next pump. For a program without focus, which runs no frames.
void PlatformEventsWait(int milliseconds);
// Hands SIGTERM and SIGINT to handler. Called before the window system starts, which then keeps
// them (otherwise it turns both into a quit event that only a frame loop reads).
void PlatformTerminateSignalsCatch(void (*handler)(int));
} // namespace Velmora

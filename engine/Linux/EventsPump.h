#pragma once
// The window system's event queue, drained once per pass of the frame loop. No SDL type is
// visible here. Main thread only.

namespace Velmora
{
// Takes every pending window-system event without waiting. Each goes first to the keyboard
// manager, then to the mice and to the screen (which turns the window's focus changes into the
// program's focus). True when the window system asked the program to quit (its window was
// closed); the remaining events are still taken.
bool PlatformEventsPump();
} // namespace Velmora

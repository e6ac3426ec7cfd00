#pragma once
// The engine's alerts: a message box of the window system when there is a display (SDL's on
// Linux), standard error when there is none or when the environment variable VELMORA_ALERTS is
// "stderr" (as in the tests). An alert never waits for anyone in the second case. The box shows
// the player's sentence wrapped to the screen (AlertText.h); standard error gets the whole report.

namespace Velmora
{
// Installs the alert hook of the diagnostics; does nothing once AlertsStandardErrorKeep was
// called. Main thread; may be repeated.
void AlertsInstall();
// For tools: from now on every warning and error goes to standard error (the diagnostics'
// default) and nothing opens a message box. Main thread, before the screen starts.
void AlertsStandardErrorKeep();
// Whether alerts go to standard error rather than a message box. Any thread.
bool AlertsToStandardErrorCheck();
// Whether a message box is being shown (by this process, or by the child process that shows it
// for this one). Safe in a signal handler.
bool AlertShowingCheck();
} // namespace Velmora

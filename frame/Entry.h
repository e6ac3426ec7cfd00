#pragma once
// The program's spine: the start-up, one pass of the frame loop and the shut-down, each in its
// fixed order, carried out through the project services (the engine's by default). Main thread
// only.

namespace Velmora
{
class EntryServices;

// The services the three operations use; the engine's own unless a test set others.
extern EntryServices* theEntryServices;

// The whole start-up. Failures are reported by the services (fatal ones end the program).
void ProjectInit();
// One pass: nothing but false when the quit flag is set (the program is to terminate);
// otherwise one frame when focused, only the mice without focus, and true.
bool ProjectUpdate();
// The whole shut-down.
void ProjectDeinit();

// The script manager on the game data; and its end.
void ScriptsInit();
void ScriptsDeinit();

// The previous pass had focus (true after the start-up).
extern bool hadFocus;
} // namespace Velmora

#pragma once
// Whether the engine core keeps its debug checks, the checks a release build leaves out: true
// unless DebugChecks.cpp was compiled with NDEBUG. The core's checks follow this answer, not their
// own files' NDEBUG (JSONValue::refusalFatal's default). Each library that has debug checks
// answers for them with one such function, compiled in that library (the games' kit:
// KitDebugChecksCheck); the tests of a build that keeps the checks on ask every one. Any thread.

namespace Velmora
{
bool CoreDebugChecksCheck();
} // namespace Velmora

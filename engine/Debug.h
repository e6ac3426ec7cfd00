#pragma once
// Developer output, warnings and fatal errors, the log "Log.txt" and assertions.

#include <cstdarg>

// Developer output: compiled to nothing, neither shown nor logged. Any thread.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugVPrintf(const char* format, va_list arguments);
void DebugPrintLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugPutChar(int character);

// Logs the message; the first warning of a run is also shown in an alert "Warning -- %s".
// Any thread; reports are serialised.
void WarningPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WarningVPrintf(const char* format, va_list arguments);
// The same, unless the very same words were warned this way since the log was opened (DebugInit):
// a fault of data read again (the next level's copy of a shared file, a menu shown again) is
// named once a run. Any thread; reports are serialised.
void WarningOncePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A warning the player must see although it may not be the run's first (a save that failed):
// logged like every warning and always shown in an alert "Warning -- %s". It counts as the run's
// first warning when none came before. Any thread; reports are serialised.
void WarningAlertPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs the message, shows "Error -- %s", closes the log and exits with status 1. Never returns.
[[noreturn]] void ErrorPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void ErrorVPrintf(const char* format, va_list arguments);

namespace Velmora
{
// Opens the log (emptying "Log.txt") when the save folder exists. Main thread.
void DebugInit();
// Closes the log; later messages are not logged until the next DebugInit. Main thread.
void DebugDeinit();

// Shows a modal alert with the given text and waits until it is closed.
typedef void (*AlertFunction)(const char* text, bool error);
// Called before and after an alert (leave and resume full screen).
typedef void (*DialogFunction)();

// Installs the alert hook; null restores the default, which writes to standard error and never
// blocks. While the default is in place every warning goes to standard error, not only the first.
void DebugAlertSet(AlertFunction alert);
AlertFunction DebugAlertGet();
void DebugDialogHooksSet(DialogFunction preDialog, DialogFunction postDialog);
// Writes the message to the log only: no alert, no standard error, and it does not count as the
// run's first warning. For conditions the program handles by itself (no audio device). Any thread.
void DebugLogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// While it lives, each warning its thread gives is given once a run for the subject and the words
// (since DebugInit): a file read again, whose load warns of the same faults again (a picture every
// cube face loads, a font every layer loads), repeats nothing, with the lines that name no file;
// another subject's are given anew. The innermost scope of a thread with a subject counts (a null
// subject changes nothing: a document built in code has no file). subject must outlive the scope.
// WarningAlertPrintf is not held back.
class WarningOnceScope
{
public:
    explicit WarningOnceScope(const char* subject);
    ~WarningOnceScope();
    WarningOnceScope(const WarningOnceScope&) = delete;
    WarningOnceScope& operator=(const WarningOnceScope&) = delete;

private:
    const char* previous;
};

// Test support: forget that a warning was already seen this run.
void DebugWarningEncounteredReset();
bool DebugWarningEncounteredCheck();

// Reports a failed assertion (expression, function, file, line) and aborts.
[[noreturn]] void DebugAssertFail(const char* expression, const char* function, const char* file, int line);
} // namespace Velmora

// Assertions stay active in every build.
#define QUIB_ASSERT(expression)                                                                              \
    ((expression) ? (void)0 : ::Velmora::DebugAssertFail(#expression, __func__, __FILE__, __LINE__))

/*
 * Formats messages into fixed buffers, writes them to a log file and shows warnings and errors
 * through an alert function or on standard error. A warning first passes the once filter, then
 * reaches the log, and raises an alert only if it is the first or asks for one. An error is logged
 * and shown, then the log is closed and the process exits. The log, the remembered words and the
 * first-warning flag are shared between threads, and reports hold one lock from formatting to
 * display.
 */
#include "Debug.h"

#include "File.h"
#include "FileManager.h"
#include "UTF8.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

namespace Velmora
{
namespace
{
const size_t MESSAGE_BUFFER_SIZE = 2048;

File* logFile = nullptr;
// Set by the first warning shown; later ones raise no alert of their own until
// DebugWarningEncounteredReset, unless they ask for one.
bool warningEncountered = false;
// After DebugDeinit the log stays closed until the next DebugInit, so a late message cannot
// empty the finished log.
bool logClosed = false;
AlertFunction alertFunction = nullptr;
DialogFunction preDialogFunction = nullptr;
DialogFunction postDialogFunction = nullptr;

// The words warned once since the log was opened (WarningOncePrintf), and the subjects and words
// warned within a WarningOnceScope.
std::unordered_set<std::string>& OnceWordsGet()
{
    // Never deleted, so a report made by a static destructor during exit still finds the set.
    static std::unordered_set<std::string>* words = new std::unordered_set<std::string>;
    return *words;
}

// One lock around a whole report, shared by every thread that reports.
std::recursive_mutex& ReportMutexGet()
{
    // Recursive because reports nest on one thread: WarningOnceReport calls WarningReport, and
    // ErrorVPrintf calls DebugDeinit, with the lock already held.
    static std::recursive_mutex* mutex = new std::recursive_mutex;
    return *mutex;
}

void DebugLogOpen()
{
    // While there is no theFilesPersistence nothing is opened, and each later write tries again;
    // messages before that do not reach the log.
    if (logFile || logClosed || !theFilesPersistence)
    {
        return;
    }
    logFile = theFilesPersistence->Open("Log.txt", 2, HEAP_TEMP);
}

// The subject of this thread's innermost WarningOnceScope, or null.
thread_local const char* onceSubject = nullptr;

void DebugLogWrite(const char* message)
{
    DebugLogOpen();
    if (logFile)
    {
        logFile->Write(message, strlen(message));
        // Flushed per message so that a failed assertion loses nothing.
        logFile->Flush();
    }
}

void DebugPrintHelper(char* message, const char* format, va_list arguments)
{
    UTF8Vsnprintf(message, MESSAGE_BUFFER_SIZE, format, arguments);
    DebugLogWrite(message);
}

// Standard error gets whole lines: a message without its own line end is given one.
void StandardErrorWrite(const char* text)
{
    fputs(text, stderr);
    const size_t length = strlen(text);
    if (length == 0 || text[length - 1] != '\n')
    {
        fputc('\n', stderr);
    }
    fflush(stderr);
}

void AlertShow(const char* prefix, const char* message, bool error)
{
    if (preDialogFunction)
    {
        preDialogFunction();
    }
    // The 16 extra bytes take the longest prefix with its separator, "Warning -- " at 11
    // characters, so a full message buffer still fits.
    char text[MESSAGE_BUFFER_SIZE + 16];
    snprintf(text, sizeof(text), "%s -- %s", prefix, message);
    if (alertFunction)
    {
        alertFunction(text, error);
    }
    else
    {
        StandardErrorWrite(text);
    }
    // After an error the process exits, so only a warning runs the second hook.
    if (!error && postDialogFunction)
    {
        postDialogFunction();
    }
}
} // namespace

void DebugInit()
{
    std::lock_guard<std::recursive_mutex> lock(ReportMutexGet());
    logClosed = false;
    // A new log starts with no remembered words, so each warning can appear in it once more.
    OnceWordsGet().clear();
    DebugLogOpen();
}

void DebugDeinit()
{
    std::lock_guard<std::recursive_mutex> lock(ReportMutexGet());
    if (logFile && theFilesPersistence)
    {
        theFilesPersistence->Close(logFile);
        logFile = nullptr;
        logClosed = true;
    }
}

void DebugAlertSet(AlertFunction alert)
{
    alertFunction = alert;
}

AlertFunction DebugAlertGet()
{
    return alertFunction;
}

void DebugDialogHooksSet(DialogFunction preDialog, DialogFunction postDialog)
{
    preDialogFunction = preDialog;
    postDialogFunction = postDialog;
}

// A null subject leaves the enclosing scope's subject in force. Only the pointer is kept, so the
// text must live as long as the scope, and scopes on a thread must end in reverse order.
WarningOnceScope::WarningOnceScope(const char* subject) : previous(onceSubject)
{
    if (subject)
    {
        onceSubject = subject;
    }
}

WarningOnceScope::~WarningOnceScope()
{
    onceSubject = previous;
}

void DebugWarningEncounteredReset()
{
    warningEncountered = false;
}

bool DebugWarningEncounteredCheck()
{
    return warningEncountered;
}

void DebugLogPrintf(const char* format, ...)
{
    std::lock_guard<std::recursive_mutex> lock(ReportMutexGet());
    char message[MESSAGE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    DebugPrintHelper(message, format, arguments);
    va_end(arguments);
}

// Uses neither the report lock nor the log, so it does not wait for a report under way on another
// thread.
void DebugAssertFail(const char* expression, const char* function, const char* file, int line)
{
    const char* base = strrchr(file, '/');
    fprintf(stderr, "Assertion failed: (%s), function %s, file %s, line %d.\n", expression, function,
            base ? base + 1 : file, line);
    fflush(stderr);
    abort();
}
} // namespace Velmora

using namespace Velmora;

void DebugPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    DebugVPrintf(format, arguments);
    va_end(arguments);
}

// Discards its arguments; DebugPrintf, DebugPrintLinef and DebugPutChar all end here and so print
// nothing.
void DebugVPrintf(const char*, va_list) {}

void DebugPrintLinef(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    DebugVPrintf(format, arguments);
    va_end(arguments);
    DebugPrintf("\n");
}

void DebugPutChar(int character)
{
    char text[2] = {static_cast<char>(character), 0};
    DebugPrintf("%s", text);
}

void WarningPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WarningVPrintf(format, arguments);
    va_end(arguments);
}

namespace
{
// Logs a warning and shows it when it is the run's first, or always when asked to.
void WarningReport(const char* format, va_list arguments, bool alertAlways)
{
    std::lock_guard<std::recursive_mutex> lock(ReportMutexGet());
    char message[MESSAGE_BUFFER_SIZE];
    UTF8Vsnprintf(message, sizeof(message), format, arguments);
    // The zero byte keeps subject and words apart: "ab" with "c" and "a" with "bc" are different
    // keys. A warning that always alerts skips the filter and is not remembered.
    if (onceSubject && !alertAlways &&
        !OnceWordsGet().insert(std::string(onceSubject) + '\0' + message).second)
    {
        return;
    }
    DebugLogWrite(message);
    // With an alert function set, a later warning goes to the log alone; without one it is also
    // written to standard error.
    if (warningEncountered && !alertAlways)
    {
        if (!alertFunction)
        {
            StandardErrorWrite(message);
        }
        return;
    }
    // Set before the alert, so a warning raised by a hook or the alert function on this thread
    // does not open a second one.
    warningEncountered = true;
    AlertShow("Warning", message, false);
}
} // namespace

namespace
{
void WarningReportf(const char* format, ...) __attribute__((format(printf, 1, 2)));

void WarningReportf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WarningReport(format, arguments, false);
    va_end(arguments);
}

// Reports the words unless they were reported this way since the log was opened.
void WarningOnceReport(const char* format, va_list arguments)
{
    std::lock_guard<std::recursive_mutex> lock(ReportMutexGet());
    char message[MESSAGE_BUFFER_SIZE];
    UTF8Vsnprintf(message, sizeof(message), format, arguments);
    if (OnceWordsGet().insert(message).second)
    {
        // The words are already formatted, so they pass through "%s"; otherwise a percent sign in
        // them would be read as a conversion.
        WarningReportf("%s", message);
    }
}
} // namespace

void WarningVPrintf(const char* format, va_list arguments)
{
    WarningReport(format, arguments, false);
}

void WarningOncePrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WarningOnceReport(format, arguments);
    va_end(arguments);
}

// Also sets the first-warning flag, so an ordinary warning after it raises no alert.
void WarningAlertPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WarningReport(format, arguments, true);
    va_end(arguments);
}

void ErrorPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    ErrorVPrintf(format, arguments);
}

// Does not return. The lock is never released, so reports from other threads wait while the
// process exits, but this thread can still report from exit handlers.
void ErrorVPrintf(const char* format, va_list arguments)
{
    ReportMutexGet().lock();
    char message[MESSAGE_BUFFER_SIZE];
    DebugPrintHelper(message, format, arguments);
    AlertShow("Error", message, true);
    // Closed only after the alert, so that messages from the hook or the alert function still
    // reach the log.
    DebugDeinit();
    exit(1);
}

// Naming every faulty whole number of one document: N values (a lane's "Speed" 0.5 in each of N
// lanes), each read through WholeNumber, which finds the value's path in the document for its
// warning. Before, the path was found by a walk of the document from its root for each warning
// (kept here as WalkEachPathFind): N warnings cost N walks. The index walks once. One run times
// both on the same document and reports them with their ratio ("ratio", before / after) and the
// machine's load at the end of the run ("load", the one-minute average), each in the processor time
// of the thread, which a loaded machine does not stretch as it does the wall clock; the walk per warning is
// timed up to 4,000 values only (40,000 take minutes), the reader up to 40,000, whose time per
// value should not grow with N.
#include "BenchSupport.h"
#include "Debug.h"
#include "JSONObject.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "WholeNumber.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <time.h>
#include <vector>

using namespace Velmora;

namespace
{
const int WALK_EACH_MOST = 4000;

void AlertIgnore(const char*, bool) {}

std::string DocumentMake(int count)
{
    std::string text = "{\"Lanes\": [";
    for (int i = 0; i < count; ++i)
    {
        text += (i ? ", " : "") + std::string("{\"Name\": \"L") + std::to_string(i) +
                "\", \"Altitude\": 3, \"Delay\": 10, \"Speed\": 0.5}";
    }
    return text + "]}";
}

JSONValue* DocumentLoad(const std::string& text)
{
    BenchSupport::MemoryFile file(&text);
    JSONParser parser;
    return parser.Load(&file, HEAP_DEFAULT, HEAP_TEMP, "Vorn/Lanes.json");
}

// The path search each warning made before: a walk from the root until the value is met.
bool WalkEachPathFind(const JSONValue* at, const JSONValue* target, char* path, size_t size, size_t used)
{
    if (at == target)
    {
        path[used] = 0;
        return true;
    }
    const int count = at->_valueType == JSONValue::TYPE_OBJECT  ? at->objectValue->SizeGet()
                      : at->_valueType == JSONValue::TYPE_ARRAY ? at->arrayValue->SizeGet()
                                                                : 0;
    for (int i = 0; i < count; ++i)
    {
        const bool object = at->_valueType == JSONValue::TYPE_OBJECT;
        const JSONValue* child = object ? at->objectValue->MemberGet(i).value : (*at->arrayValue)[i];
        char step[32];
        snprintf(step, sizeof(step), "%d", i);
        const int written = snprintf(path + used, size - used, used ? "/%s" : "%s",
                                     object ? at->objectValue->MemberGet(i).key : step);
        if (written > 0 && static_cast<size_t>(written) < size - used &&
            WalkEachPathFind(child, target, path, size, used + static_cast<size_t>(written)))
        {
            return true;
        }
    }
    path[used] = 0;
    return false;
}

// The processor time of this thread, in seconds: what the work costs on a loaded machine too.
double SecondsGet()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double LoadGet()
{
    double load = 0.0;
    if (FILE* file = fopen("/proc/loadavg", "r"))
    {
        if (fscanf(file, "%lf", &load) != 1)
        {
            load = 0.0;
        }
        fclose(file);
    }
    return load;
}

void FaultyValuesName(benchmark::State& state)
{
    QuibMemoryInit();
    DebugAlertSet(AlertIgnore);
    const int count = static_cast<int>(state.range(0));
    const std::string text = DocumentMake(count);
    const bool walkEach = count <= WALK_EACH_MOST;
    double before = 0.0;
    double after = 0.0;
    for (auto _ : state)
    {
        JSONValue* document = DocumentLoad(text);
        JSONValue* lanes = document->Get("Lanes");
        std::vector<JSONValue*> speeds;
        for (int i = 0; i < lanes->SizeGet(); ++i)
        {
            speeds.push_back(lanes->Get(i)->Get("Speed"));
        }
        const double start = SecondsGet();
        char path[WholeNumber::PATH_SIZE];
        for (JSONValue* speed : speeds)
        {
            if (walkEach)
            {
                benchmark::DoNotOptimize(WalkEachPathFind(document, speed, path, sizeof(path), 0));
            }
        }
        const double middle = SecondsGet();
        unsigned sum = 0;
        for (JSONValue* speed : speeds)
        {
            sum += WholeNumber::UnsignedRead(speed, "Speed");
        }
        benchmark::DoNotOptimize(sum);
        const double seconds = SecondsGet() - middle;
        before += middle - start;
        after += seconds;
        state.SetIterationTime(seconds);
        document->Deinit();
        delete document;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["after_s"] = after / iterations;
    if (walkEach)
    {
        state.counters["before_s"] = before / iterations;
        state.counters["ratio"] = after > 0.0 ? before / after : 0.0;
    }
    state.counters["us_per_value"] = after / iterations / count * 1e6;
    state.counters["load"] = LoadGet();
    DebugAlertSet(nullptr);
}
} // namespace

BENCHMARK(FaultyValuesName)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(40000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

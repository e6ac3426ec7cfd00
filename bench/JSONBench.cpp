// Loading and releasing JSON documents of 1 to 200 MB: the engine's JSONValue (through
// JSONParser on YAJL) against RapidJSON's DOM and nlohmann::json. Each library is timed three
// ways: the load alone (the release untimed), the release alone (the load untimed) and both.
// The engine's load also reports the size of the document's arena per byte of text. Run one
// size per process to compare sizes (--benchmark_filter='Load/20$'): the time per MB should not
// grow with the size. The engine also loads documents of one long token, a string or a comment
// of 1 to 8 MB, whose time per MB should not grow with the token's length either.
#include "BenchSupport.h"
#include "File.h"
#include "JSONArena.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

using namespace Velmora;

namespace
{
const int RELEASE_ITERATIONS = 20;

// Game data of the kind the engine loads: objects of named sprites, animations with frame lists,
// positions and colours in text form, numbers, flags and nested settings.
class DocumentGenerator
{
public:
    explicit DocumentGenerator(unsigned seed) : random(seed) {}

    std::string Make(size_t size)
    {
        std::string text = "{\"Items\":[";
        for (int i = 0; text.size() < size; ++i)
        {
            if (i > 0)
            {
                text += ',';
            }
            Item(text, i);
        }
        text += "],\"Version\":3}";
        return text;
    }

private:
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    void Number(std::string& text, double value)
    {
        char buffer[32];
        snprintf(buffer, sizeof(buffer), "%.6g", value);
        text += buffer;
    }
    void Word(std::string& text)
    {
        static const char* const WORDS[] = {"Idle", "Walk", "Jump",  "Shoot",  "Explode", "Bubble",
                                            "Cube", "Lane", "Enemy", "Player", "Bonus",   "Key",
                                            "Door", "Log",  "Fade",  "Glow"};
        text += WORDS[Int(0, 15)];
    }
    void Item(std::string& text, int index)
    {
        text += "{\"Name\":\"";
        Word(text);
        text += std::to_string(index);
        text += "\",\"Position\":\"";
        text += std::to_string(Int(0, 1023)) + "|" + std::to_string(Int(0, 767));
        text += "\",\"Color\":\"";
        text += std::to_string(Int(0, 255)) + "|" + std::to_string(Int(0, 255)) + "|" +
                std::to_string(Int(0, 255)) + "|255";
        text += "\",\"Depth\":";
        Number(text, Real(-10, 10));
        text += ",\"Visible\":";
        text += Int(0, 1) ? "true" : "false";
        text += ",\"Parent\":null,\"Animations\":{";
        int animations = Int(1, 4);
        for (int a = 0; a < animations; ++a)
        {
            text += a ? ",\"" : "\"";
            Word(text);
            text += std::to_string(a);
            text += "\":{\"Loop\":";
            text += Int(0, 1) ? "true" : "false";
            text += ",\"Speed\":";
            Number(text, Real(0.1, 3));
            text += ",\"Frames\":[";
            int frames = Int(1, 12);
            for (int f = 0; f < frames; ++f)
            {
                if (f)
                {
                    text += ',';
                }
                text += std::to_string(Int(0, 4000));
            }
            text += "]}";
        }
        text += "},\"Tags\":[";
        int tags = Int(0, 3);
        for (int t = 0; t < tags; ++t)
        {
            text += t ? ",\"" : "\"";
            Word(text);
            text += '"';
        }
        text += "]}";
    }

    std::mt19937 random;
};

// What a document is made of.
enum Kind
{
    // Game data of many small tokens.
    KIND_DATA,
    // An array of one string.
    KIND_STRING,
    // An array of one number after one comment.
    KIND_COMMENT
};

const std::string& DocumentGet(Kind kind, int megabytes)
{
    static std::map<std::pair<Kind, int>, std::string> documents;
    std::string& document = documents[{kind, megabytes}];
    const size_t size = static_cast<size_t>(megabytes) << 20;
    if (document.empty())
    {
        switch (kind)
        {
            case KIND_DATA:
                document = DocumentGenerator(static_cast<unsigned>(megabytes)).Make(size);
                break;
            case KIND_STRING:
                document = "[\"" + std::string(size, 'x') + "\"]";
                break;
            case KIND_COMMENT:
                document = "[/*" + std::string(size, 'x') + "*/ 1]";
                break;
        }
    }
    return document;
}

// What is timed of a load followed by a release.
enum Timed
{
    TIMED_LOAD,
    TIMED_RELEASE,
    TIMED_BOTH
};

// Loads and releases the document of state.range(0) megabytes once per iteration through
// Subject (Load: the tree or null; Release), timing the steps that timed names.
template <class Subject>
void LoadRelease(benchmark::State& state, Timed timed, Kind kind = KIND_DATA)
{
    const std::string& text = DocumentGet(kind, static_cast<int>(state.range(0)));
    Subject subject;
    // One untimed round first, so that every iteration finds the C library's heap warm.
    auto* first = subject.Load(text);
    if (first)
    {
        subject.Release(first);
    }
    for (auto _ : state)
    {
        if (timed == TIMED_RELEASE)
        {
            state.PauseTiming();
        }
        auto* tree = subject.Load(text);
        if (!tree)
        {
            state.SkipWithError("the document did not load");
            return;
        }
        benchmark::DoNotOptimize(tree);
        if (timed == TIMED_LOAD)
        {
            state.PauseTiming();
        }
        else if (timed == TIMED_RELEASE)
        {
            state.ResumeTiming();
        }
        subject.Release(tree);
        benchmark::ClobberMemory();
        if (timed == TIMED_LOAD)
        {
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    subject.Report(state, text);
}

struct EngineSubject
{
    EngineSubject()
    {
        QuibMemoryInit();
        blocksBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    }
    JSONValue* Load(const std::string& text)
    {
        BenchSupport::MemoryFile file(&text);
        JSONParser parser;
        JSONValue* root = parser.Load(&file, HEAP_DEFAULT, HEAP_TEMP, "bench");
        if (root)
        {
            arenaBytes = root->ArenaGet()->UsedBytesGet();
        }
        return root;
    }
    void Release(JSONValue* root)
    {
        root->Deinit();
        delete root;
    }
    // The document's storage per byte of text, and the engine blocks the releases left out.
    void Report(benchmark::State& state, const std::string& text)
    {
        state.counters["arena_per_text_byte"] =
            static_cast<double>(arenaBytes) / static_cast<double>(text.size());
        state.counters["blocks_left"] =
            static_cast<double>(theMemory->AllocationCountGet(HEAP_DEFAULT) - blocksBefore);
    }

    uint64_t blocksBefore = 0;
    size_t arenaBytes = 0;
};

struct RapidJSONSubject
{
    rapidjson::Document* Load(const std::string& text)
    {
        rapidjson::Document* document = new rapidjson::Document;
        document->Parse(text.c_str(), text.size());
        if (document->HasParseError())
        {
            delete document;
            return nullptr;
        }
        return document;
    }
    void Release(rapidjson::Document* document) { delete document; }
    void Report(benchmark::State&, const std::string&) {}
};

struct NlohmannSubject
{
    nlohmann::json* Load(const std::string& text) { return new nlohmann::json(nlohmann::json::parse(text)); }
    void Release(nlohmann::json* document) { delete document; }
    void Report(benchmark::State&, const std::string&) {}
};

void JSONValueLoad(benchmark::State& state)
{
    LoadRelease<EngineSubject>(state, TIMED_LOAD);
}
void JSONValueRelease(benchmark::State& state)
{
    LoadRelease<EngineSubject>(state, TIMED_RELEASE);
}
void JSONValueLoadRelease(benchmark::State& state)
{
    LoadRelease<EngineSubject>(state, TIMED_BOTH);
}
void JSONValueLongString(benchmark::State& state)
{
    LoadRelease<EngineSubject>(state, TIMED_BOTH, KIND_STRING);
}
void JSONValueLongComment(benchmark::State& state)
{
    LoadRelease<EngineSubject>(state, TIMED_BOTH, KIND_COMMENT);
}
void RapidJSONLoad(benchmark::State& state)
{
    LoadRelease<RapidJSONSubject>(state, TIMED_LOAD);
}
void RapidJSONRelease(benchmark::State& state)
{
    LoadRelease<RapidJSONSubject>(state, TIMED_RELEASE);
}
void RapidJSONLoadRelease(benchmark::State& state)
{
    LoadRelease<RapidJSONSubject>(state, TIMED_BOTH);
}
void NlohmannLoad(benchmark::State& state)
{
    LoadRelease<NlohmannSubject>(state, TIMED_LOAD);
}
void NlohmannRelease(benchmark::State& state)
{
    LoadRelease<NlohmannSubject>(state, TIMED_RELEASE);
}
void NlohmannLoadRelease(benchmark::State& state)
{
    LoadRelease<NlohmannSubject>(state, TIMED_BOTH);
}

// The document sizes in MB; the larger ones show whether the load stays linear in the text.
void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (int megabytes : {1, 10, 20, 50, 60, 80, 100, 200})
    {
        benchmark->Arg(megabytes);
    }
}
// The lengths in MB of the one long token.
void TokenLengths(benchmark::internal::Benchmark* benchmark)
{
    for (int megabytes : {1, 2, 4, 8})
    {
        benchmark->Arg(megabytes);
    }
}
} // namespace

BENCHMARK(JSONValueLoad)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJSONLoad)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
// A release far shorter than its untimed load would make the library ask for very many
// iterations: these run a fixed number.
BENCHMARK(JSONValueRelease)->Arg(1)->Arg(10)->Iterations(RELEASE_ITERATIONS)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJSONRelease)->Arg(1)->Arg(10)->Iterations(RELEASE_ITERATIONS)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannRelease)->Arg(1)->Arg(10)->Iterations(RELEASE_ITERATIONS)->Unit(benchmark::kMillisecond);
BENCHMARK(JSONValueLoadRelease)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJSONLoadRelease)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannLoadRelease)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
// One token (load and release).
BENCHMARK(JSONValueLongString)->Apply(TokenLengths)->Unit(benchmark::kMillisecond);
BENCHMARK(JSONValueLongComment)->Apply(TokenLengths)->Unit(benchmark::kMillisecond);

// Loading a 1 MB and a 10 MB JSON document into a tree: the engine's JSONValue (through
// JSONParser on YAJL) against RapidJSON's DOM and nlohmann::json. Each iteration parses the whole
// document from memory; releasing the tree afterwards is not timed. JSONValueLoad also reports
// the size of the document's arena per byte of text.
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

const std::string& DocumentGet(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string& document = documents[megabytes];
    if (document.empty())
    {
        document = DocumentGenerator(megabytes).Make(static_cast<size_t>(megabytes) << 20);
    }
    return document;
}

void JSONValueLoad(benchmark::State& state)
{
    QuibMemoryInit();
    const std::string& text = DocumentGet(static_cast<int>(state.range(0)));
    size_t arenaBytes = 0;
    for (auto _ : state)
    {
        BenchSupport::MemoryFile file(&text);
        JSONParser parser;
        JSONValue* root = parser.Load(&file, HEAP_DEFAULT, HEAP_TEMP, "bench");
        if (!root)
        {
            state.SkipWithError("the document did not load");
            return;
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        arenaBytes = root->ArenaGet()->ChunkBytesGet();
        root->Deinit();
        delete root;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // The document's storage per byte of text.
    state.counters["arena_per_text_byte"] =
        static_cast<double>(arenaBytes) / static_cast<double>(text.size());
}

void RapidJSONLoad(benchmark::State& state)
{
    const std::string& text = DocumentGet(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        rapidjson::Document* document = new rapidjson::Document;
        document->Parse(text.c_str(), text.size());
        if (document->HasParseError())
        {
            delete document;
            state.SkipWithError("the document did not load");
            return;
        }
        benchmark::DoNotOptimize(document);
        state.PauseTiming();
        delete document;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void NlohmannLoad(benchmark::State& state)
{
    const std::string& text = DocumentGet(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        nlohmann::json* document = new nlohmann::json(nlohmann::json::parse(text));
        benchmark::DoNotOptimize(document);
        state.PauseTiming();
        delete document;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
} // namespace

BENCHMARK(JSONValueLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJSONLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

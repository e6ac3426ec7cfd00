#pragma once
// A fixture for the sprite, font, particle and background tests: game data in memory behind the
// graphics path "Graphics", every warning collected from the log, and the managers those
// classes use started and stopped around each test (EngineServices).

#include "Debug.h"
#include "EngineServices.h"
#include "FileManager.h"
#include "GraphicsPathManager.h"
#include "ImageManagerOpenGL.h"
#include "Memory.h"
#include "ProgressionManager.h"
#include "QuibMath.h"
#include "SpriteManager.h"
#include "TestSupport.h"
#include "TextureManagerOpenGL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora
{
namespace TestSupport
{
class SpriteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        recorder.reset(new AlertRecorder);
        log.Start();
        theFiles = &files;
        GraphicsPathManager::instance.Set(0, "Graphics");
        // The progression curves stay started from one test to the next.
        ProgressionManager::instance.Init();
        engine.Start(EngineServices::TEXTURES | EngineServices::IMAGES | EngineServices::SPRITES |
                     (particles ? EngineServices::PARTICLES : 0u));
        if (particles)
        {
            QuibMath::Seed1 = QuibMath::Seed2 = 12345;
            DocumentSet("Sprites/P", R"({"Dot": "Pics/Dot"})");
        }
    }
    void TearDown() override
    {
        engine.Stop();
        log.Stop();
        theFiles = nullptr;
        recorder.reset();
    }

    // A JSON document behind the graphics path, named without ".json".
    void DocumentSet(const std::string& name, const std::string& text)
    {
        files.files["Graphics/" + name + ".json"] = text;
    }
    // Every warning since the last LogClear.
    std::string LogGet() { return log.Get(); }
    void LogClear() { log.Clear(); }
    // How often text occurs in the log since the last LogClear.
    int LogCount(const std::string& text)
    {
        std::string logged = LogGet();
        int count = 0;
        for (size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + text.size()))
        {
            ++count;
        }
        return count;
    }

    // Set by the constructor of a fixture of particle tests: the particle manager is started and
    // stopped too, the random generator seeded (12345) and the sprite file "Sprites/P", of the one
    // animation "Dot", in place before each test.
    bool particles = false;
    // The texture, image and sprite managers (and the particles), started around each test.
    EngineServices engine;
    MemoryFileManager files;
    LogRecorder log;
    // Keeps the first warning out of an alert.
    std::unique_ptr<AlertRecorder> recorder;
};
} // namespace TestSupport
} // namespace Velmora

#pragma once
// A fixture for the sprite, font, particle and background tests: game data in memory behind the
// graphics path "Graphics", every warning collected from the log, and the managers those
// classes use started and stopped around each test.

#include "Debug.h"
#include "FileManager.h"
#include "GraphicsPathManager.h"
#include "ImageManagerOpenGL.h"
#include "Memory.h"
#include "ProgressionManager.h"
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
        DebugDeinit();
        theFilesPersistence = &save;
        DebugInit();
        theFiles = &files;
        GraphicsPathManager::instance.Set(0, "Graphics");
        TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
        ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
        ProgressionManager::instance.Init();
        SpriteManager::instance.Init();
    }
    void TearDown() override
    {
        SpriteManager::instance.Deinit();
        ImageManagerOpenGL::instance.Deinit();
        TextureManagerOpenGL::instance.Deinit();
        DebugDeinit();
        theFilesPersistence = nullptr;
        theFiles = nullptr;
        recorder.reset();
    }

    // A JSON document behind the graphics path, named without ".json".
    void DocumentSet(const std::string& name, const std::string& text)
    {
        files.files["Graphics/" + name + ".json"] = text;
    }
    // Every warning since the last LogClear.
    std::string LogGet()
    {
        const std::string& log = save.files["Log.txt"];
        return log.size() > logStart ? log.substr(logStart) : std::string();
    }
    void LogClear() { logStart = save.files["Log.txt"].size(); }
    // How often text occurs in the log since the last LogClear.
    int LogCount(const std::string& text)
    {
        std::string log = LogGet();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
        {
            ++count;
        }
        return count;
    }

    MemoryFileManager files;
    MemoryFileManager save;
    // Keeps the first warning out of an alert.
    std::unique_ptr<AlertRecorder> recorder;
    size_t logStart = 0;
};
} // namespace TestSupport
} // namespace Velmora

/*
 * Builds the environment the fuzz targets run in: memory, an alert hook, an OpenGL context and the
 * engine's managers, all reading from in-memory files. Targets call Start to get the one shared
 * MemoryFiles and put their input into it by name. The set lives as long as the process, so a
 * block stays from one input to the next until it is replaced or removed.
 */
#include "FuzzSupport.h"

#include "AnimatedBackgroundManager.h"
#include "Debug.h"
#include "EngineServices.h"
#include "FileManager.h"
#include "GraphicsPathManager.h"
#include "Memory.h"
#include "Platform/Screen.h"

#include "LittleEndian.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <zlib.h>

namespace Velmora
{
namespace Fuzz
{
namespace
{
// Warnings are what the fuzzer's inputs cause: nothing is shown. Fatal errors end the input.
void AlertIgnore(const char*, bool error)
{
    if (error)
    {
        // Unwinds through the engine to the target; ArchiveFuzz catches it to end the input, while
        // an uncaught one stops the process.
        throw FatalError();
    }
}

// The loaders make textures: an OpenGL context without a window, on Mesa's surfaceless
// platform (software rendering, no display needed).
void ContextMake()
{
    auto platformDisplayGet =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = platformDisplayGet
                             ? platformDisplayGet(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
    EGLint count = 0;
    EGLConfig config = nullptr;
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // The chain stops at the first failure and leaves context at EGL_NO_CONTEXT, so a missing
    // display also ends in the abort below.
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API) &&
        eglChooseConfig(display, attributes, &config, 1, &count))
    {
        // When no config matches, the context is requested without one, which works only where EGL
        // supports that.
        context = eglCreateContext(display, count > 0 ? config : nullptr, EGL_NO_CONTEXT, nullptr);
    }
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    {
        fprintf(stderr, "fuzz: no OpenGL context on the surfaceless platform\n");
        abort();
    }
}
} // namespace

void MemoryFiles::Set(const std::string& name, const uint8_t* data, size_t size)
{
    // Copies the bytes, so the caller's buffer need not outlive the call.
    blocks[name].assign(reinterpret_cast<const char*>(data), size);
    Serve();
}

void MemoryFiles::Set(const std::string& name, const std::string& bytes)
{
    blocks[name] = bytes;
    Serve();
}

void MemoryFiles::Remove(const std::string& name)
{
    blocks.erase(name);
    Serve();
}

void MemoryFiles::Serve()
{
    // The entries point into the map's names and blocks, and the archive points into the vector.
    // Changing a block may move its bytes and push_back may move the entries, so all are rebuilt,
    // and entries.data() is taken only after the loop.
    entries.clear();
    for (const auto& block : blocks)
    {
        entries.push_back({block.first.c_str(), block.second.size(), block.second.data()});
    }
    archive.count = static_cast<int32_t>(entries.size());
    archive.entries = entries.data();
    manager.Init(&archive);
}

MemoryFiles& Start()
{
    static MemoryFiles* files = nullptr;
    if (files)
    {
        return *files;
    }
    // Never deleted, since theFiles keeps pointing at its manager.
    files = new MemoryFiles;
    QuibMemoryInit();
    DebugAlertSet(AlertIgnore);
    ContextMake();
    // The project's pictures, for documents that name them.
    for (const char* picture : {"Graphics/Demo/Sprites.png", "Graphics/Demo/Spark.png",
                                "Graphics/Demo/Backdrop.img", "Graphics/Fonts/Demo.png"})
    {
        files->Set(picture, DataRead(picture));
    }
    theFiles = &files->manager;
    GraphicsPathManager::instance.Set(0, "Graphics");
    static EngineServices engine;
    engine.Start(EngineServices::PICTURES | EngineServices::PARTICLES | EngineServices::FONTS);
    // The qualified name runs ScreenCommon's own Init, even if Screen declares another.
    Screen::instance.ScreenCommon::Init(HEAP_DEFAULT, "Graphics", nullptr);
    AnimatedBackgroundManager::instance.Init();
    return *files;
}

std::string ContainerMake(const uint8_t* payload, size_t size)
{
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst case for this stream's settings, so it must follow
    // deflateInit2; with that much room one Z_FINISH call can complete.
    std::string compressed(deflateBound(&stream, size) + 16, '\0');
    stream.next_in = const_cast<Bytef*>(payload);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(&compressed[0]);
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    std::string file;
    // The prefix is the uncompressed size: 300 bytes packed into 40 are stored as the number 300
    // followed by those 40.
    LittleEndian32Append(&file, static_cast<uint32_t>(size));
    return file + compressed;
}

std::string DataRead(const char* relativePath)
{
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/" + relativePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace Fuzz
} // namespace Velmora

// libFuzzer calls this once before the first input, outside the time limit of an input: the
// context and the data files are made here.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Fills the static in Start, so the calls the targets make for each input return at once.
    Velmora::Fuzz::Start();
    return 0;
}

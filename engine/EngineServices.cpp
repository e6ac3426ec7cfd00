/*
 * Drives start and stop from one table: Start walks it forwards and Stop backwards, so a service
 * is stopped before those that started ahead of it. The member started links the two, holding the
 * bit of each service whose start returned. It belongs to the object while the managers are global
 * instances, so Stop has to be called on the same object that started them.
 */
#include "EngineServices.h"

#include "Allocator.h"
#include "Debug.h"
#include "EventManager.h"
#include "FileManager.h"
#include "FontManager.h"
#include "ImageManagerOpenGL.h"
#include "KeyboardManager.h"
#include "MouseManagerManyMouse.h"
#include "ParticleManager2D.h"
#include "Platform/Screen.h"
#include "ProgressionManager.h"
#include "ScriptManager.h"
#include "SoundManagerOpenAL.h"
#include "SpriteManager.h"
#include "TextManager.h"
#include "TextureManagerOpenGL.h"

namespace Velmora
{
namespace
{
// How each service starts and stops, in the order they start.
struct EngineService
{
    unsigned service;
    void (*start)(ScreenParameters* window);
    void (*stop)();
};

// Row position alone sets the order; the bit values only select rows, so a new service goes after
// the rows it depends on. The lambdas capture nothing and thus convert to plain function pointers.
// They read globals such as theFiles when they run, so those must be set before Start.
const EngineService ENGINE_SERVICES[] = {
    {EngineServices::EVENTS, [](ScreenParameters*) { EventManager::instance.Init(HEAP_DEFAULT); },
     [] { EventManager::instance.Deinit(); }},
    {EngineServices::SCREEN, [](ScreenParameters* window) { Screen::instance.Init(window); },
     [] { Screen::instance.Deinit(); }},
    {EngineServices::KEYBOARD, [](ScreenParameters*) { KeyboardManager::instance.Init(); },
     [] { KeyboardManager::instance.Deinit(); }},
    {EngineServices::MICE, [](ScreenParameters*) { MouseManagerManyMouse::instance.Init(nullptr); },
     [] { MouseManagerManyMouse::instance.Deinit(); }},
    {EngineServices::TEXTURES, [](ScreenParameters*) { TextureManagerOpenGL::instance.Init(HEAP_DEFAULT); },
     [] { TextureManagerOpenGL::instance.Deinit(); }},
    {EngineServices::IMAGES, [](ScreenParameters*) { ImageManagerOpenGL::instance.Init(HEAP_DEFAULT); },
     [] { ImageManagerOpenGL::instance.Deinit(); }},
    {EngineServices::PROGRESSIONS, [](ScreenParameters*) { ProgressionManager::instance.Init(); },
     [] { ProgressionManager::instance.Deinit(); }},
    {EngineServices::SPRITES, [](ScreenParameters*) { SpriteManager::instance.Init(); },
     [] { SpriteManager::instance.Deinit(); }},
    {EngineServices::PARTICLES,
     [](ScreenParameters*) { ParticleManager2D::instance.Init(HEAP_DEFAULT, HEAP_TEMP); },
     [] { ParticleManager2D::instance.Deinit(); }},
    {EngineServices::SCRIPTS, [](ScreenParameters*) { ScriptManager::instance.Init(HEAP_DEFAULT, theFiles); },
     [] { ScriptManager::instance.Deinit(); }},
    {EngineServices::FONTS, [](ScreenParameters*) { FontManager::instance.Init(HEAP_DEFAULT); },
     [] { FontManager::instance.Deinit(); }},
    {EngineServices::TEXTS, [](ScreenParameters*) { TextManager::instance.Init(); },
     [] { TextManager::instance.Deinit(); }},
    {EngineServices::SOUND,
     [](ScreenParameters*)
     { SoundManagerOpenAL::instance.Init(HEAP_DEFAULT, HEAP_SOUND_THREAD, theAllocatorSoundData); },
     [] { SoundManagerOpenAL::instance.Deinit(); }},
};
} // namespace

void EngineServices::Start(unsigned services, ScreenParameters* window)
{
    QUIB_ASSERT(!(services & SCREEN) || window);
    // Asking for WINDOW | SOUND runs the first, second and last rows.
    for (const EngineService& entry : ENGINE_SERVICES)
    {
        if (services & entry.service)
        {
            entry.start(window);
            // Set only once the start has returned: if it throws, this service's bit stays clear
            // and Stop passes over it, while the earlier ones are still stopped.
            started |= entry.service;
        }
    }
}

void EngineServices::Stop()
{
    // The index is signed so that the loop can end below 0; with 13 rows it runs from 12 down to
    // 0.
    for (int i = static_cast<int>(sizeof(ENGINE_SERVICES) / sizeof(ENGINE_SERVICES[0])) - 1; i >= 0; --i)
    {
        const EngineService& entry = ENGINE_SERVICES[i];
        if (started & entry.service)
        {
            // Cleared before the call, so a repeated Stop does not stop the service twice.
            started &= ~entry.service;
            entry.stop();
        }
    }
}
} // namespace Velmora

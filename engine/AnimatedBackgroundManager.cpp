/*
 * Keeps at most one background, together with a copy of the path it was loaded from, and passes
 * time and drawing on to it. BackgroundSet destroys the old background before it loads the new
 * one, so the two never exist together. Init must come before Update and Draw, which do nothing
 * without it.
 */
#include "AnimatedBackgroundManager.h"

#include "AnimatedBackground.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
AnimatedBackgroundManager AnimatedBackgroundManager::instance;

void AnimatedBackgroundManager::Init()
{
    if (initialized)
    {
        return;
    }
    background = nullptr;
    paused = false;
    path = nullptr;
    tint = COLOR_RGBA8_WHITE;
    initialized = true;
}

void AnimatedBackgroundManager::Deinit()
{
    if (!initialized)
    {
        return;
    }
    BackgroundSet(nullptr);
    initialized = false;
    if (path)
    {
        StringDelete(path);
    }
}

void AnimatedBackgroundManager::BackgroundSet(const char* newPath)
{
    // Paths are compared by their text, not by pointer. A null newPath skips this test and goes on
    // to the removal below.
    if (path && newPath && strcmp(path, newPath) == 0)
    {
        return;
    }
    if (background)
    {
        background->Deinit();
        delete background;
        background = nullptr;
    }
    if (path)
    {
        StringDelete(path);
    }
    if (newPath)
    {
        background = new AnimatedBackground;
        background->Init(newPath);
        path = StringClone(newPath);
    }
}

void AnimatedBackgroundManager::Update(unsigned int milliseconds)
{
    if (initialized && !paused && background)
    {
        background->Update(milliseconds);
    }
}

void AnimatedBackgroundManager::Draw()
{
    if (initialized && background)
    {
        background->Draw();
    }
}
} // namespace Velmora

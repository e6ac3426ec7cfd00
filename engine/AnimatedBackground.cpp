/*
 * Loads a background from JSON and draws it as a function of one looping time.
 * AnimatedBackground::Init reads the duration and the sprite resource file first, then builds the
 * items, which read that file name through their owner. Update moves the time and Draw passes it
 * to the items, which derive opacity, position and the sprite to show from it alone. Nothing
 * therefore has to be reset when the loop wraps. The items own their sprites, and the background
 * owns the items.
 */
#include "AnimatedBackground.h"

#include "AnimatedBackgroundManager.h"
#include "ColorRGBA8.h"
#include "Debug.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Sprite.h"
#include "UTF8.h"
#include "WholeNumber.h"

#include <cstring>

namespace Velmora
{
namespace
{
unsigned UnsignedGet(JSONValue* object, const char* key)
{
    return WholeNumber::UnsignedRead(object->Get(key), key);
}

// White with the alpha, modulated by the manager's tint.
ColorRGBA8 TintedGet(unsigned alpha)
{
    return Modulate(ColorRGBA8(255, 255, 255, static_cast<unsigned char>(alpha)),
                    AnimatedBackgroundManager::instance.tint);
}
} // namespace

// Reads the resource file from background, so both Init methods set background before calling
// this. Without a file the sprite is initialised with an empty name.
void AnimatedBackgroundSprite::SpriteMake(const char* animation)
{
    sprite = new Sprite;
    sprite->Init(background && background->spriteResourceFile ? background->spriteResourceFile : "",
                 animation);
}

void AnimatedBackgroundSprite::Init(JSONValue* item, AnimatedBackground* owner)
{
    const char* const CALLER = "AnimatedBackgroundSprite";
    sprite = nullptr;
    background = owner;
    opaqueDuration = UnsignedGet(item, "OpaqueDuration");
    fadeDuration = UnsignedGet(item, "FadeDuration");
    JSONValue* start = item->Get("StartTime");
    // A StartTime that is not a number gives -1, which Draw treats as always shown.
    startTime = start->_valueType == JSONValue::TYPE_NUMBER ? WholeNumber::IntRead(start, "StartTime") : -1;
    const Point2<float> origin(0.0f, 0.0f);
    item->Point2FGet(&position, "Position", &origin, CALLER, "", false);
    item->Point2FGet(&velocity, "Velocity", &origin, CALLER, "", false);
    // The file gives units per second while Draw multiplies by milliseconds: 50 in the file
    // becomes 0.05, which moves the sprite 100 units in 2000 ms.
    velocity = Point2<float>(velocity.x / 1000.0f, velocity.y / 1000.0f);
    JSONValue* animation = item->Get("Animation");
    if (animation->_valueType == JSONValue::TYPE_STRING && animation->stringValue)
    {
        SpriteMake(animation->stringValue);
        const Point2<float> unit(1.0f, 1.0f);
        // The scale is stored in the sprite itself, so it is read only when there is an animation
        // to make one from.
        item->Point2FGet(&sprite->scale, "Scale", &unit, CALLER, "", false);
    }
    Precompute();
}

void AnimatedBackgroundSprite::Init(const char* animation, int start, unsigned fade, unsigned opaque,
                                    const Point2<float>& where, const Point2<float>& drift,
                                    AnimatedBackground* owner)
{
    // Values are taken as they are: unlike the JSON form, the velocity is not divided by 1000 and
    // no scale is set.
    background = owner;
    sprite = nullptr;
    if (animation)
    {
        SpriteMake(animation);
    }
    startTime = start;
    fadeDuration = fade;
    opaqueDuration = opaque;
    position = where;
    velocity = drift;
    Precompute();
}

void AnimatedBackgroundSprite::Precompute()
{
    // Start 1000, fade 500 and opaque 2000 give 1500, 3500 and 4000. Call this again after
    // changing one of those values, or Draw keeps using the old ends. With a start of -1 the
    // results have no meaning, and Draw does not read them.
    fadeInEnd = static_cast<unsigned>(startTime) + fadeDuration;
    opaqueEnd = fadeInEnd + opaqueDuration;
    fadeOutEnd = opaqueEnd + fadeDuration;
}

void AnimatedBackgroundSprite::Deinit()
{
    if (sprite)
    {
        sprite->Deinit();
        delete sprite;
        sprite = nullptr;
    }
    background = nullptr;
}

void AnimatedBackgroundSprite::Draw(unsigned int t)
{
    if (!sprite || !sprite->animation)
    {
        return;
    }
    unsigned alpha = 255;
    // A start of -1 skips the whole fade logic and keeps the alpha at 255.
    if (startTime != -1)
    {
        if (static_cast<int>(t) < startTime)
        {
            return;
        }
        if (t < fadeInEnd)
        {
            // With start 1000 and fade 500, time 1250 gives f = 0.5 and alpha 127, as the fraction
            // is cut off. The test of fadeDuration guards the division.
            const float f =
                fadeDuration ? static_cast<float>(t - static_cast<unsigned>(startTime)) / fadeDuration : 0.0f;
            alpha = static_cast<unsigned>(f * 255.0f + (1.0f - f) * 0.0f);
        }
        else if (t < opaqueEnd)
        {
            alpha = 255;
        }
        else if (t >= fadeOutEnd)
        {
            return;
        }
        else
        {
            // The mirror of the fade-in: with opaqueEnd 3500 and fade 500, time 3750 gives g = 0.5
            // and again alpha 127.
            const float g = fadeDuration ? static_cast<float>(t - opaqueEnd) / fadeDuration : 0.0f;
            alpha = static_cast<unsigned>((1.0f - g) * 255.0f + g * 0.0f);
        }
    }
    // Drift and animation count from the item's own start: start 1000 at time 1250 gives 250. An
    // always shown item counts from the start of the loop, so it jumps back to its first position
    // when the loop wraps.
    const unsigned elapsed = startTime == -1 ? t + 1 : t - static_cast<unsigned>(startTime);
    const float d = static_cast<float>(elapsed);
    sprite->position = Point2<float>(position.x + velocity.x * d, position.y + velocity.y * d);
    sprite->color = TintedGet(alpha);
    // Update gets the whole elapsed time on every draw, not the step since the last one, so the
    // time left by the previous draw must be cleared first.
    sprite->time = 0;
    sprite->Update(elapsed);
    sprite->Draw();
}

void AnimatedBackgroundSeries::Init(JSONValue* item, AnimatedBackground* owner)
{
    const char* const CALLER = "AnimatedBackgroundSeries";
    sprites.allocator = theAllocatorDefault;
    background = owner;
    opaqueDuration = UnsignedGet(item, "OpaqueDuration");
    fadeDuration = UnsignedGet(item, "FadeDuration");
    const Point2<float> origin(0.0f, 0.0f);
    const Point2<float> unit(1.0f, 1.0f);
    item->Point2FGet(&position, "Position", &origin, CALLER, "", false);
    Point2<float> scale;
    item->Point2FGet(&scale, "Scale", &unit, CALLER, "", false);
    JSONValue* series = item->Get("Series");
    for (int i = 0; i < series->SizeGet(); ++i)
    {
        JSONValue* name = series->Get(i);
        // An entry that is not text is left out without a warning; the later sprites move up, so
        // it leaves no gap in the sequence.
        if (name->_valueType != JSONValue::TYPE_STRING || !name->stringValue)
        {
            continue;
        }
        Sprite* sprite = new Sprite;
        sprite->Init(background && background->spriteResourceFile ? background->spriteResourceFile : "",
                     name->stringValue);
        sprite->scale = scale;
        sprites.Add(sprite);
    }
    // Draw divides the time by the period, so this must follow the reading of both durations.
    Precompute();
}

void AnimatedBackgroundSeries::Init(unsigned opaque, unsigned fade, const Point2<float>& where,
                                    AnimatedBackground* owner)
{
    sprites.allocator = theAllocatorDefault;
    opaqueDuration = opaque;
    fadeDuration = fade;
    position = where;
    background = owner;
    Precompute();
}

void AnimatedBackgroundSeries::Deinit()
{
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        sprites[i]->Deinit();
        delete sprites[i];
    }
    sprites.Deinit();
    background = nullptr;
}

void AnimatedBackgroundSeries::Draw(unsigned int t)
{
    // k counts the finished periods and r is the time within the current one. With opaque 800,
    // fade 200 and three sprites, time 2900 gives k = 2 and r = 900: sprite 2 is shown and sprite
    // 0 is half faded in over it. A period of 0 keeps k at 0, so the first sprite stays.
    const unsigned k = period ? t / period : 0;
    const unsigned r = period ? t % period : 0;
    const unsigned n = static_cast<unsigned>(sprites.SizeGet());
    // An empty series must leave before n is used as a divisor.
    if (n == 0)
    {
        return;
    }
    Sprite* current = sprites[static_cast<int>(k % n)];
    current->position = position;
    current->color = AnimatedBackgroundManager::instance.tint;
    current->Draw();
    // During the cross-fade the current sprite stays at full tint and only the next one changes
    // its alpha, drawn second so that it covers the first.
    if (r >= opaqueDuration)
    {
        Sprite* next = sprites[static_cast<int>((k + 1) % n)];
        const float x = fadeDuration ? static_cast<float>(r - opaqueDuration) / fadeDuration : 0.0f;
        next->color = TintedGet(static_cast<unsigned>(x * 255.0f + (1.0f - x) * 0.0f));
        next->position = position;
        next->Draw();
    }
}

void AnimatedBackground::Init(const char* path)
{
    spriteResourceFile = nullptr;
    items.allocator = theAllocatorDefault;
    // The allocator is set before items are added, and the file name is null before Reset, which
    // would otherwise try to delete it.
    Reset();
    if (!theFiles || !JSONParser::GraphicsPathExistsCheck(path, theFiles, nullptr, 0))
    {
        WarningPrintf("AnimatedBackground::Load -- unable to find animated background: \"%s\"\n", path);
        return;
    }
    JSONParser parser;
    JSONValue* document = parser.GraphicsPathLoad(path, theFiles, HEAP_TEMP, HEAP_TEMP, nullptr, 0);
    if (!document)
    {
        WarningPrintf("AnimatedBackground::Load -- failed to load animated background: \"%s\"\n", path);
        return;
    }
    duration = UnsignedGet(document, "Duration");
    JSONValue* resourceFile = document->Get("SpriteResourceFile");
    if (resourceFile->_valueType != JSONValue::TYPE_STRING || !resourceFile->stringValue)
    {
        WarningPrintf("AnimatedBackground -- Missing %s in file: %s\n", "SpriteResourceFile", path);
        document->Deinit();
        delete document;
        return;
    }
    // The document is deleted at the end of this method, so the name has to be copied. It must be
    // set before the loop below, because the items make their sprites from it.
    spriteResourceFile = StringClone(resourceFile->stringValue);
    JSONValue* list = document->Get("Items");
    if (list->SizeGet() > 0)
    {
        items.Reserve(list->SizeGet());
    }
    for (int i = 0; i < list->SizeGet(); ++i)
    {
        JSONValue* element = list->Get(i);
        JSONValue* type = element->Get("Type");
        const char* typeName = type->_valueType == JSONValue::TYPE_STRING ? type->stringValue : nullptr;
        if (typeName && strcmp(typeName, "SpriteAnimationSeries") == 0)
        {
            AnimatedBackgroundSeries* series = new AnimatedBackgroundSeries;
            series->Init(element, this);
            items.Add(series);
        }
        else if (typeName && strcmp(typeName, "Sprite") == 0)
        {
            AnimatedBackgroundSprite* sprite = new AnimatedBackgroundSprite;
            sprite->Init(element, this);
            items.Add(sprite);
        }
        else
        {
            // A missing or non-text type cannot name an item type.
            WarningPrintf("AnimatedBackground -- Unrecognized Item Type: %s\n", typeName ? typeName : "");
        }
    }
    document->Deinit();
    delete document;
}

void AnimatedBackground::Reset()
{
    for (int i = 0; i < items.SizeGet(); ++i)
    {
        items[i]->Deinit();
        delete items[i];
    }
    items.Clear();
    if (spriteResourceFile)
    {
        StringDelete(spriteResourceFile);
    }
    time = 0;
    duration = 0;
}

void AnimatedBackground::Deinit()
{
    Reset();
    items.Deinit();
}

void AnimatedBackground::Update(unsigned int milliseconds)
{
    time += milliseconds;
    if (duration != 0)
    {
        // With duration 10000, time 9900 plus 250 becomes 150, so the overshoot carries into the
        // next round. With duration 0 the time just keeps growing.
        time %= duration;
    }
}

void AnimatedBackground::Draw()
{
    for (int i = 0; i < items.SizeGet(); ++i)
    {
        items[i]->Draw(time);
    }
}
} // namespace Velmora

/*
 * Moves a piece of fruit through its hops and its rest. Init puts the sprite down and starts the
 * first hop; Update steps the running transition, and once it has finished either starts another
 * hop through BounceInit or lets the rest time grow. That rest time is what makes the fruit
 * collectable and later makes it flash.
 */
#include "Fruit.h"

#include "CandidatePick.h"
#include "CubeTop.h"
#include "Debug.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "PellivarConstants.h"
#include "PellivarIds.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
const char* const Fruit::TYPE_NAMES[TYPE_COUNT] = {"Apple",  "Banana", "Cherry",    "Guava",
                                                   "Orange", "Pear",   "Watermelon"};

void Fruit::Init(const Point3<float>& p)
{
    bounces = 0;
    idleTime = 0;
    flashTime = 0;
    type = static_cast<int>(QuibMath::Random(TYPE_COUNT));
    sprite = World().SpriteAdd(TYPE_NAMES[type]);
    if (!sprite)
    {
        DebugPrintf("No sprite template \"%s\"; skipped.\n", TYPE_NAMES[type]);
    }
    SpritePlace::PositionSet(sprite, p);
    BounceInit();
}

void Fruit::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void Fruit::BounceInit()
{
    MainGame& game = MainGame::instance;
    const Point3<float> p = SpritePlace::PositionGet(sprite);
    VornCubeCommon* under = World().CubeGet(p);
    const float a = under ? under->FaceUpAltitudeGet() : p.y;
    VornCubeOpenGL* target =
        CandidatePick::From(game.cubes,
                            [a](VornCubeOpenGL* cube)
                            {
                                // The difference is absolute, so a hop may go up or down. With a
                                // top at 40 under the fruit, a cube at 40.5 is refused and one at
                                // 41 or 39 may be picked.
                                return cube->templateNumber != PellivarIds::CUBE_WALL &&
                                       std::fabs(a - cube->FaceUpAltitudeGet()) >= HOP_HEIGHT_MIN;
                            });
    // With nowhere else to go the hop ends where it starts.
    const Point3<float> e = target ? CubeTop::StandPointGet(target) : p;
    const float distance = Length(e - p);
    // Travel time at constant speed, in ms: 30 units at a speed of 60 give 500. A speed of 0 would
    // divide by zero, so it gives a hop of no length in time.
    const unsigned ms = Constants().FRUIT_SPEED > 0.0f
                            ? static_cast<unsigned>(distance / Constants().FRUIT_SPEED * 1000.0f)
                            : 0;
    transition.Start(0, ms, &ProgressionLinear::instance);
    transition.beginValue = p;
    transition.endValue = e;
}

void Fruit::Update(unsigned ms)
{
    if (!transition.FinishedCheck())
    {
        transition.Update(ms);
        SpritePlace::PositionSet(sprite, transition.ValueGet());
        return;
    }
    // Init's hop counts too: with a bounce count of 3, two more start here and the third finish
    // falls through to the rest.
    bounces++;
    if (bounces < Constants().FRUIT_BOUNCE_COUNT)
    {
        BounceInit();
        return;
    }
    idleTime += ms;
    if (idleTime < Constants().FRUIT_FLASH_TIME)
    {
        return;
    }
    flashTime += ms;
    if (Constants().FRUIT_FLASH_INTERVAL != 0 && flashTime >= Constants().FRUIT_FLASH_INTERVAL)
    {
        // The remainder is kept so the rhythm does not drift: 105 ms at an interval of 100 toggles
        // once and carries 5.
        flashTime %= Constants().FRUIT_FLASH_INTERVAL;
        if (sprite)
        {
            sprite->visible = !sprite->visible;
        }
    }
}
} // namespace Velmora

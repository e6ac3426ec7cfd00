// Corvath's minimap drawn by the playing screen over the real world: each lane's strip has a
// backing that hides whatever the world (cubes, sprites, shots) and the screen effects draw behind
// it, and the icons show on it.
#include "CorvathTestSupport.h"
#include "DisplayTestSupport.h"
#include "Platform/Screen.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"

#include <algorithm>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class MinimapTest : public CorvathFixture
{
protected:
    // The playing screen's own drawing (the layer's frames are drawn over it by the GUI).
    Picture FrameDrawn()
    {
        Screen& screen = Screen::instance;
        screen.PreDraw();
        game.Draw();
        Picture frame = FrameRead();
        screen.PostDraw();
        return frame;
    }
    // The frame's pixel at a point of the 1024 x 768 view.
    static ColorRGBA8 At(const Picture& frame, float x, float y)
    {
        const Point2<int>& view = Screen::instance.gameSize;
        return frame.At(static_cast<int>(x * frame.width / view.x),
                        static_cast<int>(y * frame.height / view.y));
    }
    // The pixels in the view's box (every second one) that differ between two frames.
    static int ChangedCount(const Picture& a, const Picture& b, float x, float y, float width, float height)
    {
        int changed = 0;
        for (float py = y; py < y + height; py += 2.0f)
        {
            for (float px = x; px < x + width; px += 2.0f)
            {
                changed += ColorNear(At(a, px, py), At(b, px, py), 2) ? 0 : 1;
            }
        }
        return changed;
    }
};

TEST_F(MinimapTest, TheStripsHideTheWorldBehindThemAndShowTheIcons)
{
    GameStart(4);
    PlayReach(true);
    const Picture before = FrameDrawn();
    // The world seen from elsewhere: everything the camera shows moves, the minimap stays.
    VornCamera& camera = VornCamera::instance;
    camera.LookAt(camera.eye + Point3<float>(240.0f, 300.0f, -300.0f),
                  camera.target + Point3<float>(0, 0, -300.0f));
    const Picture after = FrameDrawn();
    ASSERT_GT(ChangedCount(before, after, 0, 560, 1024, 60), 1000) << "the world did not move";
    for (int lane = 0; lane < MainGame::LANE_COUNT; ++lane)
    {
        const Point2<float>& origin = MainGame::MAP_LOCATIONS[lane];
        EXPECT_EQ(ChangedCount(before, after, origin.x, origin.y - 84, 300, 88), 0) << "lane " << lane;
    }
    // The ship's icon, cyan and white, over the dark backing.
    const Point2<float> icon = game.WorldToMap(SpritePlace::PositionGet(player.sprite), player.lane);
    const ColorRGBA8 backing = At(after, MainGame::MAP_LOCATIONS[0].x + 2, MainGame::MAP_LOCATIONS[0].y - 70);
    EXPECT_LT(std::max({backing.red, backing.green, backing.blue}), 100);
    int bright = 0;
    for (float dy = -3; dy <= 3; ++dy)
    {
        for (float dx = -3; dx <= 3; ++dx)
        {
            const ColorRGBA8 c = At(after, icon.x + dx, icon.y + dy);
            bright += c.green > 180 && c.blue > 180 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 10);
}
} // namespace

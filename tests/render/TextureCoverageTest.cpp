// Which texels of a texture show, and quads cut down to them.
#include "Bitmap.h"
#include "TextureCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velmora;

namespace
{
// An RGBA8 picture of width x height, empty but for the texels set by Show.
struct Texels
{
    Texels(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4, 0) {}
    void Show(int x, int y, unsigned char red = 0, unsigned char alpha = 255)
    {
        bytes[(static_cast<size_t>(y) * width + x) * 4] = red;
        bytes[(static_cast<size_t>(y) * width + x) * 4 + 3] = alpha;
    }
    void BuildInto(TextureCoverage* coverage)
    {
        Bitmap bitmap;
        bitmap.DataSet(bytes.data(), Point2<int>(width, height), Bitmap::RGBA8);
        EXPECT_TRUE(coverage->Build(&bitmap));
    }
    TextureCoverage Coverage()
    {
        TextureCoverage coverage;
        BuildInto(&coverage);
        return coverage;
    }
    int width, height;
    std::vector<unsigned char> bytes;
};

struct ShownQuad
{
    Point3<float> corners[4];
    float texCoords[8];
};

// The texels [x0, x1) x [y0, y1) of a size x size texture shown by the parallelogram from origin
// along across (texel x) and down (texel y), in strip order.
ShownQuad QuadOf(float x0, float y0, float x1, float y1, float size, const Point3<float>& origin,
                 const Point3<float>& across, const Point3<float>& down)
{
    auto at = [&](float s, float t) { return origin + across * s + down * t; };
    return ShownQuad{
        {at(0, 0), at(0, 1), at(1, 0), at(1, 1)},
        {x0 / size, y0 / size, x0 / size, y1 / size, x1 / size, y0 / size, x1 / size, y1 / size}};
}

bool Near(const Point3<float>& a, const Point3<float>& b)
{
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

TEST(TextureCoverageTest, BoundsAreTheShowingTexelsInsideTheBox)
{
    // Wide enough for three words a row; texels on both sides of a word's edge.
    Texels texels(150, 40);
    texels.Show(63, 5);
    texels.Show(64, 9);
    texels.Show(130, 30);
    // Alpha 0 with colour still adds to a premultiplied blend: it shows.
    texels.Show(2, 20, 200, 0);
    TextureCoverage coverage = texels.Coverage();
    // An empty box when nothing shows.
    const struct
    {
        Box2<int> area;
        Box2<int> shown;
    } cases[] = {
        {{0, 0, 150, 40}, {2, 5, 129, 26}},
        {{60, 0, 10, 40}, {63, 5, 2, 5}},
        {{64, 0, 64, 40}, {64, 9, 1, 1}},
        {{3, 0, 60, 40}, {}},
        {{-10, -10, 510, 510}, {2, 5, 129, 26}},
        {{131, 0, 19, 40}, {}},
        {{63, 6, 1, 34}, {}},
    };
    // The second round comes from the remembered answers.
    for (int round = 0; round < 2; ++round)
    {
        for (const auto& c : cases)
        {
            const Box2<int> shown = coverage.BoundsGet(c.area);
            EXPECT_EQ(shown, c.shown)
                << round << ": " << c.area.x << "," << c.area.y << " " << c.area.width << "x" << c.area.height
                << ": " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
        }
    }
    // Built again from another picture, the same areas are searched afresh.
    Texels other(150, 40);
    other.Show(100, 1);
    other.BuildInto(&coverage);
    EXPECT_EQ(coverage.BoundsGet(cases[0].area), Box2<int>(100, 1, 1, 1));
    EXPECT_EQ(coverage.BoundsGet(cases[1].area), Box2<int>());
}

TEST(TextureCoverageTest, OnlyEightBitFormatsWithAlphaAreRecorded)
{
    std::vector<unsigned char> bytes(4 * 4 * 4, 0);
    const struct
    {
        Bitmap::Format format;
        bool recorded;
    } cases[] = {{Bitmap::RGBA8, true}, {Bitmap::BGRA8, true},   {Bitmap::LA8, true},
                 {Bitmap::RGB8, false}, {Bitmap::RGB565, false}, {Bitmap::RGBA4, false}};
    for (const auto& c : cases)
    {
        Bitmap bitmap;
        bitmap.DataSet(bytes.data(), Point2<int>(4, 4), c.format);
        TextureCoverage coverage;
        EXPECT_EQ(coverage.Build(&bitmap), c.recorded) << int(c.format);
        EXPECT_EQ(coverage.EmptyCheck(), !c.recorded) << int(c.format);
    }
}

TEST(TextureCoverageTest, QuadsAreCutToTheShowingTexelsAndOneAround)
{
    // A 64 x 64 cell at (64, 0) of a 128 x 128 sheet shows texels [20, 30) x [40, 44) of it.
    Texels texels(128, 128);
    for (int y = 40; y < 44; ++y)
    {
        for (int x = 84; x < 94; ++x)
        {
            texels.Show(x, y);
        }
    }
    // The cell to the left of the one below shows a texel by their shared edge.
    texels.Show(63, 100);
    TextureCoverage coverage = texels.Coverage();

    const Point3<float> origin(10, 20, 0.5f);
    // Upright and twice the size; turned and slanted; mirrored left to right.
    const Point3<float> acrossUpright(128, 0, 0), downUpright(0, 128, 0);
    const Point3<float> acrossTurned(40, 30, 1), downTurned(-30, 40, 2);
    struct Case
    {
        const char* name;
        ShownQuad quad;
        TextureCoverage::Trim trim;
        // Where the cut quad starts and ends along the quad, as fractions (s across, t down).
        float s0, s1, t0, t1;
    } cases[] = {
        {"upright", QuadOf(64, 0, 128, 64, 128, origin, acrossUpright, downUpright),
         TextureCoverage::TRIM_SMALLER, 19 / 64.0f, 31 / 64.0f, 39 / 64.0f, 45 / 64.0f},
        {"turned", QuadOf(64, 0, 128, 64, 128, origin, acrossTurned, downTurned),
         TextureCoverage::TRIM_SMALLER, 19 / 64.0f, 31 / 64.0f, 39 / 64.0f, 45 / 64.0f},
        {"mirrored", QuadOf(128, 0, 64, 64, 128, origin, acrossUpright, downUpright),
         TextureCoverage::TRIM_SMALLER, 33 / 64.0f, 45 / 64.0f, 39 / 64.0f, 45 / 64.0f},
        // The first cell shows nothing, even half a texel beyond its edges.
        {"empty", QuadOf(0, 0, 64, 64, 128, origin, acrossUpright, downUpright), TextureCoverage::TRIM_EMPTY,
         0, 0, 0, 0},
        // Filtering at the left edge of the cell below reads its neighbour's texel: the edge stays.
        {"edge", QuadOf(64, 64, 128, 128, 128, origin, acrossUpright, downUpright),
         TextureCoverage::TRIM_SMALLER, 0, 1 / 64.0f, 35 / 64.0f, 38 / 64.0f},
        // Too few texels to be worth a search.
        {"small", QuadOf(80, 36, 96, 48, 128, origin, acrossUpright, downUpright), TextureCoverage::TRIM_NONE,
         0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        Point3<float> corners[4];
        float texCoords[8];
        ASSERT_EQ(coverage.TrimGet(c.quad.corners, c.quad.texCoords, corners, texCoords), c.trim) << c.name;
        if (c.trim != TextureCoverage::TRIM_SMALLER)
        {
            continue;
        }
        const Point3<float>* q = c.quad.corners;
        auto at = [&](float s, float t) { return q[0] + (q[2] - q[0]) * s + (q[1] - q[0]) * t; };
        EXPECT_TRUE(Near(corners[0], at(c.s0, c.t0))) << c.name;
        EXPECT_TRUE(Near(corners[1], at(c.s0, c.t1))) << c.name;
        EXPECT_TRUE(Near(corners[2], at(c.s1, c.t0))) << c.name;
        EXPECT_TRUE(Near(corners[3], at(c.s1, c.t1))) << c.name;
        // Texture coordinates follow the corners.
        const float* uv = c.quad.texCoords;
        const float u0 = uv[0] + (uv[4] - uv[0]) * c.s0;
        const float u1 = uv[0] + (uv[4] - uv[0]) * c.s1;
        const float v0 = uv[1] + (uv[3] - uv[1]) * c.t0;
        const float v1 = uv[1] + (uv[3] - uv[1]) * c.t1;
        const float expected[8] = {u0, v0, u0, v1, u1, v0, u1, v1};
        for (int i = 0; i < 8; ++i)
        {
            EXPECT_NEAR(texCoords[i], expected[i], 1e-6f) << c.name << " " << i;
        }
    }
}

TEST(TextureCoverageTest, OtherShapesStayWhole)
{
    Texels texels(64, 64);
    texels.Show(30, 30);
    TextureCoverage coverage = texels.Coverage();
    const Point3<float> origin(0, 0, 0);
    ShownQuad upright = QuadOf(0, 0, 64, 64, 64, origin, Point3<float>(64, 0, 0), Point3<float>(0, 64, 0));
    ShownQuad kite = upright;
    kite.corners[3].x += 5.0f;
    ShownQuad rotatedTexture = upright;
    rotatedTexture.texCoords[2] = 0.5f;
    Texels solid(64, 64);
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            solid.Show(x, y);
        }
    }
    TextureCoverage solidCoverage = solid.Coverage();
    TextureCoverage none;
    Point3<float> corners[4];
    float texCoords[8];
    EXPECT_EQ(coverage.TrimGet(kite.corners, kite.texCoords, corners, texCoords), TextureCoverage::TRIM_NONE);
    EXPECT_EQ(coverage.TrimGet(rotatedTexture.corners, rotatedTexture.texCoords, corners, texCoords),
              TextureCoverage::TRIM_NONE);
    EXPECT_EQ(solidCoverage.TrimGet(upright.corners, upright.texCoords, corners, texCoords),
              TextureCoverage::TRIM_NONE);
    EXPECT_EQ(none.TrimGet(upright.corners, upright.texCoords, corners, texCoords),
              TextureCoverage::TRIM_NONE);
    EXPECT_EQ(coverage.TrimGet(upright.corners, upright.texCoords, corners, texCoords),
              TextureCoverage::TRIM_SMALLER);
}
} // namespace

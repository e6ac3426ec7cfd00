#pragma once
// A picture behind the world that scrolls endlessly along x or y: two copies side by side, the
// second filling what the first leaves uncovered. Sized in percent of the world's viewport.
// Main thread only, with the OpenGL context current for Init, Deinit and Draw.
//
// A missing picture or one of zero size gives no background (nothing is drawn). A negative
// "Speed" scrolls the other way (with a warning). Deinit may be called any number of times.

#include "Box2.h"
#include "Point2.h"

namespace Velmora
{
class ImageOpenGL;
class JSONValue;

class VornScrollingBackground
{
public:
    VornScrollingBackground() {}
    virtual ~VornScrollingBackground() {}

    virtual void Init(JSONValue* description);
    // Unloads the picture, forgets picture and name.
    virtual void Deinit();
    virtual void Update(unsigned dt);
    virtual void Draw();

    // The copies' sources and positions for the scroll position (pixels) along x (horizontal) or
    // y, for a picture of size and the given scale; pure.
    static void CopiesGet(float scroll, bool horizontal, const Point2<float>& size,
                          const Point2<float>& scale, Box2<float> sources[2], Point2<float> positions[2]);

    const char* name = nullptr;
    ImageOpenGL* image = nullptr;
    Point2<float> sizePercent;
    Point2<float> scale;
    int msPerPixelY = 0;
    int msPerPixelX = 0;
    float scrollPosition = 0.0f;
    Point2<float> copyPosition[2];
    Box2<float> copySource[2];
    unsigned elapsed = 0;
    bool visible = true;
    // -1 when the scroll runs backwards.
    float direction = 1.0f;

private:
    Point2<float> PictureSizeGet();
    static int MsPerPixelGet(float speed);
};
} // namespace Velmora

// The root window read through Xlib, apart from the engine's headers (Xlib has a Screen type).
#include "RootPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Velmora
{
namespace TestSupport
{
// Each call opens its own connection to the display and closes it again, so nothing of X outlives
// the returned picture.
Picture RootPictureRead()
{
    Picture picture;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        return picture;
    }
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    // ZPixmap keeps each pixel's value whole for XGetPixel; a null image leaves the picture empty.
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image)
    {
        picture = Picture(attributes.width, attributes.height);
        for (int y = 0; y < picture.height; ++y)
        {
            for (int x = 0; x < picture.width; ++x)
            {
                const unsigned long pixel = XGetPixel(image, x, y);
                // Expects red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x28C85A
                // gives 40, 200, 90.
                picture.At(x, y) = ColorRGBA8((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255, 255);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}
} // namespace TestSupport
} // namespace Velmora

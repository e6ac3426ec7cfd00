#pragma once
// The program's own mouse cursor: a picture drawn at the combined mouse's position, its top-left
// corner on the hot spot. Main thread only.

namespace Velmora
{
class ImageOpenGL;

class CursorSimple
{
public:
    CursorSimple() {}
    CursorSimple(const CursorSimple&) = delete;
    CursorSimple& operator=(const CursorSimple&) = delete;

    // The picture the frame's cursor shows, behind the graphics search paths.
    static constexpr const char* IMAGE_NAME = "Sprites/Cursor";

    // Visible (one form leaves the flag as it is); loads the shared, counted image of that name from theFiles
    // when the name is not null (a missing picture is the image manager's warning and leaves no image).
    void Init(const char* imageName);
    // Gives the image back.
    void Deinit();
    // Draws the image at the combined mouse's position while visible; nothing without an image.
    void Draw();

    ImageOpenGL* image = nullptr;
    // Games write it to show or hide the cursor.
    bool visible = false;
};
} // namespace Velmora

#pragma once
// The OpenGL 2.0 layer of the screen: the four built-in shader programs, the cached draw state
// (program, bound texture, colour, matrices), the batch of textured quads, the two-dimensional
// draw mode with aspect-ratio compensation, lines and rectangles, the choice of a display mode and
// the copy of the frame buffer. Every operation runs on the main thread with the OpenGL context
// current.
//
// Textured quads are gathered and drawn together; the gathered ones are drawn before any other
// draw, state change or read of the frame buffer made through the screen. Code that calls OpenGL
// itself calls BatchFlush first and binds textures through TextureBind.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "HeapID.h"
#include "Matrix44.h"
#include "Point2.h"
#include "Point3.h"
#include "QuadBatch.h"
#include "ScreenCommon.h"
#include "Table.h"
#include "TextureCoverage.h"

#include <cstddef>
#include <vector>

namespace Velmora
{
class Bitmap;
class FileManager;
class ImageOpenGL;
class JSONValue;
class TextureOpenGL;

class ScreenOpenGL : public ScreenCommon
{
public:
    // A display mode of the platform; the platform owns the handle.
    struct DisplayMode
    {
        void* mode;
        int width;
        int height;
    };

    ScreenOpenGL() {}

    // Whether the two-dimensional view is shrunk to keep its aspect ratio; false here.
    virtual bool AspectRatioCompensateCheck();
    // Appends the available display modes; none here.
    virtual void DisplayModesGet(Table<DisplayMode>* modes);
    // The desktop's size before any mode switch; (0, 0) here.
    virtual Point2<int> DesktopSizeGet();

    // Device start-up: refuses (fatally) a system without OpenGL 2.0 or 1024x1024 textures,
    // builds both programs, sets blending, makes the copy sampler where the device has sampler
    // objects and enters the two-dimensional mode. True.
    bool OpenGLInit();
    // Deletes both programs and the copy sampler.
    void OpenGLDeinit();
    // The smaller of the largest square 32-bit and 24-bit textures the device accepts; both
    // are also stored.
    int TextureSizeMaxGet();
    void ClearColorSet(const ColorRGBA8& colour);

    // Builds one program from two texts of files; compile and link failures are warnings and
    // the names are stored whatever happened. Missing texts are assertions.
    void ShaderProgramInit(const char* vertexName, const char* fragmentName, FileManager* files,
                           unsigned* vertexShader, unsigned* fragmentShader, unsigned* shaderProgram);
    // Deletes the non-zero names and sets them to 0.
    void ShaderProgramDeinit(unsigned* vertexShader, unsigned* fragmentShader, unsigned* shaderProgram);
    // True on success; a failure warns with the driver's log.
    bool ShaderCompile(unsigned shader);
    bool ShaderProgramLink(unsigned program);
    bool ShaderProgramValidate(unsigned program);
    // Warns and returns true when OpenGL reports an error.
    bool ErrorCheck(const char* label);

    // Enters the two-dimensional draw state: textured program, white, viewport over the frame
    // buffer, orthographic projection with y down (game size, or frame-buffer size when
    // native), aspect compensation and scissor unless native, depth off.
    void DrawMode2D(bool native);
    // Begins a frame (clears colour and depth) unless one is begun.
    void PreDraw();
    // Ends a begun frame: waits for the device.
    void PostDraw();

    // Sends the top model-view matrix when it changed (or when forced); the batch is drawn first
    // and the selected program bound.
    void ModelViewMatrixFlush(bool force);
    // Sends the colour premultiplied by its alpha when it differs from the last one (or forced).
    void ColorPreMultiplyAlphaSet(const ColorRGBA8& colour, bool force);
    // Selects the textured or untextured program when that changes (or forced) and re-sends
    // colour, model-view and projection to it.
    void TexturingEnabledSet(bool textured, bool force);
    // Bit 0 the position array, bit 1 the texture-coordinate array, bit 2 the colour array, bit 3
    // the centre array.
    void VertexAttributesEnabledSet(unsigned bits);
    int VertexAttributePositionLocationGet() const { return 0; }
    int VertexAttributeTexCoord0LocationGet() const { return 1; }
    int VertexAttributeColorLocationGet() const { return 2; }
    int VertexAttributeCentreLocationGet() const { return 3; }
    // Binds a 2D texture unless it is the bound one.
    void TextureBind(unsigned texture);
    // Before a texture's pixels change or its name is deleted: gathered quads of it are drawn,
    // the bound-texture cache forgets it and it counts as not opaque.
    void TextureRelease(unsigned texture);
    // Records whether every pixel of a texture has full alpha (its upload tells); a texture never
    // recorded is not opaque. Gathered quads of an opaque texture whose colours all have full
    // alpha are drawn without blending, which gives the same picture with less work.
    void TextureOpaqueSet(unsigned texture, bool opaque);
    bool TextureOpaqueCheck(unsigned texture) const;
    // Records which texels of a texture show anything (its upload tells), so that gathered quads
    // of it cover only those (TextureCoverage::TrimGet); a texture never recorded, or whose format
    // has no alpha, keeps its quads whole.
    void TextureCoverageSet(unsigned texture, const Bitmap* bitmap);
    // glDrawElements of triangles, with blending off for this call when opaque (opaque pixels in
    // opaque colours replace what is below: blending would give the same). Blending stays on
    // otherwise.
    void TrianglesDraw(int indexCount, unsigned indexType, const void* indices, bool opaque);

    // Gathers a textured quad: corners in model space as a triangle strip (top-left,
    // bottom-left, top-right, bottom-right), placed by the top model-view matrix now, texture
    // coordinates as four (u, v) pairs, a straight-alpha colour. The gathered quads are drawn
    // first when the texture differs or the batch is full. Adds 2 to the polygon count.
    // Where the texture's coverage is recorded and depth writes are off, the quad is first cut
    // down to the texels that show, or left out when none does: the picture is the same.
    // Given the texture's size, a quad that lands in the two-dimensional mode as a copy of one
    // texel to a pixel (QuadBatch::TexelExactCheck) is sampled nearest, which draws the same
    // picture with less work; such quads and the others are gathered apart.
    void QuadAdd(unsigned texture, const Point3<float> corners[4], const float texCoords[8],
                 const ColorRGBA8& colour, const Point2<int>& textureSize = Point2<int>());
    // Draws the gathered quads in one call; nothing when there are none.
    void BatchFlush();
    // Before drawing from a vertex buffer of world-space corners (position, texture coordinates,
    // straight-alpha colour, the centre the fade is measured from): draws the batch, binds the
    // world program with the projection, the top model-view matrix and the fade, and enables the
    // four arrays. With shaded, a corner's red, green and blue are the grey of the fade at its
    // centre's distance from fadeCentre (full up to fromDistance, black from toDistance).
    void WorldDrawPrepare(bool shaded, const Point3<float>& fadeCentre, float fromDistance, float toDistance);
    // Draws the batch, stores and sends the projection unchanged.
    void ProjectionNativeSet(const Matrix44& matrix);
    // The scale that keeps the game view's aspect ratio on the desktop. Zero sizes are
    // assertions.
    Point2<float> AspectRatioCompensationGet();
    void DepthBufferClear();

    // Draw calls. 2D lines are nudged so that the last pixel is covered; lines count no polygons.
    void LineDraw(const Point2<float>& a, const Point2<float>& b, const ColorRGBA8& colour, float width);
    void LineDraw(const Point3<float>& a, const Point3<float>& b, const ColorRGBA8& colour, float width);
    // The outline inside box; nothing for a zero width or height.
    void RectangleDraw(const Box2<float>& box, const ColorRGBA8& colour, float width);
    // Adds 2 to the polygon count.
    void RectangleFilledDraw(const Box2<float>& box, const ColorRGBA8& colour);

    // New empty objects; the heap is not used. Never null.
    ImageOpenGL* ImageCreate(HeapID heap);
    TextureOpenGL* TextureCreate(HeapID heap);

    // Copies the back buffer, top row first, into an RGB8 or RGBA8 bitmap of the frame-buffer
    // size (anything else is an assertion).
    void ScreenshotCopy(Bitmap* screenCopy);
    // The display mode for full screen: the smallest that holds the (compensated) game view,
    // else the largest; modes larger than the desktop are skipped. False when there is none.
    bool BestDisplayModeGet(DisplayMode* mode);
    // Chooses a graphics resolution set from a JSON array of "x|y" sizes for a device; each
    // output is written only when given.
    static void iOSResolutionSettingsGet(const Point2<int>& deviceSize, JSONValue* settings,
                                         Point2<int>* size, char* path, size_t pathSize, char* commonPath,
                                         size_t commonPathSize);

    bool drawing = false;
    Point2<int> gameSize;
    Point2<int> frameBufferSize;
    // 1 asks for aspect-ratio compensation.
    int aspectRatioCompensation = 0;
    unsigned vertexAttributesEnabled = 0;
    bool texturingEnabled = false;
    // Straight alpha, as last sent.
    ColorRGBA8 colorCurrent;
    Matrix44 projection;
    unsigned programCurrent = 0;
    unsigned texturedVertexShader = 0;
    unsigned texturedFragmentShader = 0;
    unsigned texturedProgram = 0;
    unsigned untexturedVertexShader = 0;
    unsigned untexturedFragmentShader = 0;
    unsigned untexturedProgram = 0;
    unsigned batchVertexShader = 0;
    unsigned batchFragmentShader = 0;
    unsigned batchProgram = 0;
    unsigned worldVertexShader = 0;
    unsigned worldFragmentShader = 0;
    unsigned worldProgram = 0;
    int uniformWorldProjectionMatrix = -1;
    int uniformWorldModelViewMatrix = -1;
    int uniformWorldFadeCentre = -1;
    int uniformWorldFadeDistances = -1;
    // The program in use on the device; programCurrent is the one selected for direct draws.
    unsigned programBound = 0;
    unsigned textureBound = 0;
    // Counts projection changes; the batch program's copy is sent when it lags behind.
    unsigned projectionSerial = 1;
    unsigned batchProjectionSerial = 0;
    unsigned worldProjectionSerial = 0;
    int uniformBatchProjectionMatrix = -1;
    // Draw calls of the frame in progress.
    int drawCallCount = 0;
    int uniformModelViewMatrix = -1;
    int uniformProjectionMatrix = -1;
    int uniformColorModulative = -1;
    int textureSizeMax32Bit = 0;
    int textureSizeMax24Bit = 0;
    // Samples nearest, for quads that copy a texel to a pixel; 0 on a device without sampler
    // objects (such quads are then sampled as their texture says).
    unsigned copySampler = 0;
    // Whether the projection maps a unit to a pixel with pixel edges on whole units: the
    // two-dimensional mode over a frame buffer of its own size.
    bool pixelsExact = false;

private:
    void ProgramBind(unsigned program);
    void DeviceCacheReset();
    // Untextured program, matrix, colour and the position array alone.
    void UntexturedDrawPrepare(const ColorRGBA8& colour);
    void PositionsDraw(unsigned mode, const float* positions, int count);
    // Whether drawing writes depth (depth test and depth writes on); read from the device once
    // for the gathered quads, since they are drawn before any change of either.
    bool DepthWritesCheck();
    // Makes copySampler where the device has sampler objects.
    void CopySamplerInit();

    QuadBatch batch;
    // By texture name: whether its pixels are all opaque.
    std::vector<bool> texturesOpaque;
    // By texture name: which of its texels show.
    std::vector<TextureCoverage> texturesCoverage;
    // Whether drawing wrote depth when the gathered quads began, once read for them.
    bool batchDepthWrites = false;
    bool batchDepthWritesKnown = false;
};
} // namespace Velmora

/*
 * Draws quads, lines, rectangles and the set-up for world geometry through OpenGL shader programs.
 * QuadAdd places textured quads on the processor and gathers them in a batch, which BatchFlush
 * draws when the texture or sampling changes, the batch is full or something else is about to draw
 * or change state. The bound program, texture, vertex arrays and sent projections are remembered
 * to skip repeated calls, so code that changes them directly must keep those records in step.
 * OpenGLInit needs a current context and a matrix stack that already has its base entry; PreDraw
 * and PostDraw enclose a frame.
 */
#include <epoxy/gl.h>

#include "ScreenOpenGL.h"

#include "Bitmap.h"
#include "Debug.h"
#include "FileManagerRAM.h"
#include "ImageOpenGL.h"
#include "JSONValue.h"
#include "Memory.h"
#include "OpenGLVersion.h"
#include "ShadersMain.h"
#include "TextureOpenGL.h"
#include "UTF8.h"

#include <cmath>

namespace Velmora
{
namespace
{
const int TEXTURE_SIZE_REQUIRED = 1024;
const int SHADER_LOG_SIZE_MAX = 1024;
// The debug output of TextureSizeMaxGet is given once per process.
bool textureSizesPrinted = false;

// The largest square texture of the format the proxy accepts, probing down from the smallest
// power of two not below maximum; 0 when none is.
int TextureSizeProbe(int maximum, GLint internalFormat, GLenum format)
{
    int size = 0;
    if (maximum > 0)
    {
        // Starts from the lowest set bit and doubles until maximum is reached. For 4096 that is
        // 4096 at once; for 6144 the lowest bit is 2048, which grows through 4096 to 8192.
        size = maximum & -maximum;
        while (size < maximum)
        {
            size <<= 1;
        }
    }
    for (; size > 0; size >>= 1)
    {
        // A proxy texture allocates no storage. The driver only checks whether such a texture
        // would be accepted and reports width 0 when it would not.
        glTexImage2D(GL_PROXY_TEXTURE_2D, 0, internalFormat, size, size, 0, format, GL_UNSIGNED_BYTE,
                     nullptr);
        GLint width = 0;
        glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        if (width != 0)
        {
            return size;
        }
    }
    return 0;
}

// Reads a shader's or program's information log into a temporary block and warns with it.
void LogWarn(GLuint object, bool program, const char* plainMessage, const char* logMessage,
             const char* noBufferMessage)
{
    // The length OpenGL reports includes the terminating zero, and it is 0 when there is no log.
    GLint length = 0;
    if (program)
    {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    else
    {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    if (length <= 0)
    {
        WarningPrintf("%s", plainMessage);
        return;
    }
    // A longer log is cut to this size, terminator included.
    if (length > SHADER_LOG_SIZE_MAX)
    {
        length = SHADER_LOG_SIZE_MAX;
    }
    char* buffer = static_cast<char*>(_QuibMallocEx(length, HEAP_TEMP, 8));
    if (!buffer)
    {
        WarningPrintf("%s", noBufferMessage);
        return;
    }
    // Leaves an empty string if the call below writes nothing.
    buffer[0] = 0;
    if (program)
    {
        glGetProgramInfoLog(object, length, nullptr, buffer);
    }
    else
    {
        glGetShaderInfoLog(object, length, nullptr, buffer);
    }
    buffer[length - 1] = 0;
    WarningPrintf(logMessage, buffer);
    QuibFree(buffer);
}

// Sends top as a 4x4 matrix to the bound program's uniform at location.
void MatrixUniformSend(int location, const Matrix43& top)
{
    // OpenGL expects columns one after another, so each row of this initialiser is one column:
    // three axes, then the translation. The uniform goes to the program in use, which the caller
    // has to bind first.
    const GLfloat matrix[16] = {top.xAxis.x,       top.xAxis.y,       top.xAxis.z,       0.0f,
                                top.yAxis.x,       top.yAxis.y,       top.yAxis.z,       0.0f,
                                top.zAxis.x,       top.zAxis.y,       top.zAxis.z,       0.0f,
                                top.translation.x, top.translation.y, top.translation.z, 1.0f};
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
}
} // namespace

// ---- Set-up and limits ----------------------------------------------------------------------

bool ScreenOpenGL::AspectRatioCompensateCheck()
{
    // With this answer DrawMode2D keeps its scale at (1, 1) and fills the whole frame buffer.
    return false;
}

// The table is left as it came, so a search through an empty one finds no mode.
void ScreenOpenGL::DisplayModesGet(Table<DisplayMode>*) {}

Point2<int> ScreenOpenGL::DesktopSizeGet()
{
    // AspectRatioCompensationGet asserts that the height is not 0, so it needs a real size in
    // place of this one.
    return Point2<int>(0, 0);
}

bool ScreenOpenGL::OpenGLInit()
{
    // The version check below relies on what is read here.
    OpenGLVersionsRead();
    if (!OpenGLVersion20Check())
    {
        ErrorPrintf("OpenGL 2.0 does not seem to be supported by this system.  You may need to update your "
                    "graphics drivers to use this software.\n");
    }
    if (TextureSizeMaxGet() < TEXTURE_SIZE_REQUIRED)
    {
        ErrorPrintf("This system does not seem to support the required texture size (%dx%d).You may need to "
                    "update your graphics drivers to use this software.\n",
                    TEXTURE_SIZE_REQUIRED, TEXTURE_SIZE_REQUIRED);
    }

    // Comes before the first ProgramBind: a program name remembered from an earlier context could
    // equal a new one and suppress the call that binds it.
    DeviceCacheReset();
    ClearColorSet(COLOR_RGBA8_TRANSPARENT);
    projection = Matrix44();
    // Pictures of 3-byte pixels have rows that are not multiples of 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // The shader texts come from an archive built into the program, so no file on disk is needed.
    FileManagerRAM shaderFiles;
    shaderFiles.Init(&SHADERS_MAIN_ARCHIVE);
    ShaderProgramInit("QuibTexturedVS.glsl", "QuibTexturedFS.glsl", &shaderFiles, &texturedVertexShader,
                      &texturedFragmentShader, &texturedProgram);
    ShaderProgramInit("QuibUntexturedVS.glsl", "QuibUntexturedFS.glsl", &shaderFiles, &untexturedVertexShader,
                      &untexturedFragmentShader, &untexturedProgram);
    ShaderProgramInit("QuibBatchVS.glsl", "QuibBatchFS.glsl", &shaderFiles, &batchVertexShader,
                      &batchFragmentShader, &batchProgram);
    // The world program shares the batch's fragment text but compiles its own shader object, so
    // every program can be released by itself.
    ShaderProgramInit("QuibWorldVS.glsl", "QuibBatchFS.glsl", &shaderFiles, &worldVertexShader,
                      &worldFragmentShader, &worldProgram);
    shaderFiles.Deinit();
    // glUniform calls act on the program in use, so each program is bound before its uniforms are
    // set.
    ProgramBind(batchProgram);
    uniformBatchProjectionMatrix = glGetUniformLocation(batchProgram, "projectionMatrix");
    // Texture unit 0 is the unit TextureBind and the copy sampler work with.
    glUniform1i(glGetUniformLocation(batchProgram, "diffuseTexture"), 0);
    ProgramBind(worldProgram);
    uniformWorldProjectionMatrix = glGetUniformLocation(worldProgram, "projectionMatrix");
    uniformWorldModelViewMatrix = glGetUniformLocation(worldProgram, "modelViewMatrix");
    uniformWorldFadeCentre = glGetUniformLocation(worldProgram, "fadeCentre");
    uniformWorldFadeDistances = glGetUniformLocation(worldProgram, "fadeDistances");
    glUniform1i(glGetUniformLocation(worldProgram, "diffuseTexture"), 0);

    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added unscaled. White at alpha 128 is stored as
    // about 0.502 and lets about 0.498 of the background through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    CopySamplerInit();

    // Comes last because it needs the linked programs. It also selects the textured program, looks
    // up its uniforms and sends the top matrix, which is why the matrix stack must not be empty
    // here.
    DrawMode2D(false);
    return true;
}

void ScreenOpenGL::CopySamplerInit()
{
    copySampler = 0;
    // The version is ten times the major number plus the minor, so 33 is 3.3. Sampler objects are
    // core from desktop 3.3 and from ES 3.0; desktop 3.2 needs the extension.
    const int version = epoxy_gl_version();
    const bool samplers = epoxy_is_desktop_gl()
                              ? version >= 33 || epoxy_has_gl_extension("GL_ARB_sampler_objects")
                              : version >= 30;
    if (!samplers)
    {
        // With copySampler 0, QuadAdd marks no quad as texel-exact, and the textures' own
        // filtering is used throughout.
        return;
    }
    glGenSamplers(1, &copySampler);
    glSamplerParameteri(copySampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(copySampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A bound sampler replaces the texture's wrap modes as well as its filters, so both have to be
    // set here.
    glSamplerParameteri(copySampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(copySampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void ScreenOpenGL::OpenGLDeinit()
{
    // Waiting quads are dropped, not drawn.
    batch.Clear();
    // A program in use is only marked for deletion, so it is released first. Shaders attached to a
    // program likewise live on until that program goes.
    glUseProgram(0);
    programCurrent = 0;
    ShaderProgramDeinit(&texturedVertexShader, &texturedFragmentShader, &texturedProgram);
    ShaderProgramDeinit(&untexturedVertexShader, &untexturedFragmentShader, &untexturedProgram);
    ShaderProgramDeinit(&batchVertexShader, &batchFragmentShader, &batchProgram);
    ShaderProgramDeinit(&worldVertexShader, &worldFragmentShader, &worldProgram);
    if (copySampler)
    {
        glDeleteSamplers(1, &copySampler);
        copySampler = 0;
    }
    // Also clears programBound, which the direct glUseProgram call above did not update.
    DeviceCacheReset();
}

// A new context starts with nothing bound and no array enabled.
void ScreenOpenGL::DeviceCacheReset()
{
    batch.Clear();
    batch.texture = 0;
    for (int location = 0; location < 4; ++location)
    {
        // Called directly because the remembered bits may belong to another context, and
        // VertexAttributesEnabledSet would skip arrays it believes are off.
        glDisableVertexAttribArray(location);
    }
    vertexAttributesEnabled = 0;
    texturingEnabled = false;
    // The next ProgramBind of a real program then reaches glUseProgram.
    programBound = 0;
    textureBound = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
    // ProjectionNativeSet counts projectionSerial up, so 0 stands for a projection not yet sent,
    // and the next batch or world draw sends it.
    batchProjectionSerial = 0;
    worldProjectionSerial = 0;
}

int ScreenOpenGL::TextureSizeMaxGet()
{
    // Stays 0 if the query fails, in which case both probes return 0.
    GLint maximum = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
    textureSizeMax32Bit = TextureSizeProbe(maximum, GL_RGBA, GL_RGBA);
    textureSizeMax24Bit = TextureSizeProbe(maximum, GL_RGB, GL_RGB);
    if (!textureSizesPrinted)
    {
        textureSizesPrinted = true;
        DebugPrintf("GL_MAX_TEXTURE_SIZE: %d\n", maximum);
        DebugPrintf("Max square LOD level 0 32-bit texture size: %d\n", textureSizeMax32Bit);
        DebugPrintf("Max square LOD level 0 24-bit texture size: %d\n", textureSizeMax24Bit);
    }
    // The smaller result holds for both formats: 8192 with alpha and 4096 without give 4096.
    return textureSizeMax32Bit < textureSizeMax24Bit ? textureSizeMax32Bit : textureSizeMax24Bit;
}

void ScreenOpenGL::ClearColorSet(const ColorRGBA8& colour)
{
    glClearColor(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, colour.alpha / 255.0f);
}

void ScreenOpenGL::ShaderProgramInit(const char* vertexName, const char* fragmentName, FileManager* files,
                                     unsigned* vertexShader, unsigned* fragmentShader,
                                     unsigned* shaderProgram)
{
    QUIB_ASSERT(vertexShader);
    QUIB_ASSERT(fragmentShader);
    QUIB_ASSERT(shaderProgram);

    unsigned long vertexShaderFileLength = 0;
    // Loaded as text into the temporary heap. A missing or empty file is an assertion, as the
    // shader could not be built.
    char* vertexShaderFileContent = files->TextFileLoad(vertexName, &vertexShaderFileLength, 8, HEAP_TEMP);
    QUIB_ASSERT(vertexShaderFileContent);
    QUIB_ASSERT(vertexShaderFileLength);
    unsigned long fragmentShaderFileLength = 0;
    char* fragmentShaderFileContent =
        files->TextFileLoad(fragmentName, &fragmentShaderFileLength, 8, HEAP_TEMP);
    QUIB_ASSERT(fragmentShaderFileContent);
    QUIB_ASSERT(fragmentShaderFileLength);

    GLuint vertex = glCreateShader(GL_VERTEX_SHADER);
    GLuint fragment = glCreateShader(GL_FRAGMENT_SHADER);
    const GLchar* vertexText = vertexShaderFileContent;
    const GLchar* fragmentText = fragmentShaderFileContent;
    // The null length array tells OpenGL that the text ends with a zero.
    glShaderSource(vertex, 1, &vertexText, nullptr);
    glShaderSource(fragment, 1, &fragmentText, nullptr);
    // glShaderSource has copied the text, so it can go before compilation.
    files->TextFileUnload(vertexShaderFileContent);
    files->TextFileUnload(fragmentShaderFileContent);

    // A failed compile or link is only warned about. The three names are stored all the same, so
    // ShaderProgramDeinit can release them.
    ShaderCompile(vertex);
    ShaderCompile(fragment);

    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at the next link, so they are bound before it. Sharing them across
    // programs lets one set of enabled arrays serve whichever program is bound. Binding a name
    // that a shader lacks is not an error.
    glBindAttribLocation(program, VertexAttributePositionLocationGet(), "attributePosition");
    glBindAttribLocation(program, VertexAttributeTexCoord0LocationGet(), "attributeTexCoord0");
    glBindAttribLocation(program, VertexAttributeColorLocationGet(), "attributeColor");
    glBindAttribLocation(program, VertexAttributeCentreLocationGet(), "attributeCentre");
    ShaderProgramLink(program);

    *vertexShader = vertex;
    *fragmentShader = fragment;
    *shaderProgram = program;
}

void ScreenOpenGL::ShaderProgramDeinit(unsigned* vertexShader, unsigned* fragmentShader,
                                       unsigned* shaderProgram)
{
    QUIB_ASSERT(vertexShader);
    QUIB_ASSERT(fragmentShader);
    QUIB_ASSERT(shaderProgram);
    // Names are set to 0 after deletion, so a second call does nothing.
    if (*vertexShader)
    {
        glDeleteShader(*vertexShader);
        *vertexShader = 0;
    }
    if (*fragmentShader)
    {
        glDeleteShader(*fragmentShader);
        *fragmentShader = 0;
    }
    if (*shaderProgram)
    {
        glDeleteProgram(*shaderProgram);
        *shaderProgram = 0;
    }
}

// ---- Shaders --------------------------------------------------------------------------------

bool ScreenOpenGL::ShaderCompile(unsigned shader)
{
    glCompileShader(shader);
    GLint status = 0;
    // glCompileShader returns nothing, so success has to be queried.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status)
    {
        return true;
    }
    LogWarn(shader, false, "ScreenOpenGL::ShaderCompile -- Shader compilation failed.\n",
            "ScreenOpenGL::ShaderCompile -- Shader compilation failed...\n%s\n",
            "ScreenOpenGL::ShaderCompile -- Shader compilation failed.  Also unable to allocate "
            "logInfoBuffer.\n");
    return false;
}

bool ScreenOpenGL::ShaderProgramLink(unsigned program)
{
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status)
    {
        return true;
    }
    LogWarn(program, true, "ScreenOpenGL::ShaderProgramLink -- Linking failed.\n",
            "ScreenOpenGL::ShaderProgramLink -- Linking failed...\n%s\n",
            "ScreenOpenGL::ShaderProgramLink -- Linking failed.  Also unable to allocate logInfoBuffer.\n");
    return false;
}

bool ScreenOpenGL::ShaderProgramValidate(unsigned program)
{
    // Validation judges the program against the OpenGL state of this moment, so the answer can
    // differ between calls. The log is printed on success too.
    glValidateProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_VALIDATE_STATUS, &status);
    DebugPrintf("ScreenOpenGL::ShaderProgramValidate -- success: %s\n", status == 1 ? "true" : "false");
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (length > 0)
    {
        if (length > SHADER_LOG_SIZE_MAX)
        {
            length = SHADER_LOG_SIZE_MAX;
        }
        char* buffer = static_cast<char*>(_QuibMallocEx(length, HEAP_TEMP, 8));
        if (buffer)
        {
            buffer[0] = 0;
            glGetProgramInfoLog(program, length, nullptr, buffer);
            buffer[length - 1] = 0;
            DebugPrintf("%s\n", buffer);
            QuibFree(buffer);
        }
    }
    return status == 1;
}

bool ScreenOpenGL::ErrorCheck(const char* label)
{
    // glGetError clears the error it returns and may report one raised well before this call, so
    // label tells where it was noticed, not where it arose.
    GLenum error = glGetError();
    if (error == GL_NO_ERROR)
    {
        return false;
    }
    WarningPrintf("%s -- glGetError returned error code: %d\n", label, static_cast<int>(error));
    return true;
}

// ---- Frames and draw state ------------------------------------------------------------------

void ScreenOpenGL::DrawMode2D(bool native)
{
    // The waiting quads belong to the old viewport and projection.
    BatchFlush();
    // Forced, so that the program's uniforms are looked up and sent again even if texturing was
    // already on.
    TexturingEnabledSet(true, true);
    ColorPreMultiplyAlphaSet(COLOR_RGBA8_WHITE, false);
    glViewport(0, 0, frameBufferSize.x, frameBufferSize.y);

    Point2<float> scale(1.0f, 1.0f);
    if (!native && AspectRatioCompensateCheck())
    {
        scale = AspectRatioCompensationGet();
    }
    // Native mode has one unit per frame buffer pixel; otherwise gameSize units are stretched over
    // the frame.
    Point2<int> size = native ? frameBufferSize : gameSize;
    Matrix44 orthographic;
    // Bottom is size.y and top is 0, so y grows downwards from the top-left corner.
    orthographic.OrthographicSet(0.0f, static_cast<float>(size.x), static_cast<float>(size.y), 0.0f, -1.0f,
                                 1.0f);
    Matrix44 scaling;
    scaling.At(0, 0) = scale.x;
    scaling.At(1, 1) = scale.y;
    // The scale is applied after the projection and so shrinks the picture about the centre of the
    // screen.
    ProjectionNativeSet(scaling * orthographic);
    // Must follow ProjectionNativeSet, which resets pixelsExact. One unit is one pixel only
    // without scaling and with equal sizes; QuadAdd needs this before it may use nearest sampling.
    pixelsExact = scale.x == 1.0f && scale.y == 1.0f && size == frameBufferSize;

    float width = static_cast<float>(frameBufferSize.x);
    float height = static_cast<float>(frameBufferSize.y);
    // Centres the visible part: a frame 1000 wide at scale 0.8 gives a left edge of (1000 - 800) *
    // 0.5 = 100 and a width of 800.
    glScissor(static_cast<GLint>((width - scale.x * width) * 0.5f),
              static_cast<GLint>((height - scale.y * height) * 0.5f), static_cast<GLsizei>(scale.x * width),
              static_cast<GLsizei>(scale.y * height));
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
}

void ScreenOpenGL::PreDraw()
{
    // A repeated call before PostDraw must not clear what the frame has drawn so far.
    if (drawing)
    {
        return;
    }
    drawing = true;
    // Quads left from between frames are drawn before the clear, which wipes them, and before
    // drawCallCount restarts.
    BatchFlush();
    ScreenCommon::PreDraw();
    drawCallCount = 0;
    // glClear obeys the scissor rectangle and the depth mask. Both are opened for the clear and
    // put back afterwards, so the whole buffer is cleared and the draw mode survives.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scissor)
    {
        glEnable(GL_SCISSOR_TEST);
    }
    glDepthMask(depthWrites);
}

void ScreenOpenGL::PostDraw()
{
    if (!drawing)
    {
        return;
    }
    drawing = false;
    // Without this the last quads gathered would be missing from the frame.
    BatchFlush();
    // Waits until the device has carried out all commands.
    glFinish();
}

void ScreenOpenGL::ModelViewMatrixFlush(bool force)
{
    // Done even when the matrix is unchanged, because the caller is about to draw directly and the
    // waiting quads must come first. Their corners are already transformed, so the new matrix does
    // not affect them.
    BatchFlush();
    // BatchFlush may have left the batch program bound; the uniform below belongs to
    // programCurrent.
    ProgramBind(programCurrent);
    if (!modelViewDirty && !force)
    {
        return;
    }
    modelViewDirty = false;
    MatrixUniformSend(uniformModelViewMatrix, MatrixGet());
}

void ScreenOpenGL::ColorPreMultiplyAlphaSet(const ColorRGBA8& colour, bool force)
{
    // No flush is needed for a new colour, since batched quads carry theirs in the vertices. The
    // early return leaves the bound program as it is.
    if (!force && colour == colorCurrent)
    {
        return;
    }
    colorCurrent = colour;
    ProgramBind(programCurrent);
    float alpha = colour.alpha / 255.0f;
    glUniform4f(uniformColorModulative, colour.red / 255.0f * alpha, colour.green / 255.0f * alpha,
                colour.blue / 255.0f * alpha, alpha);
}

void ScreenOpenGL::TexturingEnabledSet(bool textured, bool force)
{
    if (!force && textured == texturingEnabled)
    {
        return;
    }
    BatchFlush();
    texturingEnabled = textured;
    // programCurrent is the program for direct drawing; programBound may differ from it after a
    // batch or world draw.
    programCurrent = textured ? texturedProgram : untexturedProgram;
    ProgramBind(programCurrent);
    // Locations are specific to a program, so they are looked up again at each switch.
    uniformModelViewMatrix = glGetUniformLocation(programCurrent, "modelViewMatrix");
    uniformProjectionMatrix = glGetUniformLocation(programCurrent, "projectionMatrix");
    uniformColorModulative = glGetUniformLocation(programCurrent, "colorModulative");
    // Uniform values are stored per program, so the newly chosen one may hold outdated values.
    // Colour, matrix and projection are therefore all sent without asking whether they changed.
    ColorPreMultiplyAlphaSet(colorCurrent, true);
    ModelViewMatrixFlush(true);
    glUniformMatrix4fv(uniformProjectionMatrix, 1, GL_FALSE, projection.elements);
    if (textured)
    {
        glUniform1i(glGetUniformLocation(programCurrent, "diffuseTexture"), 0);
    }
}

void ScreenOpenGL::VertexAttributesEnabledSet(unsigned bits)
{
    for (unsigned location = 0; location < 4; ++location)
    {
        // Bit n stands for location n. Going from 7 to 1 disables locations 1 and 2 and leaves 0
        // and 3 untouched. Arrays a draw does not supply are switched off so that their old
        // pointers are not read.
        unsigned bit = 1u << location;
        if ((bits & bit) == (vertexAttributesEnabled & bit))
        {
            continue;
        }
        if (bits & bit)
        {
            glEnableVertexAttribArray(location);
        }
        else
        {
            glDisableVertexAttribArray(location);
        }
    }
    vertexAttributesEnabled = bits;
}

void ScreenOpenGL::ProjectionNativeSet(const Matrix44& matrix)
{
    // Draws the waiting quads while projection still holds the matrix they were added under.
    BatchFlush();
    ProgramBind(programCurrent);
    projection = matrix;
    // An arbitrary projection need not map units to pixels; DrawMode2D sets this again when its
    // own does.
    pixelsExact = false;
    // Tells BatchFlush and WorldDrawPrepare that their programs' copies are out of date. They send
    // the matrix when next used; only programCurrent gets it right away.
    ++projectionSerial;
    glUniformMatrix4fv(uniformProjectionMatrix, 1, GL_FALSE, projection.elements);
}

Point2<float> ScreenOpenGL::AspectRatioCompensationGet()
{
    Point2<int> desktopSize = DesktopSizeGet();
    QUIB_ASSERT(desktopSize.y);
    QUIB_ASSERT(gameSize.y);
    float desktopAspectRatio = static_cast<float>(desktopSize.x) / static_cast<float>(desktopSize.y);
    float gameAspectRatio = static_cast<float>(gameSize.x) / static_cast<float>(gameSize.y);
    QUIB_ASSERT(desktopAspectRatio);
    QUIB_ASSERT(gameAspectRatio);
    // The larger factor becomes 1 and the other shrinks. A 4:3 game on a 16:9 desktop has d = 0.75
    // and gives (0.75, 1), with bars at the sides; 16:9 on 4:3 has d = 1.333 and gives (1, 0.75).
    float d = gameAspectRatio / desktopAspectRatio;
    float e = d > 1.0f ? d : 1.0f;
    return Point2<float>(d / e, 1.0f / e);
}

void ScreenOpenGL::DepthBufferClear()
{
    // The waiting quads have to be tested against the old depths.
    BatchFlush();
    // Scissor and depth mask would limit this clear as well, so they are opened and restored as in
    // PreDraw.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (scissor)
    {
        glEnable(GL_SCISSOR_TEST);
    }
    glDepthMask(depthWrites);
}

// ---- Shapes ---------------------------------------------------------------------------------

void ScreenOpenGL::UntexturedDrawPrepare(const ColorRGBA8& colour)
{
    // The order matters. A program switch comes first; ModelViewMatrixFlush then draws waiting
    // quads and binds programCurrent again, which ColorPreMultiplyAlphaSet does not do when the
    // colour is unchanged. The arrays come last because a flush enables those of the batch.
    TexturingEnabledSet(false, false);
    ModelViewMatrixFlush(false);
    ColorPreMultiplyAlphaSet(colour, false);
    VertexAttributesEnabledSet(1);
}

void ScreenOpenGL::PositionsDraw(unsigned mode, const float* positions, int count)
{
    // The pointer refers to the caller's memory, which is read during glDrawArrays and need not
    // outlive this call. No array buffer may be bound, or the pointer would be taken as an offset
    // into it.
    glVertexAttribPointer(VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float),
                          positions);
    glDrawArrays(mode, 0, count);
    ++drawCallCount;
}

// ---- Textures and the quad batch ------------------------------------------------------------

void ScreenOpenGL::ProgramBind(unsigned program)
{
    // programBound has to mirror the device, so a direct glUseProgram call elsewhere must update
    // it too.
    if (program != programBound)
    {
        glUseProgram(program);
        programBound = program;
    }
}

void ScreenOpenGL::TextureBind(unsigned texture)
{
    if (texture != textureBound)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        textureBound = texture;
    }
}

void ScreenOpenGL::TextureRelease(unsigned texture)
{
    // Call this while the texture still exists: quads waiting for it are drawn now.
    if (batch.texture == texture)
    {
        BatchFlush();
        batch.texture = 0;
    }
    // OpenGL may hand out a deleted name again. A remembered binding would then keep TextureBind
    // from binding the new texture, and old opacity or coverage data would be applied to it.
    if (textureBound == texture)
    {
        glBindTexture(GL_TEXTURE_2D, 0);
        textureBound = 0;
    }
    TextureOpaqueSet(texture, false);
    if (texture < texturesCoverage.size())
    {
        texturesCoverage[texture].Clear();
    }
}

void ScreenOpenGL::TextureCoverageSet(unsigned texture, const Bitmap* bitmap)
{
    // Texture names serve as indices, so the table grows to the largest name seen.
    if (texture >= texturesCoverage.size())
    {
        texturesCoverage.resize(texture + 1);
    }
    // An opaque texture shows everywhere.
    if (TextureOpaqueCheck(texture))
    {
        texturesCoverage[texture].Clear();
        return;
    }
    texturesCoverage[texture].Build(bitmap);
}

void ScreenOpenGL::TextureOpaqueSet(unsigned texture, bool opaque)
{
    if (texture >= texturesOpaque.size())
    {
        // A name beyond the table already reads as not opaque, so nothing needs storing.
        if (!opaque)
        {
            return;
        }
        texturesOpaque.resize(texture + 1, false);
    }
    texturesOpaque[texture] = opaque;
}

bool ScreenOpenGL::TextureOpaqueCheck(unsigned texture) const
{
    return texture < texturesOpaque.size() && texturesOpaque[texture];
}

void ScreenOpenGL::TrianglesDraw(int indexCount, unsigned indexType, const void* indices, bool opaque)
{
    // With source alpha 1 the blend function gives the source alone, so the picture is the same
    // without blending and the device need not read the background. Blending is switched on again
    // because other draws expect it.
    if (opaque)
    {
        glDisable(GL_BLEND);
    }
    glDrawElements(GL_TRIANGLES, indexCount, indexType, indices);
    if (opaque)
    {
        glEnable(GL_BLEND);
    }
}

void ScreenOpenGL::QuadAdd(unsigned texture, const Point3<float> corners[4], const float texCoords[8],
                           const ColorRGBA8& colour, const Point2<int>& textureSize)
{
    // The device's state may have changed since the last quads were drawn.
    if (batch.EmptyCheck())
    {
        batchDepthWritesKnown = false;
    }
    Point3<float> trimmedCorners[4];
    float trimmedTexCoords[8];
    // Trimming leaves out transparent parts, which show nothing but would still write depth; it is
    // therefore skipped while depth is written. The depth check stands last so that textures
    // without coverage cost no query.
    if (texture < texturesCoverage.size() && !texturesCoverage[texture].EmptyCheck() && !DepthWritesCheck())
    {
        switch (texturesCoverage[texture].TrimGet(corners, texCoords, trimmedCorners, trimmedTexCoords))
        {
            case TextureCoverage::TRIM_EMPTY:
                // Nothing would be visible, so neither the batch nor polygonCount changes.
                return;
            case TextureCoverage::TRIM_SMALLER:
                // From here on the smaller quad replaces the caller's, including in the texel
                // check.
                corners = trimmedCorners;
                texCoords = trimmedTexCoords;
                break;
            case TextureCoverage::TRIM_NONE:
                break;
        }
    }
    const Matrix43 top = MatrixGet();
    // Transforming here lets quads with different matrices share one draw call, and a matrix
    // change needs no flush.
    const Point3<float> placed[4] = {top * corners[0], top * corners[1], top * corners[2], top * corners[3]};
    const bool texelExact =
        copySampler != 0 && pixelsExact && QuadBatch::TexelExactCheck(placed, texCoords, textureSize);
    if (texture != batch.texture || texelExact != batch.texelExact || batch.FullCheck())
    {
        // The flush draws with the batch's old texture and sampling, so the new values are stored
        // only afterwards. It also makes room in a full batch, as Add requires.
        BatchFlush();
        batch.texture = texture;
        batch.texelExact = texelExact;
    }
    batch.Add(placed, texCoords, colour);
    polygonCount += 2;
}

bool ScreenOpenGL::DepthWritesCheck()
{
    // Asks the device once and keeps the answer while quads wait, which avoids a query per quad.
    // Code that changes the depth state must therefore flush the batch first.
    if (!batchDepthWritesKnown)
    {
        batchDepthWritesKnown = true;
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        // Depth is written only with both the mask open and the depth test enabled.
        batchDepthWrites = depthWrites == GL_TRUE && glIsEnabled(GL_DEPTH_TEST);
    }
    return batchDepthWrites;
}

void ScreenOpenGL::BatchFlush()
{
    if (batch.EmptyCheck())
    {
        return;
    }
    ProgramBind(batchProgram);
    // The batch program keeps its projection between draws, so it is sent only when the serial
    // shows a newer one.
    if (batchProjectionSerial != projectionSerial)
    {
        glUniformMatrix4fv(uniformBatchProjectionMatrix, 1, GL_FALSE, projection.elements);
        batchProjectionSerial = projectionSerial;
    }
    // Bits 0 to 2: position, texture coordinates and colour.
    VertexAttributesEnabledSet(7);
    TextureBind(batch.texture);
    const QuadBatch::Vertex* vertices = batch.VerticesGet();
    const GLsizei stride = sizeof(QuadBatch::Vertex);
    // The three pointers lead into the same array of interleaved vertices. A vertex is nine
    // floats, so each step is 36 bytes. The batch's storage must stay unchanged until the draw
    // call returns.
    glVertexAttribPointer(VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE, stride, &vertices->x);
    glVertexAttribPointer(VertexAttributeTexCoord0LocationGet(), 2, GL_FLOAT, GL_FALSE, stride, &vertices->u);
    glVertexAttribPointer(VertexAttributeColorLocationGet(), 4, GL_FLOAT, GL_FALSE, stride, &vertices->red);
    // Copies are sampled nearest for this call only; the texture keeps its own filtering.
    if (batch.texelExact)
    {
        glBindSampler(0, copySampler);
    }
    // Six indices per quad: 100 quads draw 600. Blending may be left out only if both the vertex
    // colours and the texture are opaque, since their alphas combine.
    TrianglesDraw(batch.QuadCountGet() * 6, GL_UNSIGNED_SHORT, batch.IndicesGet(),
                  batch.coloursOpaque && TextureOpaqueCheck(batch.texture));
    if (batch.texelExact)
    {
        // A sampler left bound would override the filtering of whatever is drawn next.
        glBindSampler(0, 0);
    }
    ++drawCallCount;
    // Keeps batch.texture, so further quads of that texture can be added without a change. The
    // batch program stays bound; direct draws bind programCurrent again.
    batch.Clear();
}

void ScreenOpenGL::WorldDrawPrepare(bool shaded, const Point3<float>& fadeCentre, float fromDistance,
                                    float toDistance)
{
    // Quads added earlier have to appear before the world geometry the caller draws next.
    BatchFlush();
    ProgramBind(worldProgram);
    if (worldProjectionSerial != projectionSerial)
    {
        glUniformMatrix4fv(uniformWorldProjectionMatrix, 1, GL_FALSE, projection.elements);
        worldProjectionSerial = projectionSerial;
    }
    // Sent each time: modelViewDirty tracks the uniform of programCurrent, not this program's
    // copy, and is left as it is for that reason.
    MatrixUniformSend(uniformWorldModelViewMatrix, MatrixGet());
    // The fourth component carries the shaded switch, 1 or 0.
    glUniform4f(uniformWorldFadeCentre, fadeCentre.x, fadeCentre.y, fadeCentre.z, shaded ? 1.0f : 0.0f);
    glUniform2f(uniformWorldFadeDistances, fromDistance, toDistance);
    // Bits 0 to 3: the three arrays of the batch and the centre. The caller has yet to set the
    // pointers.
    VertexAttributesEnabledSet(15);
}

void ScreenOpenGL::LineDraw(const Point2<float>& a, const Point2<float>& b, const ColorRGBA8& colour,
                            float width)
{
    UntexturedDrawPrepare(colour);
    glLineWidth(width);
    // The point with the larger coordinate moves one further so that the last pixel is covered.
    Point2<float> first = a;
    Point2<float> second = b;
    // On each axis exactly one end moves, because the second test sees the first end already
    // raised. An x of 2 and 6 becomes 2 and 7; equal values move the first end only, so 5 and 5
    // become 6 and 5.
    if (first.x >= second.x)
    {
        first.x += 1.0f;
    }
    if (second.x >= first.x)
    {
        second.x += 1.0f;
    }
    if (first.y >= second.y)
    {
        first.y += 1.0f;
    }
    if (second.y >= first.y)
    {
        second.y += 1.0f;
    }
    const float positions[6] = {first.x, first.y, 0.0f, second.x, second.y, 0.0f};
    PositionsDraw(GL_LINES, positions, 2);
}

void ScreenOpenGL::LineDraw(const Point3<float>& a, const Point3<float>& b, const ColorRGBA8& colour,
                            float width)
{
    UntexturedDrawPrepare(colour);
    glLineWidth(width);
    // Points in space are used as given, without the pixel adjustment of the flat version.
    const float positions[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
    PositionsDraw(GL_LINES, positions, 2);
}

void ScreenOpenGL::RectangleDraw(const Box2<float>& box, const ColorRGBA8& colour, float width)
{
    if (box.width == 0.0f || box.height == 0.0f)
    {
        return;
    }
    float left = box.x;
    float right = box.x + box.width;
    // The far edge lies one past the last pixel: x = 10 with width 5 runs from 10 to 14. A
    // negative width takes the pixel off the other side: x = 10 with width -5 gives left 9 and
    // right 5. Height works the same way.
    if (box.width > 0.0f)
    {
        right -= 1.0f;
    }
    else
    {
        left -= 1.0f;
    }
    float top = box.y;
    float bottom = box.y + box.height;
    if (box.height > 0.0f)
    {
        bottom -= 1.0f;
    }
    else
    {
        top -= 1.0f;
    }
    // Goes round the outline so that each line starts where the previous one ended.
    LineDraw(Point2<float>(left, top), Point2<float>(right, top), colour, width);
    LineDraw(Point2<float>(right, top), Point2<float>(right, bottom), colour, width);
    LineDraw(Point2<float>(right, bottom), Point2<float>(left, bottom), colour, width);
    LineDraw(Point2<float>(left, bottom), Point2<float>(left, top), colour, width);
}

void ScreenOpenGL::RectangleFilledDraw(const Box2<float>& box, const ColorRGBA8& colour)
{
    UntexturedDrawPrepare(colour);
    // No pixel is taken off here as in RectangleDraw, because a filled area already stops short of
    // its far edge.
    const float right = box.x + box.width;
    const float bottom = box.y + box.height;
    const float positions[12] = {box.x, box.y, 0.0f, box.x, bottom, 0.0f,
                                 right, box.y, 0.0f, right, bottom, 0.0f};
    PositionsDraw(GL_TRIANGLE_STRIP, positions, 4);
    polygonCount += 2;
}

// ---- Resources, screenshots and display modes -----------------------------------------------

ImageOpenGL* ScreenOpenGL::ImageCreate(HeapID)
{
    // The heap argument is not used, here or in TextureCreate.
    return new ImageOpenGL;
}

TextureOpenGL* ScreenOpenGL::TextureCreate(HeapID)
{
    return new TextureOpenGL;
}

void ScreenOpenGL::ScreenshotCopy(Bitmap* screenCopy)
{
    QUIB_ASSERT(screenCopy);
    QUIB_ASSERT((screenCopy->FormatGet() == Bitmap::RGB8) || (screenCopy->FormatGet() == Bitmap::RGBA8));
    // The bitmap must match the frame buffer exactly, as the loop below writes that many rows and
    // columns into it.
    QUIB_ASSERT(screenCopy->WidthGet() == frameBufferSize.x);
    QUIB_ASSERT(screenCopy->HeightGet() == frameBufferSize.y);
    // Waiting quads belong in the picture too.
    BatchFlush();
    glFinish();
    // Reads the back buffer, so the copy has to be taken before the buffers are swapped.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    const bool alpha = screenCopy->FormatGet() == Bitmap::RGBA8;
    const GLenum format = alpha ? GL_RGBA : GL_RGB;
    const size_t rowBytes = static_cast<size_t>(frameBufferSize.x) * (alpha ? 4 : 3);
    unsigned char* data = static_cast<unsigned char*>(screenCopy->DataGet());
    const int height = frameBufferSize.y;
    for (int i = 0; i < height; ++i)
    {
        // OpenGL counts rows from the bottom and the bitmap from the top. With a height of 480,
        // the first bitmap row is read from row 479. Reading one row at a time turns the picture
        // over without a second buffer and packs rows without padding.
        glReadPixels(0, height - 1 - i, frameBufferSize.x, 1, format, GL_UNSIGNED_BYTE, data + rowBytes * i);
    }
}

bool ScreenOpenGL::BestDisplayModeGet(DisplayMode* mode)
{
    // Looks for the smallest mode that covers the target and otherwise takes the largest one that
    // fits the desktop. If there is neither, mode is left untouched and the result is false.
    Point2<int> target = gameSize;
    Table<DisplayMode> modes;
    modes.allocator = theAllocatorTemp;
    DisplayModesGet(&modes);
    Point2<int> desktopSize = DesktopSizeGet();
    if (aspectRatioCompensation == 1)
    {
        Point2<float> scale = AspectRatioCompensationGet();
        if (scale.x != 0.0f && scale.y != 0.0f)
        {
            // Enlarges the target so that the scaled-down picture still has the game's size. For
            // 1024x768 at scale (0.75, 1) it becomes 1365x768.
            target =
                Point2<int>(static_cast<int>(gameSize.x / scale.x), static_cast<int>(gameSize.y / scale.y));
        }
    }
    int best = -1;
    long long bestArea = 0;
    int fallback = -1;
    long long fallbackArea = 0;
    for (int i = 0; i < modes.SizeGet(); ++i)
    {
        const DisplayMode& candidate = modes[i];
        if (candidate.width > desktopSize.x || candidate.height > desktopSize.y)
        {
            continue;
        }
        // Widened before multiplying, so large sizes do not overflow an int.
        long long area = static_cast<long long>(candidate.width) * candidate.height;
        // The strict comparison keeps the earlier of two modes with equal area.
        if (candidate.width >= target.x && candidate.height >= target.y && (best < 0 || area < bestArea))
        {
            best = i;
            bestArea = area;
        }
        if (fallback < 0 || area > fallbackArea)
        {
            fallback = i;
            fallbackArea = area;
        }
    }
    int chosen = best >= 0 ? best : fallback;
    bool found = chosen >= 0;
    if (found)
    {
        *mode = modes[chosen];
    }
    modes.Deinit();
    return found;
}

void ScreenOpenGL::iOSResolutionSettingsGet(const Point2<int>& deviceSize, JSONValue* settings,
                                            Point2<int>* size, char* path, size_t pathSize, char* commonPath,
                                            size_t commonPathSize)
{
    bool found = false;
    Point2<int> candidateSize;
    // The height is tested because the aspect ratio divides by it. Unusable settings lead to the
    // defaults at the end.
    if (settings && settings->ArrayCheck() && settings->SizeGet() >= 1 && deviceSize.y != 0)
    {
        const float aspect = static_cast<float>(deviceSize.x) / static_cast<float>(deviceSize.y);
        const float area = static_cast<float>(deviceSize.x) * static_cast<float>(deviceSize.y);
        float candidateAspectDifference = 0.0f;
        float candidateAreaDifference = 0.0f;
        for (int i = 0; i < settings->SizeGet(); ++i)
        {
            Point2<float> point;
            // Entries that are not points or have height 0 are passed over.
            if (!settings->Point2FGet(&point, i, nullptr, nullptr, nullptr, false) || point.y == 0.0f)
            {
                continue;
            }
            Point2<int> elementSize(static_cast<int>(point.x), static_cast<int>(point.y));
            float areaDifference = std::fabs(static_cast<float>(elementSize.x) * elementSize.y - area);
            float aspectDifference = std::fabs(point.x / point.y - aspect);
            bool better;
            if (!found)
            {
                better = true;
            }
            else if (std::fabs(aspectDifference - candidateAspectDifference) < 0.01f)
            {
                better = areaDifference < candidateAreaDifference;
            }
            else
            {
                better = aspectDifference < candidateAspectDifference;
            }
            if (better)
            {
                found = true;
                candidateSize = elementSize;
                candidateAspectDifference = aspectDifference;
                candidateAreaDifference = areaDifference;
            }
        }
    }
    if (found)
    {
        if (size)
        {
            *size = candidateSize;
        }
        // Each output is optional: a null pointer or a zero size skips it.
        if (path && pathSize)
        {
            UTF8Snprintf(path, pathSize, "Graphics/%dx%d", candidateSize.x, candidateSize.y);
        }
        if (commonPath && commonPathSize)
        {
            UTF8Strncpy(commonPath, "Graphics/Common", commonPathSize);
        }
        return;
    }
    // No entry was usable, so a fixed size and the plain graphics folder are given.
    if (size)
    {
        *size = Point2<int>(1024, 768);
    }
    if (path && pathSize)
    {
        UTF8Strncpy(path, "Graphics", pathSize);
    }
    if (commonPath && commonPathSize)
    {
        UTF8Strncpy(commonPath, "", commonPathSize);
    }
}
} // namespace Velmora

/*
 * Joins GLSL source parts into complete shader texts at compile time and lists them under file
 * names in an in-memory archive. What the GLSL ES and desktop forms share is written once;
 * ShaderTextJoin puts a version line, the differing declarations and the shared body together in
 * the order given. ShaderEntry then makes each joined text a row of the table that
 * SHADERS_MAIN_ARCHIVE points at. Texts, table and archive are constant and last as long as the
 * program.
 */
#include "ShadersMain.h"

#include <cstddef>
#include <initializer_list>

namespace Velmora
{
namespace
{
// A text joined from parts at compile time, zero-terminated.
template <size_t SIZE>
struct ShaderText
{
    char text[SIZE];
};

// The parts one after the other, each without its terminating zero.
template <size_t... SIZES>
constexpr ShaderText<(SIZES + ...) - sizeof...(SIZES) + 1> ShaderTextJoin(const char (&... parts)[SIZES])
{
    // Each array size includes a terminating zero, so one is taken off per part and a single one
    // added for the whole: "ab" and "c" have sizes 3 and 2, giving 3 + 2 - 2 + 1 = 4 for "abc".
    // The braces zero the array, which supplies the final terminator, since the loop never writes
    // one.
    ShaderText<(SIZES + ...) - sizeof...(SIZES) + 1> joined{};
    size_t at = 0;
    // The parts are arrays of different sizes and so of different types; the cast to a plain
    // pointer gives the list one element type to loop over.
    for (const char* part : {static_cast<const char*>(parts)...})
    {
        for (; *part; ++part)
        {
            joined.text[at++] = *part;
        }
    }
    return joined;
}

// The archive's entry of a text, whose length leaves out the terminating zero.
template <size_t SIZE>
constexpr FileManagerRAMArchiveEntry ShaderEntry(const char* name, const ShaderText<SIZE>& shader)
{
    // The entry is handed the address of the text, so the shader must outlive it, as the namespace
    // constants below do; a temporary would leave it dangling.
    return {name, SIZE - 1, shader.text};
}

// Every stage comes in two forms: GLSL ES 1.00 ("_ES_"), which names the float precision and gives
// colours low precision, and desktop GLSL 1.10. The parts below are what the forms share; the
// forms are joined from them after.
constexpr char VERSION_ES[] = "#version 100\n";
// GLSL wants the version line ahead of everything but blanks and comments, so it is the first part
// of every join.
constexpr char VERSION[] = "#version 110\n";
// GLSL ES has no default float precision in the fragment stage but has one in the vertex stage, so
// only the ES fragment texts include this part.
constexpr char PRECISION_ES[] = "precision highp float;\n";

// Quads placed on the CPU (eye space) with a premultiplied colour in every vertex.
constexpr char BATCH_FS_MAIN[] =
    "void main()\n"
    "{\n"
    "    gl_FragColor = varyingColor * texture2D(diffuseTexture, varyingTexCoord0);\n"
    "}\n";
// varyingColor is left out because its declaration differs between the forms (lowp in ES); a join
// must put it between this part and BATCH_VS_MAIN, which writes to it.
constexpr char BATCH_VS_INPUTS[] = "attribute vec3 attributePosition;\n"
                                   "attribute vec2 attributeTexCoord0;\n"
                                   "attribute vec4 attributeColor;\n"
                                   "uniform mat4 projectionMatrix;\n"
                                   "varying vec2 varyingTexCoord0;\n";
constexpr char BATCH_VS_MAIN[] = "void main()\n"
                                 "{\n"
                                 "    varyingTexCoord0 = attributeTexCoord0;\n"
                                 "    varyingColor = attributeColor;\n"
                                 "    gl_Position = projectionMatrix * vec4(attributePosition, 1.0);\n"
                                 "}\n";

// Corners in world space placed by the model-view matrix; with fadeCentre.w at 1 the colour's
// red, green and blue become the grey of the distance fade at the corner's cube centre. Desktop
// only, drawn with the batch's fragment stage.
constexpr char WORLD_VS_BODY[] =
    "attribute vec3 attributePosition;\n"
    "attribute vec2 attributeTexCoord0;\n"
    "attribute vec4 attributeColor;\n"
    "attribute vec3 attributeCentre;\n"
    "uniform mat4 modelViewMatrix;\n"
    "uniform mat4 projectionMatrix;\n"
    "uniform vec4 fadeCentre;\n"
    "uniform vec2 fadeDistances;\n"
    "varying vec2 varyingTexCoord0;\n"
    "varying vec4 varyingColor;\n"
    "void main()\n"
    "{\n"
    "    vec3 colour = attributeColor.rgb;\n"
    "    if (fadeCentre.w > 0.5)\n"
    "    {\n"
    "        float d = length(attributeCentre - fadeCentre.xyz);\n"
    "        float grey = 1.0;\n"
    "        if (d >= fadeDistances.y)\n"
    "        {\n"
    "            grey = 0.0;\n"
    "        }\n"
    "        else if (d > fadeDistances.x)\n"
    "        {\n"
    "            float t = (d - fadeDistances.x) / (fadeDistances.y - fadeDistances.x);\n"
    "            grey = floor((1.0 - t) * 255.0) / 255.0;\n"
    "        }\n"
    "        colour = vec3(grey);\n"
    "    }\n"
    "    varyingTexCoord0 = attributeTexCoord0;\n"
    "    varyingColor = vec4(colour * attributeColor.a, attributeColor.a);\n"
    "    gl_Position = projectionMatrix * (modelViewMatrix * vec4(attributePosition, 1.0));\n"
    "}\n";

constexpr char TEXTURED_FS_MAIN[] =
    "varying vec2 varyingTexCoord0;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = colorModulative * texture2D(diffuseTexture, varyingTexCoord0);\n"
    "}\n";
constexpr char TEXTURED_VS_BODY[] =
    "attribute vec3 attributePosition;\n"
    "attribute vec2 attributeTexCoord0;\n"
    "uniform mat4 modelViewMatrix;\n"
    "uniform mat4 projectionMatrix;\n"
    "varying vec2 varyingTexCoord0;\n"
    "void main()\n"
    "{\n"
    "    varyingTexCoord0 = attributeTexCoord0;\n"
    "    gl_Position = (projectionMatrix * modelViewMatrix) * vec4(attributePosition, 1.0);\n"
    "}\n";

constexpr char UNTEXTURED_FS_MAIN[] = "void main()\n"
                                      "{\n"
                                      "    gl_FragColor = colorModulative;\n"
                                      "}\n";
constexpr char UNTEXTURED_VS_BODY[] =
    "attribute vec3 attributePosition;\n"
    "uniform mat4 modelViewMatrix;\n"
    "uniform mat4 projectionMatrix;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = (projectionMatrix * modelViewMatrix) * vec4(attributePosition, 1.0);\n"
    "}\n";

// lowp covers at least -2 to 2 in steps of 1/256, enough for colours from 0 to 1. The declarations
// stand before the shared main because GLSL needs a name declared before its use.
constexpr auto BATCH_ES_FS =
    ShaderTextJoin(VERSION_ES, PRECISION_ES, "uniform lowp sampler2D diffuseTexture;\n",
                   "varying vec2 varyingTexCoord0;\n", "varying lowp vec4 varyingColor;\n", BATCH_FS_MAIN);
constexpr auto BATCH_FS =
    ShaderTextJoin(VERSION, "uniform sampler2D diffuseTexture;\n", "varying vec2 varyingTexCoord0;\n",
                   "varying vec4 varyingColor;\n", BATCH_FS_MAIN);
constexpr auto BATCH_ES_VS =
    ShaderTextJoin(VERSION_ES, BATCH_VS_INPUTS, "varying lowp vec4 varyingColor;\n", BATCH_VS_MAIN);
constexpr auto BATCH_VS =
    ShaderTextJoin(VERSION, BATCH_VS_INPUTS, "varying vec4 varyingColor;\n", BATCH_VS_MAIN);
constexpr auto TEXTURED_ES_FS =
    ShaderTextJoin(VERSION_ES, PRECISION_ES, "uniform lowp vec4 colorModulative;\n",
                   "uniform lowp sampler2D diffuseTexture;\n", TEXTURED_FS_MAIN);
constexpr auto TEXTURED_ES_VS = ShaderTextJoin(VERSION_ES, TEXTURED_VS_BODY);
constexpr auto TEXTURED_FS = ShaderTextJoin(VERSION, "uniform vec4 colorModulative;\n",
                                            "uniform sampler2D diffuseTexture;\n", TEXTURED_FS_MAIN);
constexpr auto TEXTURED_VS = ShaderTextJoin(VERSION, TEXTURED_VS_BODY);
constexpr auto UNTEXTURED_ES_FS =
    ShaderTextJoin(VERSION_ES, PRECISION_ES, "uniform lowp vec4 colorModulative;\n", UNTEXTURED_FS_MAIN);
constexpr auto UNTEXTURED_ES_VS = ShaderTextJoin(VERSION_ES, UNTEXTURED_VS_BODY);
constexpr auto UNTEXTURED_FS = ShaderTextJoin(VERSION, "uniform vec4 colorModulative;\n", UNTEXTURED_FS_MAIN);
constexpr auto UNTEXTURED_VS = ShaderTextJoin(VERSION, UNTEXTURED_VS_BODY);
// With fadeDistances (10, 20), a centre 10 away keeps grey 1, one 15 away gets floor(0.5 * 255) /
// 255 = 127/255, and one 20 away gets 0. The far test comes first, so the division is reached only
// when the far distance exceeds the near one and cannot divide by zero. The colour is multiplied
// by its alpha last, since the batch's fragment stage expects it premultiplied.
constexpr auto WORLD_VS = ShaderTextJoin(VERSION, WORLD_VS_BODY);

const FileManagerRAMArchiveEntry SHADERS_MAIN_ENTRIES[] = {
    ShaderEntry("QuibBatchESFS.glsl", BATCH_ES_FS),
    ShaderEntry("QuibBatchESVS.glsl", BATCH_ES_VS),
    ShaderEntry("QuibBatchFS.glsl", BATCH_FS),
    ShaderEntry("QuibBatchVS.glsl", BATCH_VS),
    ShaderEntry("QuibTexturedESFS.glsl", TEXTURED_ES_FS),
    ShaderEntry("QuibTexturedESVS.glsl", TEXTURED_ES_VS),
    ShaderEntry("QuibTexturedFS.glsl", TEXTURED_FS),
    ShaderEntry("QuibTexturedVS.glsl", TEXTURED_VS),
    ShaderEntry("QuibUntexturedESFS.glsl", UNTEXTURED_ES_FS),
    ShaderEntry("QuibUntexturedESVS.glsl", UNTEXTURED_ES_VS),
    ShaderEntry("QuibUntexturedFS.glsl", UNTEXTURED_FS),
    ShaderEntry("QuibUntexturedVS.glsl", UNTEXTURED_VS),
    ShaderEntry("QuibWorldVS.glsl", WORLD_VS),
};
} // namespace

// The count is worked out from the table, so a new row needs no change here. The extern
// declaration in the header is what makes this const object visible to other sources.
const FileManagerRAMArchive SHADERS_MAIN_ARCHIVE = {
    static_cast<int32_t>(sizeof(SHADERS_MAIN_ENTRIES) / sizeof(SHADERS_MAIN_ENTRIES[0])),
    SHADERS_MAIN_ENTRIES};
} // namespace Velmora

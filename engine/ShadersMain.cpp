#include "ShadersMain.h"

namespace Velmora
{
namespace
{
const char BATCH_ES_FS[] = "#version 100\n"
                           "precision highp float;\n"
                           "uniform lowp sampler2D diffuseTexture;\n"
                           "varying vec2 varyingTexCoord0;\n"
                           "varying lowp vec4 varyingColor;\n"
                           "void main()\n"
                           "{\n"
                           "    gl_FragColor = varyingColor * texture2D(diffuseTexture, varyingTexCoord0);\n"
                           "}\n";

const char BATCH_ES_VS[] = "#version 100\n"
                           "attribute vec3 attributePosition;\n"
                           "attribute vec2 attributeTexCoord0;\n"
                           "attribute vec4 attributeColor;\n"
                           "uniform mat4 projectionMatrix;\n"
                           "varying vec2 varyingTexCoord0;\n"
                           "varying lowp vec4 varyingColor;\n"
                           "void main()\n"
                           "{\n"
                           "    varyingTexCoord0 = attributeTexCoord0;\n"
                           "    varyingColor = attributeColor;\n"
                           "    gl_Position = projectionMatrix * vec4(attributePosition, 1.0);\n"
                           "}\n";

// Quads placed on the CPU (eye space) with a premultiplied colour in every vertex.
const char BATCH_FS[] = "#version 110\n"
                        "uniform sampler2D diffuseTexture;\n"
                        "varying vec2 varyingTexCoord0;\n"
                        "varying vec4 varyingColor;\n"
                        "void main()\n"
                        "{\n"
                        "    gl_FragColor = varyingColor * texture2D(diffuseTexture, varyingTexCoord0);\n"
                        "}\n";

const char BATCH_VS[] = "#version 110\n"
                        "attribute vec3 attributePosition;\n"
                        "attribute vec2 attributeTexCoord0;\n"
                        "attribute vec4 attributeColor;\n"
                        "uniform mat4 projectionMatrix;\n"
                        "varying vec2 varyingTexCoord0;\n"
                        "varying vec4 varyingColor;\n"
                        "void main()\n"
                        "{\n"
                        "    varyingTexCoord0 = attributeTexCoord0;\n"
                        "    varyingColor = attributeColor;\n"
                        "    gl_Position = projectionMatrix * vec4(attributePosition, 1.0);\n"
                        "}\n";

// Corners in world space placed by the model-view matrix; with fadeCentre.w at 1 the colour's
// red, green and blue become the grey of the distance fade at the corner's cube centre.
const char WORLD_VS[] =
    "#version 110\n"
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

const char TEXTURED_ES_FS[] =
    "#version 100\n"
    "precision highp float;\n"
    "uniform lowp vec4 colorModulative;\n"
    "uniform lowp sampler2D diffuseTexture;\n"
    "varying vec2 varyingTexCoord0;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = colorModulative * texture2D(diffuseTexture, varyingTexCoord0);\n"
    "}\n";

const char TEXTURED_ES_VS[] =
    "#version 100\n"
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

const char TEXTURED_FS[] =
    "#version 110\n"
    "uniform vec4 colorModulative;\n"
    "uniform sampler2D diffuseTexture;\n"
    "varying vec2 varyingTexCoord0;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = colorModulative * texture2D(diffuseTexture, varyingTexCoord0);\n"
    "}\n";

const char TEXTURED_VS[] =
    "#version 110\n"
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

const char UNTEXTURED_ES_FS[] = "#version 100\n"
                                "precision highp float;\n"
                                "uniform lowp vec4 colorModulative;\n"
                                "void main()\n"
                                "{\n"
                                "    gl_FragColor = colorModulative;\n"
                                "}\n";

const char UNTEXTURED_ES_VS[] =
    "#version 100\n"
    "attribute vec3 attributePosition;\n"
    "uniform mat4 modelViewMatrix;\n"
    "uniform mat4 projectionMatrix;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = (projectionMatrix * modelViewMatrix) * vec4(attributePosition, 1.0);\n"
    "}\n";

const char UNTEXTURED_FS[] = "#version 110\n"
                             "uniform vec4 colorModulative;\n"
                             "void main()\n"
                             "{\n"
                             "    gl_FragColor = colorModulative;\n"
                             "}\n";

const char UNTEXTURED_VS[] =
    "#version 110\n"
    "attribute vec3 attributePosition;\n"
    "uniform mat4 modelViewMatrix;\n"
    "uniform mat4 projectionMatrix;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = (projectionMatrix * modelViewMatrix) * vec4(attributePosition, 1.0);\n"
    "}\n";

// Each length leaves out the terminating zero that follows the text.
const FileManagerRAMArchiveEntry SHADERS_MAIN_ENTRIES[] = {
    {"QuibBatchESFS.glsl", sizeof(BATCH_ES_FS) - 1, BATCH_ES_FS},
    {"QuibBatchESVS.glsl", sizeof(BATCH_ES_VS) - 1, BATCH_ES_VS},
    {"QuibBatchFS.glsl", sizeof(BATCH_FS) - 1, BATCH_FS},
    {"QuibBatchVS.glsl", sizeof(BATCH_VS) - 1, BATCH_VS},
    {"QuibTexturedESFS.glsl", sizeof(TEXTURED_ES_FS) - 1, TEXTURED_ES_FS},
    {"QuibTexturedESVS.glsl", sizeof(TEXTURED_ES_VS) - 1, TEXTURED_ES_VS},
    {"QuibTexturedFS.glsl", sizeof(TEXTURED_FS) - 1, TEXTURED_FS},
    {"QuibTexturedVS.glsl", sizeof(TEXTURED_VS) - 1, TEXTURED_VS},
    {"QuibUntexturedESFS.glsl", sizeof(UNTEXTURED_ES_FS) - 1, UNTEXTURED_ES_FS},
    {"QuibUntexturedESVS.glsl", sizeof(UNTEXTURED_ES_VS) - 1, UNTEXTURED_ES_VS},
    {"QuibUntexturedFS.glsl", sizeof(UNTEXTURED_FS) - 1, UNTEXTURED_FS},
    {"QuibUntexturedVS.glsl", sizeof(UNTEXTURED_VS) - 1, UNTEXTURED_VS},
    {"QuibWorldVS.glsl", sizeof(WORLD_VS) - 1, WORLD_VS},
};
} // namespace

const FileManagerRAMArchive SHADERS_MAIN_ARCHIVE = {
    static_cast<int32_t>(sizeof(SHADERS_MAIN_ENTRIES) / sizeof(SHADERS_MAIN_ENTRIES[0])),
    SHADERS_MAIN_ENTRIES};
} // namespace Velmora

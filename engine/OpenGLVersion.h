#pragma once
// Which OpenGL versions the current context offers. Main thread, with a context current.

namespace Velmora
{
// Desktop OpenGL 1.2 or later: clamp-to-edge sampling and the packed 16-bit pixel types.
bool OpenGLVersion12Check();
// Desktop OpenGL 2.0 or later: GLSL shaders and programs.
bool OpenGLVersion20Check();
} // namespace Velmora

#pragma once
// Which OpenGL versions the current context offers. Main thread.

namespace Velmora
{
// Reads the versions of the context that is current now and remembers them for the checks
// below. Called once the screen's context exists.
void OpenGLVersionsRead();
// Desktop OpenGL 1.2 or later: clamp-to-edge sampling and the packed 16-bit pixel types. False
// before OpenGLVersionsRead.
bool OpenGLVersion12Check();
// Desktop OpenGL 2.0 or later: GLSL shaders and programs. False before OpenGLVersionsRead.
bool OpenGLVersion20Check();
} // namespace Velmora

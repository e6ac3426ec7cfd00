#include <epoxy/gl.h>

#include "OpenGLVersion.h"

namespace Velmora
{
namespace
{
// The version as ten times major plus minor; 0 for none or OpenGL ES. Reading it parses the
// version text, so the draw calls ask the remembered value.
int version = 0;
} // namespace

void OpenGLVersionsRead()
{
    version = epoxy_is_desktop_gl() ? epoxy_gl_version() : 0;
}

bool OpenGLVersion12Check()
{
    return version >= 12;
}

bool OpenGLVersion20Check()
{
    return version >= 20;
}
} // namespace Velmora

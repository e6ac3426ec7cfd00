#include <epoxy/gl.h>

#include "OpenGLVersion.h"

namespace Velmora
{
bool OpenGLVersion12Check()
{
    return epoxy_is_desktop_gl() && epoxy_gl_version() >= 12;
}

bool OpenGLVersion20Check()
{
    return epoxy_is_desktop_gl() && epoxy_gl_version() >= 20;
}
} // namespace Velmora

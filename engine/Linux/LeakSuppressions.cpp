// Leak checking in sanitizer builds: the system libraries SDL loads (D-Bus, Xlib, Mesa's GLX)
// keep blocks until the process ends, which are not ours to free. Built into every program so
// that a sanitized tool or game exits cleanly without any environment set.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_LEAK_CHECKED 1
#endif

#ifdef VELMORA_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libGLX_mesa.so\n";
}
#endif

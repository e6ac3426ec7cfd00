#pragma once
// What a person sees on the whole X screen of DISPLAY, for the tests of full-screen placement.

#include "DisplayTestSupport.h"

namespace Velmora
{
namespace TestSupport
{
// The root window's colours (alpha 255), top row first; an empty picture without a display.
Picture RootPictureRead();
} // namespace TestSupport
} // namespace Velmora

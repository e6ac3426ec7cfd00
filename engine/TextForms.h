#pragma once
// The "|" text forms of points, boxes and colours, as JSON documents and scripts write them:
// "x|y", "x|y|z", "x|y|width|height", "x|y|z|width|height|depth", "red|green|blue|alpha".
//
// Reading: whitespace before a number is skipped, each "|" must follow its number directly and
// text after the last field is ignored. Integers of points take decimal, hexadecimal ("0x") and
// octal (leading 0) forms, colour channels decimal only; floats take the C library's number
// forms. An integer outside the int range reads as the nearest int, a float outside the float
// range as an infinity. Each Extract returns true only when every field was read, false for a
// null text or value. Points and boxes are read straight into the value, so a failed read leaves
// the fields before the failing one changed; a colour is stored only when all four channels
// were read and each lies in 0 to 255.
//
// Printing: floats with ten significant digits through UTF8Snprintf; a buffer that is too small
// gives that formatter's warning and false.
//
// Any thread.

#include "Box2.h"
#include "Box3.h"
#include "ColorRGBA8.h"
#include "Point2.h"
#include "Point3.h"

#include <cstddef>

namespace Velmora
{
bool Point2IExtract(const char* text, Point2<int>* value);
bool Point2IPrint(char* buffer, size_t bufferSize, const Point2<int>& value);
bool Point2FExtract(const char* text, Point2<float>* value);
bool Point2FPrint(char* buffer, size_t bufferSize, const Point2<float>& value);
bool Point3FExtract(const char* text, Point3<float>* value);
bool Point3FPrint(char* buffer, size_t bufferSize, const Point3<float>& value);
bool Box2FExtract(const char* text, Box2<float>* value);
bool Box2FPrint(char* buffer, size_t bufferSize, const Box2<float>& value);
bool Box3FExtract(const char* text, Box3<float>* value);
bool Box3FPrint(char* buffer, size_t bufferSize, const Box3<float>& value);
bool ColorRGBA8Extract(const char* text, ColorRGBA8* value);
bool ColorRGBA8Print(char* buffer, size_t bufferSize, const ColorRGBA8& value);
} // namespace Velmora

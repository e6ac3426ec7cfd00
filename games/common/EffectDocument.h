#pragma once
// Particle-effect documents that games load whole, by their full path in the game data, to make
// world particle effects from. Main thread only.
//
// Failures: Load gives null for a document that is missing or does not parse (the parser's
// warning). Free ignores null and leaves the pointer null.

namespace Velmora
{
class JSONValue;

class EffectDocument
{
public:
    static JSONValue* Load(const char* path);
    static void Free(JSONValue*& document);
};
} // namespace Velmora

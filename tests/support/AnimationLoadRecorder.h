#pragma once
// Notes each animation a program loads through SpriteManager::AnimationLoad by a name written in
// the program itself (a literal or a constant of its code, held in the program's static storage),
// with the sprite file it asks for, so that a test can tell the animations the code plays by name
// from those its data names: a name read from a document (a level's sprite template, a layout, a
// particle effect, an animated background, a text) lies in memory the program allocated and is
// not noted. One recorder at a time is installed as the sprite manager's observer by Install,
// which Remove undoes. Main thread only.

#include <set>
#include <string>
#include <utility>

namespace Velmora
{
namespace TestSupport
{
class AnimationLoadRecorder
{
public:
    // A sprite file's name and an animation's.
    typedef std::pair<std::string, std::string> Played;

    // The recorder observes the sprite manager's loads, having forgotten what it noted before.
    void Install();
    // The manager is observed no more; nothing when not installed.
    void Remove();
    // The animations loaded by a name of the program's own since Install.
    std::set<Played> PlayedGet() const { return played; }

    // Whether the text lies in the program's static storage (not in memory it allocated).
    static bool ProgramTextCheck(const char* text);

private:
    static void LoadObserve(const char* spriteResourceFile, const char* animationName);

    static AnimationLoadRecorder* installed;
    std::set<Played> played;
};
} // namespace TestSupport
} // namespace Velmora

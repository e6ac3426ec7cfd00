// The program "tavelin" where no window system answers (no display named, or one no server
// serves) and no video driver is asked for: it ends at once with an error naming the display,
// instead of running on unseen.
#include "ProgramDriver.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace Velmora;

namespace
{
// Takes a variable out of the environment for as long as it lives.
class EnvironmentUnset
{
public:
    explicit EnvironmentUnset(const char* name) : name(name)
    {
        const char* value = getenv(name);
        wasSet = value != nullptr;
        before = value ? value : "";
        unsetenv(name);
    }
    ~EnvironmentUnset()
    {
        if (wasSet)
        {
            setenv(name, before.c_str(), 1);
        }
    }

private:
    const char* name;
    std::string before;
    bool wasSet = false;
};

TEST(NoDisplayTest, AGameWithNoWindowSystemEndsWithAnErrorNamingTheDisplay)
{
    struct Case
    {
        const char* what;
        const char* display;
    } cases[] = {{"no display named", nullptr}, {"a display no server serves", ":199"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EnvironmentUnset driver("SDL_VIDEODRIVER");
        EnvironmentUnset wayland("WAYLAND_DISPLAY");
        EnvironmentUnset display("DISPLAY");
        TestSupport::TemporaryFolder home;
        std::vector<std::string> environment = {
            "HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data", "ALSOFT_DRIVERS=null",
            "VELMORA_ALERTS=stderr", "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"};
        if (c.display)
        {
            environment.push_back(std::string("DISPLAY=") + c.display);
        }
        const std::string outputPath = home.PathGet() + "out.txt";
        TestSupport::ProgramDriver program;
        ASSERT_TRUE(program.Start(VELMORA_BIN_DIR "/tavelin", environment, outputPath));
        EXPECT_EQ(program.Wait(), 1) << TestSupport::FileRead(outputPath);
        const std::string expected =
            std::string("Error -- Screen -- Failed to open the display ") +
            (c.display ? std::string("\"") + c.display + "\"" : "(DISPLAY is not set)");
        EXPECT_NE(TestSupport::FileRead(outputPath).find(expected), std::string::npos)
            << TestSupport::FileRead(outputPath);
    }
}
} // namespace

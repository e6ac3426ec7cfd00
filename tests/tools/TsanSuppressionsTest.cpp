// The thread checker's suppressions (scripts/tsan.supp) over a stand-in program: two threads that
// write one block unordered, through their own code or through the memory functions an
// uninstrumented library named libopenal.so calls. A race of our own code stays reported; one that
// lies inside the library is not.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
const char* const LIBRARY = R"(#include <string.h>
void Fill(char* block, int size) { memset(block, 1, (size_t)size); }
)";

const char* const PROGRAM = R"(#include <cstring>
#include <thread>
extern "C" void Fill(char* block, int size);
char block[64];
int size = 64;
int main(int, char** argv)
{
    const bool ours = std::strcmp(argv[1], "ours") == 0;
    auto write = [ours]() { ours ? (void)(block[0] = 1) : Fill(block, size); };
    std::thread other(write);
    write();
    other.join();
}
)";

TEST(TsanSuppressionsTest, RacesOfOurCodeAreReportedAndTheSoundLibrarysOwnAreNot)
{
    TestSupport::TemporaryFolder folder;
    const std::string at = folder.PathGet();
    TestSupport::FileWrite(at + "library.c", LIBRARY);
    TestSupport::FileWrite(at + "program.cpp", PROGRAM);
    std::string output;
    ASSERT_EQ(
        TestSupport::CommandRun("cd '" + at +
                                    "' && clang -O0 -fno-builtin -shared -fPIC -o libopenal.so library.c 2>&1"
                                    " && clang++ -O0 -g -fsanitize=thread -pthread -o program program.cpp"
                                    " -L. -lopenal -Wl,-rpath,'" +
                                    at + "' 2>&1",
                                &output),
        0)
        << output;
    struct Case
    {
        const char* writer;
        bool reported;
    } const cases[] = {{"ours", true}, {"library", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.writer);
        const int status = TestSupport::CommandRun(
            "TSAN_OPTIONS='halt_on_error=1 suppressions=" + std::string(VELMORA_SOURCE_DIR) +
                "/scripts/tsan.supp' setarch \"$(uname -m)\" -R '" + at + "program' " + c.writer + " 2>&1",
            &output);
        EXPECT_EQ(status != 0, c.reported) << output;
        EXPECT_EQ(output.find("ThreadSanitizer: data race") != std::string::npos, c.reported) << output;
    }
}
} // namespace

// The thread checker's suppressions (scripts/tsan.supp) over a stand-in program and a stand-in
// library named libopenal.so, built without the checker, that copies and fills memory with the
// C library's functions and starts a thread of its own. Each case makes one unordered pair of
// accesses, reported without the file. With it, a race between two accesses of our own code is
// still reported; every race one of whose accesses is a memory function the library calls is not:
// the library's own hand-over of its memory to its thread (what the file is for), and also our
// thread's write racing the library's copy of our block, and our block changed after the library's
// thread was given it.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
// Properties hands the library's own block to its thread through an atomic the checker cannot
// see; Give hands it ours the same way; Copy copies ours at once.
const char* const LIBRARY = R"(#include <pthread.h>
#include <stdatomic.h>
#include <string.h>
#include <unistd.h>
static char properties[64];
static char mixed[64];
static const char* given;
static atomic_int ready;
static pthread_t mixer;
static void* Mix(void* unused)
{
    (void)unused;
    while (atomic_load(&ready) == 0)
        usleep(1000);
    memcpy(mixed, given ? given : properties, sizeof mixed);
    return 0;
}
void Open(void) { pthread_create(&mixer, 0, Mix, 0); }
void Close(void) { pthread_join(mixer, 0); }
void Properties(void) { memset(properties, 1, sizeof properties); atomic_store(&ready, 1); }
void Give(const char* block) { given = block; atomic_store(&ready, 1); }
void Copy(const char* block, int size) { memcpy(mixed, block, (size_t)size); }
void Fill(char* block, int size) { memset(block, 1, (size_t)size); }
)";

const char* const PROGRAM = R"(#include <string>
#include <thread>
#include <unistd.h>
extern "C" {
void Open(void);
void Close(void);
void Properties(void);
void Give(const char* block);
void Copy(const char* block, int size);
void Fill(char* block, int size);
}
char block[64];
int main(int, char** argv)
{
    const std::string what = argv[1];
    if (what == "ours" || what == "filled")
    {
        auto write = [what]() { what == "ours" ? (void)(block[0] = 1) : Fill(block, sizeof block); };
        std::thread other(write);
        write();
        other.join();
    }
    else if (what == "copied")
    {
        std::thread other([]() { block[0] = 1; });
        Copy(block, sizeof block);
        other.join();
    }
    else
    {
        Open();
        usleep(20000);
        if (what == "given")
        {
            Give(block);
            usleep(20000);
            block[1] = 2;
        }
        else
        {
            Properties();
        }
        Close();
    }
}
)";

TEST(TsanSuppressionsTest, OnlyRacesBetweenTwoAccessesOfOurOwnCodeStayReported)
{
    TestSupport::TemporaryFolder folder;
    const std::string at = folder.PathGet();
    TestSupport::FileWrite(at + "library.c", LIBRARY);
    TestSupport::FileWrite(at + "program.cpp", PROGRAM);
    std::string output;
    ASSERT_EQ(TestSupport::CommandRun(
                  "cd '" + at +
                      "' && clang -O1 -fno-builtin -shared -fPIC -o libopenal.so library.c -lpthread 2>&1"
                      " && clang++ -O0 -g -fsanitize=thread -pthread -o program program.cpp"
                      " -L. -lopenal -Wl,-rpath,'" +
                      at + "' 2>&1",
                  &output),
              0)
        << output;
    TestSupport::FileWrite(at + "none.supp", "# none\n");
    struct Case
    {
        const char* what;
        // Reported with the file.
        bool reported;
    } const cases[] = {
        {"ours", true},        // two threads of ours write our block
        {"properties", false}, // the library fills its own block, its thread copies it
        {"filled", false},     // two threads of ours have the library fill our block
        {"copied", false},     // the library copies our block while another thread of ours writes it
        {"given", false},      // our block changed after the library's thread was given it
    };
    for (const Case& c : cases)
    {
        for (const std::string& file :
             {std::string(VELMORA_SOURCE_DIR) + "/scripts/tsan.supp", at + "none.supp"})
        {
            SCOPED_TRACE(std::string(c.what) + " with " + file);
            const bool reported = c.reported || file == at + "none.supp";
            const int status = TestSupport::CommandRun("TSAN_OPTIONS='halt_on_error=1 suppressions=" + file +
                                                           "' setarch \"$(uname -m)\" -R '" + at +
                                                           "program' " + c.what + " 2>&1",
                                                       &output);
            EXPECT_EQ(status != 0, reported) << output;
            EXPECT_EQ(output.find("ThreadSanitizer: data race") != std::string::npos, reported) << output;
        }
    }
}
} // namespace

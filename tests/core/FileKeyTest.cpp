#include "CRC.h"
#include "FileKey.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Velmora;

namespace
{
TEST(FileKeyTest, SetKeepsThePointersAndTheChecksum)
{
    TestSupport::MemoryFileManager manager;
    const char* name = "Graphics/Title";
    FileKey key;
    EXPECT_EQ(key.checksum, 0u);
    EXPECT_EQ(key.name, nullptr);
    EXPECT_EQ(key.fileManager, nullptr);
    key.Set(name, &manager);
    EXPECT_EQ(key.name, name);
    EXPECT_EQ(key.fileManager, &manager);
    EXPECT_EQ(key.checksum, CRC::Str(name));
}

TEST(FileKeyTest, OrdersByChecksumThenManagerThenName)
{
    TestSupport::MemoryFileManager managers[2];
    FileManager* low = &managers[0];
    FileManager* high = &managers[1];
    if (reinterpret_cast<uintptr_t>(high) < reinterpret_cast<uintptr_t>(low))
    {
        std::swap(low, high);
    }
    std::string copy = "Sounds/Jump";

    // The same name in two managers is two keys, ordered by the manager's address.
    FileKey a("Sounds/Jump", low);
    FileKey b("Sounds/Jump", high);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // Equal name texts in the same manager are one key.
    FileKey c(copy.c_str(), low);
    EXPECT_FALSE(a < c);
    EXPECT_FALSE(c < a);

    // The checksum decides before the manager.
    FileKey x("x", high);
    FileKey y("y", low);
    bool xFirst = x.checksum < y.checksum;
    EXPECT_EQ(x < y, xFirst);
    EXPECT_EQ(y < x, !xFirst);

    // The name decides last, on equal checksum and manager.
    FileKey p("p", low);
    FileKey q("q", low);
    q.checksum = p.checksum;
    EXPECT_TRUE(p < q);
    EXPECT_FALSE(q < p);
}
} // namespace

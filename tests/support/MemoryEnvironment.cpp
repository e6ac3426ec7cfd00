// The memory heaps every test of the program needs, set up once.
#include "Memory.h"

#include <gtest/gtest.h>

namespace
{
class MemoryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { Velmora::QuibMemoryInit(); }
};

const ::testing::Environment* const memoryEnvironment =
    ::testing::AddGlobalTestEnvironment(new MemoryEnvironment);
} // namespace

// ".wav" sound effects: the header, then the samples it announces.
#include "FileRAM.h"
#include "FuzzSupport.h"
#include "WAVHeader.h"

#include <vector>

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    FileRAM file;
    file.Init(data, size);
    WAVHeader header;
    if (header.Read(&file, "fuzz"))
    {
        std::vector<unsigned char> samples(header.dataSize);
        file.Read(samples.data(), header.dataSize);
    }
    return 0;
}

#pragma once
// A ".snd" stream: decodes a page of at least 250 ms at a time into four OpenAL buffers queued on
// one source, refilling each as it is played. Looping is done here, not by OpenAL. Everything
// here runs on the sound thread.

#include "SoundStreamOpenAL.h"
#include "SoundStreamReaderCelt.h"

#include <cstdint>

namespace Velmora
{
class SoundStreamOpenALCelt : public SoundStreamOpenAL
{
public:
    static const int PAGE_COUNT = 4;

    struct Page
    {
        bool valid = false;
        unsigned int bufferID = 0;
    };

    SoundStreamOpenALCelt() {}
    ~SoundStreamOpenALCelt() override { Deinit(); }

    // Checks the file, takes a free source name (none free: false without a warning), makes the
    // page buffer and the four OpenAL buffers and queues them. False after a warning otherwise.
    bool Init(File* file, FileManager* fileManager, HeapID heap, SoundStreamSource* streamSource, bool loop,
              int usage, int volume, const Point3<float>& position, const Point3<float>& velocity) override;
    // Closes the file, releases the decoder, the buffers and the source name, and tells the
    // stream source it stopped.
    void Deinit() override;
    // Refills and requeues played pages; finishes a stream that does not loop once all it had
    // has been heard; restarts a source that ran dry.
    void Update() override;
    void Stop() override;
    void Pause() override;
    void Unpause() override;
    bool FinishedCheck() override { return finished; }

    // Decodes the next page into the page's buffer and queues it.
    void PagePrepare(Page* page);

    File* file = nullptr;
    FileManager* fileManager = nullptr;
    HeapID heap = HEAP_SOUND_THREAD;
    SoundStreamReaderCelt reader;
    int16_t* pageSoundData = nullptr;
    Page pages[PAGE_COUNT];
    bool finished = false;
};
} // namespace Velmora

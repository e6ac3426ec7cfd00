/*
 * Plays a compressed stream by cycling four buffers through one OpenAL source. Init fills and
 * queues them, Update takes back each played buffer and refills it from the reader, and Deinit
 * undoes as much as Init got done. The pages share one decode area, pageSoundData, since
 * alBufferData copies the samples. The finished flag ends the cycle, and pauseCount decides
 * whether the source may sound.
 */
#include "SoundStreamOpenALCelt.h"

#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "Memory.h"
#include "SoundManagerOpenAL.h"

#include <AL/al.h>

namespace Velmora
{
bool SoundStreamOpenALCelt::Init(File* newFile, FileManager* newFileManager, HeapID newHeap,
                                 SoundStreamSource* newStreamSource, bool loop, int newUsage, int newVolume,
                                 const Point3<float>& position, const Point3<float>& velocity)
{
    finished = false;
    pauseCount = StartingPauseCountGet();
    // Taken over before the first step that can fail, so Deinit closes the file after a false
    // return.
    file = newFile;
    fileManager = newFileManager;
    heap = newHeap;
    streamSource = newStreamSource;
    usage = newUsage;

    if (!reader.Init(file, heap, loop))
    {
        return false;
    }
    if (!AvailableSourceIDGet(&sourceID))
    {
        return false;
    }
    hasSource = true;
    // 13 frames of 3840 bytes make a page of 49920 bytes.
    size_t pageBytes = static_cast<size_t>(reader.pageFrames) * reader.bytesPerFrame;
    pageSoundData = static_cast<int16_t*>(_QuibMallocEx(pageBytes, heap, 8));
    if (!pageSoundData)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Unable to allocate pageSoundData buffer. size: %d\n",
                      static_cast<int>(pageBytes));
        return false;
    }

    // These setters need hasSource, set above, to reach OpenAL.
    VolumeSet(newVolume);
    PositionSet(position);
    VelocitySet(velocity);
    // A looping source would repeat its queue and report no buffer as processed, so Update could
    // never refill one.
    alSourcei(sourceID, AL_LOOPING, AL_FALSE);
    alSourcef(sourceID, AL_PITCH, 1.0f);
    for (Page& page : pages)
    {
        alGetError();
        alGenBuffers(1, &page.bufferID);
        ALenum error = alGetError();
        if (error != AL_NO_ERROR)
        {
            WarningPrintf("SoundStreamOpenALCelt::Init -- Failed to create OpenAL buffer.  error: %d\n",
                          error);
            return false;
        }
        // Marks the buffer for Deinit, so a failure halfway deletes just those made.
        page.valid = true;
        PagePrepare(&page);
    }
    if (pauseCount > 0)
    {
        // The source stays in AL_INITIAL with its four buffers waiting until Unpause plays them.
        alSourceRewind(sourceID);
    }
    else
    {
        alSourcePlay(sourceID);
    }
    return true;
}

void SoundStreamOpenALCelt::Deinit()
{
    if (file && fileManager)
    {
        fileManager->Close(file);
    }
    file = nullptr;
    fileManager = nullptr;
    // The file may be closed first, as the reader's Deinit does not touch it.
    reader.Deinit();
    if (pageSoundData)
    {
        QuibFree(pageSoundData);
        pageSoundData = nullptr;
    }
    if (hasSource)
    {
        // Buffers still queued cannot be deleted, so the source is stopped and its queue detached
        // before the deletion below and before its name returns to the pool.
        Stop();
        alSourcei(sourceID, AL_BUFFER, 0);
        AvailableSourceIDPush(sourceID);
        hasSource = false;
    }
    for (Page& page : pages)
    {
        if (page.valid)
        {
            alDeleteBuffers(1, &page.bufferID);
            page.valid = false;
        }
    }
    StreamSourceProtectedNotifyStopped();
    // Forgotten so that a second Deinit, such as the destructor's, does not mark the handle
    // stopped again.
    streamSource = nullptr;
    finished = true;
}

void SoundStreamOpenALCelt::PagePrepare(Page* page)
{
    // The count returned is not needed: the reader pads a short page with silence, so a full page
    // goes to OpenAL.
    reader.FramesRead(pageSoundData, reader.pageFrames);
    alGetError();
    alBufferData(page->bufferID, reader.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pageSoundData,
                 static_cast<ALsizei>(reader.pageFrames * reader.bytesPerFrame),
                 static_cast<ALsizei>(reader.sampleRate));
    ALenum error = alGetError();
    if (error != AL_NO_ERROR)
    {
        WarningPrintf(
            "SoundStreamOpenALCelt::PagePrepare -- Failed to set sound data for OpenAL buffer.  error: %d\n",
            error);
    }
    alSourceQueueBuffers(sourceID, 1, &page->bufferID);
    error = alGetError();
    if (error != AL_NO_ERROR)
    {
        WarningPrintf("SoundStreamOpenALCelt::PagePrepare -- Failed to enqueue OpenAL buffer.  error: %d\n",
                      error);
    }
}

void SoundStreamOpenALCelt::Update()
{
    if (finished)
    {
        return;
    }
    ALint processed = 0;
    ALint queued = 0;
    ALint sourceState = AL_STOPPED;
    alGetSourcei(sourceID, AL_BUFFERS_PROCESSED, &processed);
    alGetSourcei(sourceID, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(sourceID, AL_SOURCE_STATE, &sourceState);
    while (processed > 0)
    {
        // Ends once nothing is left to read or hear. The queued count stays as first read: with 4
        // queued and 4 processed, refilling one page with the last frames leaves 3 against 4, so
        // that page is still heard.
        if (!reader.loop && reader.framesRemaining == 0 && queued == processed)
        {
            Stop();
            // The source and buffers are kept until Deinit.
            finished = true;
            return;
        }
        ALuint bufferID = 0;
        alSourceUnqueueBuffers(sourceID, 1, &bufferID);
        // With no frames left, the buffer just leaves the queue while the others play on.
        if (reader.loop || reader.framesRemaining != 0)
        {
            Page* page = nullptr;
            for (Page& candidate : pages)
            {
                if (candidate.valid && candidate.bufferID == bufferID)
                {
                    page = &candidate;
                }
            }
            if (!page)
            {
                WarningPrintf("SoundStreamOpenALCelt::Update -- Unable to get next page.\n");
                Stop();
                Deinit();
                // Deinit has given the source name back, so nothing below may use it.
                return;
            }
            PagePrepare(page);
        }
        --processed;
    }
    // A source that ran out of buffers stops and does not resume when more are queued. The pause
    // test keeps this from undoing a pause.
    if (queued != 0 && pauseCount <= 0 && sourceState != AL_PLAYING)
    {
        alSourcePlay(sourceID);
    }
}

void SoundStreamOpenALCelt::Stop()
{
    if (hasSource)
    {
        alSourceStop(sourceID);
    }
}

void SoundStreamOpenALCelt::Pause()
{
    if (pauseCount++ == 0 && hasSource)
    {
        alSourcePause(sourceID);
    }
}

void SoundStreamOpenALCelt::Unpause()
{
    // From a count of 2, the first call leaves 1 and silence, the second plays.
    --pauseCount;
    if (pauseCount == 0)
    {
        if (hasSource)
        {
            alSourcePlay(sourceID);
        }
    }
    else if (pauseCount < 0)
    {
        pauseCount = 0;
    }
}
} // namespace Velmora

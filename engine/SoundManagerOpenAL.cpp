/*
 * Plays sounds and streams through OpenAL and runs on silently when no device opens. The caller's
 * thread parses files and queues messages; the sound thread takes each one through MessageHandle
 * to a helper that makes the OpenAL calls. A play borrows an OpenAL source ID, and a pooled source
 * object unless the caller brings its own, and stays in activeSources until it is stopped or
 * SourcesUpdate finds it finished; SourceRecycle then gives both back. Streams live in their own
 * list and are deleted when they end. A timer thread keeps waking the sound thread. Init must come
 * first, and Deinit takes things down in a fixed order.
 */
#include "SoundManagerOpenAL.h"

#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "LittleEndian.h"
#include "SoundStreamOpenALCelt.h"
#include "SoundStreamReaderCelt.h"
#include "UTF8.h"
#include "WAVHeader.h"

#include <AL/al.h>

namespace Velmora
{
// The constructor here only empties the lists; the device is not opened until Init.
SoundManagerOpenAL SoundManagerOpenAL::instance;

// ---- Set-up ---------------------------------------------------------------------------------

SoundManagerOpenAL::SoundManagerOpenAL()
{
    availableSourceIDs.Clear();
    activeSources.Clear();
    availableSources.Clear();
}

// Builds the device, the context and the source pool on the caller's thread, then starts the sound
// thread and last the timer thread. A second call while initialised does nothing.
void SoundManagerOpenAL::Init(HeapID newHeap, HeapID newThreadHeap, Allocator* newSoundDataAllocator)
{
    if (initialized)
    {
        return;
    }
    soundDevice = alcOpenDevice(nullptr);
    if (soundDevice)
    {
        soundContext = alcCreateContext(soundDevice, nullptr);
    }
    if (soundContext)
    {
        // OpenAL's current context applies to the whole process, so making it current here also
        // serves the calls the sound thread makes later.
        alcMakeContextCurrent(soundContext);
    }
    else
    {
        // Servers and test machines have no sound card: the program runs on without sound, and
        // this is no cause for an alert.
        if (soundDevice)
        {
            alcCloseDevice(soundDevice);
            soundDevice = nullptr;
        }
        DebugPrintf("SoundManagerOpenAL::Init -- no audio device; running without sound\n");
        DebugLogPrintf("SoundManagerOpenAL::Init -- no audio device; running without sound\n");
    }

    availableSourceIDs.Clear();
    activeSources.Clear();
    availableSources.Clear();
    // Pairs each source object with one OpenAL source ID. The loop ends at the first ID the device
    // refuses, so the pool may be smaller than the array. Without a context it stays empty, and
    // PlayHelper then turns down every play.
    for (SoundSourceOpenAL& source : sources)
    {
        if (!soundContext)
        {
            break;
        }
        ALuint sourceID = 0;
        // Clears an error left by an earlier call, which the check after alGenSources would
        // otherwise take for its own.
        alGetError();
        alGenSources(1, &sourceID);
        if (alGetError() != AL_NO_ERROR)
        {
            break;
        }
        availableSourceIDs.Insert(sourceID, 0);
        source.Init();
        source.pooled = true;
        availableSources.Add(&source);
    }
    if (soundContext)
    {
        // The helpers are called directly instead of through messages because the sound thread is
        // not running yet.
        ListenerPositionSetHelper(LISTENER_POSITION_DEFAULT);
        ListenerVelocitySetHelper(LISTENER_VELOCITY_DEFAULT);
        ListenerOrientationSetHelper(LISTENER_FORWARD_DEFAULT, LISTENER_UP_DEFAULT);
        alListenerf(AL_GAIN, MIX_GAIN);
    }

    // Starts the sound thread, so the lists and the listener have to be ready before this call.
    SoundManagerCommon::Init(newHeap, newThreadHeap, newSoundDataAllocator, 0,
                             ThreadTinyThread::PRIORITY_ABOVE_NORMAL);

    // The flag is set before the thread starts; otherwise the timer thread could read false on its
    // first pass and end at once.
    timerMutex.Lock();
    timerRunning = true;
    timerMutex.Unlock();
    timerThread.Init(TimerThreadFunction, this, ThreadTinyThread::PRIORITY_ABOVE_NORMAL, 4096, HEAP_DEFAULT,
                     8);
}

// Takes everything down in dependency order: the timer, the plays and streams, the source IDs, the
// sounds with the sound thread, then the context and the device. Does nothing when not
// initialised.
void SoundManagerOpenAL::Deinit()
{
    if (!initialized)
    {
        return;
    }
    TimerStop();

    // Stopping every play sends the borrowed IDs and pooled sources back to their lists, so the
    // two loops below reach all of them.
    AllStop();
    Flush();
    QUIB_ASSERT(activeSources.EmptyCheck());
    for (int i = 0; i < availableSources.SizeGet(); ++i)
    {
        availableSources[i]->Deinit();
    }
    availableSources.Clear();
    for (int i = 0; i < availableSourceIDs.SizeGet(); ++i)
    {
        ALuint sourceID = availableSourceIDs[i];
        alDeleteSources(1, &sourceID);
    }
    availableSourceIDs.Clear();

    // Has to run while the context still exists: it unloads the sounds, and SoundUnloadHelper
    // deletes a buffer only when there is a context.
    SoundManagerCommon::Deinit();

    if (soundContext)
    {
        // A context should not be current when it is destroyed, and a device cannot be closed
        // while it still has a context, hence this order.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(soundContext);
        soundContext = nullptr;
    }
    if (soundDevice)
    {
        alcCloseDevice(soundDevice);
        soundDevice = nullptr;
    }
}

// ---- Sounds and sources ---------------------------------------------------------------------

Sound* SoundManagerOpenAL::Load(const char* filename, FileManager* fileManager)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    if (!initialized)
    {
        return nullptr;
    }
    // A sound already registered for this name and file manager is shared: its count goes up and
    // no file is opened. The key is the name without ".wav".
    if (Sound* sound = static_cast<Sound*>(sounds.Increment(filename, fileManager)))
    {
        return sound;
    }
    // The buffer holds 261 bytes, so a name of up to 256 bytes fits with the 4 of ".wav" and the
    // terminating zero.
    char path[NAME_SIZE];
    if (!UTF8Snprintf(path, sizeof(path), "%s%s", filename, ".wav"))
    {
        return nullptr;
    }
    if (!fileManager->ExistsCheck(path))
    {
        WarningPrintf("SoundManagerOpenAL::Load -- unable to find sound file: \"%s\"\n", path);
        return nullptr;
    }
    File* file = fileManager->Open(path, FileManager::OPEN_READ, HEAP_TEMP);
    if (!file)
    {
        return nullptr;
    }
    SoundOpenAL* sound = WAVLoad(file, filename);
    if (sound)
    {
        // Registered only after a successful load, so a failed one leaves no entry behind and the
        // next Load tries the file again.
        SoundAdd(filename, fileManager, sound);
    }
    else
    {
        WarningPrintf("SoundManagerOpenAL::Load -- Failed to load %s.  The file is probably incompatible.\n",
                      filename);
    }
    fileManager->Close(file);
    return sound;
}

// Reads the header and samples on the caller's thread, then has the sound thread fill an OpenAL
// buffer and waits for it. The caller owns the returned sound; on each failure the sound is
// deleted here and null is returned. The file stays open for Load to close.
SoundOpenAL* SoundManagerOpenAL::WAVLoad(File* file, const char* name)
{
    SoundOpenAL* sound = new SoundOpenAL;
    WAVHeader header;
    if (!header.Read(file, name))
    {
        delete sound;
        return nullptr;
    }
    sound->channels = header.channels;
    sound->bitsPerSample = header.bitsPerSample;
    sound->sampleRate = static_cast<int>(header.sampleRate);
    // One channel at 8 bits gives AL_FORMAT_MONO8, two at 16 bits AL_FORMAT_STEREO16. Any channel
    // count but 1 is taken as stereo and any depth but 8 as 16 bits.
    sound->format = header.channels == 1
                        ? (header.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                        : (header.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
    void* data = soundDataAllocator->Allocate(header.dataSize);
    if (!data)
    {
        delete sound;
        return nullptr;
    }
    if (file->Read(data, header.dataSize) != header.dataSize)
    {
        soundDataAllocator->Deallocate(data);
        delete sound;
        return nullptr;
    }
    sound->dataSize = header.dataSize;

    // The sound thread writes its result into this local through the message, which works only
    // because Flush below keeps this frame alive until the message has been carried out.
    bool loaded = false;
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_SOUND_LOAD;
    message->sound = sound;
    message->data = data;
    message->loaded = &loaded;
    MessageEnqueue(message);
    Flush();
    // The samples can go now: the message has been carried out, and alBufferData makes its own
    // copy.
    soundDataAllocator->Deallocate(data);
    if (!loaded)
    {
        delete sound;
        return nullptr;
    }
    sound->Init();
    sound->loaded = true;
    return sound;
}

// Makes a source that belongs to the caller. Because pooled is false, SourceRecycle later takes
// back only its OpenAL ID and never adds the object to availableSources. The heap argument is
// ignored.
SoundSourceOpenAL* SoundManagerOpenAL::SoundSourceCreate(HeapID)
{
    SoundSourceOpenAL* source = new SoundSourceOpenAL;
    source->pooled = false;
    return source;
}

// Takes an ID from the back of the list. When none is left it returns false and leaves sourceID as
// it was.
bool SoundManagerOpenAL::AvailableSourceIDGet(unsigned int* sourceID)
{
    QUIB_ASSERT(sourceID);
    if (availableSourceIDs.EmptyCheck())
    {
        return false;
    }
    *sourceID = *availableSourceIDs.GetBack();
    availableSourceIDs.RemoveIndex(availableSourceIDs.SizeGet() - 1);
    return true;
}

// IDs enter at the front and leave at the back, so the one returned longest ago is used first:
// after 5 and then 7 come back to an empty list, 5 goes out next.
void SoundManagerOpenAL::AvailableSourceIDPush(unsigned int sourceID)
{
    availableSourceIDs.Insert(sourceID, 0);
}

// ---- The sound thread: messages and updates -------------------------------------------------

void SoundManagerOpenAL::MessageHandle(Message* message)
{
    switch (message->type)
    {
        case MESSAGE_ALL_STOP:
            AllStopHelper();
            break;
        case MESSAGE_ALL_PAUSE:
            AllPauseHelper();
            break;
        case MESSAGE_ALL_UNPAUSE:
            AllUnpauseHelper();
            break;
        case MESSAGE_ALL_STARTING_PAUSE:
            AllStartingPauseHelper();
            break;
        case MESSAGE_ALL_STARTING_UNPAUSE:
            AllStartingUnpauseHelper();
            break;
        case MESSAGE_ALL_NON_STREAMING_ONE_SHOTS_STOP:
            AllNonStreamingOneShotsStopHelper();
            break;
        case MESSAGE_SOUND_LOAD:
            SoundLoadHelper(message->sound, message->data, message->loaded);
            break;
        case MESSAGE_SOUND_UNLOAD:
            SoundUnloadHelper(message->sound);
            break;
        case MESSAGE_PLAY:
            PlayHelper(message->sound, message->source, message->loop, message->usage, message->volume,
                       message->position, message->velocity);
            break;
        case MESSAGE_SOUND_STOP:
            SoundStopHelper(message->sound);
            break;
        case MESSAGE_SOURCE_STOP:
            SourceStopHelper(message->source);
            break;
        case MESSAGE_SOURCE_PAUSE:
            SourcePauseHelper(message->source);
            break;
        case MESSAGE_SOURCE_UNPAUSE:
            SourceUnpauseHelper(message->source);
            break;
        case MESSAGE_SOURCE_POSITION_SET:
            SourcePositionSetHelper(message->source, message->position);
            break;
        case MESSAGE_SOURCE_VELOCITY_SET:
            SourceVelocitySetHelper(message->source, message->velocity);
            break;
        case MESSAGE_SOURCE_VOLUME_SET:
            SourceVolumeSetHelper(message->source, message->volume);
            break;
        case MESSAGE_LISTENER_POSITION_SET:
            ListenerPositionSetHelper(message->position);
            break;
        case MESSAGE_LISTENER_VELOCITY_SET:
            ListenerVelocitySetHelper(message->velocity);
            break;
        case MESSAGE_LISTENER_ORIENTATION_SET:
            ListenerOrientationSetHelper(message->forward, message->up);
            break;
        case MESSAGE_STREAM_PLAY:
            StreamPlayHelper(message->filename, message->fileManager, message->streamSource, message->loop,
                             message->usage, message->volume, message->position, message->velocity);
            break;
        case MESSAGE_STREAM_SOURCE_STOP:
            StreamSourceStopHelper(message->streamSource);
            break;
        case MESSAGE_STREAM_SOURCE_PAUSE:
            StreamSourcePauseHelper(message->streamSource);
            break;
        case MESSAGE_STREAM_SOURCE_UNPAUSE:
            StreamSourceUnpauseHelper(message->streamSource);
            break;
        case MESSAGE_STREAM_SOURCE_VELOCITY_SET:
            StreamSourceVelocitySetHelper(message->streamSource, message->velocity);
            break;
        case MESSAGE_STREAM_SOURCE_POSITION_SET:
            StreamSourcePositionSetHelper(message->streamSource, message->position);
            break;
        case MESSAGE_STREAM_SOURCE_VOLUME_SET:
            StreamSourceVolumeSetHelper(message->streamSource, message->volume);
            break;
        case MESSAGE_USAGE_VOLUME_SET:
            UsageVolumeSetHelper(message->usage, message->volume);
            break;
        // MESSAGE_QUIT has no case above, so it lands here and does nothing in this method, as
        // does the unused value 27.
        default:
            break;
    }
}

void SoundManagerOpenAL::PlayHelper(Sound* sound, SoundSourceOpenAL* source, bool loop, Sound::Usage usage,
                                    int volume, const Point3<float>& position, const Point3<float>& velocity)
{
    // Every play needs an ID, but only a play without its own source needs a pooled object, so the
    // lists can run out separately. With 3 of each, three plays on callers' sources leave 0 IDs
    // and 3 pooled objects, and the next play is refused. A refused play is dropped, not queued.
    if (availableSourceIDs.EmptyCheck() || (!source && availableSources.EmptyCheck()))
    {
        sound->NotifyStopped();
        // A caller's source would otherwise stay "starting" for good.
        if (source)
        {
            source->StateSet(SoundSourceCommon::STATE_STOPPED);
        }
        return;
    }
    if (!source)
    {
        source = *availableSources.GetBack();
        availableSources.RemoveIndex(availableSources.SizeGet() - 1);
    }
    // Set before the play is tried, because SourceRecycle reads source->sound on the failure path
    // too.
    source->sound = sound;
    // The result needs no check: the test at the top has already made sure that an ID is left.
    AvailableSourceIDGet(&source->sourceID);
    if (sound->PlayHelper(source, loop, usage, volume, position, velocity))
    {
        activeSources.Add(source);
    }
    else
    {
        SourceRecycle(source);
    }
}

// The index must be valid in activeSources. Removing an entry changes the list, so callers that go
// on looping walk from the last index down and miss no entry.
void SoundManagerOpenAL::SourceStopAndRecycle(int activeIndex)
{
    SoundSourceOpenAL* source = activeSources[activeIndex];
    source->sound->StopHelper(source);
    activeSources.RemoveIndex(activeIndex);
    SourceRecycle(source);
}

// Stops every play of the sound; there may be several at once, so the loop does not end at the
// first match.
void SoundManagerOpenAL::SoundStopHelper(Sound* sound)
{
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        if (activeSources[i]->sound == sound)
        {
            SourceStopAndRecycle(i);
        }
    }
}

// Looks the source up in activeSources instead of using it directly, so a request that arrives
// after the play has finished finds nothing and has no effect.
void SoundManagerOpenAL::SourceStopHelper(SoundSourceOpenAL* source)
{
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        if (activeSources[i] == source)
        {
            SourceStopAndRecycle(i);
            return;
        }
    }
}

void SoundManagerOpenAL::SourcePositionSetHelper(SoundSourceOpenAL* source, const Point3<float>& position)
{
    // A stopped source keeps its old sourceID, though that ID is back in the list and may already
    // serve another play. Without this check the request would move that other sound.
    if (!source->StoppedCheck())
    {
        alSource3f(source->sourceID, AL_POSITION, position.x, position.y, position.z);
    }
}

void SoundManagerOpenAL::SourceVelocitySetHelper(SoundSourceOpenAL* source, const Point3<float>& velocity)
{
    if (!source->StoppedCheck())
    {
        // Guarded for the same reason as the position: the ID may have passed to another play.
        alSource3f(source->sourceID, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
    }
}

// Streams in the list are owned by this manager, so they are deleted here, while sources are only
// recycled.
void SoundManagerOpenAL::AllStopHelper()
{
    for (int i = streams.SizeGet() - 1; i >= 0; --i)
    {
        SoundStreamOpenAL* stream = streams[i];
        stream->Stop();
        stream->Deinit();
        delete stream;
        streams.RemoveIndex(i);
    }
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        SourceStopAndRecycle(i);
    }
}

// Reaches only what is in the lists now. Plays and streams that begin later are covered by
// MESSAGE_ALL_STARTING_PAUSE, so a full pause needs both messages.
void SoundManagerOpenAL::AllPauseHelper()
{
    for (int i = streams.SizeGet() - 1; i >= 0; --i)
    {
        streams[i]->Pause();
    }
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        activeSources[i]->PauseHelper();
    }
}

void SoundManagerOpenAL::AllUnpauseHelper()
{
    for (int i = streams.SizeGet() - 1; i >= 0; --i)
    {
        streams[i]->Unpause();
    }
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        activeSources[i]->UnpauseHelper();
    }
}

void SoundManagerOpenAL::AllNonStreamingOneShotsStopHelper()
{
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        if (!activeSources[i]->loop)
        {
            SourceStopAndRecycle(i);
        }
    }
}

int SoundManagerOpenAL::SourceStateGet(SoundSourceOpenAL* source)
{
    // This value is returned as it stands when there is no context, so such a source counts as
    // finished.
    ALint state = AL_STOPPED;
    if (soundContext)
    {
        alGetSourcei(source->sourceID, AL_SOURCE_STATE, &state);
    }
    return state;
}

void SoundManagerOpenAL::SourcesUpdate()
{
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        SoundSourceOpenAL* source = activeSources[i];
        // A play held by a pause reports AL_PAUSED, or AL_INITIAL if it never began, so it is not
        // mistaken for a finished one.
        if (SourceStateGet(source) == AL_STOPPED)
        {
            activeSources.RemoveIndex(i);
            SourceRecycle(source);
        }
    }
}

// Refills each stream first and then tests it, so a stream that ends during Update is deleted in
// the same pass.
void SoundManagerOpenAL::StreamsUpdate()
{
    for (int i = streams.SizeGet() - 1; i >= 0; --i)
    {
        SoundStreamOpenAL* stream = streams[i];
        stream->Update();
        if (stream->FinishedCheck())
        {
            stream->Deinit();
            delete stream;
            streams.RemoveIndex(i);
        }
    }
}

// The single way back for a source, whether its play ended, was stopped or failed to start. The
// sound must still exist, and the source must already have left activeSources.
void SoundManagerOpenAL::SourceRecycle(SoundSourceOpenAL* source)
{
    source->StateSet(SoundSourceCommon::STATE_STOPPED);
    // OpenAL refuses to delete a buffer that is attached to a source, so it is detached here
    // before the sound can be unloaded. Detaching works only on a source that is not playing or
    // paused, which is why a running play is stopped first.
    alSourcei(source->sourceID, AL_BUFFER, 0);
    source->sound->NotifyStopped();
    availableSourceIDs.Insert(source->sourceID, 0);
    if (source->pooled)
    {
        availableSources.Add(source);
    }
}

// ---- The sound thread: volumes, listener and buffers ----------------------------------------

void SoundManagerOpenAL::UsageVolumeSetHelper(Sound::Usage usage, int volume)
{
    // The base class takes the new volume first, so that the refresh below works from it. All
    // active plays are refreshed, whatever their usage.
    SoundManagerCommon::UsageVolumeSetHelper(usage, volume);
    for (int i = activeSources.SizeGet() - 1; i >= 0; --i)
    {
        activeSources[i]->VolumeRefresh();
    }
}

void SoundManagerOpenAL::ListenerPositionSetHelper(const Point3<float>& position)
{
    ALfloat values[3] = {position.x, position.y, position.z};
    alListenerfv(AL_POSITION, values);
}

void SoundManagerOpenAL::ListenerVelocitySetHelper(const Point3<float>& velocity)
{
    ALfloat values[3] = {velocity.x, velocity.y, velocity.z};
    alListenerfv(AL_VELOCITY, values);
}

void SoundManagerOpenAL::ListenerOrientationSetHelper(const Point3<float>& forward, const Point3<float>& up)
{
    // OpenAL expects one array of six values, forward first and then up: forward (0, 0, -1) and up
    // (0, 1, 0) become 0, 0, -1, 0, 1, 0.
    ALfloat values[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, values);
}

// Runs on the sound thread while WAVLoad waits. Every path writes loaded, since WAVLoad decides by
// it whether to keep the sound.
void SoundManagerOpenAL::SoundLoadHelper(Sound* sound, void* data, bool* loaded)
{
    SoundOpenAL* soundOpenAL = dynamic_cast<SoundOpenAL*>(sound);
    if (!soundOpenAL)
    {
        *loaded = false;
        return;
    }
    if (!soundContext)
    {
        // Silent: the sound exists and plays nothing.
        soundOpenAL->bufferID = 0;
        *loaded = true;
        return;
    }
    // Empties the error flag so that the checks below report only this load's failures.
    alGetError();
    alGenBuffers(1, &soundOpenAL->bufferID);
    if (alGetError() != AL_NO_ERROR)
    {
        *loaded = false;
        return;
    }
    alBufferData(soundOpenAL->bufferID, soundOpenAL->format, data,
                 static_cast<ALsizei>(soundOpenAL->dataSize), soundOpenAL->sampleRate);
    if (alGetError() != AL_NO_ERROR)
    {
        // WAVLoad deletes the sound after a failure and does not unload it, so the buffer has to
        // be released here.
        alDeleteBuffers(1, &soundOpenAL->bufferID);
        *loaded = false;
        return;
    }
    *loaded = true;
}

// The sound's plays must have been stopped before, because an attached buffer cannot be deleted.
// Without a context there is no buffer to delete.
void SoundManagerOpenAL::SoundUnloadHelper(Sound* sound)
{
    SoundOpenAL* soundOpenAL = dynamic_cast<SoundOpenAL*>(sound);
    if (soundOpenAL && soundContext)
    {
        alDeleteBuffers(1, &soundOpenAL->bufferID);
    }
}

// Waits until the buffer is gone, so the caller may delete the sound afterwards. It must not be
// called on the sound thread, which would then wait for itself.
void SoundManagerOpenAL::SoundUnloadHelperRequest(Sound* sound)
{
    if (!initialized)
    {
        return;
    }
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_SOUND_UNLOAD;
    message->sound = sound;
    MessageEnqueue(message);
    Flush();
}

// Opens name + ".snd", checks its encoding and starts a stream on the sound thread. A request
// turned down before a stream is created marks the given source stopped; otherwise whoever polls
// its StoppedCheck would wait for a play that never comes.
void SoundManagerOpenAL::StreamPlayHelper(const char* name, FileManager* fileManager,
                                          SoundStreamSource* streamSource, bool loop, Sound::Usage usage,
                                          int volume, const Point3<float>& position,
                                          const Point3<float>& velocity)
{
    char path[NAME_SIZE];
    bool pathValid = UTF8Snprintf(path, sizeof(path), "%s%s", name, ".snd");
    if (!pathValid || !fileManager->ExistsCheck(path))
    {
        if (streamSource)
        {
            streamSource->StateSet(SoundStreamSource::STATE_STOPPED);
        }
        if (pathValid)
        {
            WarningPrintf(
                "SoundManagerOpenAL::StreamPlayHelper -- unable to find sound stream file: \"%s\"\n", path);
        }
        return;
    }
    File* file = fileManager->Open(path, FileManager::OPEN_READ, threadHeap);
    if (!file)
    {
        if (streamSource)
        {
            streamSource->StateSet(SoundStreamSource::STATE_STOPPED);
        }
        WarningPrintf("SoundManagerOpenAL::StreamPlayHelper -- unable to open sound stream file: \"%s\"\n",
                      path);
        return;
    }
    // Zeroed so that a file shorter than four bytes still gives a defined value: the bytes 5 and 1
    // alone read as 5 + 1 * 256 = 261.
    unsigned char word[4] = {};
    file->Read(word, 4);
    // Goes back to the start so that the stream reads the file from its first byte, encoding word
    // included.
    file->Seek(0, File::FILE_ORIGIN_BEGIN);
    uint32_t encoding = LittleEndian32Get(word);
    if (encoding != SoundStreamReaderCelt::ENCODING_CELT)
    {
        WarningPrintf("SoundManagerOpenAL::StreamPlayHelper -- Unsupported encoding (%d) for file: %s\n",
                      static_cast<int>(encoding), name);
        // No stream has taken the file yet, so it is closed here. Once it is passed to the
        // stream's Init, this method does not close it.
        fileManager->Close(file);
        if (streamSource)
        {
            streamSource->StateSet(SoundStreamSource::STATE_STOPPED);
        }
        return;
    }
    SoundStreamOpenALCelt* stream = new SoundStreamOpenALCelt;
    if (streamSource)
    {
        streamSource->stream = stream;
    }
    if (stream->Init(file, fileManager, threadHeap, streamSource, loop, usage, volume, position, velocity))
    {
        if (streamSource)
        {
            streamSource->StateSet(SoundStreamSource::STATE_PLAYING);
        }
        // From here on the list owns the stream; StreamsUpdate, AllStopHelper or
        // StreamSourceStopHelper deletes it.
        streams.Add(stream);
    }
    else
    {
        stream->Deinit();
        delete stream;
    }
}

void SoundManagerOpenAL::StreamSourceStopHelper(SoundStreamSource* streamSource)
{
    // Tested before the stream pointer is read, so a source whose play has already ended is left
    // alone.
    if (streamSource->StoppedCheck())
    {
        return;
    }
    SoundStreamOpenAL* stream = streamSource->stream;
    if (!stream)
    {
        streamSource->StateSet(SoundStreamSource::STATE_STOPPED);
        return;
    }
    stream->Stop();
    for (int i = streams.SizeGet() - 1; i >= 0; --i)
    {
        if (streams[i] == stream)
        {
            // Removed from the list before the delete below, or the next StreamsUpdate would use a
            // freed stream.
            streams.RemoveIndex(i);
        }
    }
    stream->Deinit();
    delete stream;
}

// ---- The timer thread -----------------------------------------------------------------------

SoundManagerOpenAL::~SoundManagerOpenAL()
{
    TimerStop();
    // The sound thread calls virtual methods that this class implements, so it has to end before
    // the base class destructor runs.
    SoundThreadStop();
}

// Clears the flag and waits for the timer thread to see it, which can take about one TIMER_PERIOD
// if the thread has just gone to sleep. Must not be called on the timer thread itself.
void SoundManagerOpenAL::TimerStop()
{
    timerMutex.Lock();
    timerRunning = false;
    // Released before Join: the timer thread needs this mutex to read the flag and could otherwise
    // never end.
    timerMutex.Unlock();
    timerThread.Join();
    timerThread.Deinit();
}

void SoundManagerOpenAL::TimerThreadFunction(void* argument)
{
    static_cast<SoundManagerOpenAL*>(argument)->TimerThreadMethod();
}

// Wakes the sound thread once per period, so that streams are refilled and finished plays reaped
// even when no message arrives.
void SoundManagerOpenAL::TimerThreadMethod()
{
    for (;;)
    {
        timerMutex.Lock();
        // Copied under the lock, so the mutex is not held during the wake and the sleep and
        // TimerStop can get in.
        bool running = timerRunning;
        timerMutex.Unlock();
        if (!running)
        {
            return;
        }
        ThreadWake();
        ThreadTinyThread::Sleep(TIMER_PERIOD);
    }
}
} // namespace Velmora

#pragma once
// A two-dimensional particle effect: the emitters of one effect file (or assembled by hand),
// moved together by the effect's position. Owners place it, start and stop emission, and update
// and draw it every frame. Main thread only.

#include "HeapID.h"
#include "Point2.h"
#include "Table.h"

namespace Velmora
{
class FileManager;
class JSONValue;
class ParticleEmitter2D;

class ParticleEffect2D
{
public:
    ParticleEffect2D() {}
    ParticleEffect2D(const ParticleEffect2D&) = delete;
    ParticleEffect2D& operator=(const ParticleEffect2D&) = delete;

    // An empty effect with room for capacity emitters, for effects assembled with Add.
    void Init(int capacity, HeapID objectHeap, HeapID temporaryHeap);
    // Loads "<name>.json" behind the graphics paths of files and builds its emitters; a file
    // that cannot be found or read warns and leaves no emitters.
    void Init(const char* name, FileManager* files, HeapID objectHeap, HeapID temporaryHeap);
    // Builds the emitters from a document the caller keeps; a document that is not an array
    // warns and leaves no emitters. The messages name the file the document was read from, else
    // fileName (may be null); each is given once a run.
    void Init(JSONValue* document, HeapID objectHeap, HeapID temporaryHeap, const char* fileName);
    // Destroys the emitters.
    void Deinit();
    void DeinitHelper() { Deinit(); }

    void Update(unsigned int milliseconds);
    void Draw();
    void EmissionActiveBegin();
    void EmissionActiveEnd();
    // True while any emitter emits.
    bool EmissionActiveCheck();
    void PreSimulate();
    // The live particles of every emitter.
    int ParticlesActiveCountGet();
    void AllExpire();
    // The emitter at index, or null outside the table.
    ParticleEmitter2D* EmitterGet(int index);
    // Takes ownership of the emitter and records the effect in it.
    void Add(ParticleEmitter2D* emitter);
    // Takes the emitter out without destroying it; false when absent.
    bool Remove(ParticleEmitter2D* emitter);
    // Destroys every emitter.
    void Clear();
    // The file the messages about value name: the one its document was read from, else fileName
    // (null when neither is known).
    static const char* FileNameGet(const JSONValue* value, const char* fileName);
    // A loading message once a run: withFile (one "%s", the file) when file is known, else
    // withoutFile.
    static void FileWarn(const char* withFile, const char* withoutFile, const char* file);

    HeapID objectHeap = HEAP_DEFAULT;
    HeapID temporaryHeap = HEAP_TEMP;
    // Added to every emission position; written directly by owners.
    Point2<float> position;
    // Owned.
    Table<ParticleEmitter2D*> emitters;

private:
    void InitHelper(HeapID objectHeapID, HeapID temporaryHeapID);
};
} // namespace Velmora

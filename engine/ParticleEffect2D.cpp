/*
 * Holds the emitters of one effect and passes update, drawing, emission control and expiry on to
 * them in table order. Loading by name parses the file and hands the document to the Init that
 * builds one emitter for each JSON object in the array. The effect owns what is in its table:
 * Clear destroys the emitters, and Deinit releases the table as well. One of the Init forms has to
 * run before emitters are added, since it gives the table its allocator.
 */
#include "ParticleEffect2D.h"

#include "Allocator.h"
#include "Debug.h"
#include "JSONArena.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "ParticleEffectEmitter2D.h"

namespace Velmora
{
void ParticleEffect2D::InitHelper(HeapID objectHeapID, HeapID temporaryHeapID)
{
    objectHeap = objectHeapID;
    temporaryHeap = temporaryHeapID;
    position = Point2<float>(0.0f, 0.0f);
    // The table needs its allocator before the Reserve and Add calls that follow in the Init
    // forms.
    emitters.allocator = theAllocatorHeaps[objectHeap];
}

void ParticleEffect2D::Init(int capacity, HeapID objectHeapID, HeapID temporaryHeapID)
{
    InitHelper(objectHeapID, temporaryHeapID);
    if (capacity > 0)
    {
        emitters.Reserve(capacity);
    }
}

void ParticleEffect2D::Init(const char* name, FileManager* files, HeapID objectHeapID, HeapID temporaryHeapID)
{
    InitHelper(objectHeapID, temporaryHeapID);
    // Looking for the file first lets the warnings tell a file that is absent from one that is
    // there but does not load.
    if (!files || !JSONParser::GraphicsPathExistsCheck(name, files, nullptr, 0))
    {
        WarningPrintf("ParticleEffect2D::Init -- unable to find particle effect: \"%s\"\n", name);
        return;
    }
    JSONParser parser;
    JSONValue* document = parser.GraphicsPathLoad(name, files, temporaryHeap, HEAP_TEMP, nullptr, 0);
    if (!document)
    {
        WarningPrintf("ParticleEffect2D::Init -- failed to load particle effect: \"%s\"\n", name);
        return;
    }
    Init(document, objectHeapID, temporaryHeapID, name);
    // The document lives only while the emitters are built, so nothing may keep a pointer into its
    // text after this.
    document->Deinit();
    delete document;
}

void ParticleEffect2D::Init(JSONValue* document, HeapID objectHeapID, HeapID temporaryHeapID,
                            const char* fileName)
{
    InitHelper(objectHeapID, temporaryHeapID);
    if (!document)
    {
        return;
    }
    const char* file = FileNameGet(document, fileName);
    if (!document->ArrayCheck())
    {
        FileWarn(
            "ParticleEffect2D::Init -- Particle effect specifications needs to be an array of emitters.  "
            "filename: %s\n",
            "ParticleEffect2D::Init -- Particle effect specifications needs to be an array of emitters.\n",
            file);
        return;
    }
    const int count = document->SizeGet();
    if (count > 0)
    {
        emitters.Reserve(emitters.SizeGet() + count);
    }
    for (int i = 0; i < count; ++i)
    {
        JSONValue* element = document->Get(i);
        if (!element->ObjectCheck())
        {
            FileWarn("ParticleEffect2D::Init -- Emitters must be specified as JSON objects.  filename: %s\n",
                     "ParticleEffect2D::Init -- Emitters must be specified as JSON objects.\n", file);
            // A bad element is skipped and the rest are still built, so an emitter's index can be
            // lower than its place in the file: of three elements with the second bad, the third
            // becomes emitter 1.
            continue;
        }
        ParticleEffectEmitter2D* emitter = new ParticleEffectEmitter2D;
        emitter->Init(element, this, objectHeap, temporaryHeap, file);
        // The emitter is added even when its own Init stopped early, so a faulty definition still
        // takes a place in the table.
        emitters.Add(emitter);
        if (emitter->preSimulateOnInit)
        {
            // The effect's position is still 0, 0 here, because the owner can place it only after
            // Init; particles emitted now start relative to that origin.
            emitter->PreSimulate();
        }
    }
}

const char* ParticleEffect2D::FileNameGet(const JSONValue* value, const char* fileName)
{
    // The name recorded with the document wins over the one the caller passed.
    const JSONArena* arena = value ? value->ArenaGet() : nullptr;
    const char* read = arena ? arena->NameGet() : nullptr;
    return read ? read : fileName;
}

void ParticleEffect2D::FileWarn(const char* withFile, const char* withoutFile, const char* file)
{
    if (file)
    {
        WarningOncePrintf(withFile, file);
    }
    else
    {
        // The text goes through "%s" so that a percent sign in it would not be read as a format.
        WarningOncePrintf("%s", withoutFile);
    }
}

void ParticleEffect2D::Deinit()
{
    Clear();
    emitters.Deinit();
}

void ParticleEffect2D::Update(unsigned int milliseconds)
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->Update(milliseconds);
    }
}

void ParticleEffect2D::Draw()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->Draw();
    }
}

void ParticleEffect2D::EmissionActiveBegin()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->EmissionActiveBegin();
    }
}

void ParticleEffect2D::EmissionActiveEnd()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->EmissionActiveEnd();
    }
}

bool ParticleEffect2D::EmissionActiveCheck()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        // Stops at the first emitter that emits; an effect without emitters gives false.
        if (emitters[i]->EmissionActiveCheck())
        {
            return true;
        }
    }
    return false;
}

void ParticleEffect2D::PreSimulate()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->PreSimulate();
    }
}

int ParticleEffect2D::ParticlesActiveCountGet()
{
    int count = 0;
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        count += emitters[i]->ParticlesActiveCountGet();
    }
    return count;
}

void ParticleEffect2D::AllExpire()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->AllExpire();
    }
}

ParticleEmitter2D* ParticleEffect2D::EmitterGet(int index)
{
    return index >= 0 && index < emitters.SizeGet() ? emitters[index] : nullptr;
}

void ParticleEffect2D::Add(ParticleEmitter2D* emitter)
{
    emitters.Add(emitter);
    // Emitters built from a document get this pointer in their own Init; Emit reads the effect's
    // position through it.
    emitter->effect = this;
}

// Clear no longer reaches an emitter taken out here, so the caller has to deinitialise and delete
// it.
bool ParticleEffect2D::Remove(ParticleEmitter2D* emitter)
{
    return emitters.Remove(emitter);
}

void ParticleEffect2D::Clear()
{
    for (int i = 0; i < emitters.SizeGet(); ++i)
    {
        emitters[i]->Deinit();
        delete emitters[i];
    }
    // After the loop the table holds pointers to deleted emitters, so it is emptied before another
    // method can walk it.
    emitters.Clear();
}
} // namespace Velmora

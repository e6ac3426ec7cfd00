#pragma once
// The emitter built from one object of a particle effect file: its pool of particles showing
// one sprite animation, its emission shape moved by the effect's position, random ranges for
// every property a particle starts with, and its emitter modifiers. Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "HeapID.h"
#include "ParticleEmitter2D.h"
#include "Table.h"

namespace Velmora
{
class JSONValue;
class ParticleEmitterModifier2D;

class ParticleEffectEmitter2D : public ParticleEmitter2D
{
public:
    enum EmitterType
    {
        EMITTER_TYPE_POINT = 0,
        EMITTER_TYPE_LINE = 1,
        EMITTER_TYPE_BOX_FILLED = 2,
        EMITTER_TYPE_COUNT
    };
    static const char* const EMISSION_SHAPE_NAMES[EMITTER_TYPE_COUNT];
    // Pools larger than this are cut down to it, with a warning.
    static const int PARTICLE_COUNT_MAX = 10000;
    // Pre-simulations of more steps than this are cut down to it, with a warning.
    static constexpr int PRE_SIMULATION_STEP_COUNT_MAX = 300;

    // Builds the emitter, its pool and its modifiers from one emitter object; bad members warn
    // and take their defaults, and an emitter without a valid particle count, frequency, resource
    // file or animation gets no particles. The messages name the file the object was read from,
    // else fileName (may be null); the emitter's own are given once a run.
    void Init(JSONValue* definition, ParticleEffect2D* effect, HeapID objectHeap, HeapID temporaryHeap,
              const char* fileName);
    // Destroys the modifiers, then the pool.
    void Deinit() override;
    // The particles and emission, then every modifier.
    void Update(unsigned int milliseconds) override;
    // Activates the longest-idle particle with random starting values; null when the pool is
    // empty.
    Particle2D* Emit() override;

    int emitterType = EMITTER_TYPE_POINT;
    Point2<float> emissionPoint;
    Point2<float> emissionLinePointA;
    Point2<float> emissionLinePointB;
    Box2<float> emissionBox;
    bool velocityAsVector = true;
    Point2<float> linearVelocity;
    float velocityAngleMin = 0.0f;
    float velocityAngleMax = 0.0f;
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    bool accelerationAsVector = true;
    Point2<float> linearAcceleration;
    float accelerationAngleMin = 0.0f;
    float accelerationAngleMax = 0.0f;
    float accelerationMagnitudeMin = 0.0f;
    float accelerationMagnitudeMax = 0.0f;
    float linearDampingMin = 0.0f;
    float linearDampingMax = 0.0f;
    float rotationMin = 0.0f;
    float rotationMax = 0.0f;
    float angularVelocityMin = 0.0f;
    float angularVelocityMax = 0.0f;
    float angularAccelerationMin = 0.0f;
    float angularAccelerationMax = 0.0f;
    float angularDampingMin = 0.0f;
    float angularDampingMax = 0.0f;
    bool lifeBoundsUsed = false;
    Box2<float> lifeBounds;
    // Milliseconds; -1 for unlimited.
    int lifeDurationMin = -1;
    int lifeDurationMax = -1;
    Point2<float> scaleMin;
    Point2<float> scaleMax;
    ColorRGBA8 color;
    // Owned.
    Table<ParticleEmitterModifier2D*> modifiers;
    bool preSimulateOnInit = true;

private:
    class Reader;

    // The steps of Init, in order. PoolSizeRead gives -1 (after a warning) when the emitter gets
    // no particles; EmissionRead false when it has no frequency, resource file or animation.
    int PoolSizeRead(Reader& read);
    void EmissionShapeRead(Reader& read);
    int EmitterTypeFind(const char* typeName, const char* file);
    bool EmissionRead(Reader& read, const char** resourceFile, const char** animation);
    void MotionRead(Reader& read);
    void LifeRead(Reader& read);
    void LifeDurationRead(Reader& read);
    void AppearanceRead(Reader& read);
    void PreSimulationRead(Reader& read);
    void PoolFill(int poolSize, const char* resourceFile, const char* animation, HeapID objectHeap);
    void ModifiersRead(JSONValue* modifierList, HeapID objectHeap, const char* file);
};
} // namespace Velmora

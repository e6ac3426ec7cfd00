#include "ParticleEffectEmitter2D.h"

#include "Allocator.h"
#include "Debug.h"
#include "JSONValue.h"
#include "ParticleEffect2D.h"
#include "ParticleEffectParticle2D.h"
#include "ParticleEmitterModifier2D.h"
#include "ParticleManager2D.h"
#include "QuibMath.h"

#include <climits>
#include <cstring>
#include <string>

namespace Velmora
{
namespace
{
const char* const CALLER = "ParticleEffectEmitter2D";

// A float truncated toward zero and held to the int range (not-a-number gives 0).
int IntegerClamped(float value)
{
    if (value != value)
    {
        return 0;
    }
    if (value <= -2147483648.0f)
    {
        return INT_MIN;
    }
    return value < 2147483648.0f ? static_cast<int>(value) : INT_MAX;
}

// Reads the emitter object's members with their defaults, naming the file in the getters'
// warnings.
class Reader
{
public:
    Reader(JSONValue* object, const char* fileName) : object(object), subject(fileName ? fileName : "") {}

    bool NumberCheck(const char* key) { return object->Get(key)->_valueType == JSONValue::TYPE_NUMBER; }
    float Number(const char* key, float defaultValue)
    {
        float value;
        object->NumberGet(&value, key, defaultValue, CALLER, subject, false);
        return value;
    }
    // "<key>Min" and "<key>Max" when both are numbers.
    bool PairGet(const char* key, float* minimum, float* maximum)
    {
        std::string base(key);
        if (!NumberCheck((base + "Min").c_str()) || !NumberCheck((base + "Max").c_str()))
        {
            return false;
        }
        *minimum = Number((base + "Min").c_str(), 0.0f);
        *maximum = Number((base + "Max").c_str(), 0.0f);
        return true;
    }
    // "<key>" and "<key>Deviation" as value - deviation to value + deviation.
    bool DeviationGet(const char* key, float* minimum, float* maximum)
    {
        if (!NumberCheck(key))
        {
            return false;
        }
        const float value = Number(key, 0.0f);
        const float deviation = Number((std::string(key) + "Deviation").c_str(), 0.0f);
        *minimum = value - deviation;
        *maximum = value + deviation;
        return true;
    }
    // The pair, else the value with its deviation, else 0 to 0.
    void RangeGet(const char* key, float* minimum, float* maximum)
    {
        if (!PairGet(key, minimum, maximum) && !DeviationGet(key, minimum, maximum))
        {
            *minimum = 0.0f;
            *maximum = 0.0f;
        }
    }
    // A number truncated toward zero and held to the int range.
    int Integer(const char* key, float defaultValue) { return IntegerClamped(Number(key, defaultValue)); }
    Point2<float> Point(const char* key, const Point2<float>& defaultValue)
    {
        Point2<float> value;
        object->Point2FGet(&value, key, &defaultValue, CALLER, subject, false);
        return value;
    }

    JSONValue* object;
    const char* subject;
};

float Clamped01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// A fraction from the generator, clamped to 0..1.
float FractionGet()
{
    return Clamped01(QuibMath::RandomF());
}

float RangeAt(float minimum, float maximum, float f)
{
    return minimum * (1.0f - f) + maximum * f;
}

// Warns with the file name when there is one.
void FileWarning(const char* withFile, const char* withoutFile, const char* fileName)
{
    if (fileName)
    {
        WarningPrintf(withFile, fileName);
    }
    else
    {
        WarningPrintf("%s", withoutFile);
    }
}
} // namespace

const char* const ParticleEffectEmitter2D::EMISSION_SHAPE_NAMES[EMITTER_TYPE_COUNT] = {"Point", "Line",
                                                                                       "BoxFilled"};

void ParticleEffectEmitter2D::Init(JSONValue* definition, ParticleEffect2D* owningEffect, HeapID objectHeap,
                                   HeapID, const char* fileName)
{
    effect = owningEffect;
    modifiers.allocator = theAllocatorHeaps[objectHeap];
    JSONValue* object = definition ? definition : &JSONValue::dummyValue;
    Reader read(object, fileName);

    // The pool size.
    const int count = read.Integer("ParticleCountMax", 0.0f);
    if (count < 0)
    {
        FileWarning("ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax in %s.\n",
                    "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax.\n", fileName);
        ParticleEmitter2D::Init(0);
        return;
    }
    int poolSize = count;
    if (poolSize > PARTICLE_COUNT_MAX)
    {
        WarningPrintf(
            "ParticleEffectEmitter2D::Init -- ParticleCountMax %d is more than %d in %s; using %d.\n", count,
            PARTICLE_COUNT_MAX, fileName ? fileName : "", PARTICLE_COUNT_MAX);
        poolSize = PARTICLE_COUNT_MAX;
    }
    ParticleEmitter2D::Init(poolSize);

    // The emission shape.
    JSONValue* type = object->Get("EmitterType");
    if (type->_valueType == JSONValue::TYPE_STRING && type->stringValue)
    {
        int found = -1;
        for (int i = 0; i < EMITTER_TYPE_COUNT; ++i)
        {
            if (strcmp(EMISSION_SHAPE_NAMES[i], type->stringValue) == 0)
            {
                found = i;
                break;
            }
        }
        if (found < 0)
        {
            if (fileName)
            {
                WarningPrintf("ParticleEffectEmitter2D::Init -- Unrecognized %s: %s.  filename: %s\n",
                              "EmitterType", type->stringValue, fileName);
            }
            else
            {
                WarningPrintf("ParticleEffectEmitter2D::Init -- Unrecognized %s: %s.\n", "EmitterType",
                              type->stringValue);
            }
            found = EMITTER_TYPE_POINT;
        }
        emitterType = found;
    }
    const Box2<float> noBox;
    object->Box2FGet(&emissionBox, "EmissionBox", &noBox, CALLER, read.subject, false);
    const Point2<float> origin(0.0f, 0.0f);
    emissionLinePointA = read.Point("EmissionLinePointA", origin);
    emissionLinePointB = read.Point("EmissionLinePointB", origin);
    emissionPoint = read.Point("EmissionPoint", origin);

    // Emission.
    if (!read.NumberCheck("EmissionFrequency"))
    {
        return;
    }
    emissionFrequency = read.Number("EmissionFrequency", 0.0f);
    emissionChance = read.Number("EmissionChance", 1.0f);
    EmissionActiveDurationSet(read.Integer("EmissionActiveDuration", -1.0f));

    JSONValue* resourceFile = object->Get("SpriteResourceFilename");
    if (resourceFile->_valueType != JSONValue::TYPE_STRING || !resourceFile->stringValue)
    {
        FileWarning("ParticleEffectEmitter2D::Init -- Missing SpriteResourceFilename in %s.\n",
                    "ParticleEffectEmitter2D::Init -- Missing SpriteResourceFilename.\n", fileName);
        return;
    }
    JSONValue* animation = object->Get("Animation");
    if (animation->_valueType != JSONValue::TYPE_STRING || !animation->stringValue)
    {
        FileWarning("ParticleEffectEmitter2D::Init -- Missing Animation in %s.\n",
                    "ParticleEffectEmitter2D::Init -- Missing Animation.\n", fileName);
        return;
    }

    // Velocity.
    if (read.DeviationGet("LinearSpeed", &speedMin, &speedMax) ||
        read.PairGet("LinearSpeed", &speedMin, &speedMax))
    {
        velocityAsVector = false;
    }
    else
    {
        velocityAsVector = true;
        linearVelocity = read.Point("LinearVelocity", origin);
    }
    read.RangeGet("LinearVelocityAngle", &velocityAngleMin, &velocityAngleMax);

    // Acceleration.
    if (read.DeviationGet("LinearAccelerationMagnitude", &accelerationMagnitudeMin,
                          &accelerationMagnitudeMax) ||
        read.PairGet("LinearAccelerationMagnitude", &accelerationMagnitudeMin, &accelerationMagnitudeMax))
    {
        accelerationAsVector = false;
    }
    else
    {
        accelerationAsVector = true;
        linearAcceleration = read.Point("LinearAcceleration", origin);
    }
    read.RangeGet("LinearAccelerationAngle", &accelerationAngleMin, &accelerationAngleMax);

    read.RangeGet("LinearDamping", &linearDampingMin, &linearDampingMax);
    linearDampingMin = Clamped01(linearDampingMin);
    linearDampingMax = Clamped01(linearDampingMax);
    read.RangeGet("Rotation", &rotationMin, &rotationMax);
    read.RangeGet("AngularVelocity", &angularVelocityMin, &angularVelocityMax);
    read.RangeGet("AngularAcceleration", &angularAccelerationMin, &angularAccelerationMax);
    read.RangeGet("AngularDamping", &angularDampingMin, &angularDampingMax);
    angularDampingMin = Clamped01(angularDampingMin);
    angularDampingMax = Clamped01(angularDampingMax);

    // Life.
    lifeBoundsUsed = object->Box2FGet(&lifeBounds, "LifeBounds", nullptr, CALLER, read.subject, false);
    if (read.NumberCheck("LifeDuration"))
    {
        const float life = read.Number("LifeDuration", 0.0f);
        if (read.NumberCheck("LifeDurationDeviation"))
        {
            const float deviation = read.Number("LifeDurationDeviation", 0.0f);
            lifeDurationMin = life - deviation > 0.0f ? IntegerClamped(life - deviation) : 0;
            lifeDurationMax = life + deviation > 0.0f ? IntegerClamped(life + deviation) : 0;
        }
        else
        {
            lifeDurationMin = IntegerClamped(life);
            lifeDurationMax = lifeDurationMin;
        }
    }
    else if (read.NumberCheck("LifeDurationMin") && read.NumberCheck("LifeDurationMax"))
    {
        lifeDurationMin = read.Integer("LifeDurationMin", 0.0f);
        lifeDurationMax = read.Integer("LifeDurationMax", 0.0f);
        lifeDurationMin = lifeDurationMin < 0 ? 0 : lifeDurationMin;
        lifeDurationMax = lifeDurationMax < 0 ? 0 : lifeDurationMax;
    }
    else
    {
        lifeDurationMin = -1;
        lifeDurationMax = -1;
    }
    if (lifeDurationMin == -1 && !lifeBoundsUsed)
    {
        FileWarning(
            "ParticleEffectEmitter2D::Init -- No parameters specified to limit the life of the particles.  "
            "filename: %s\n",
            "ParticleEffectEmitter2D::Init -- No parameters specified to limit the life of the particles.\n",
            fileName);
    }

    // Appearance and pre-simulation.
    const Point2<float> unit(1.0f, 1.0f);
    if (object->Get("ScaleMin")->_valueType != JSONValue::TYPE_NULL &&
        object->Get("ScaleMax")->_valueType != JSONValue::TYPE_NULL)
    {
        scaleMin = read.Point("ScaleMin", unit);
        scaleMax = read.Point("ScaleMax", unit);
    }
    else
    {
        scaleMin = read.Point("Scale", unit);
        scaleMax = scaleMin;
    }
    object->ColorRGBA8Get(&color, "Color", &COLOR_RGBA8_WHITE, CALLER, read.subject, false);
    preSimulationDuration = read.Integer("PreSimulateDuration", 0.0f);
    preSimulationStep = static_cast<unsigned>(read.Integer("PreSimulateStepSize", 33.0f));
    object->BooleanGet(&preSimulateOnInit, "PreSimulateOnInit", true, CALLER, read.subject, false);

    // The pool.
    for (int i = 0; i < poolSize; ++i)
    {
        ParticleEffectParticle2D* particle = new ParticleEffectParticle2D;
        particle->Init(resourceFile->stringValue, animation->stringValue, objectHeap);
        if (lifeBoundsUsed)
        {
            particle->lifeBounds = lifeBounds;
            particle->lifeBoundsUsed = true;
        }
        Add(particle);
    }

    // Modifiers.
    JSONValue* modifierList = object->Get("Modifiers");
    if (!modifierList->ArrayCheck())
    {
        return;
    }
    for (int i = 0; i < modifierList->SizeGet(); ++i)
    {
        JSONValue* entry = modifierList->Get(i);
        JSONValue* typeName = entry->Get("Type");
        if (typeName->_valueType != JSONValue::TYPE_STRING || !typeName->stringValue)
        {
            if (fileName)
            {
                WarningPrintf("ParticleEffectEmitter2D::Init -- Modifier missing %s in %s.\n", "Type",
                              fileName);
            }
            else
            {
                WarningPrintf("ParticleEffectEmitter2D::Init -- Modifier missing %s.\n", "Type");
            }
            continue;
        }
        ParticleManager2D::ModifierInitializer initializer =
            ParticleManager2D::instance.ModifierInitializerGet(typeName->stringValue);
        if (initializer)
        {
            initializer(typeName->stringValue, this, entry, objectHeap,
                        ParticleManager2D::instance.temporaryHeap, fileName);
        }
    }
}

void ParticleEffectEmitter2D::Deinit()
{
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->Deinit();
        delete modifiers[i];
    }
    modifiers.Deinit();
    ParticleEmitter2D::Deinit();
}

void ParticleEffectEmitter2D::Update(unsigned int milliseconds)
{
    ParticleEmitter2D::Update(milliseconds);
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->Update(milliseconds);
    }
}

Particle2D* ParticleEffectEmitter2D::Emit()
{
    Particle2D* emitted = EmitHelper();
    if (!emitted)
    {
        return nullptr;
    }
    ParticleEffectParticle2D* particle = dynamic_cast<ParticleEffectParticle2D*>(emitted);
    QUIB_ASSERT(particle);

    Point2<float> where = effect ? effect->position : Point2<float>(0.0f, 0.0f);
    switch (emitterType)
    {
        case EMITTER_TYPE_POINT:
            where = where + emissionPoint;
            break;
        case EMITTER_TYPE_LINE:
        {
            const float f = FractionGet();
            where = where + Point2<float>(RangeAt(emissionLinePointA.x, emissionLinePointB.x, f),
                                          RangeAt(emissionLinePointA.y, emissionLinePointB.y, f));
            break;
        }
        case EMITTER_TYPE_BOX_FILLED:
        {
            const float r1 = QuibMath::RandomF();
            const float r2 = QuibMath::RandomF();
            where = where + Point2<float>(emissionBox.x + r1 * emissionBox.width,
                                          emissionBox.y + r2 * emissionBox.height);
            break;
        }
        default:
            QUIB_ASSERT(!"unknown emitter type");
    }
    particle->position = where;

    if (velocityAsVector)
    {
        particle->velocity = linearVelocity;
    }
    else
    {
        const float speed = RangeAt(speedMin, speedMax, FractionGet());
        const float angle = RangeAt(velocityAngleMin, velocityAngleMax, FractionGet());
        particle->velocity =
            Point2<float>(speed * QuibMath::Sin(angle + 90.0f), speed * QuibMath::Sin(-angle));
    }
    if (accelerationAsVector)
    {
        particle->acceleration = linearAcceleration;
    }
    else
    {
        const float magnitude = RangeAt(accelerationMagnitudeMin, accelerationMagnitudeMax, FractionGet());
        const float angle = RangeAt(accelerationAngleMin, accelerationAngleMax, FractionGet());
        particle->acceleration =
            Point2<float>(magnitude * QuibMath::Sin(angle + 90.0f), magnitude * QuibMath::Sin(-angle));
    }
    particle->linearDamping = RangeAt(linearDampingMin, linearDampingMax, FractionGet());
    particle->rotation = RangeAt(rotationMin, rotationMax, FractionGet());
    particle->angularVelocity = RangeAt(angularVelocityMin, angularVelocityMax, FractionGet());
    particle->angularAcceleration = RangeAt(angularAccelerationMin, angularAccelerationMax, FractionGet());
    particle->angularDamping = RangeAt(angularDampingMin, angularDampingMax, FractionGet());
    const float f = FractionGet();
    particle->scale = Point2<float>(RangeAt(scaleMin.x, scaleMax.x, f), RangeAt(scaleMin.y, scaleMax.y, f));
    particle->color = color;
    if (lifeDurationMin != -1)
    {
        particle->lifetime =
            lifeDurationMin +
            static_cast<int>((static_cast<float>(lifeDurationMax) - static_cast<float>(lifeDurationMin)) *
                             QuibMath::RandomF());
    }
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->OnEmit(particle);
    }
    particle->Activate();
    return particle;
}
} // namespace Velmora

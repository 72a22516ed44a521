/*
 * Hands each object a life token and an id counting up from 1, and passes non-null destroy
 * requests on to Runtime.
 */
#include "engine/runtime/Object.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

Object::Object() : life_(std::make_shared<char>(0)), instanceId_(++nextInstanceId) {}

Object::~Object() = default;

void Object::Destroy(Object* object) { Destroy(object, 0.0f); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (object) Runtime::RequestDestroy(object, delaySeconds);
}

}  // namespace engine

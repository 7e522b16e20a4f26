/*
 * Numbers objects from 1 upwards and routes their destruction through the current Runtime. The
 * destructor clears the shared handle, so whoever still holds it reads null instead of a dangling
 * pointer.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
int NextInstanceId()
{
    static int last = 0;
    return ++last;
}
} // namespace

Object::Object(std::string name)
    : _instanceId(NextInstanceId()), _name(std::move(name)), _handle(std::make_shared<ObjectHandle>(ObjectHandle{this}))
{
}

Object::~Object() { _handle->object = nullptr; }

void Object::Destroy(Object* object)
{
    if (!object || object->_destroyRequested) return;
    Runtime::Current().RequestDestroy(object);
}

void Object::DestroyImmediate(Object* object)
{
    if (!object) return;
    Runtime::Current().DestroyNow(object);
}

} // namespace Engine

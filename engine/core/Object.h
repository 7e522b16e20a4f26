#pragma once

#include <memory>
#include <string>

namespace Engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
    Object* object = nullptr;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }
    // True once Destroy was asked for; the object stays usable until the end of the frame.
    bool IsDestroying() const { return _destroyRequested; }

    // Destroys at the end of the frame (at once when no frame is running).
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    explicit Object(std::string name);

private:
    friend class Runtime;
    int _instanceId;
    std::string _name;
    std::shared_ptr<ObjectHandle> _handle;
    bool _destroyRequested = false;
};

} // namespace Engine

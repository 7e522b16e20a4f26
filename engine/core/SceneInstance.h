#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// One loaded scene: its name and its root objects in order.
// (The framework's Scene singleton is another thing; hence the name.)
class SceneInstance final {
public:
    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<GameObject*>& RootObjects() const { return _roots; }

private:
    friend class Runtime;
    friend class SceneRegistry;
    friend class GameObject;
    std::string _name;
    int _handle = 0;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

} // namespace Engine

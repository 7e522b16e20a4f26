#pragma once

#include <memory>
#include <string>

namespace Engine {

enum class AssetStatus { None, Loading, Succeeded, Failed };

// An asset being loaded by key. Copies share one load; Release drops this handle's hold on the
// result, after which the handle still answers (not valid, no result) and never crashes.
template <class T>
class AssetHandle final {
public:
    struct State {
        std::string Key;
        AssetStatus Status = AssetStatus::Loading;
        std::shared_ptr<T> Result;
        std::string Error;
        int Releases = 0; // by any copy: a load is released once
    };

    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool Valid() const { return _state != nullptr; }
    bool Done() const { return _state && _state->Status != AssetStatus::Loading; }
    AssetStatus Status() const { return _state ? _state->Status : AssetStatus::None; }
    std::shared_ptr<T> Result() const { return _state && _state->Status == AssetStatus::Succeeded ? _state->Result : nullptr; }
    const std::string& Key() const { static const std::string none; return _state ? _state->Key : none; }
    void Release()
    {
        if (_state) ++_state->Releases;
        _state.reset();
    }
    bool SameLoad(const AssetHandle& other) const { return _state && _state == other._state; }
    // The shared load, for tests that watch its releases.
    const std::shared_ptr<State>& Load() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

} // namespace Engine

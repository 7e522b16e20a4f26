#pragma once

#include <array>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

// Feeds a streamed clip to one device source as a queue of small buffers. It is registered with
// the device while it exists; its destructor detaches it under the device lock before anything
// is freed, so the clip's callback never runs after that.
class AudioStream final {
public:
    static constexpr int BufferFrames = 1024;
    static constexpr int BufferCount = 4;

    AudioStream(unsigned source, std::shared_ptr<AudioClip> clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Main thread: fills every buffer from the callback and starts the source.
    void Start();
    void Halt();
    bool Running() const { return _running; }
    // Under the device lock: refills the buffers the source has played.
    void Pump();

private:
    void Fill(unsigned buffer);

    unsigned _source;
    std::shared_ptr<AudioClip> _clip;
    std::array<unsigned, BufferCount> _buffers{};
    std::vector<float> _scratch;
    bool _running = false;
};

} // namespace Engine

#pragma once

#include "game/Cars/CarArt.h"
#include "game/Cars/RenderTargetCaptureService.h"
#include "game/Cars/SimpleCaptureService.h"

namespace DragRacing::Cars {

// A scene's capture set-up: a capture service with its own car and an off-screen camera that
// sees only that car, placed far from everything else and switched off between captures.
class CarCaptureRig final {
public:
    static constexpr int CaptureObjectLayer = 30;

    static SimpleCaptureService* Create(const CarArt& art);
    // A live picture's set-up (one car shown as it changes): its own car, camera and
    // size x size target, placed apart from the shared rig.
    static RenderTargetCaptureService* CreateLive(const CarArt& art, const char* name, int size = 512);
};

} // namespace DragRacing::Cars

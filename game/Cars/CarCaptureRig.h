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
    // width x height target, placed apart from the shared rig. orthographicSize: half the height
    // the camera sees, in world units (2.25 fits the longest car in a square).
    static RenderTargetCaptureService* CreateLive(const CarArt& art, const char* name, int width = 512, int height = 512,
                                                  float orthographicSize = 2.25f);
};

} // namespace DragRacing::Cars

/*
 * Builds off-screen set-ups for picturing a car: a root object on the capture layer holds a
 * capture service, with a car visualizer and an orthographic camera as its children. Both methods
 * finish by handing the car and camera to the service, which the caller then uses. The shared
 * set-up starts with its car and camera objects inactive. The live one leaves both objects active,
 * disables only the camera component and creates its render target at once.
 */
#include "game/Cars/CarCaptureRig.h"

#include "engine/core/GameObject.h"
#include "game/Cars/CarVisualizerRig.h"

namespace DragRacing::Cars {

SimpleCaptureService* CarCaptureRig::Create(const CarArt& art)
{
    auto* root = Engine::GameObject::Create("CarCapture");
    root->Layer = CaptureObjectLayer;
    root->Transform().SetPosition({-10000, -10000, 0});
    auto* visualizer = CarVisualizerRig::Create(root, "CaptureCar", art, 0, CaptureObjectLayer);
    visualizer->GetGameObject()->SetActive(false);
    auto* cameraObject = Engine::GameObject::Create("CaptureCamera", root);
    cameraObject->Layer = CaptureObjectLayer;
    cameraObject->Transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Renders only on demand: never a screen camera of its own.
    camera->SetEnabled(false);
    camera->OrthographicSize = 2.25f; // the longest car fits the square with a margin
    // The mask is the single bit 30, so an object of the rig left on another layer would be
    // missing from the picture.
    camera->CullingMask = 1u << CaptureObjectLayer;
    cameraObject->SetActive(false);
    auto* service = root->AddComponent<SimpleCaptureService>();
    service->captureCamera = Engine::Ref<Engine::Camera>(camera);
    service->carVisualizer = Engine::Ref<CarVisualizer>(visualizer);
    return service;
}

RenderTargetCaptureService* CarCaptureRig::CreateLive(const CarArt& art, const char* name, int width, int height,
                                                      float orthographicSize)
{
    // Each live rig stands apart from the others and from the shared one.
    static int placed = 0;
    auto* root = Engine::GameObject::Create(name);
    root->Layer = CaptureObjectLayer;
    // The counter rises before it is used, so the first live rig stands at y = -10100 and the
    // second at -10200, far more than the few units a camera sees.
    root->Transform().SetPosition({-10000, -10000 - 100.0f * static_cast<float>(++placed % 64), 0});
    auto* visualizer = CarVisualizerRig::Create(root, "LiveCar", art, 0, CaptureObjectLayer);
    auto* cameraObject = Engine::GameObject::Create("LiveCamera", root);
    cameraObject->Layer = CaptureObjectLayer;
    cameraObject->Transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->OrthographicSize = orthographicSize;
    camera->CullingMask = 1u << CaptureObjectLayer;
    auto* service = root->AddComponent<RenderTargetCaptureService>();
    service->Width = width;
    service->Height = height;
    service->captureCamera = Engine::Ref<Engine::Camera>(camera);
    service->carVisualizer = Engine::Ref<CarVisualizer>(visualizer);
    // CreateRT takes no arguments, so the size and camera must be on the service before this call.
    service->CreateRT();
    camera->SetEnabled(false);
    return service;
}

} // namespace DragRacing::Cars

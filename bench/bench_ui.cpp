// The UI toolkit's per-frame cost: layout and the draw list of a 300-widget screen at 1280x720
// (labels, images, buttons and a scroll list of 100 rows), the same while the list scrolls, a
// whole engine frame of that screen with a pointer moving over it, and the software
// rasterisation of the frame.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/UiInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpanRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "bench/support/AllocationCounter.h"

namespace {

using namespace Engine;

RectTransform* Place(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size)
{
    auto* rect = object->AddComponent<RectTransform>();
    rect->AnchorMin = anchorMin;
    rect->AnchorMax = anchorMax;
    rect->AnchoredPosition = position;
    rect->SizeDelta = size;
    return rect;
}

GameObject* Child(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent); }

// 300 widgets: a title bar with 4 labels, a grid of 63 icons, 16 buttons with labels, and a
// scroll view of 100 rows (each a button with its image and a label) under a layout group and
// a content size fitter.
Canvas* BuildScreen(ScrollView** list = nullptr)
{
    auto* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {1280, 720};
    for (int i = 0; i < 4; ++i) {
        auto* label = Child("Title", root);
        Place(label, {0, 1}, {0, 1}, {120.0f + 250 * i, -30}, {240, 40});
        label->AddComponent<TextLabel>("Heading " + std::to_string(i));
    }
    auto* grid = Child("Icons", root);
    Place(grid, {0, 0}, {0, 1}, {210, -40}, {400, -120});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->CellSize = {64, 64};
    layout->Spacing = {8, 8};
    for (int i = 0; i < 63; ++i) {
        auto* icon = Child("Icon", grid);
        Place(icon, {0, 0}, {0, 0}, {}, {64, 64});
        icon->AddComponent<Image>()->Color = Color(0.2f, 0.5f, 0.9f);
    }
    for (int i = 0; i < 16; ++i) {
        auto* buttonObject = Child("Button", root);
        Place(buttonObject, {0, 0}, {0, 0}, {480.0f + (i % 4) * 130, 80.0f + (i / 4) * 60}, {120, 50});
        auto* image = buttonObject->AddComponent<Image>();
        buttonObject->AddComponent<Button>()->TargetGraphic = image;
        auto* label = Child("Label", buttonObject);
        label->AddComponent<TextLabel>("Button " + std::to_string(i));
    }
    auto* view = Child("List", root);
    Place(view, {1, 0}, {1, 1}, {-220, -20}, {400, -80});
    view->AddComponent<Image>()->Color = Color(0.1f, 0.1f, 0.1f);
    auto* scroll = view->AddComponent<ScrollView>();
    auto* content = Child("Content", view);
    auto* contentRect = Place(content, {0, 1}, {1, 1}, {}, {0, 0});
    contentRect->Pivot = {0.5f, 1};
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->ChildForceExpandHeight = false;
    column->Spacing = 4;
    content->AddComponent<ContentSizeFitter>()->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->Content = contentRect;
    scroll->Horizontal = false;
    if (list) *list = scroll;
    for (int i = 0; i < 100; ++i) {
        auto* row = Child("Row", content);
        Place(row, {0, 1}, {0, 1}, {}, {0, 48});
        row->AddComponent<LayoutElement>()->PreferredHeight = 48;
        row->AddComponent<Button>()->TargetGraphic = row->AddComponent<Image>();
        auto* label = Child("Name", row);
        Place(label, {0, 0}, {0.7f, 1}, {}, {});
        label->AddComponent<TextLabel>("Player " + std::to_string(i));
    }
    return canvas;
}

struct Screen300 {
    Runtime runtime;
    Canvas* canvas = nullptr;
    ScrollView* scroll = nullptr;
    DrawList list;

    Screen300()
    {
        Screen::SetSize(1280, 720);
        canvas = BuildScreen(&scroll);
        runtime.Frame(1.0 / 60);
        for (int i = 0; i < 3; ++i) Frame();  // warm the storage and the glyph caches
    }
    void Frame()
    {
        list.Clear();
        canvas->AddToDrawList(list);
    }
};

void BM_LayoutAndDrawList300Widgets(benchmark::State& state)
{
    Screen300 screen;
    long before = Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list.Count());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["commands"] = static_cast<double>(screen.list.Count());
}
BENCHMARK(BM_LayoutAndDrawList300Widgets)->Unit(benchmark::kMicrosecond);

// The list scrolls a little every frame, so every row moves and its clipping changes.
void BM_ScrollingFrame300Widgets(benchmark::State& state)
{
    Screen300 screen;
    float position = 0;
    auto step = [&] {
        position = position >= 1 ? 0 : position + 0.01f;
        screen.scroll->SetVerticalNormalizedPosition(position);
        screen.Frame();
    };
    for (int i = 0; i < 200; ++i) step(); // once round the list
    long before = Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(screen.list.Count());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["commands"] = static_cast<double>(screen.list.Count());
}
BENCHMARK(BM_ScrollingFrame300Widgets)->Unit(benchmark::kMicrosecond);

// A whole engine frame: the event system raycasts a pointer moving over the screen, every
// control updates, then layout and the draw list.
void BM_EngineFrame300Widgets(benchmark::State& state)
{
    Screen300 screen;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    float x = 0;
    auto step = [&] {
        x = x >= 1280 ? 0 : x + 7;
        auto& input = UiInput::Current();
        input.Clear();
        input.Pointers.push_back({PointerEventType::Move, -1, {x, 360}, {}});
        screen.runtime.Frame(1.0 / 60);
        screen.Frame();
    };
    for (int i = 0; i < 400; ++i) step(); // across the screen and back
    long before = Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(screen.list.Count());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_EngineFrame300Widgets)->Unit(benchmark::kMicrosecond);

void BM_Rasterize300Widgets(benchmark::State& state)
{
    Screen300 screen;
    SpanRasterizer rasterizer;
    Texture target(1280, 720);
    for (auto _ : state) {
        rasterizer.Draw(screen.list, target, Color::Black());
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_Rasterize300Widgets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

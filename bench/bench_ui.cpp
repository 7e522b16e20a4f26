// The UI toolkit's per-frame cost: layout and the draw list of a 300-widget screen at 1280x720
// (labels, images, buttons and a scroll list of 100 rows), and the software rasterisation of
// that frame.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"

// Every allocation is counted, so the steady frame can show it allocates nothing. GCC takes the
// replaced global new and delete pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
Canvas* BuildScreen()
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
    DrawList list;

    Screen300()
    {
        Screen::SetSize(1280, 720);
        canvas = BuildScreen();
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
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list.Count());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["commands"] = static_cast<double>(screen.list.Count());
}
BENCHMARK(BM_LayoutAndDrawList300Widgets)->Unit(benchmark::kMicrosecond);

void BM_Rasterize300Widgets(benchmark::State& state)
{
    Screen300 screen;
    SoftwareRasterizer rasterizer;
    Texture target(1280, 720);
    for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Draw(screen.list, target));
}
BENCHMARK(BM_Rasterize300Widgets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Object;

// Screen pixels, y up from the bottom-left corner; Uv in 0..1 of the texture, v up.
struct DrawVertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint = Color::White();
};

enum class DrawKind { Sprite, Image, Text, Solid };

// One thing drawn: a run of triangles with one texture (none: solid colour), plus what it is,
// so tests read what a player would see without looking at pixels.
struct DrawCommand {
    DrawKind Kind = DrawKind::Solid;
    const Object* Source = nullptr;  // the component that drew it
    std::shared_ptr<const Engine::Texture> Texture;
    Engine::Color Color = Engine::Color::White();
    Rect Bounds;                      // screen rectangle it covers
    bool Clipped = false;
    Rect Clip;                        // when Clipped: nothing outside is drawn
    float FillAmount = 1;             // filled images
    std::string Text;                 // text commands
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

// Everything one frame draws, in order (later commands on top). Cleared every frame but keeps
// its storage, so a steady screen allocates nothing.
class DrawList final {
public:
    void Clear()
    {
        _count = 0;
        _vertices.clear();
        _indices.clear();
    }

    // Starts a command; the triangles added next belong to it.
    DrawCommand& Begin(DrawKind kind, const Object* source)
    {
        if (_count == _commands.size()) _commands.emplace_back();
        DrawCommand& command = _commands[_count++];
        command.Kind = kind;
        command.Source = source;
        command.Texture.reset();
        command.Color = Color::White();
        command.Bounds = {};
        command.Clipped = false;
        command.Clip = {};
        command.FillAmount = 1;
        command.Text.clear();
        command.FirstIndex = static_cast<std::uint32_t>(_indices.size());
        command.IndexCount = 0;
        return command;
    }

    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c)
    {
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        _vertices.push_back(a);
        _vertices.push_back(b);
        _vertices.push_back(c);
        AddIndices({base, base + 1, base + 2});
    }
    // Corners counter-clockwise from the bottom-left.
    void AddQuad(const DrawVertex& bottomLeft, const DrawVertex& bottomRight, const DrawVertex& topRight,
                 const DrawVertex& topLeft)
    {
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        _vertices.push_back(bottomLeft);
        _vertices.push_back(bottomRight);
        _vertices.push_back(topRight);
        _vertices.push_back(topLeft);
        AddIndices({base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // An axis-aligned quad over rect showing uv of the texture.
    void AddRect(const Rect& rect, const Rect& uv, Color tint)
    {
        AddQuad({{rect.xMin(), rect.yMin()}, {uv.xMin(), uv.yMin()}, tint},
                {{rect.xMax(), rect.yMin()}, {uv.xMax(), uv.yMin()}, tint},
                {{rect.xMax(), rect.yMax()}, {uv.xMax(), uv.yMax()}, tint},
                {{rect.xMin(), rect.yMax()}, {uv.xMin(), uv.yMax()}, tint});
    }

    // Turns the vertices from index first on by degrees (counter-clockwise) about centre, and
    // widens the last command's bounds to what they now cover: rotated UI pictures.
    void RotateVertices(std::size_t first, Vector2 center, float degrees)
    {
        if (degrees == 0 || first >= _vertices.size() || _count == 0) return;
        const float radians = degrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (std::size_t i = first; i < _vertices.size(); ++i) {
            Vector2& p = _vertices[i].Position;
            const float dx = p.x - center.x, dy = p.y - center.y;
            p = {center.x + dx * c - dy * s, center.y + dx * s + dy * c};
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        _commands[_count - 1].Bounds = Rect::MinMax(x0, y0, x1, y1);
    }

    size_t Count() const { return _count; }
    const DrawCommand& operator[](size_t i) const { return _commands[i]; }
    const DrawCommand* begin() const { return _commands.data(); }
    const DrawCommand* end() const { return _commands.data() + _count; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    // For tests: the first command drawn by source, or showing exactly text; none if absent.
    const DrawCommand* FindBySource(const Object* source) const
    {
        for (const auto& c : *this)
            if (c.Source == source) return &c;
        return nullptr;
    }
    const DrawCommand* FindText(std::string_view text) const
    {
        for (const auto& c : *this)
            if (c.Kind == DrawKind::Text && c.Text == text) return &c;
        return nullptr;
    }
    // Position in draw order (higher is on top), or -1.
    int IndexOf(const DrawCommand* command) const
    {
        return command ? static_cast<int>(command - _commands.data()) : -1;
    }

private:
    void AddIndices(std::initializer_list<std::uint32_t> indices)
    {
        _indices.insert(_indices.end(), indices);
        _commands[_count - 1].IndexCount += static_cast<std::uint32_t>(indices.size());
    }

    std::vector<DrawCommand> _commands;
    size_t _count = 0;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine

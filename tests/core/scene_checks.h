#pragma once

#include "scene/scene.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// The twenty endpoint values of a scene, bit for bit, so that a changed sign of zero or a
// last-bit slip shows.
inline std::array<std::uint32_t, 20> bitsOf(const rotasi::Scene& scene)
{
    std::array<std::uint32_t, 20> bits {};
    for (int number = 1; number <= 5; ++number) {
        const rotasi::Line& line = scene.line(number);
        const float values[] = { line.x1, line.y1, line.x2, line.y2 };
        for (std::size_t i = 0; i < 4; ++i)
            bits[static_cast<std::size_t>(number - 1) * 4 + i]
                = std::bit_cast<std::uint32_t>(values[i]);
    }
    return bits;
}

// Each vertex of the triangle is stored twice; every transformation moves both alike.
inline bool vertexCopiesTogether(const rotasi::Scene& scene)
{
    const rotasi::Line& l3 = scene.line(3);
    const rotasi::Line& l4 = scene.line(4);
    const rotasi::Line& l5 = scene.line(5);
    return l3.x1 == l4.x1 && l3.y1 == l4.y1 && l3.x2 == l5.x1 && l3.y2 == l5.y1 && l4.x2 == l5.x2
        && l4.y2 == l5.y2;
}

// No triangle endpoint is infinite or not a number.
inline bool triangleFinite(const rotasi::Scene& scene)
{
    for (const rotasi::Line& edge : scene.triangle()) {
        if (!std::isfinite(edge.x1) || !std::isfinite(edge.y1) || !std::isfinite(edge.x2)
            || !std::isfinite(edge.y2))
            return false;
    }
    return true;
}

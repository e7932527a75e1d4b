// Bytes that look like damage: the same for a seed on every platform (the
// generator's raw output, no distribution).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<std::uint8_t> SeededBytes(unsigned seed, std::size_t count)
{
    std::mt19937 generator(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(generator());
    return bytes;
}

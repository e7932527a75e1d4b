// Crafted dictionary files: graphs in the file format that cost the loader
// and the move search the most (lists that lead back into themselves, long
// lists of nodes no tile matches, list starts spread over one long list,
// graphs in which every string is a word or a word start), and positions to
// search them on. The benchmark times them; the tests load each one and play
// a move on it at every level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/samogra.h"

struct CraftedDictionary {
    const char* name;        // short, for the benchmark's table
    std::string description; // what the graph holds
    std::vector<std::uint8_t> bytes;
};

// Every crafted file, the loader's largest among them.
std::vector<CraftedDictionary> CraftedDictionaries();

// The positions the crafted files are searched on: an empty board, boards
// with scattered tiles (many anchors), boards with long runs of tiles and
// one full but for its middle row and column (long cross words), with a
// rack of seven letters and one with two blanks.
std::vector<Position> CraftedPositions();

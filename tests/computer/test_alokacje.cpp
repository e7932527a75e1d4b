// A search allocates nothing: every operator new of the test program is
// counted, and none may happen inside FindBestMove at any strength.
#include <cstdlib>
#include <new>

#include "bench/samogra.h"
#include "computer/szukanie.h"
#include "model/poziom.h"
#include "tests/computer/search_fixture.h"

namespace {

// Counting is switched on only around FindBestMove, so loading words, the board and each position
// may allocate freely.
bool Counting = false;
int Allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    if (Counting)
        ++Allocations;
    // A zero size asks malloc for one byte, since malloc(0) may return null, which would be taken
    // for a failure and throw.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Both forms free, matching the malloc in operator new above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(SearchAllocations, NoneInsideASearch)
{
    TempDir dir;
    LoadWords(dir, AlternatingWords(7, "aeiou", "bcdfglmnprst", {2, 3, 3, 4, 5, 6, 7}, 800));
    InitPlansza(SOURCE_DATA_DIR "/dane/normalna.pln");
    const std::vector<Position> positions = PlaySelfPlayGames(2, 2, 4, 7);
    ASSERT_GE(positions.size(), 20u);
    for (int level = LevelI; level <= LevelIV; ++level) {
        SearchGame game(level);
        for (const Position& p : positions) {
            game.Load(p);
            // The count restarts for each position, so a failure names the level whose search
            // allocated.
            Allocations = 0;
            Counting = true;
            FindBestMove();
            Counting = false;
            ASSERT_EQ(Allocations, 0) << "level " << level;
        }
    }
}

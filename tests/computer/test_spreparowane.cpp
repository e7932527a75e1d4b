// Crafted dictionary files (bench/spreparowane.h): a damaged one is refused
// with what is wrong and the dictionary before stays in use; one the loader
// takes is searched at every level, and each search ends within its steps of
// work (the suite's timeout catches a load or a search that runs for
// minutes) with a move of the dictionary's words, or with none.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "bench/samogra.h"
#include "bench/spreparowane.h"
#include "computer/szukanie.h"
#include "model/poziom.h"
#include "model/punktacja.h"
#include "model/slownik.h"
#include "tests/computer/search_fixture.h"

namespace {

// The files a word list never compiles to: lists that lead back into
// themselves, or lists longer than any word list needs.
const std::set<std::string> Damaged = {"loop",       "loop-words",   "loop-1000",
                                       "loop-full",  "overlap-down", "overlap-up",
                                       "tree-to-list", "flat-after", "flat-before"};

class CraftedFile : public ::testing::TestWithParam<CraftedDictionary> {
protected:
    TempDir dir;
};

// Whether every word the best move forms, as it lies on Plansza, is a word
// of the loaded dictionary.
bool MoveFormsWords()
{
    const BestMove& m = NajlepszyRuch;
    return ForEachMoveWord(m.squares, m.tileCount, InSquareList{m.squares, m.tileCount},
                           [](int x, int y, bool across) {
                               int first, last;
                               WordSpan(x, y, across, first, last);
                               std::string word;
                               for (int i = first; i <= last; ++i) {
                                   const Pole& p = across ? Plansza[i][y] : Plansza[x][i];
                                   word += static_cast<char>(p.Letter());
                               }
                               return Slownik::IsWord(word.c_str());
                           });
}

} // namespace

// A crafted file by its name in the test's name and messages.
void PrintTo(const CraftedDictionary& d, std::ostream* os) { *os << d.name; }

TEST_P(CraftedFile, IsRefusedOrSearchedToAnEnd)
{
    const CraftedDictionary& crafted = GetParam();
    LoadWords(dir, {"ab", "ba", "cab"});
    FileFault fault;
    const int refused = Slownik::LoadFile(dir.Write("crafted.slo", crafted.bytes).c_str(), &fault);
    if (Damaged.count(crafted.name)) {
        EXPECT_EQ(refused, 1);
        EXPECT_NE(fault.what.find("it is damaged: the list at node "), std::string::npos)
            << fault.what;
        EXPECT_TRUE(Slownik::IsWord("cab"));
        return;
    }
    ASSERT_EQ(refused, 0) << fault.what;
    // A board with scattered tiles and two blanks on the rack: many anchors
    // and the most strings to try.
    const std::vector<Position> positions = CraftedPositions();
    const auto hardest = std::find_if(positions.begin(), positions.end(), [](const Position& p) {
        return !p.firstMove && std::count(p.rack.slots, p.rack.slots + RackSlots, BlankTile) == 2;
    });
    ASSERT_NE(hardest, positions.end());
    for (int level = LevelI; level <= LevelIV; ++level) {
        SearchGame game(level);
        game.Load(*hardest);
        FindBestMove();
        EXPECT_TRUE(MoveFormsWords()) << "level " << level;
        // A search takes at most 20 million steps of work: on a graph of
        // every string, unbounded, one takes over a billion (seconds, and
        // a minute under the sanitizers).
        EXPECT_LE(LastSearchWork(), 20'000'000) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, CraftedFile, ::testing::ValuesIn(CraftedDictionaries()),
                         [](const ::testing::TestParamInfo<CraftedDictionary>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Crafted dictionary files (bench/spreparowane.h): a damaged one is refused
// with what is wrong and the dictionary before stays in use; one the loader
// takes is searched at every level, and each search ends within its steps of
// work (the suite's timeout catches a load or a search that runs for
// minutes) with a move of the dictionary's words, or with none. A search
// that spends its steps stops there with the best move it met; one the
// game would finish in good time is never cut.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "bench/samogra.h"
#include "bench/spreparowane.h"
#include "computer/poziomy.h"
#include "computer/szukanie.h"
#include "computer/szukanie_wspolne.h"
#include "computer/wzorzec.h"
#include "model/poziom.h"
#include "model/punktacja.h"
#include "model/slownik.h"
#include "tests/computer/search_fixture.h"

namespace {

// The files the loader refuses: lists that lead back into themselves, or
// lists longer than any word list needs.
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

// The crafted file of the given name.
CraftedDictionary Crafted(const std::string& name)
{
    for (CraftedDictionary& d : CraftedDictionaries())
        if (name == d.name)
            return d;
    ADD_FAILURE() << "no crafted file " << name;
    return {};
}

// A board with scattered tiles and two blanks on the rack: many anchors and
// the most strings to try.
Position Hardest()
{
    const std::vector<Position> positions = CraftedPositions();
    const auto hardest = std::find_if(positions.begin(), positions.end(), [](const Position& p) {
        return !p.firstMove && std::count(p.rack.slots, p.rack.slots + RackSlots, BlankTile) == 2;
    });
    EXPECT_NE(hardest, positions.end());
    return hardest == positions.end() ? Position{} : *hardest;
}

// The most steps past its limit a search may take: what the step that
// passes it takes, and the steps of the walks that return after it.
constexpr long SpentSearchOvershoot = 10'000;

// The steps each search may take, for as long as it lives.
class WorkLimit {
public:
    explicit WorkLimit(long steps) { LimitSearchWork(steps); }
    ~WorkLimit() { LimitSearchWork(search_detail::WorkBudget::Default); }
    WorkLimit(const WorkLimit&) = delete;
    WorkLimit& operator=(const WorkLimit&) = delete;
};

// The best score, in the ranking of level, of the candidates a search laid
// and scored, seen through the searches' hook for as long as it lives.
class BestCandidateMet {
public:
    explicit BestCandidateMet(int level)
    {
        byRisk = RanksByRisk(level);
        best = 0;
        TheSearchControl.onCandidate = [](int raw, int adjusted) {
            best = std::max(best, byRisk ? adjusted : raw);
        };
    }
    ~BestCandidateMet() { TheSearchControl = SearchControl{}; }
    BestCandidateMet(const BestCandidateMet&) = delete;
    BestCandidateMet& operator=(const BestCandidateMet&) = delete;
    int Score() const { return best; }

private:
    static inline int best = 0;
    static inline bool byRisk = false;
};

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
    // A budget of a tenth of the game's, which the sanitizer build spends
    // within the suite's timeout too: on a graph of every string, unbounded,
    // one search takes tens of billions of steps.
    constexpr long Limit = search_detail::WorkBudget::Default / 10;
    const WorkLimit limit(Limit);
    const Position hardest = Hardest();
    for (int level = LevelI; level <= LevelIV; ++level) {
        SearchGame game(level);
        game.Load(hardest);
        FindBestMove();
        EXPECT_TRUE(MoveFormsWords()) << "level " << level;
        EXPECT_LE(LastSearchWork(), Limit + SpentSearchOvershoot) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, CraftedFile, ::testing::ValuesIn(CraftedDictionaries()),
                         [](const ::testing::TestParamInfo<CraftedDictionary>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A search that spends its steps stops within a few of its limit and plays
// the best move it met before the stop: a move of the dictionary's words,
// laid on the board, that scores what the best candidate scored. Both
// searches, at the levels that search everything.
TEST(SpentSearch, StopsAtItsLimitAndPlaysTheBestMoveMet)
{
    TempDir dir;
    FileFault fault;
    ASSERT_EQ(Slownik::LoadFile(dir.Write("every-string.slo", Crafted("strings-words").bytes).c_str(),
                                &fault),
              0)
        << fault.what;
    const Position hardest = Hardest();
    // On this graph every string is a word: unbounded, a search takes
    // billions of steps.
    constexpr long Limit = 1'000'000;
    const struct {
        const char* name;
        void (*find)();
    } searches[] = {{"FindBestMove", FindBestMove}, {"reference", reference::FindBestMove}};
    for (const auto& search : searches)
        for (int level = LevelIII; level <= LevelIV; ++level) {
            SCOPED_TRACE(testing::Message() << search.name << ", level " << level);
            SearchGame game(level);
            game.Load(hardest);
            const WorkLimit limit(Limit);
            const BestCandidateMet met(level);
            search.find();
            EXPECT_TRUE(LastSearchRanOutOfWork());
            EXPECT_GT(LastSearchWork(), Limit);
            EXPECT_LE(LastSearchWork(), Limit + SpentSearchOvershoot);
            const BestMove& m = NajlepszyRuch;
            ASSERT_GT(m.tileCount, 0);
            EXPECT_TRUE(MoveFormsWords());
            EXPECT_EQ(RanksByRisk(level) ? m.adjustedScore : m.rawScore, met.Score());
            for (int k = 0; k < m.tileCount; ++k)
                EXPECT_EQ(Plansza[m.squares[k].x][m.squares[k].y].tile, m.letters[k]) << k;
        }
}

// Every string of 2 to 5 letters with a vowel is a word: with two blanks on
// the rack, level II searches everything where no move scores over 14, for
// up to a third of a second (the first move). The budget cuts none of these
// searches: every move is the one the search makes without a limit. The
// positions are those of self-play games between level IV players, each
// rack's first two tiles made blanks.
TEST(DenseDictionary, LevelIIWithTwoBlanksPlaysWhatTheUnlimitedSearchPlays)
{
    TempDir dir;
    FileFault fault;
    ASSERT_EQ(Slownik::LoadFile(dir.Write("dense.slo", Crafted("dense").bytes).c_str(), &fault),
              0)
        << fault.what;
    InitPlansza(SOURCE_DATA_DIR "/dane/normalna.pln");
    const std::vector<Position> positions =
        WithTwoBlanks(PlaySelfPlayGames(2, 2, LevelIV, 20030923));
    SearchGame game(LevelII);
    int longSearches = 0;
    for (std::size_t n = 0; n < positions.size(); ++n) {
        game.Load(positions[n]);
        FindBestMove();
        // The budget acts only once the steps are spent: a search that never
        // spent them is, step for step, the search without a limit.
        EXPECT_FALSE(LastSearchRanOutOfWork()) << "position " << n;
        longSearches += LastSearchWork() >= search_detail::WorkBudget::Default / 16;
    }
    ClearBoard();
    // The positions hold long searches: some of tens of millions of steps,
    // and one near the budget.
    EXPECT_GE(longSearches, 10);
}

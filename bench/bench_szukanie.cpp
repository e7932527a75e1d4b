// Move search benchmark: self-play games between level IV players (fixed
// seed) give the positions; the reference search and FindBestMove are timed
// on every one of them at each level, one after the other, and their chosen
// moves compared. The signature, the sum of the best raw scores per level,
// changes whenever the moves chosen change; the two searches' lines must be
// identical. A digest of every move FindBestMove chose tells two builds
// apart where the signature may not. Then the same positions with two blanks on the rack are timed
// at levels III and IV with the list of the rack's left parts held to 4,096
// and at its full size, their moves compared, at levels I and II, and by the
// reference search at levels III and IV (which a processor without the bit
// count instruction runs). Last, the most steps of work one search took on
// each path, next to what a search may take: a search that spent them all
// would have ended early (exit code 1).
//
//   bench_szukanie [FILE.slo] [GAMES]
//
// Without FILE: the default dictionary and the English one of the data tree.
// GAMES defaults to 60.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/samogra.h"
#include "computer/szukanie.h"
#include "computer/szukanie_wspolne.h"
#include "computer/wzorzec.h"
#include "model/slownik.h"
#include "model/poziom.h"
#include "platform/instalacja.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned Seed = 20030923;
constexpr int Players = 2;

struct Times {
    double mean = 0, median = 0, p99 = 0, max = 0;
};

Times Summary(std::vector<double> times)
{
    Times t;
    for (double v : times)
        t.mean += v;
    t.mean /= static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
    };
    t.median = at(0.5);
    t.p99 = at(0.99);
    t.max = times.back();
    return t;
}

// Folds move m, every field SameMove compares, into the FNV-1a digest h: the
// digest of all chosen moves changes whenever one of them does, where the
// signature may not.
std::uint64_t Digest(std::uint64_t h, const BestMove& m)
{
    const auto fold = [&h](long v) {
        for (int b = 0; b < 4; ++b, v >>= 8)
            h = (h ^ static_cast<std::uint8_t>(v)) * 1099511628211ull;
    };
    fold(m.tileCount);
    for (int k = 0; k < m.tileCount; ++k) {
        fold(m.squares[k].x);
        fold(m.squares[k].y);
        fold(m.letters[k]);
    }
    fold(m.rawScore);
    fold(m.adjustedScore);
    fold(m.blankCount);
    for (int k = 0; k < m.blankCount; ++k)
        fold(m.blankTiles[k]);
    for (const int n : m.rackAfter)
        fold(n);
    return h;
}

// The most steps of work one search took on each path (the search, its
// level and the racks), and the searches that spent all they may take.
std::map<std::string, long> MostSteps;
int RanOutOfSteps = 0;

// Times search on every position at level; the chosen moves go to moves,
// the most steps one took to MostSteps[path].
std::vector<double> TimeSearch(void (*search)(), int level, const std::vector<Position>& positions,
                               std::vector<BestMove>& moves, const std::string& path)
{
    long& most = MostSteps[path + ", level " + std::to_string(level)];
    SearchGame game(level);
    std::vector<double> times;
    times.reserve(positions.size());
    moves.clear();
    for (const Position& p : positions) {
        game.Load(p);
        const auto start = Clock::now();
        search();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        moves.push_back(NajlepszyRuch);
        most = std::max(most, LastSearchWork());
        RanOutOfSteps += LastSearchRanOutOfWork();
    }
    return times;
}

void PrintTimes(const char* name, const Times& t)
{
    std::printf("  %-9s mean %.3f ms, median %.3f ms, p99 %.3f ms, max %.3f ms\n", name, t.mean,
                t.median, t.p99, t.max);
}

int Listed = 0; // searches that listed the rack's left parts

void SearchCountingListed()
{
    FindBestMove();
    Listed += LastSearchListedLeftParts();
}

// Two blanks make many left parts: times FindBestMove with the list of the
// rack's left parts held to a small capacity and with it as large as it is;
// false when a move differs.
bool BenchLeftPartCapacity(const std::vector<Position>& positions)
{
    constexpr int Small = 4096, Large = INT_MAX; // Large: the list's own capacity
    const std::vector<Position> blanks = WithTwoBlanks(positions);
    int differing = 0;
    for (int level = LevelIII; level <= LevelIV; ++level) {
        std::vector<BestMove> before, after;
        LimitListedLeftParts(Small);
        Listed = 0;
        const Times small = Summary(TimeSearch(SearchCountingListed, level, blanks, before,
                                               "FindBestMove, two blanks, 4,096 left parts"));
        const int listedSmall = Listed;
        LimitListedLeftParts(Large);
        Listed = 0;
        const Times large = Summary(
            TimeSearch(SearchCountingListed, level, blanks, after, "FindBestMove, two blanks"));
        for (std::size_t k = 0; k < blanks.size(); ++k)
            differing += !SameMove(before[k], after[k]);
        std::printf("two blanks, level %d: %zu positions, left parts listed in %d (4,096) and "
                    "%d (full list)\n",
                    level, blanks.size(), listedSmall, Listed);
        PrintTimes("4,096", small);
        PrintTimes("full", large);
        std::printf("  ratio     mean %.2f, median %.2f, p99 %.2f, max %.2f\n",
                    small.mean / large.mean, small.median / large.median, small.p99 / large.p99,
                    small.max / large.max);
    }
    std::printf("two blanks, moves differing: %d\n", differing);
    // Levels I and II run the reference search, whose steps two blanks
    // multiply most, and so do III and IV without the bit count instruction.
    for (int level = LevelI; level <= LevelIV; ++level) {
        std::vector<BestMove> moves;
        const bool withoutBitCount = level >= LevelIII;
        const Times t =
            Summary(withoutBitCount ? TimeSearch(reference::FindBestMove, level, blanks, moves,
                                      "reference search, two blanks")
                         : TimeSearch(FindBestMove, level, blanks, moves,
                                      "FindBestMove (the reference), two blanks"));
        std::printf("two blanks, level %d: %zu positions\n", level, blanks.size());
        PrintTimes(withoutBitCount ? "reference" : "new", t);
    }
    std::printf("\n");
    return differing == 0;
}

// Benchmarks one dictionary; false when it cannot be loaded or a move differs.
bool Bench(const std::string& path, int games)
{
    if (Slownik::LoadFile(path.c_str()) != 0) {
        std::fprintf(stderr, "bench_szukanie: can't load %s\n", path.c_str());
        return false;
    }
    const std::size_t folder = path.rfind(InstallFolder, 0) == 0 ? std::strlen(InstallFolder) : 0;
    std::printf("%s: %d nodes\n", path.c_str() + folder, Slownik::Count());
    const auto t0 = Clock::now();
    const std::vector<Position> positions = PlaySelfPlayGames(games, Players, LevelIV, Seed);
    std::printf("self-play: %d games, %zu positions in %.0f ms\n", games, positions.size(),
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());

    long signature[2][LevelIV + 1] = {};
    std::uint64_t digest = 14695981039346656037ull;
    int differing = 0;
    for (int level = LevelI; level <= LevelIV; ++level) {
        std::vector<BestMove> before, after;
        const Times old = Summary(
            TimeSearch(reference::FindBestMove, level, positions, before, "reference search"));
        const Times now =
            Summary(TimeSearch(FindBestMove, level, positions, after, "FindBestMove"));
        for (std::size_t k = 0; k < positions.size(); ++k) {
            signature[0][level] += before[k].rawScore;
            signature[1][level] += after[k].rawScore;
            digest = Digest(digest, after[k]);
            differing += !SameMove(before[k], after[k]);
        }
        std::printf("level %d: %zu positions\n", level, positions.size());
        PrintTimes("reference", old);
        PrintTimes("new", now);
        std::printf("  ratio     mean %.2f, median %.2f, p99 %.2f, max %.2f\n",
                    old.mean / now.mean, old.median / now.median, old.p99 / now.p99,
                    old.max / now.max);
    }
    const char* names[2] = {"reference", "new"};
    for (int s = 0; s < 2; ++s)
        std::printf("signature %-9s I %ld, II %ld, III %ld, IV %ld\n", names[s],
                    signature[s][LevelI], signature[s][LevelII], signature[s][LevelIII],
                    signature[s][LevelIV]);
    std::printf("moves differing: %d\n", differing);
    std::printf("digest of the chosen moves %016llx\n\n",
                static_cast<unsigned long long>(digest));
    return BenchLeftPartCapacity(positions) && differing == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> paths;
    if (argc > 1) {
        paths.push_back(argv[1]);
    } else {
        paths.push_back(std::string(InstallFolder) + "slowniki/PL20030923.slo");
        paths.push_back(std::string(InstallFolder) + "slowniki/angielski.slo");
    }
    const int games = argc > 2 ? std::atoi(argv[2]) : 60;
    InitPlansza(LayoutPath);
    bool ok = true;
    for (const std::string& path : paths)
        ok = Bench(path, games) && ok;
    std::printf("steps of work, the most one search took (a search may take %ld):\n",
                search_detail::WorkBudget::Default);
    for (const auto& [path, most] : MostSteps)
        std::printf("  %-58s %11ld\n", path.c_str(), most);
    std::printf("searches that spent them: %d\n", RanOutOfSteps);
    return ok && RanOutOfSteps == 0 ? 0 : 1;
}

// Crafted dictionaries benchmark: each crafted file (spreparowane.h) is
// written, loaded and, when the loader takes it, searched at every level on
// the crafted positions, next to the shipped dictionaries of the data tree.
// It prints, for each file, the load time (or why it is refused), the time of
// the first search after the load (level III, which builds the search's
// graph), and per level and search (levels III and IV by the reference
// search too, which a processor without the bit count instruction runs) the
// slowest search with its steps of work and their time each, and how many
// searches spent their steps. Exits with 1 when a search took more than a
// second.
//
//   bench_spreparowane [--write DIR] [NAME...]
//
// NAME limits the run to the crafted files of those names; --write DIR only
// writes the crafted files into DIR (to load them with another build).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/spreparowane.h"
#include "computer/poziomy.h"
#include "computer/szukanie.h"
#include "computer/szukanie_wspolne.h"
#include "computer/wzorzec.h"
#include "model/poziom.h"
#include "model/slownik.h"
#include "platform/instalacja.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

struct Slowest {
    double ms = 0;
    long work = 0;
    int ranOut = 0;
};

// Searches every position at level with search; the slowest search, its
// work, and how many ran out of work.
Slowest SearchAll(void (*search)(), int level, const std::vector<Position>& positions)
{
    SearchGame game(level);
    Slowest s;
    for (const Position& p : positions) {
        game.Load(p);
        const auto t0 = Clock::now();
        search();
        const double ms = MillisecondsSince(t0);
        if (ms > s.ms) {
            s.ms = ms;
            s.work = LastSearchWork();
        }
        s.ranOut += LastSearchRanOutOfWork();
    }
    return s;
}

// Loads path and searches it; false when a search took more than a second.
bool Bench(const char* name, const std::string& path, const std::vector<Position>& positions)
{
    FileFault fault;
    const auto t0 = Clock::now();
    const int refused = Slownik::LoadFile(path.c_str(), &fault);
    const double load = MillisecondsSince(t0);
    if (refused) {
        std::printf("%-19s load %8.1f ms  refused: %s\n", name, load, fault.what.c_str());
        return true;
    }
    // The first search after a load builds the search's own graph.
    double first = 0;
    {
        SearchGame game(LevelIII);
        game.Load(positions[positions.size() / 2]);
        const auto t1 = Clock::now();
        FindBestMove();
        first = MillisecondsSince(t1);
    }
    std::printf("%-19s load %8.1f ms  %6d nodes  first search %7.1f ms\n", name, load,
                Slownik::Count(), first);
    bool fast = first < 1000;
    // Levels I and II run the reference search; III and IV run it too, as
    // on a processor without the bit count instruction.
    for (int level = LevelI; level <= LevelIV; ++level)
        for (const bool reference : {false, true}) {
            if (reference && StopsEarly(level))
                continue;
            const Slowest s =
                SearchAll(reference ? reference::FindBestMove : FindBestMove, level, positions);
            std::printf("%19s level %d%s: slowest %7.1f ms (%9ld steps, %.2f ns a step), %d of %zu "
                        "out of steps\n",
                        "", level, reference ? " reference" : "", s.ms, s.work,
                        s.work ? s.ms * 1e6 / static_cast<double>(s.work) : 0.0, s.ranOut,
                        positions.size());
            fast = fast && s.ms < 1000;
        }
    return fast;
}

bool Wanted(const char* name, int argc, char** argv, int first)
{
    if (first >= argc)
        return true;
    for (int k = first; k < argc; ++k)
        if (std::strcmp(argv[k], name) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<CraftedDictionary> crafted = CraftedDictionaries();
    if (argc >= 3 && std::strcmp(argv[1], "--write") == 0) {
        for (const CraftedDictionary& d : crafted)
            if (Wanted(d.name, argc, argv, 3)
                && !WriteFile(std::string(argv[2]) + "/" + d.name + ".slo", d.bytes)) {
                std::fprintf(stderr, "bench_spreparowane: can't write into %s\n", argv[2]);
                return 1;
            }
        return 0;
    }
    std::string folder = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")
                         + "/bench_spreparowane-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "bench_spreparowane: can't make a folder for the files\n");
        return 1;
    }
    InitPlansza(LayoutPath);
    const std::vector<Position> positions = CraftedPositions();
    std::printf("%zu positions, %ld steps of work a search\n\n", positions.size(),
                search_detail::WorkBudget::Default);
    bool ok = true;
    if (argc < 2) {
        for (const char* shipped : {"slowniki/PL20030923.slo", "slowniki/angielski.slo"}) {
            const std::string path = std::string(InstallFolder) + shipped;
            ok = Bench(shipped + 9, path, positions) && ok;
        }
    }
    for (const CraftedDictionary& d : crafted) {
        if (!Wanted(d.name, argc, argv, 1))
            continue;
        const std::string path = folder + "/" + d.name + ".slo";
        if (!WriteFile(path, d.bytes)) {
            std::fprintf(stderr, "bench_spreparowane: can't write %s\n", path.c_str());
            return 1;
        }
        ok = Bench(d.name, path, positions) && ok;
        std::remove(path.c_str());
    }
    rmdir(folder.c_str());
    return ok ? 0 : 1;
}

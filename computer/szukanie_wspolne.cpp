/*
 * Shared machinery of both move searches: the global search state, comparing best moves, ordering
 * keys for ties, left-part bounds, rack and line preparation, and trying candidates. PrepareSearch
 * must run first: it resets NajlepszyRuch, counts the rack into TheRun, marks anchors, computes
 * cross sets and starts the work budget. FillLine then loads one line at a time into Szukanie.line
 * and points TheRun.line at its bounds. During the walk TryCandidate lays each complete word on
 * Plansza, scores it, keeps it in NajlepszyRuch when Beats says so, and takes its tiles off again.
 * LayBestMove finally puts the winner on the board.
 */
#include "computer/szukanie_wspolne.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "computer/kotwice.h"
#include "computer/ocena.h"
#include "model/gra.h"
#include "model/slownik.h"

StanSzukania Szukanie;
BestMove NajlepszyRuch;

// Squares and letters are compared only over a.tileCount entries, and blank tiles over
// a.blankCount, once both counts are known to be equal.
bool SameMove(const BestMove& a, const BestMove& b)
{
    if (a.tileCount != b.tileCount || a.rawScore != b.rawScore
        || a.adjustedScore != b.adjustedScore || a.blankCount != b.blankCount
        || !std::equal(a.rackAfter, a.rackAfter + LetterIndexCount, b.rackAfter)
        || !std::equal(a.blankTiles, a.blankTiles + a.blankCount, b.blankTiles))
        return false;
    for (int k = 0; k < a.tileCount; ++k)
        if (a.squares[k].x != b.squares[k].x || a.squares[k].y != b.squares[k].y
            || a.letters[k] != b.letters[k])
            return false;
    return true;
}

// Null when there is no game or the current index lies outside 0 to MaxPlayers-1.
Gracz* CurrentPlayer()
{
    if (!TheGra || TheGra->current < 0 || TheGra->current >= MaxPlayers)
        return nullptr;
    return TheGra->player[TheGra->current];
}

namespace search_detail {

PlaceableTable::PlaceableTable()
{
    // Every other byte keeps its zero index from the member initializer, so those tiles are passed
    // over.
    for (int c = 'a'; c <= 'z'; ++c)
        index[c] = static_cast<std::uint8_t>(LetterIndex(static_cast<Tile>(c)));
}
const PlaceableTable Placeable;

// The set a blank may stand for: Available adds all of it while a blank can still be used.
const LetterBits PlaceableBits = [] {
    LetterBits bits = 0;
    for (int c = 'a'; c <= 'z'; ++c)
        bits |= Bit(Placeable.index[c]);
    return bits;
}();

SearchRun TheRun;

bool OrderKey::operator<(const OrderKey& other) const
{
    return std::lexicographical_compare(steps, steps + length, other.steps,
                                        other.steps + other.length);
}

// Each letter adds its sibling offset (found - list) and moves down to its child list. With
// leftLength 2 and a four-letter word the steps are o0, o1, -1, o2, o3, length 5. When leftLength
// is len or more, no mark is written.
OrderKey KeyOf(const char* word, int len, int leftLength)
{
    OrderKey key;
    // A word has at most a line's letters: with the mark they fill steps.
    static_assert(std::extent_v<decltype(OrderKey::steps)> == BoardSize + 1, "letters and mark");
    // The clamp keeps the letters plus the mark within BoardSize + 1 steps.
    len = std::min(len, BoardSize);
    int list = TopLevelList;
    for (int i = 0; i < len; ++i) {
        if (i == leftLength)
            key.steps[key.length++] = -1;
        int found = 0;
        const int child = FindChildCounted(static_cast<Tile>(word[i]), list, found);
        key.steps[key.length++] = static_cast<std::int16_t>(found - list);
        list = child;
    }
    return key;
}

// The checks run in order: a higher score wins, then on a tie a lower anchor rank wins. At the
// same rank the word wins only in a keyed search with a best move already held, and only when its
// key is smaller.
bool Beats(int score, const char* word, int len)
{
    const int best = BestScore();
    if (score != best)
        return score > best;
    if (TheRun.rank != TheRun.bestRank)
        return TheRun.rank < TheRun.bestRank;
    return TheRun.keyed && NajlepszyRuch.tileCount > 0
           && KeyOf(word, len, TheRun.anchor - StartAlongLine()) < TheRun.bestKey;
}

// Board tiles add only their value. A new tile counts as a blank when its word position is one of
// blankPositions, so the blanks must already be taken.
void ScoreWordStart(int len)
{
    TheRun.score = WordScore{};
    const int start = StartAlongLine();
    for (int i = 0; i < len; ++i) {
        if (Szukanie.line[start + i].letter) {
            TheRun.score.sum += (*TheRun.line)[start + i].value;
            continue;
        }
        bool blank = false;
        for (int b = 0; b < Szukanie.blanksInUse; ++b)
            blank |= Szukanie.blankPositions[b] == i;
        ScoreNewTile(start + i, Placeable.index[static_cast<Tile>(Szukanie.word[i])], blank);
    }
}

// The walk stops at the first slot without a letter. Border slot 0 is a LineSlot{}, so the walk
// cannot pass position 1.
int PrefixStart(int pos, int& sum)
{
    int first = pos;
    sum = 0;
    while (Szukanie.line[first - 1].letter)
        sum += (*TheRun.line)[--first].value;
    return first;
}

int FreeSquaresBefore(int pos)
{
    int free = 0;
    while (Szukanie.line[pos - 1 - free].open)
        ++free;
    return free;
}

void BoundEachLeftPart(int pos, int limit, int* bound)
{
    // A left part of n tiles must leave at least one tile for the anchor. A rack of 5 tiles with
    // limit 3 gives longest 3, so bound[4] and later are -1.
    const int longest = std::min(limit, TheRun.rack.tiles - 1);
    LineBound& line = *TheRun.line;
    int sum = 0, product = 1;
    for (int n = 0; n < LeftPartLengths; ++n) {
        if (n > longest) {
            bound[n] = -1;
            continue;
        }
        // Sum and product gather squares pos-1 back to pos-n, so entry n costs one more square
        // than entry n-1.
        if (n > 0) {
            sum += line[pos - n].value;
            product *= line[pos - n].wordMultiplier;
        }
        bound[n] = RankedScore(line.Ending(pos, sum, product, 0, n, TheRun.rack.lettersOfValue),
                               pos - n);
    }
}

void BoundLeftParts(int pos, int limit)
{
    int* bound = TheRun.leftPartBound;
    BoundEachLeftPart(pos, limit, bound);
    // Running maximum from the end: entry n covers n letters or more. For example, [10, 14, 12,
    // -1] becomes [14, 14, 12, -1].
    for (int n = LeftPartLengths - 2; n >= 0; --n)
        bound[n] = std::max(bound[n], bound[n + 1]);
}

namespace {

// Counts the rack for the search and its bounds.
void PrepareRack()
{
    Szukanie.blanksInUse = 0;
    Szukanie.blankPositions[0] = Szukanie.blankPositions[1] = -1;
    CountRackLetters();
    RackBound& rack = TheRun.rack;
    rack = RackBound{};
    // Blanks count at most MaxMoveBlanks toward tiles; letter tiles are added below.
    rack.tiles = std::min(Szukanie.rack[BlankIndex], MaxMoveBlanks);
    for (int c = 'a'; c <= 'z'; ++c) {
        const int i = Placeable.index[c];
        if (const int n = Szukanie.rack[i]; n > 0) {
            rack.letters |= Bit(i);
            rack.tiles += n;
            rack.lettersOfValue[IndexValue(i)] += n;
        }
    }
    // These are the running copies that TakeTile and GiveTileBack change, while rack keeps the
    // whole rack for the bounds. They must be set before Available, which reads rackLetters.
    TheRun.rackLetters = rack.letters;
    std::copy(std::begin(rack.lettersOfValue), std::end(rack.lettersOfValue),
              TheRun.lettersOfValue);
    rack.available = Available();
}

} // namespace

void FillLine(int n, LineBound& bound)
{
    const bool across = Szukanie.across;
    LineSlot* const line = Szukanie.line;
    // Slots 0 and BoardSize + 1 stay empty, so walks that look one square past either end stop
    // there.
    line[0] = line[BoardSize + 1] = LineSlot{}; // the border
    // The line's squares on the board as one array: a step along the line
    // and one across it.
    const int along = across ? BoardSpan : 1, side = across ? 1 : BoardSpan;
    // The added step skips index 0, so slot i maps to board square i along the line.
    const Pole* p = (across ? &Plansza[0][n] : &Plansza[n][0]) + along;
    for (int i = 1; i <= BoardSize; ++i, p += along) {
        LineSlot& slot = line[i];
        const Tile letter = p->Letter();
        // A tile whose letter has no placeable index becomes UnusableLetter rather than 0, so it
        // still reads as occupied.
        slot.letter = !p->tile ? 0 : Placeable.index[letter] ? letter : UnusableLetter;
        slot.anchor = p->anchor;
        // A free square for a left part: empty, not an anchor, and with no tile on any of its four
        // neighbours.
        slot.open = !p->tile && !p->anchor && !p[-along].tile && !p[along].tile && !p[-side].tile
                    && !p[side].tile;
        slot.set = (across ? p->acrossSet : p->downSet).Word();
    }
    TheRun.line = &bound;
    bound.Prepare(across, n, TheRun.rack);
}

bool PrepareSearch(void (*crossSets)())
{
    NajlepszyRuch = BestMove{};
    Szukanie.candidateCount = 0;
    const Gracz* player = CurrentPlayer();
    if (!player)
        return false;
    PrepareRack();
    MarkAnchors(TheGra->firstMove);
    // The rack is already counted here, which a given crossSets may rely on.
    if (crossSets) {
        crossSets();
    } else {
        ComputeAcrossCrossSets();
        ComputeDownCrossSets();
    }
    TheRun.level = player->Poziom;
    TheRun.stopAbove = EarlyStopAbove(TheRun.level);
    TheRun.rank = TheRun.bestRank = 0;
    TheRun.keyed = false;
    TheRun.work.Start();
    return true;
}

void TryCandidate(char* word, int len, void (*onCandidate)(int raw, int adjusted))
{
    // The word gets a terminator; its buffer must have room for len + 1 characters.
    word[len] = 0;
    StanSzukania& s = Szukanie;
    s.candidateCount = 0;
    int blankTiles[MaxMoveBlanks] = {0, 0};
    // The tiles of its cross words, which its score reads too.
    int crossTiles = 0;
    for (int i = 0; i < len; ++i) {
        const int x = s.startX + (s.across ? i : 0), y = s.startY + (s.across ? 0 : i);
        Pole& p = Plansza[x][y];
        // Squares already holding a tile take no new tile and are not counted as candidate tiles.
        if (p.tile)
            continue;
        crossTiles += (*TheRun.line)[StartAlongLine() + i].crossTiles;
        const Tile letter = static_cast<Tile>(word[i]);
        bool blank = false;
        for (int b = 0; b < s.blanksInUse; ++b)
            if (i == s.blankPositions[b]) {
                // blankTiles records, for each blank, its index among the new tiles, not its word
                // position.
                blankTiles[b] = s.candidateCount;
                blank = true;
            }
        p.tile = blank ? BlankTile : letter;
        p.blankLetter = blank ? letter : 0;
        s.candidateSquares[s.candidateCount] = {x, y};
        s.candidateLetters[s.candidateCount] = letter;
        ++s.candidateCount;
    }

    TheRun.work.Take(WorkBudget::CandidateSteps + WorkBudget::CandidateLetterSteps * len
                     + WorkBudget::CrossTileSteps * crossTiles);
    const int raw = ScoreCandidateMove();
    const int adjusted = RiskAdjustedScore(raw);
    if (onCandidate)
        onCandidate(raw, adjusted);
    // Levels that rank by risk compare the adjusted score, all others the raw one.
    if (Beats(RanksByRisk(TheRun.level) ? adjusted : raw, word, len)) {
        BestMove& b = NajlepszyRuch;
        b.rawScore = raw;
        b.adjustedScore = adjusted;
        b.tileCount = s.candidateCount;
        std::copy(s.candidateSquares, s.candidateSquares + s.candidateCount, b.squares);
        std::copy(s.candidateLetters, s.candidateLetters + s.candidateCount, b.letters);
        b.letters[s.candidateCount] = 0;
        b.blankCount = s.blanksInUse;
        std::copy(std::begin(blankTiles), std::end(blankTiles), b.blankTiles);
        std::copy(std::begin(s.rack), std::end(s.rack), b.rackAfter);
        TheRun.bestRank = TheRun.rank;
        // The key is stored only in keyed searches, matching the only case in which Beats reads
        // it.
        if (TheRun.keyed)
            TheRun.bestKey = KeyOf(word, len, TheRun.anchor - StartAlongLine());
    }

    // Every laid tile comes off again, so Plansza is unchanged after each candidate.
    for (int k = 0; k < s.candidateCount; ++k) {
        Pole& p = Plansza[s.candidateSquares[k].x][s.candidateSquares[k].y];
        p.tile = 0;
        p.blankLetter = 0;
    }
}

void LayBestMove()
{
    for (int k = 0; k < NajlepszyRuch.tileCount; ++k) {
        Pole& p = Plansza[NajlepszyRuch.squares[k].x][NajlepszyRuch.squares[k].y];
        // Blanks are laid as their plain letter, with blankLetter cleared.
        p.tile = NajlepszyRuch.letters[k];
        p.blankLetter = 0;
    }
}

} // namespace search_detail

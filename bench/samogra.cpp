/*
 * Plays seeded games between computer players on the global Plansza and TheGra, records each
 * position before its player searches, and replays positions for timing. PlayGame points TheGra at
 * a local game, fills and shuffles the bag, then loops turns: a found move goes through
 * PlayBestMove, otherwise the player exchanges or passes. SearchGame holds a one-player game that
 * stays TheGra while it lives, and Load rewrites the board and rack before each search.
 */
#include "bench/samogra.h"

#include <algorithm>
#include <random>

#include "computer/komputer.h"
#include "computer/szukanie.h"

namespace {

Position Snapshot(const Gra& gra)
{
    Position p;
    for (int x = 0; x < BoardSpan; ++x)
        for (int y = 0; y < BoardSpan; ++y) {
            p.tiles[x][y] = Plansza[x][y].tile;
            p.blankLetters[x][y] = Plansza[x][y].blankLetter;
        }
    p.rack = *gra.player[gra.current]->rack;
    p.firstMove = gra.firstMove;
    return p;
}

void Refill(Gra& gra, Stojak& rack)
{
    // Draws from the bag's end, tiles[tilesLeft - 1] first, until the rack has no empty slot or
    // the bag is empty; each drawn bag entry is zeroed.
    while (rack.FirstEmpty() < RackSlots && gra.tilesLeft > 0) {
        rack.Add(gra.bag->tiles[--gra.tilesLeft]);
        gra.bag->tiles[gra.tilesLeft] = 0;
    }
}

void Shuffle(Gra& gra, std::mt19937& rng)
{
    // Only the first tilesLeft entries are the bag; the drawn part beyond them stays as it is.
    std::shuffle(gra.bag->tiles, gra.bag->tiles + gra.tilesLeft, rng);
}

// Takes the best move into the game: blanks marked on the board, the rack
// rebuilt from the move's letter counts and refilled.
void PlayBestMove(Gra& gra, Gracz& player)
{
    const BestMove& m = NajlepszyRuch;
    for (int k = 0; k < m.blankCount; ++k) {
        // The square's tile is taken to hold the letter the blank stands for: it moves to
        // blankLetter and the tile becomes BlankTile.
        Pole& p = Plansza[m.squares[m.blankTiles[k]].x][m.squares[m.blankTiles[k]].y];
        p.blankLetter = p.tile;
        p.tile = BlankTile;
    }
    Stojak& rack = *player.rack;
    // The rack is emptied and rebuilt from rackAfter's count per letter index; a count of two at
    // index i adds IndexLetter(i) twice.
    rack = Stojak{};
    for (int i = 0; i < LetterIndexCount; ++i)
        for (int n = 0; n < m.rackAfter[i]; ++n)
            rack.Add(IndexLetter(i));
    player.score += m.rawScore;
    Refill(gra, rack);
    gra.firstMove = 0;
}

void Exchange(Gra& gra, Stojak& rack, std::mt19937& rng)
{
    for (int k = 0; k < RackSlots; ++k)
        if (rack.slots[k]) {
            gra.bag->tiles[gra.tilesLeft++] = rack.slots[k];
            rack.slots[k] = 0;
        }
    // The returned tiles sit at the bag's end, where Refill draws first, so without this shuffle
    // the same tiles would come back.
    Shuffle(gra, rng);
    Refill(gra, rack);
}

void PlayGame(int players, int level, std::mt19937& rng, std::vector<Position>& positions)
{
    // Only tiles and blank letters are cleared, so the premiums stay.
    for (int x = 0; x < BoardSpan; ++x)
        for (int y = 0; y < BoardSpan; ++y)
            Plansza[x][y].tile = Plansza[x][y].blankLetter = 0;
    Gra gra;
    TheGra = &gra;
    gra.players = players;
    for (int k = 0; k < players; ++k)
        gra.player[k] = new Komputer("", level);
    gra.FillBag();
    Shuffle(gra, rng);
    for (int k = 0; k < players; ++k)
        Refill(gra, *gra.player[k]->rack);

    for (;;) {
        Gracz& player = *gra.player[gra.current];
        // Recorded before Ruch, so each position is what that search saw.
        positions.push_back(Snapshot(gra));
        if (player.Ruch() == 0) {
            PlayBestMove(gra, player);
            gra.scorelessTurns = 0;
            // After Refill the rack can be empty only when the bag is.
            if (player.rack->Count() == 0)
                break;
        } else if (player.exchangesUsed < 3 && gra.tilesLeft >= RackSlots) {
            ++player.exchangesUsed;
            Exchange(gra, *player.rack, rng);
            gra.scorelessTurns = 0;
        } else if (++gra.scorelessTurns >= 2 * players) {
            break;
        }
        gra.current = (gra.current + 1) % players;
    }
    TheGra = nullptr;
}

} // namespace

std::vector<Position> PlaySelfPlayGames(int games, int players, int level, unsigned seed)
{
    // One generator serves all games, so a game's bag depends on the seed and on every game before
    // it.
    std::mt19937 rng(seed);
    std::vector<Position> positions;
    for (int g = 0; g < games; ++g)
        PlayGame(players, level, rng, positions);
    return positions;
}

std::vector<Position> WithTwoBlanks(const std::vector<Position>& positions)
{
    std::vector<Position> blanks;
    for (Position p : positions) {
        int turned = 0;
        for (Tile& t : p.rack.slots)
            if (t && turned < 2) {
                t = BlankTile;
                ++turned;
            }
        // A rack with fewer than two tiles turns fewer than two, and its position is dropped.
        if (turned == 2)
            blanks.push_back(p);
    }
    return blanks;
}

SearchGame::SearchGame(int level)
{
    gra_.players = 1;
    gra_.player[0] = new Komputer("", level);
    // A second SearchGame takes TheGra over, and destroying either one clears it.
    TheGra = &gra_;
}

SearchGame::~SearchGame() { TheGra = nullptr; }

void SearchGame::Load(const Position& p)
{
    for (int x = 0; x < BoardSpan; ++x)
        for (int y = 0; y < BoardSpan; ++y) {
            Plansza[x][y].tile = p.tiles[x][y];
            Plansza[x][y].blankLetter = p.blankLetters[x][y];
        }
    *gra_.player[0]->rack = p.rack;
    gra_.firstMove = p.firstMove;
}

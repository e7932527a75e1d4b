// The four player seats: the order a seat's type cycles in, the names a seat
// is given, and the two counts that follow from the types. The types
// themselves (TypGracza): model/poziom.h.
#pragma once

#include "model/gra.h"
#include "model/poziom.h"

constexpr int SeatCount = MaxPlayers;

// The type a tap on a seat's picture gives it: human, Computer I to IV, no
// player, and back to human.
constexpr int NextSeatType(int type) { return (type + 1) % SeatTypeCount; }

// The name a human seat starts with.
constexpr char DefaultSeatName[] = "Nameless";

// The name a computer seat of strength poziom shows, its player's name.
inline const char* ComputerSeatName(int poziom)
{
    static const char* const names[] = {"Computer I", "Computer II", "Computer III", "Computer IV"};
    return names[poziom - LevelI];
}

struct SeatCounts {
    int players = 0; // seats with a player (type not 5)
    int humans = 0;  // human seats (type 0)
};

// The counts of the seat types, as the settings record keeps them. The start
// window keeps its own two counts up to date seat by seat as a seat's picture
// cycles, and START counts the players it creates.
template <typename T>
SeatCounts CountSeats(const T (&types)[SeatCount])
{
    SeatCounts c;
    for (const T t : types) {
        c.players += t != NoPlayerSeat;
        c.humans += t == HumanSeat;
    }
    return c;
}

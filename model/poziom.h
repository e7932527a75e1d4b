// Poziom, a computer player's strength, and TypGracza, what sits in a seat.
// The settings file keeps each seat's type in one byte, and a computer seat's
// type is its strength: the values of both are fixed.
#pragma once

// Poziom: 1 to 4, shown as "Computer I" to "Computer IV". What each level
// means for the move search: computer/poziomy.h.
constexpr int LevelI = 1;
constexpr int LevelII = 2;
constexpr int LevelIII = 3;
constexpr int LevelIV = 4;

// TypGracza: 0 a human, 1 to 4 a computer of that Poziom, 5 no player.
constexpr int HumanSeat = 0;
constexpr int NoPlayerSeat = 5;
constexpr int SeatTypeCount = 6;

constexpr bool ValidSeatType(int type) { return type >= HumanSeat && type <= NoPlayerSeat; }

// The type of a seat with a computer of strength poziom, and the strength of
// a computer seat's type.
constexpr int ComputerSeat(int poziom) { return poziom; }
constexpr int SeatLevel(int type) { return type; }

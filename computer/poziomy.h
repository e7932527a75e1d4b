// What each strength level (Poziom, model/poziom.h) means for the move search:
//
//   level  the best move is the one with      the search stops once the
//                                             best raw score is above
//   I      the highest raw score              5
//   II     the highest raw score              14
//   III    the highest raw score              (never)
//   IV     the highest risk-adjusted score    (never)
//
// A level that stops early plays the first move above its limit in the
// reference search's order, so it runs the reference search itself
// (szukanie.h); the others run the fast search.
#pragma once

#include <climits>

#include "model/poziom.h"

// The best raw score above which a search at level poziom stops; INT_MAX
// for a level that searches everything.
constexpr int EarlyStopAbove(int poziom)
{
    return poziom == LevelI ? 5 : poziom == LevelII ? 14 : INT_MAX;
}

constexpr bool StopsEarly(int poziom) { return EarlyStopAbove(poziom) != INT_MAX; }

// Whether level poziom ranks moves by their risk-adjusted score; the other
// levels rank them by the raw score.
constexpr bool RanksByRisk(int poziom) { return poziom >= LevelIV; }

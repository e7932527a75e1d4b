// Komputer: a computer player, whose move is the search's best move. Its
// Poziom (LevelI to LevelIV, model/poziom.h) chooses how the search runs and
// ranks its moves: computer/poziomy.h.
#pragma once

#include "model/gra.h"

class Komputer : public Gracz {
public:
    Komputer(const char* name, int poziom);

    // Runs the move search for the current player of TheGra, with his rack
    // and Poziom, whoever this is (the game calls it on the current player).
    // 0: the best move is in NajlepszyRuch and its letters lie on Plansza;
    // 1: no move was found.
    int Ruch() override;
};

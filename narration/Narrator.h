// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Narrator.h: what a handler changed, in the words a screen reader speaks once it has returned:
// the player's shot and each of the computer's answers in the order they fell, with their results,
// the count of sunk ships of a side when it changes, a ship placed and how many are left, the turn
// of the next ship, the computer's board opening, a new game. Nothing for a move of the pointer,
// which changes nothing but the preview.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Board.h"
#include "GameFacts.h"
#include "GameState.h"
#include "Side.h"
#include "Words.h"

class Narrator {
public:
    // What the game shows now counts as told.
    explicit Narrator(const GameState& state);

    // Cell (x, y) of a side's board was just painted. It is read at once, in the middle of the
    // handler, since only then do the computer's shots come one by one.
    void Painted(Side side, int x, int y);
    // A new game begins: what it wipes is not told cell by cell.
    void NewGame();
    // What the game shows now counts as told, whatever happened since the last narration.
    void Rebase();

    // What changed since the last call, as one text; empty when nothing that is told changed.
    std::string Take();

    // The cell as the player hears it on a side's board, now: "Б1, промах".
    std::string CellName(Side side, int x, int y) const;
    Heard HeardAt(Side side, int x, int y) const;

private:
    struct Change {
        Side side;
        Cell cell;
        Heard from;
        Heard to;
    };
    // The facts of the game as they were last told.
    struct Told {
        bool placing = true;
        bool vertical = false;
        int placed = 0;
        std::array<int, 2> sunk{};  // by IndexOf
        std::array<std::array<Heard, BoardSize * BoardSize>, 2> cells{};
    };

    Told Now() const;
    void Notice(Side side, int x, int y);
    std::string Placement(const Told& now) const;
    std::string Shots() const;
    static std::string Counts(const Told& before, const Told& now);

    const GameState& state_;
    Told told_;
    std::vector<Change> changes_;
    bool newGame_ = false;
};

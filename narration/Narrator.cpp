// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Narrator.cpp: the changes a handler made, noticed as it paints, put in words once it is done.
#include "Narrator.h"

#include <algorithm>

namespace {

std::size_t IndexOfCell(int x, int y)
{
    return static_cast<std::size_t>((y - 1) * BoardSize + (x - 1));
}

bool IsShot(Heard heard)
{
    return heard == Heard::Miss || heard == Heard::Wounded || heard == Heard::Sunk;
}

// Sentences joined as one text, each already ending in its full stop.
void Append(std::string& text, const std::string& sentence)
{
    if (sentence.empty()) {
        return;
    }
    text += text.empty() ? "" : " ";
    text += sentence;
}

}  // namespace

Narrator::Narrator(const GameState& state) : state_(state), told_(Now()) {}

Heard Narrator::HeardAt(Side side, int x, int y) const
{
    return HeardOf(StatusOf(BoardOf(state_, side), x, y, ReaderOf(side)));
}

std::string Narrator::CellName(Side side, int x, int y) const
{
    return CellWords(x, y) + ", " + HeardWord(HeardAt(side, x, y));
}

Narrator::Told Narrator::Now() const
{
    Told now;
    now.placing = FleetBeingPlaced(state_);
    now.vertical = state_.Vertical;
    now.placed = ShipCount(state_.PlayerBoard);
    for (const Side side : {Side::Player, Side::Computer}) {
        now.sunk[IndexOf(side)] = SunkShips(BoardOf(state_, side));
        ForEachPlayingCell([&](int x, int y) {
            now.cells[IndexOf(side)][IndexOfCell(x, y)] = HeardAt(side, x, y);
        });
    }
    return now;
}

void Narrator::Notice(Side side, int x, int y)
{
    if (!Board::InPlayingArea(x, y)) {
        return;
    }
    Heard& told = told_.cells[IndexOf(side)][IndexOfCell(x, y)];
    const Heard now = HeardAt(side, x, y);
    if (now != told) {
        changes_.push_back({side, {x, y}, told, now});
        told = now;
    }
}

void Narrator::Painted(Side side, int x, int y)
{
    Notice(side, x, y);
}

void Narrator::NewGame()
{
    newGame_ = true;
}

void Narrator::Rebase()
{
    told_ = Now();
    changes_.clear();
    newGame_ = false;
}

std::string Narrator::Take()
{
    // A cell can change unpainted: a new game empties the computer's board while it is hidden.
    for (const Side side : {Side::Player, Side::Computer}) {
        ForEachPlayingCell([&](int x, int y) { Notice(side, x, y); });
    }
    const Told now = Now();
    std::string text;
    if (newGame_) {
        text = "Новая игра.";
    } else {
        Append(text, Placement(now));
        if (told_.placing && !now.placing) {
            Append(text, "Поле компьютера открыто.");
        }
        Append(text, Shots());
        Append(text, Counts(told_, now));
    }
    told_ = now;
    changes_.clear();
    newGame_ = false;
    return text;
}

// A ship placed, by its first and last deck, and what is left; or the next ship turned.
std::string Narrator::Placement(const Told& now) const
{
    std::vector<Cell> decks;
    for (const Change& change : changes_) {
        if (change.side == Side::Player && change.to == Heard::Ship) {
            decks.push_back(change.cell);
        }
    }
    if (decks.empty()) {
        if (now.placing && now.vertical != told_.vertical) {
            return now.vertical ? "Поворот: по вертикали." : "Поворот: по горизонтали.";
        }
        return {};
    }
    std::sort(decks.begin(), decks.end(),
              [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::string text = "Корабль: " + CellWords(decks.front().x, decks.front().y);
    if (decks.size() > 1) {
        text += "–" + CellWords(decks.back().x, decks.back().y);
    }
    const int left = FleetSize - now.placed;
    text += left > 0 ? ", осталось " + std::to_string(left) + "." : ". Все корабли расставлены.";
    return text;
}

// The player's shot, then the computer's, each by its cell and result. The other decks of a ship
// that sinks change too, but only the cell shot is told.
std::string Narrator::Shots() const
{
    std::string player;
    std::string computer;
    for (const Change& change : changes_) {
        if (IsShot(change.from) || !IsShot(change.to)) {
            continue;
        }
        const std::string shot = CellWords(change.cell.x, change.cell.y);
        if (change.side == Side::Computer) {
            player = shot + ": " + HeardWord(change.to) + ".";
        } else {
            computer +=
                (computer.empty() ? "Компьютер: " : "; ") + shot + ", " + HeardWord(change.to);
        }
    }
    std::string text = player;
    Append(text, computer.empty() ? computer : computer + ".");
    return text;
}

std::string Narrator::Counts(const Told& before, const Told& now)
{
    std::string text;
    const auto told = [&](Side side, const char* whose) {
        const int sunk = now.sunk[IndexOf(side)];
        if (sunk != before.sunk[IndexOf(side)] && !now.placing) {
            Append(text, std::string("Потоплено ") + whose + ": " + std::to_string(sunk) + " из " +
                             std::to_string(FleetSize) + ".");
        }
    };
    told(Side::Computer, "кораблей компьютера");
    told(Side::Player, "ваших кораблей");
    return text;
}

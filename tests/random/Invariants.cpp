// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Invariants.cpp: each check adds a violation with a fixed rule name and the cell or value at
// fault.
#include "Invariants.h"

#include "CellPictures.h"
#include "FleetRules.h"
#include "Game.h"

namespace {

// Judges a state of the game, the step that led to it and the painted boards, and appends what is
// wrong to a list the caller passes in. CheckState tests the new state by itself, first cell
// codes, then fleets, then GameOver, and compares it with the state before unless a new game
// began. CheckPictures is called separately and holds the painted cells against the codes. The
// checks go on after a bad cell, so one event can add several violations; a ShipStage out of range
// or a wrong surface size cuts them short.
std::string At(int x, int y)
{
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// The names stand in the order of the codes 0 to 4, so a new or moved code has to be matched here.
// The range test comes before the lookup and keeps a corrupt code from reading past the array.
const char* CodeName(CellCode code)
{
    static const char* names[] = {"CellEmpty", "CellMark", "CellShip", "CellMiss", "CellHit"};
    return code >= 0 && code <= 4 ? names[code] : "an unknown code";
}

bool IsShot(CellCode code)
{
    return code == CellMiss || code == CellHit;
}

// Goes beyond the playing area to all stored cells, which CheckCodes needs to catch stray writes
// there. Coordinates start at 1.
template <typename Visit> void ForEachStoredCell(Visit visit)
{
    for (int x = 1; x <= BoardStorage; ++x) {
        for (int y = 1; y <= BoardStorage; ++y) {
            visit(x, y);
        }
    }
}

// The tests form a chain, so a cell adds one violation at most, and their order decides which. A
// CellMark in the margin of the computer's board is reported as written outside the playing area
// and does not reach the preview mark test.
void CheckCodes(const char* name, const Board& board, bool player, bool placement,
                std::vector<Violation>& found)
{
    ForEachStoredCell([&](int x, int y) {
        const CellCode code = board.at(x, y);
        // Only the player's board may hold something in the margin, and there only CellMark.
        const bool margin = !Board::InPlayingArea(x, y);
        // The detail gives the raw number, because CodeName has no name for such a code.
        if (code < CellEmpty || code > CellHit) {
            found.push_back({"unknown cell code",
                             std::string(name) + At(x, y) + " holds " + std::to_string(code)});
        } else if (margin && code != CellEmpty && !(player && code == CellMark)) {
            found.push_back({"written outside the playing area",
                             std::string(name) + At(x, y) + " holds " + CodeName(code)});
        } else if (!player && code == CellMark) {
            found.push_back({"preview mark on the computer's board", std::string(name) + At(x, y)});
        } else if (placement && IsShot(code)) {
            found.push_back({"shot during placement",
                             std::string(name) + At(x, y) + " holds " + CodeName(code)});
        }
    });
}

// The computer's fleet must be complete in every stage, even while the player is still placing.
// The player's ships are judged by stage: a part of the fleet that agrees with ShipStage during
// placement, all 10 ships in the battle. An empty string from FleetFault means no fault.
void CheckFleets(const GameState& s, std::vector<Violation>& found)
{
    if (const std::string fault = FleetFault(s.ComputerBoard, 10); !fault.empty()) {
        found.push_back({"computer's fleet not legal", fault});
    }
    // Counted from the board, so that ShipStage can be tested against something other than itself.
    const int ships = static_cast<int>(DeckGroups(s.PlayerBoard).size());
    if (s.ShipStage >= 0) {
        // The upper limits come first, so FleetFault is asked here about 10 ships at most. With 11
        // groups only the count is reported; legality and ShipStage are not looked at.
        if (ships > 10 || CountCode(s.PlayerBoard, CellShip) > 20) {
            found.push_back(
                {"player's board holds more than the fleet", std::to_string(ships) + " ships"});
        } else if (const std::string fault = FleetFault(s.PlayerBoard, ships); !fault.empty()) {
            found.push_back({"player's ships not legal", fault});
        } else if (s.ShipStage != StageAfter(ships)) {
            found.push_back({"ShipStage does not follow the ships placed",
                             "ShipStage " + std::to_string(s.ShipStage) + " with " +
                                 std::to_string(ships) + " ships"});
        }
    } else if (const std::string fault = FleetFault(s.PlayerBoard, 10); !fault.empty()) {
        found.push_back({"player's fleet not legal in the battle", fault});
    }
}

void CheckEnd(const GameState& s, std::vector<Violation>& found)
{
    // Placement returns before FleetDestroyed is asked, since the player's board may not hold a
    // single ship yet.
    if (s.ShipStage >= 0) {
        if (s.GameOver) {
            found.push_back(
                {"GameOver during placement", "ShipStage " + std::to_string(s.ShipStage)});
        }
        return;
    }
    const bool destroyed = FleetDestroyed(s.PlayerBoard) || FleetDestroyed(s.ComputerBoard);
    // The flag must agree with the boards both ways: set while both fleets are afloat is as wrong
    // as clear after one is sunk.
    if (s.GameOver != destroyed) {
        found.push_back({"GameOver not exactly when a fleet is destroyed",
                         std::string("GameOver ") + (s.GameOver ? "set" : "clear") +
                             ", intact decks: player " +
                             std::to_string(CountCode(s.PlayerBoard, CellShip)) + ", computer " +
                             std::to_string(CountCode(s.ComputerBoard, CellShip))});
    }
}

// The legal new shots one event left on one board. Changes that CheckShots reports are not counted
// in it.
struct Changes {
    int misses = 0;
    int hits = 0;
};

// Shot cells stay as they are; water only turns into a miss and a deck only into a hit.
Changes CheckShots(const char* name, const Board& before, const Board& after,
                   std::vector<Violation>& found)
{
    Changes made;
    ForEachPlayingCell([&](int x, int y) {
        const CellCode was = before.at(x, y);
        const CellCode now = after.at(x, y);
        if (was == now) {
            return;
        }
        const bool newMiss = now == CellMiss && was == CellEmpty;
        const bool newHit = now == CellHit && was == CellShip;
        // CellMark to CellMiss fails here, as a new shot that is neither newMiss nor newHit.
        // CellEmpty to CellMark and CellMark to CellShip pass, because placement makes such
        // changes.
        if (IsShot(was) || (IsShot(now) && !newMiss && !newHit) ||
            (was == CellShip && now != CellHit)) {
            found.push_back({"a cell changed that no rule may change",
                             std::string(name) + At(x, y) + " went from " + CodeName(was) + " to " +
                                 CodeName(now)});
        }
        made.misses += newMiss ? 1 : 0;
        made.hits += newHit ? 1 : 0;
    });
    return made;
}

// Misses on ComputerBoard tell how many turns the computer was given, misses on PlayerBoard how
// many it ended in water. A shot into water answered by two hits and a miss gives
// computerBoard.misses 1, playerBoard.hits 2 and playerBoard.misses 1, which passes.
void CheckTurns(const GameState& before, const GameState& after, const EventEffects& effects,
                std::vector<Violation>& found)
{
    const Changes computerBoard =
        CheckShots("ComputerBoard", before.ComputerBoard, after.ComputerBoard, found);
    const Changes playerBoard =
        CheckShots("PlayerBoard", before.PlayerBoard, after.PlayerBoard, found);
    // Each shot of the player into water gives the computer one turn, and each turn ends with
    // exactly one new miss; only a turn that finds no water left (preview marks stay unshot
    // when the fleet was completed by a press without a move) ends without one, and it has
    // then sunk the whole fleet.
    const bool lostWithoutWater = after.GameOver && !before.GameOver &&
                                  FleetDestroyed(after.PlayerBoard) &&
                                  CountCode(after.PlayerBoard, CellEmpty) == 0;
    // With lostWithoutWater the count may fall short by exactly one: 1 shot into water with 0 new
    // misses passes, 2 with 0 does not.
    const bool oneMissEach = playerBoard.misses == computerBoard.misses ||
                             (lostWithoutWater && playerBoard.misses == computerBoard.misses - 1);
    if (!oneMissEach) {
        found.push_back(
            {"a computer's turn did not add exactly one miss",
             std::to_string(computerBoard.misses) + " shots of the player into water, " +
                 std::to_string(playerBoard.misses) + " new misses on the player's board"});
    }
    // A turn may contain several hits, so their number cannot be held to a fixed value; only hits
    // without any turn are caught.
    if (playerBoard.hits > 0 && computerBoard.misses == 0) {
        found.push_back(
            {"the computer fired without a turn", std::to_string(playerBoard.hits) + " new hits"});
    }
    // Only the step from clear to set counts, so an event after the end must open no box.
    const bool ended = after.GameOver && !before.GameOver;
    const std::string expected = !ended                                ? ""
                                 : FleetDestroyed(after.ComputerBoard) ? WinMessage
                                                                       : LossMessage;
    // The end needs exactly one box with exactly this text; a second box fails even if it says the
    // same.
    const bool right =
        ended ? effects.messages == std::vector<std::string>{expected} : effects.messages.empty();
    if (!right) {
        found.push_back(
            {"end-of-game message",
             std::to_string(effects.messages.size()) + " boxes, " +
                 (ended ? "expected \"" + expected + "\"" : "expected none") +
                 (effects.messages.empty() ? "" : ", first \"" + effects.messages[0] + "\"")});
    }
}

void CheckBoardPicture(Side side, const Board& board, const PixelSurface& surface, bool battle,
                       std::vector<Violation>& found)
{
    const char* name = side == Side::Player ? "PlayerCanvas" : "ComputerCanvas";
    // The cell checks would read a surface of another size in the wrong places, so the size is
    // reported once instead of a run of misleading cell violations.
    if (surface.width() != 200 || surface.height() != 200) {
        found.push_back({"surface size", std::string(name) + " is " +
                                             std::to_string(surface.width()) + " x " +
                                             std::to_string(surface.height())});
        return;
    }
    ForEachPlayingCell([&](int x, int y) {
        // Several pictures can be legal for one cell. Only the first allowed.count entries are
        // valid, and the detail joins their names with "or".
        const AllowedPictures allowed = PicturesFor(side, board, x, y, battle);
        if (!ShowsOneOf(surface, x, y, allowed)) {
            std::string names;
            for (int i = 0; i < allowed.count; ++i) {
                names += (names.empty() ? "" : " or ") +
                         PictureName(allowed.pictures[static_cast<std::size_t>(i)]);
            }
            found.push_back({"cell picture not legal for its code",
                             std::string(name) + At(x, y) + " holds " + CodeName(board.at(x, y)) +
                                 " and shows " + DescribeCell(surface, x, y) + ", expected " +
                                 names});
        }
    });
}

}  // namespace

void CheckState(const GameState& before, const GameState& after, const EventEffects& effects,
                std::vector<Violation>& found)
{
    // The later checks take the sign of ShipStage for the stage of the game: −1 is the battle, 0
    // to 3 placement. Any other value would make their results meaningless.
    if (after.ShipStage < -1 || after.ShipStage > 3) {
        found.push_back({"ShipStage out of range", std::to_string(after.ShipStage)});
        return;
    }
    const bool placement = after.ShipStage >= 0;
    CheckCodes("PlayerBoard", after.PlayerBoard, true, placement, found);
    CheckCodes("ComputerBoard", after.ComputerBoard, false, placement, found);
    CheckFleets(after, found);
    CheckEnd(after, found);
    // After a new game `before` belongs to the game left behind, so its cells and turns cannot be
    // compared with `after`.
    if (effects.newGame) {
        if (!effects.messages.empty()) {
            found.push_back({"end-of-game message", "a box opened during a new game"});
        }
    } else {
        CheckTurns(before, after, effects, found);
    }
}

void CheckPictures(const GameState& state, const PixelSurface& player, const PixelSurface* computer,
                   std::vector<Violation>& found)
{
    const bool battle = state.ShipStage < 0;
    CheckBoardPicture(Side::Player, state.PlayerBoard, player, battle, found);
    // A null surface is accepted during placement only; in the battle it is a violation itself.
    if (computer != nullptr) {
        CheckBoardPicture(Side::Computer, state.ComputerBoard, *computer, battle, found);
    } else if (battle) {
        found.push_back(
            {"computer's board not painted", "the battle runs without a ComputerCanvas"});
    }
}

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// facts_test.cpp: what the rules tell of a game without changing it: a cell as its owner and its
// opponent may know it, the ships standing and sunk, the phase and the winner, read from real
// games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellStatus.h"
#include "FleetRules.h"
#include "Game.h"
#include "GameFacts.h"
#include "NullView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

constexpr CellCode S = CellShip;
constexpr CellCode X = CellHit;

struct StatusCase {
    const char* name;
    std::vector<Coded> cells;
    Cell read;
    CellStatus owner;
    CellStatus opponent;
};

void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name;
}

class StatusOfCase : public ::testing::TestWithParam<StatusCase> {};

}  // namespace

// The owner sees the ships and the preview; the opponent only what was shot. A hit is sunk by the
// rules' own sunk test, so a deck whose ship still floats reads wounded to both.
TEST_P(StatusOfCase, ReadsTheCellAsItsReaderMayKnowIt)
{
    const StatusCase& c = GetParam();
    const Board board = BoardWith(c.cells);
    EXPECT_EQ(StatusOf(board, c.read.x, c.read.y, Reader::Owner), c.owner);
    EXPECT_EQ(StatusOf(board, c.read.x, c.read.y, Reader::Opponent), c.opponent);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, StatusOfCase,
    ::testing::Values(
        StatusCase{"Water", {}, {5, 5}, CellStatus::Empty, CellStatus::Unknown},
        StatusCase{"Deck", {{{5, 5}, S}}, {5, 5}, CellStatus::Ship, CellStatus::Unknown},
        StatusCase{
            "Preview", {{{5, 5}, CellMark}}, {5, 5}, CellStatus::Preview, CellStatus::Unknown},
        StatusCase{"Miss", {{{5, 5}, CellMiss}}, {5, 5}, CellStatus::Miss, CellStatus::Miss},
        StatusCase{"HitOfAFloatingShip",
                   {{{5, 5}, X}, {{6, 5}, S}},
                   {5, 5},
                   CellStatus::Wounded,
                   CellStatus::Wounded},
        StatusCase{"HitOfASunkShip",
                   {{{5, 5}, X}, {{5, 6}, X}},
                   {5, 6},
                   CellStatus::Sunk,
                   CellStatus::Sunk},
        StatusCase{"OneDeckHit", {{{1, 10}, X}}, {1, 10}, CellStatus::Sunk, CellStatus::Sunk},
        StatusCase{"IntactDeckBeyondTwoHits",
                   {{{3, 1}, X}, {{2, 1}, X}, {{1, 1}, S}},
                   {3, 1},
                   CellStatus::Wounded,
                   CellStatus::Wounded}),
    [](const auto& p) { return std::string(p.param.name); });

namespace {

struct CountCase {
    const char* name;
    std::vector<Coded> cells;
    int ships;
    int sunk;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShipCounts : public ::testing::TestWithParam<CountCase> {};

}  // namespace

// Each ship counts once, however it lies and whichever of its decks are hit; a ship counts as
// sunk only when its every deck is hit. Cells of the margin are no ships.
TEST_P(ShipCounts, CountEachShipOnceAndSunkOnlyWhenEveryDeckIsHit)
{
    const Board board = BoardWith(GetParam().cells);
    EXPECT_EQ(ShipCount(board), GetParam().ships);
    EXPECT_EQ(SunkShips(board), GetParam().sunk);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ShipCounts,
    ::testing::Values(
        CountCase{"Empty", {}, 0, 0}, CountCase{"OneDeck", {{{4, 4}, S}}, 1, 0},
        CountCase{"FourDeckAlongARow", {{{1, 1}, S}, {{2, 1}, S}, {{3, 1}, S}, {{4, 1}, S}}, 1, 0},
        CountCase{"ThreeDeckDownAColumn", {{{7, 2}, S}, {{7, 3}, S}, {{7, 4}, S}}, 1, 0},
        CountCase{"WoundedFirstDeck", {{{1, 1}, X}, {{2, 1}, S}}, 1, 0},
        CountCase{"WoundedLastDeck", {{{1, 1}, S}, {{2, 1}, X}}, 1, 0},
        CountCase{"SunkTwoDeck", {{{9, 9}, X}, {{9, 10}, X}}, 1, 1},
        CountCase{"SunkAndFloating", {{{1, 1}, X}, {{3, 3}, S}, {{5, 5}, X}, {{5, 6}, X}}, 3, 2},
        CountCase{"MissesAndMarksAreNoShips", {{{2, 2}, CellMiss}, {{4, 4}, CellMark}}, 0, 0},
        CountCase{"MarginHoldsNoShip", {{{11, 1}, S}, {{1, 12}, X}}, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// The player's legal fleet is ten ships, the size of a fleet, as the computer's is.
TEST(ShipCounts, BothFleetsAreTheFleetSize)
{
    Board player;
    for (const Ship& ship : LegalFleet) {
        for (const Cell c : DecksOf(ship)) {
            player.set(c.x, c.y, CellShip);
        }
    }
    EXPECT_EQ(ShipCount(player), FleetSize);

    GameState s;
    NullView view;
    ScriptedRandom random(KnownFleetDraws());
    Game game(s, view, random);
    game.FormCreate();
    EXPECT_EQ(ShipCount(s.ComputerBoard), FleetSize);
    EXPECT_EQ(SunkShips(s.ComputerBoard), 0);
}

namespace {

// A game on the window's handlers: the computer's fleet known, the player's the legal fleet.
class Facts : public ::testing::Test {
protected:
    void SetUp() override
    {
        random.AllowUnscripted();
        game.FormCreate();
    }

    void PlaceFleet()
    {
        for (const Ship& ship : LegalFleet) {
            game.nash(TMouseButton::mbLeft, CellMiddle(ship.x), CellMiddle(ship.y));
        }
    }

    void Fire(Cell cell) { game.vistrel(CellMiddle(cell.x), CellMiddle(cell.y)); }

    void SinkTheComputersFleet()
    {
        for (const Cell deck : KnownFleetCells()) {
            Fire(deck);
        }
    }

    GameState s;
    NullView view;
    ScriptedRandom random{KnownFleetDraws()};
    Game game{s, view, random};
};

}  // namespace

// The fleet is being placed from the new game until the tenth ship stands, and again after the
// next new game.
TEST_F(Facts, TheFleetIsBeingPlacedUntilTheTenthShipStands)
{
    for (const Ship& ship : LegalFleet) {
        EXPECT_TRUE(FleetBeingPlaced(s)) << "before the ship at " << CellName(ship.x, ship.y);
        game.nash(TMouseButton::mbLeft, CellMiddle(ship.x), CellMiddle(ship.y));
    }
    EXPECT_FALSE(FleetBeingPlaced(s));
    game.N2Click();
    EXPECT_TRUE(FleetBeingPlaced(s));
}

// Nobody has won until a fleet is gone; the player's win counts once its message has been
// shown, as the rules end the game then.
TEST_F(Facts, ThePlayerWinsWhenTheComputersFleetIsGone)
{
    PlaceFleet();
    EXPECT_EQ(WinnerOf(s), Winner::None);
    SinkTheComputersFleet();
    EXPECT_EQ(WinnerOf(s), Winner::Player);
    EXPECT_EQ(SunkShips(s.ComputerBoard), FleetSize);
}

// The computer wins when the player's fleet is gone, however the player's last shots went.
TEST_F(Facts, TheComputerWinsWhenThePlayersFleetIsGone)
{
    PlaceFleet();
    // A miss at (10,10) hands the turn over; the computer then shoots every deck of the
    // player's, then water.
    std::vector<int> draws;
    for (const Ship& ship : LegalFleet) {
        for (const Cell c : DecksOf(ship)) {
            draws.push_back(c.x - 1);
            draws.push_back(c.y - 1);
        }
    }
    random.Append(draws);
    Fire({10, 10});
    EXPECT_EQ(WinnerOf(s), Winner::Computer);
    EXPECT_EQ(SunkShips(s.PlayerBoard), FleetSize);
}

// A won game's flags outlive the new game, but they name no winner of it: not while its fleet is
// placed, nor in its battle before any shot.
TEST_F(Facts, ANewGameHasNoWinnerWhateverTheLastOneLeft)
{
    PlaceFleet();
    SinkTheComputersFleet();
    ASSERT_EQ(WinnerOf(s), Winner::Player);
    game.N2Click();
    EXPECT_EQ(WinnerOf(s), Winner::None);
    PlaceFleet();
    EXPECT_EQ(WinnerOf(s), Winner::None);
    EXPECT_EQ(SunkShips(s.ComputerBoard), 0);
}

// BoardOf gives each side its own board, the one the rules change for it.
TEST_F(Facts, EachSideHasItsOwnBoard)
{
    PlaceFleet();
    EXPECT_EQ(&BoardOf(s, Side::Player), &s.PlayerBoard);
    EXPECT_EQ(&BoardOf(s, Side::Computer), &s.ComputerBoard);
    EXPECT_EQ(ShipCount(BoardOf(s, Side::Player)), FleetSize);
}

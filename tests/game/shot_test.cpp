// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// shot_test.cpp: the player's shot at the computer's board, the sunk test and the win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FleetRules.h"
#include "Game.h"
#include "GameProbe.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

std::vector<std::string> Wounded(int x, int y)
{
    const std::string cell = CellName(x, y);
    return {"brush Computer clGray", "fill Computer " + cell, "pen Computer clRed",
            "cross Computer " + cell, "pen Computer clBlack"};
}

std::vector<std::string> Sunk(int x, int y)
{
    return {"brush Computer clYellow", "fill Computer " + CellName(x, y)};
}

std::vector<std::string> Missed(int x, int y)
{
    return {"brush Computer clWhite", "dot Computer " + CellName(x, y)};
}

// The battle phase on a revealed board: the computer's four-deck (3,5)..(6,5), two-deck (9,1),(9,2)
// and one-deck (1,10); the player's one-deck (1,1) and two-deck (5,5),(5,6).
class Shot : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.ShipStage = -1;
        for (const Cell c : {Cell{3, 5}, Cell{4, 5}, Cell{5, 5}, Cell{6, 5}, Cell{9, 1}, Cell{9, 2},
                             Cell{1, 10}}) {
            s.ComputerBoard.set(c.x, c.y, CellShip);
        }
        for (const Cell c : {Cell{1, 1}, Cell{5, 5}, Cell{5, 6}}) {
            s.PlayerBoard.set(c.x, c.y, CellShip);
        }
        GameProbe::RevealComputerBoard(game);
        view.Forget();
        random.JournalTo(&view.log);
    }

    void ShootAt(int x, int y) { game.vistrel(CellMiddle(x), CellMiddle(y)); }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    Game game{s, view, random};
};

// A shot into water paints a white dot, then the computer fires in the same press until it misses.
TEST_F(Shot, MissPaintsAWhiteDotAndHandsTheTurnOver)
{
    random.Append({7, 7});

    ShootAt(2, 2);

    EXPECT_EQ(s.ComputerBoard.at(2, 2), CellMiss);
    EXPECT_EQ(s.PlayerBoard.at(8, 8), CellMiss);
    EXPECT_EQ(view.log, Joined({Missed(2, 2),
                                {"random 10 -> 7", "random 10 -> 7", "brush Player clWhite",
                                 "dot Player 8,8"}}));
    EXPECT_EQ(view.Look(ComputerCanvas, 2, 2), "fill clBlue dot clWhite");
}

// A hit on a longer ship paints the deck grey with a red cross, the pen back to black, and keeps
// the turn.
TEST_F(Shot, HitOnALongerShipShowsItWoundedAndKeepsTheTurn)
{
    const Board player = s.PlayerBoard;

    ShootAt(4, 5);

    EXPECT_EQ(s.ComputerBoard.at(4, 5), CellHit);
    EXPECT_EQ(view.log, Wounded(4, 5));
    EXPECT_EQ(view.Look(ComputerCanvas, 4, 5), "fill clGray cross clRed");
    EXPECT_EQ(view.Pen(ComputerCanvas), clBlack);
    EXPECT_TRUE(random.asked.empty()) << "the computer does not fire after a hit";
    EXPECT_EQ(s.PlayerBoard, player);
    EXPECT_FALSE(s.PlayerWon);
}

// A one-deck ship turns yellow at its only hit.
TEST_F(Shot, HitOnAOneDeckShipSinksItAtOnce)
{
    ShootAt(1, 10);

    EXPECT_EQ(view.log, Sunk(1, 10));
    EXPECT_EQ(view.Look(ComputerCanvas, 1, 10), "fill clYellow");
}

// The hit on a ship's last deck turns all its decks yellow in the same pass.
TEST_F(Shot, LastDeckTurnsTheWholeShipYellow)
{
    ShootAt(9, 2);
    view.Forget();

    ShootAt(9, 1);

    EXPECT_EQ(view.log, Joined({Sunk(9, 1), Sunk(9, 2)}));
    EXPECT_EQ(view.Look(ComputerCanvas, 9, 2), "fill clYellow");
}

// On (3,5)..(6,5) three hits leave three wounded decks, (3,5) finding (6,5) three cells on; the
// fourth sinks all.
TEST_F(Shot, FourDeckShipStaysWoundedUntilItsLastDeck)
{
    s.ComputerBoard.set(1, 1, CellMiss);  // every shot cell is repainted, not only the latest
    ShootAt(3, 5);
    ShootAt(4, 5);
    view.Forget();

    ShootAt(5, 5);

    EXPECT_EQ(view.log, Joined({Missed(1, 1), Wounded(3, 5), Wounded(4, 5), Wounded(5, 5)}));
    EXPECT_FALSE(ShipSunk(s.ComputerBoard, 3, 5));
    view.Forget();

    ShootAt(6, 5);

    EXPECT_EQ(view.log, Joined({Missed(1, 1), Sunk(3, 5), Sunk(4, 5), Sunk(5, 5), Sunk(6, 5)}));
}

// A press on a cell shot before, miss or hit, paints nothing and gives the computer no turn.
TEST_F(Shot, RepeatedPressIsIgnored)
{
    for (const CellCode code : {CellMiss, CellHit}) {
        s.ComputerBoard.set(4, 5, code);
        const Board computer = s.ComputerBoard;
        const Board player = s.PlayerBoard;
        view.Forget();

        ShootAt(4, 5);

        SCOPED_TRACE("code " + std::to_string(code));
        EXPECT_EQ(s.ComputerBoard, computer);
        EXPECT_EQ(s.PlayerBoard, player);
        EXPECT_TRUE(view.log.empty());
        EXPECT_TRUE(random.asked.empty());
    }
}

// The computer's reply to a miss adds exactly one miss to the player's board, however many hits it
// makes.
TEST_F(Shot, MissGivesAComputerTurnThatEndsWithOneMiss)
{
    random.Append({0, 0, 0, 0, 4, 4, 9, 9});  // hit (1,1), (1,1) again, hit (5,5), miss (10,10)
    const int missesBefore = CountCode(s.PlayerBoard, CellMiss);

    ShootAt(8, 8);

    EXPECT_EQ(CountCode(s.PlayerBoard, CellMiss), missesBefore + 1);
    EXPECT_EQ(CountCode(s.PlayerBoard, CellHit), 2);
    EXPECT_EQ(random.Remaining(), 0u);
}

// The shot on the fleet's last deck paints the sunk ship, then congratulates, and only then ends
// the game.
TEST_F(Shot, WinPaintsThenCongratulatesThenEndsTheGame)
{
    for (const Cell c : {Cell{3, 5}, Cell{4, 5}, Cell{5, 5}, Cell{6, 5}, Cell{9, 1}, Cell{9, 2}}) {
        s.ComputerBoard.set(c.x, c.y, CellHit);
    }
    s.ComputerBoard.set(2, 2, CellMiss);
    bool overWhileShown = true;
    view.onMessage = [&](const std::string&) { overWhileShown = s.GameOver; };

    ShootAt(1, 10);

    EXPECT_EQ(view.log, Joined({Sunk(1, 10),
                                Missed(2, 2),
                                Sunk(3, 5),
                                Sunk(4, 5),
                                Sunk(5, 5),
                                Sunk(6, 5),
                                Sunk(9, 1),
                                Sunk(9, 2),
                                {"message Поздравляю!\rВы победили."}}));
    EXPECT_FALSE(overWhileShown) << "the game ends after the box is closed";
    EXPECT_TRUE(s.GameOver);
    EXPECT_TRUE(s.PlayerWon);
    EXPECT_TRUE(random.asked.empty()) << "the computer does not fire after the win";

    const Board computer = s.ComputerBoard;
    view.Forget();
    ShootAt(8, 8);
    ShootAt(1, 10);

    EXPECT_EQ(s.ComputerBoard, computer);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(s.CellX, 1) << "the press still sets the cell";
    EXPECT_EQ(s.CellY, 10);
}

// While the game is over a press into water neither marks it nor lets the computer fire.
TEST_F(Shot, GameOverStopsEveryShot)
{
    s.GameOver = true;
    const Board computer = s.ComputerBoard;

    ShootAt(2, 2);
    ShootAt(4, 5);

    EXPECT_EQ(s.ComputerBoard, computer);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(s.CellX, 4);
    EXPECT_EQ(s.CellY, 5);
}

// Positions off the image, as a drag delivers them, fire no shot and reach no cell.
TEST_F(Shot, PressesOffTheImageAreIgnored)
{
    const Board computer = s.ComputerBoard;
    const Board player = s.PlayerBoard;
    const std::pair<int, int> positions[] = {{-1, 50},    {50, -19},   {-20, 50},  {50, -20},
                                             {200, 50},   {50, 200},   {250, 250}, {-300, -300},
                                             {-7000, 30}, {30, 700000}};
    for (const auto& [px, py] : positions) {
        game.vistrel(px, py);
    }

    EXPECT_EQ(s.ComputerBoard, computer);
    EXPECT_EQ(s.PlayerBoard, player);
    EXPECT_TRUE(view.log.empty());
}

struct SunkCase {
    const char* name;
    std::vector<Coded> around;  // cells around the hit deck at (5,5)
    bool sunk;
};

// Failures name the case, not its bytes.
void PrintTo(const SunkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShipSunkCase : public ::testing::TestWithParam<SunkCase> {};

// An intact deck up to three cells away along the row or column, over hit decks only, makes the
// deck wounded.
TEST_P(ShipSunkCase, LooksAlongTheRowAndColumnOverHitDecks)
{
    Board board = BoardWith(GetParam().around);
    board.set(5, 5, CellHit);

    EXPECT_EQ(ShipSunk(board, 5, 5), GetParam().sunk);
}

constexpr CellCode S = CellShip;
constexpr CellCode X = CellHit;

INSTANTIATE_TEST_SUITE_P(
    Wounded, ShipSunkCase,
    ::testing::Values(
        SunkCase{"IntactDeckRight", {{{6, 5}, S}}, false},
        SunkCase{"IntactDeckBelow", {{{5, 6}, S}}, false},
        SunkCase{"IntactDeckLeft", {{{4, 5}, S}}, false},
        SunkCase{"IntactDeckAbove", {{{5, 4}, S}}, false},
        SunkCase{"IntactDeckRightBeyondAHit", {{{6, 5}, X}, {{7, 5}, S}}, false},
        SunkCase{"IntactDeckBelowBeyondAHit", {{{5, 6}, X}, {{5, 7}, S}}, false},
        SunkCase{"IntactDeckLeftBeyondAHit", {{{4, 5}, X}, {{3, 5}, S}}, false},
        SunkCase{"IntactDeckAboveBeyondAHit", {{{5, 4}, X}, {{5, 3}, S}}, false},
        SunkCase{"IntactDeckRightBeyondTwoHits", {{{6, 5}, X}, {{7, 5}, X}, {{8, 5}, S}}, false},
        SunkCase{"IntactDeckBelowBeyondTwoHits", {{{5, 6}, X}, {{5, 7}, X}, {{5, 8}, S}}, false},
        SunkCase{"IntactDeckLeftBeyondTwoHits", {{{4, 5}, X}, {{3, 5}, X}, {{2, 5}, S}}, false},
        SunkCase{"IntactDeckAboveBeyondTwoHits", {{{5, 4}, X}, {{5, 3}, X}, {{5, 2}, S}}, false}),
    [](const auto& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Sunk, ShipSunkCase,
    ::testing::Values(
        SunkCase{"Alone", {}, true},
        SunkCase{"AllFourDecksHit", {{{6, 5}, X}, {{7, 5}, X}, {{8, 5}, X}}, true},
        SunkCase{"HitsOnBothSides", {{{4, 5}, X}, {{6, 5}, X}}, true},
        SunkCase{"MissBetween", {{{6, 5}, CellMiss}, {{7, 5}, S}}, true},
        SunkCase{"WaterBetween", {{{5, 6}, CellEmpty}, {{5, 7}, S}}, true},
        SunkCase{"MarkBetween", {{{4, 5}, CellMark}, {{3, 5}, S}}, true},
        SunkCase{"ShipFourCellsAway", {{{5, 4}, X}, {{5, 3}, X}, {{5, 2}, X}, {{5, 1}, S}}, true},
        SunkCase{"ShipOnlyDiagonal", {{{6, 6}, S}, {{4, 4}, S}, {{6, 4}, S}, {{4, 6}, S}}, true}),
    [](const auto& p) { return std::string(p.param.name); });

struct EdgeCase {
    const char* name;
    Cell hit;
    std::vector<Coded> cells;
    bool sunk;
};

// Failures name the case, not its bytes.
void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShipSunkAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

// Past column or row 1 the test reads water, never another cell of the storage; past 10 it reads
// the margin as stored.
TEST_P(ShipSunkAtTheEdge, ReadsOutsideAsWaterAndTheMarginAsStored)
{
    Board board = BoardWith(GetParam().cells);
    // Decks where a wrapped index past row 1 of column 2 would land: column 1, rows 12 to 14.
    board.set(1, 12, CellShip);
    board.set(1, 13, CellShip);
    board.set(1, 14, CellShip);
    board.set(GetParam().hit.x, GetParam().hit.y, CellHit);

    EXPECT_EQ(ShipSunk(board, GetParam().hit.x, GetParam().hit.y), GetParam().sunk);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ShipSunkAtTheEdge,
    ::testing::Values(
        EdgeCase{"Column1Alone", {1, 5}, {}, true},
        EdgeCase{"Column1WithDeckRight", {1, 5}, {{{2, 5}, S}}, false},
        EdgeCase{"Column1HitsRunningLeftOff", {3, 5}, {{{2, 5}, X}, {{1, 5}, X}}, true},
        EdgeCase{"Row1OfColumn2Alone", {2, 1}, {}, true},
        EdgeCase{"Row1OfColumn2WithHitsBelow", {2, 3}, {{{2, 2}, X}, {{2, 1}, X}}, true},
        EdgeCase{"TopLeftCorner", {1, 1}, {{{1, 2}, X}}, true},
        EdgeCase{"Column10ReadsTheMargin", {10, 5}, {{{11, 5}, S}}, false},
        EdgeCase{"Column10ReadsTheMarginTwoOn", {10, 5}, {{{11, 5}, X}, {{12, 5}, S}}, false},
        EdgeCase{"Column10ReadsTheMarginThreeOn",
                 {10, 5},
                 {{{11, 5}, X}, {{12, 5}, X}, {{13, 5}, S}},
                 false},
        EdgeCase{"Row10ReadsTheMargin", {5, 10}, {{{5, 11}, S}}, false},
        EdgeCase{"Row10ReadsTheMarginThreeOn",
                 {5, 10},
                 {{{5, 11}, X}, {{5, 12}, X}, {{5, 13}, S}},
                 false},
        EdgeCase{"Column10WithAnEmptyMargin", {10, 10}, {{{9, 10}, X}}, true}),
    [](const auto& p) { return std::string(p.param.name); });

struct EdgeShip {
    const char* name;
    std::vector<Cell> decks;  // in the order they are hit
};

// Failures name the case, not its bytes.
void PrintTo(const EdgeShip& c, std::ostream* os)
{
    *os << c.name;
}

class EdgeShipShots : public ::testing::TestWithParam<EdgeShip> {};

// A ship along an edge or in a corner shows wounded until its last deck is hit, then yellow.
TEST_P(EdgeShipShots, StaysWoundedUntilTheLastDeck)
{
    GameState s;
    s.ShipStage = -1;
    for (const Cell d : GetParam().decks) {
        s.ComputerBoard.set(d.x, d.y, CellShip);
    }
    s.ComputerBoard.set(5, 5, CellShip);  // another ship keeps the game going
    RecordingView view;
    ScriptedRandom random;
    Game game(s, view, random);
    GameProbe::RevealComputerBoard(game);

    const auto& decks = GetParam().decks;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        game.vistrel(CellMiddle(decks[i].x), CellMiddle(decks[i].y));
        const bool last = i + 1 == decks.size();
        for (std::size_t j = 0; j <= i; ++j) {
            EXPECT_EQ(view.Look(ComputerCanvas, decks[j].x, decks[j].y),
                      last ? "fill clYellow" : "fill clGray cross clRed")
                << "after " << i + 1 << " hits, deck " << CellName(decks[j].x, decks[j].y);
        }
    }
    EXPECT_FALSE(s.GameOver);
}

INSTANTIATE_TEST_SUITE_P(Ships, EdgeShipShots,
                         ::testing::Values(EdgeShip{"DownColumn1", {{1, 1}, {1, 3}, {1, 2}}},
                                           EdgeShip{"AlongRow1", {{4, 1}, {1, 1}, {2, 1}, {3, 1}}},
                                           EdgeShip{"DownColumn10",
                                                    {{10, 10}, {10, 7}, {10, 8}, {10, 9}}},
                                           EdgeShip{"AlongRow10", {{8, 10}, {10, 10}, {9, 10}}},
                                           EdgeShip{"OneDeckTopRight", {{10, 1}}},
                                           EdgeShip{"OneDeckBottomLeft", {{1, 10}}}),
                         [](const auto& p) { return std::string(p.param.name); });

struct FleetCase {
    const char* name;
    std::vector<Coded> cells;
    bool destroyed;
};

// Failures name the case, not its bytes.
void PrintTo(const FleetCase& c, std::ostream* os)
{
    *os << c.name;
}

class FleetDestroyedCase : public ::testing::TestWithParam<FleetCase> {};

// A fleet is destroyed when no intact deck is left in the playing area; the margin is not looked
// at.
TEST_P(FleetDestroyedCase, CountsOnlyIntactDecksOfThePlayingArea)
{
    EXPECT_EQ(FleetDestroyed(BoardWith(GetParam().cells)), GetParam().destroyed);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FleetDestroyedCase,
    ::testing::Values(
        FleetCase{"Empty", {}, true},
        FleetCase{"OnlyShots", {{{1, 1}, X}, {{2, 2}, CellMiss}, {{3, 3}, CellMark}}, true},
        FleetCase{"DeckAtTheLastCell", {{{10, 10}, S}}, false},
        FleetCase{"DeckAtTheFirstCell", {{{1, 1}, S}, {{1, 2}, X}}, false},
        FleetCase{"DecksOnlyInTheMargin", {{{11, 1}, S}, {{1, 11}, S}, {{14, 14}, S}}, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

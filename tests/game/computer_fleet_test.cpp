// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// computer_fleet_test.cpp: the computer's random fleet, over many seeds and draw by scripted draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FleetRules.h"
#include "Game.h"
#include "GameProbe.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

namespace {

// Checks how the game lays out the computer's fleet, first over many seeds and then with every
// draw scripted. The scripted tests turn a wanted origin and axis into raw draws, let
// GameProbe::PlaceComputerFleet consume them, and compare the whole board with one built from the
// expected cells, so a stray deck fails as surely as a missing one. The ship counters in GameState
// say how many ships already count as laid out, so they must be set before the placement runs. The
// parameterised cases lay a four-deck first and then try one shorter candidate against it.
Board BoardWith(const std::vector<Cell>& cells)
{
    Board board;
    for (const Cell c : cells) {
        board.set(c.x, c.y, CellShip);
    }
    return board;
}

// Over many seeds every fleet is complete and legal, leaves the counters full, paints nothing,
// ends on its last one-deck ship, and between them the fleets reach every cell and both axes.
TEST(ComputerFleet, EverySeedGivesALegalFleet)
{
    // The seeds come from a counter, so every run goes through the same sequence. Construction
    // takes seed 1 and each Randomize takes the next, so the 400 games use seeds 2 to 401.
    std::uint64_t seed = 0;
    TwisterRandom random([&seed] { return ++seed; });
    RecordingView view;
    // Cells count from 1 to 10, hence 11 entries per axis with index 0 unused. The two arrays
    // below are indexed by ship length, 2 to 4.
    std::array<std::array<bool, 11>, 11> covered{};
    bool horizontal[5] = {};
    bool vertical[5] = {};

    for (int game = 0; game < 400; ++game) {
        GameState s;
        Game g(s, view, random);
        random.Randomize();
        GameProbe::PlaceComputerFleet(g);

        SCOPED_TRACE("seed " + std::to_string(seed));
        // This has to be an assertion that ends the test: the run lengths counted below index
        // arrays of five, which only a legal fleet, with no ship longer than four, keeps within
        // bounds.
        ASSERT_EQ(FleetFault(s.ComputerBoard, 10), "");
        EXPECT_EQ(s.CompThreeDecks, 2);
        EXPECT_EQ(s.CompTwoDecks, 3);
        EXPECT_EQ(s.CompOneDecks, 4);
        // RandX and RandY still hold the last origin drawn. A deck there with no deck among its
        // eight neighbours can only be a one-deck ship. At the board's edge the neighbours lie in
        // the margin or outside the storage and read as empty.
        ASSERT_EQ(s.ComputerBoard.at(s.RandX, s.RandY), CellShip);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    EXPECT_NE(s.ComputerBoard.at(s.RandX + dx, s.RandY + dy), CellShip)
                        << "the last draw is not a one-deck ship";
                }
            }
        }
        ForEachPlayingCell([&](int x, int y) {
            if (s.ComputerBoard.at(x, y) != CellShip) {
                return;
            }
            covered[x][y] = true;
            // A ship's first cell in reading order tells its axis and, counted on, its length.
            if (s.ComputerBoard.at(x - 1, y) != CellShip &&
                s.ComputerBoard.at(x, y - 1) != CellShip) {
                // Counting starts at 1 for the cell itself. A ship on (3,5) to (5,5) is counted
                // once, from (3,5), with alongX 3 and alongY 1, so it sets horizontal[3] only. A
                // one-deck leaves both counts at 1 and marks neither axis.
                int alongX = 1;
                while (s.ComputerBoard.at(x + alongX, y) == CellShip) {
                    ++alongX;
                }
                int alongY = 1;
                while (s.ComputerBoard.at(x, y + alongY) == CellShip) {
                    ++alongY;
                }
                if (alongX > 1) {
                    horizontal[alongX] = true;
                }
                if (alongY > 1) {
                    vertical[alongY] = true;
                }
            }
        });
    }
    EXPECT_TRUE(view.log.empty()) << "laying out the fleet paints nothing";
    ForEachPlayingCell(
        [&](int x, int y) { EXPECT_TRUE(covered[x][y]) << "no ship ever on " << CellName(x, y); });
    // Length 1 is left out because a one-deck ship has no axis.
    for (int length = 2; length <= 4; ++length) {
        EXPECT_TRUE(horizontal[length]) << "no horizontal ship of " << length;
        EXPECT_TRUE(vertical[length]) << "no vertical ship of " << length;
    }
}

// Each new game seeds the generator anew: the same seed replays the same fleet, another seed gives
// another.
TEST(ComputerFleet, EachNewGameSeedsTheGeneratorAnew)
{
    // The generator takes 5 when constructed, FormCreate takes the first 77, and the two N2Click
    // calls take the second 77 and then 78. The repeated 77 must replay the first fleet, and 78
    // must change it. A fifth request would make at() throw.
    const std::vector<std::uint64_t> seeds{5, 77, 77, 78};
    std::size_t next = 0;
    TwisterRandom random([&] { return seeds.at(next++); });
    RecordingView view;
    GameState s;
    Game game(s, view, random);

    game.FormCreate();
    const Board first = s.ComputerBoard;
    game.N2Click();
    const Board replayed = s.ComputerBoard;
    game.N2Click();

    EXPECT_EQ(next, 4u) << "one seed at construction and one per new game";
    EXPECT_EQ(replayed, first);
    EXPECT_NE(s.ComputerBoard, first);
    EXPECT_EQ(FleetFault(s.ComputerBoard, 10), "");
}

// A fleet accepted as drawn takes three draws per longer ship, Random(100) for the axis, and two
// per one-deck.
TEST(ComputerFleet, DrawsOriginThenAxisAndOnlyAnOriginForOneDecks)
{
    // The counters are left at their initial values here, so the whole fleet of ten ships is laid
    // out.
    GameState s;
    RecordingView view;
    ScriptedRandom random(KnownFleetDraws(0));
    Game game(s, view, random);

    GameProbe::PlaceComputerFleet(game);

    EXPECT_EQ(s.ComputerBoard, BoardWith(KnownFleetCells(0)));
    EXPECT_EQ(random.Remaining(), 0u);
    std::vector<int> asked;
    // Six longer ships (one four-deck, two three-decks, three two-decks) ask for x, y and axis,
    // and four one-decks ask for x and y: 6 * 3 + 4 * 2 = 26 draws in all.
    for (int ship = 0; ship < 6; ++ship) {
        asked.insert(asked.end(), {10, 10, 100});
    }
    for (int ship = 0; ship < 4; ++ship) {
        asked.insert(asked.end(), {10, 10});
    }
    EXPECT_EQ(random.asked, asked);
    // The last origin drawn is the one-deck at (7,7). RandDir still holds the 1 of the last
    // two-deck, since one-decks draw no axis and must leave it alone.
    EXPECT_EQ(s.RandX, 7);
    EXPECT_EQ(s.RandY, 7);
    EXPECT_EQ(s.RandDir, 1);
}

// One draw: the origin cell and the value that Random(100) returns for the axis (ignored by
// one-decks).
struct Draw {
    // Board coordinates from 1 to 10, not the raw draws; Script does the conversion.
    int x;
    int y;
    int dir;
};

// Random(10) yields 0 to 9 for cells 1 to 10, so each coordinate is scripted one lower, while the
// axis draw goes in unchanged: {2, 3, 57} becomes 1, 2, 57. A one-deck must get only two values,
// or its unused axis value would be read as the next ship's x.
std::vector<int> Script(Draw d, int length)
{
    if (length == 1) {
        return {d.x - 1, d.y - 1};
    }
    return {d.x - 1, d.y - 1, d.dir};
}

struct FourDeckCase {
    const char* name;
    Draw draw;
    std::vector<Cell> cells;
    // The RandDir expected afterwards, which is the parity of the axis draw: 57 gives 1 and 42
    // gives 0.
    int randDir;
};

// Failures name the case, not its bytes.
void PrintTo(const FourDeckCase& c, std::ostream* os)
{
    *os << c.name;
}

class FourDeckShip : public ::testing::TestWithParam<FourDeckCase> {};

// The four-deck ship takes RandDir 0 as along x anywhere and runs back from an origin above 7.
TEST_P(FourDeckShip, RunsByTheDirectionAndAxisRules)
{
    const FourDeckCase& c = GetParam();
    GameState s;
    s.CompThreeDecks = 2;  // only the four-deck ship is left to lay out
    s.CompTwoDecks = 3;
    s.CompOneDecks = 4;
    RecordingView view;
    ScriptedRandom random(Script(c.draw, 4));
    Game game(s, view, random);

    GameProbe::PlaceComputerFleet(game);

    EXPECT_EQ(s.ComputerBoard, BoardWith(c.cells));
    EXPECT_EQ(s.RandDir, c.randDir);
    // Exactly one origin and one axis draw: on an empty board the first candidate must be taken,
    // and ships whose counters are full must draw nothing.
    EXPECT_EQ(random.asked, (std::vector<int>{10, 10, 100}));
    EXPECT_EQ(random.Remaining(), 0u);
}

// The cases sit on both sides of the turning point. From column 7 the ship just fits running on, 7
// + 3 = 10; from column 8 it would reach 11, so it runs back to 5. Rows behave the same way when
// the ship lies along y.
INSTANTIATE_TEST_SUITE_P(
    Origins, FourDeckShip,
    ::testing::Values(
        FourDeckCase{"Column8RunsBackTo5", {8, 4, 0}, {{8, 4}, {7, 4}, {6, 4}, {5, 4}}, 0},
        FourDeckCase{"Column7RunsOnTo10", {7, 4, 0}, {{7, 4}, {8, 4}, {9, 4}, {10, 4}}, 0},
        FourDeckCase{"Row8RunsBackTo5", {4, 8, 1}, {{4, 8}, {4, 7}, {4, 6}, {4, 5}}, 1},
        FourDeckCase{"Row7RunsOnTo10", {4, 7, 1}, {{4, 7}, {4, 8}, {4, 9}, {4, 10}}, 1},
        FourDeckCase{"LowLowDir0IsAlongX", {2, 3, 0}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, 0},
        FourDeckCase{"HighHighDir0IsAlongX", {9, 9, 0}, {{9, 9}, {8, 9}, {7, 9}, {6, 9}}, 0},
        FourDeckCase{"HighHighDir1IsAlongY", {9, 9, 1}, {{9, 9}, {9, 8}, {9, 7}, {9, 6}}, 1},
        FourDeckCase{"OddDrawIsDir1", {2, 3, 57}, {{2, 3}, {2, 4}, {2, 5}, {2, 6}}, 1},
        FourDeckCase{"EvenDrawIsDir0", {2, 3, 42}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, 0},
        FourDeckCase{
            "Draw99FromTheCornerRunsUp", {10, 10, 99}, {{10, 10}, {10, 9}, {10, 8}, {10, 7}}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// Four-deck ships the shorter candidates are tested against.
const Draw FarFour{7, 1, 0};     // (7,1) .. (10,1)
const Draw RowFour{3, 5, 0};     // (3,5) .. (6,5)
const Draw ColumnFour{5, 2, 1};  // (5,2) .. (5,5)

// Works out the four-deck's cells apart from the game, by the rule that FourDeckShip checks: an
// even draw lies along x, an odd one along y, and an origin above 7 on that axis runs backwards.
// Draw{10, 5, 1} gives (10,5) to (10,8), since only y matters for an odd draw.
std::vector<Cell> FourCells(Draw d)
{
    std::vector<Cell> cells;
    for (int i = 0; i < 4; ++i) {
        if (d.dir % 2 == 0) {
            cells.push_back({d.x + (d.x <= 7 ? i : -i), d.y});
        } else {
            cells.push_back({d.x, d.y + (d.y <= 7 ? i : -i)});
        }
    }
    return cells;
}

struct ShortShipCase {
    const char* name;
    int length;
    Draw four;
    Draw candidate;
    std::vector<Cell> cells;  // the candidate's cells; empty when it is rejected
};

// Failures name the case, not its bytes.
void PrintTo(const ShortShipCase& c, std::ostream* os)
{
    *os << c.name;
}

// A candidate in the bottom-left corner that no four-deck of these cases comes near.
std::vector<Cell> FallbackCells(int length)
{
    // These cells must match what the game makes of FallbackDraw. For length 3 they are (1,9),
    // (2,9) and (3,9); for length 1 just (1,10).
    std::vector<Cell> cells;
    for (int i = 0; i < length; ++i) {
        cells.push_back({1 + i, length == 1 ? 10 : 9});
    }
    return cells;
}

// Column 1 is low and row 9 is high for both two- and three-decks, and in that quarter an axis
// draw of 0 runs on along x. Moving the origin to a lower row would turn the ship along y and
// break the match with FallbackCells.
Draw FallbackDraw(int length)
{
    return length == 1 ? Draw{1, 10, 0} : Draw{1, 9, 0};
}

class ShortShip : public ::testing::TestWithParam<ShortShipCase> {};

// A three-, two- or one-deck candidate runs by its quarter's rules, and is laid out only if its
// block holds no deck; a rejected one is followed by the next draw.
TEST_P(ShortShip, RunsByItsQuarterAndIsAcceptedOnlyWithAFreeBlock)
{
    const ShortShipCase& c = GetParam();
    GameState s;
    // Only the four-deck ship and one ship of the length under test are left to lay out.
    s.CompThreeDecks = c.length == 3 ? 1 : 2;
    // For length 2 the counters start at 2, 2 and 4, so after the four-deck only a single two-deck
    // is drawn.
    s.CompTwoDecks = c.length == 2 ? 2 : 3;
    s.CompOneDecks = c.length == 1 ? 3 : 4;
    RecordingView view;
    ScriptedRandom random(Script(c.four, 4));
    random.Append(Script(c.candidate, c.length));
    // An empty cell list marks a rejected candidate, and only then is a second draw queued.
    // Queuing it for an accepted one would leave draws over and fail the Remaining check.
    const bool accepted = !c.cells.empty();
    if (!accepted) {
        random.Append(Script(FallbackDraw(c.length), c.length));
    }
    Game game(s, view, random);

    GameProbe::PlaceComputerFleet(game);

    std::vector<Cell> expected = FourCells(c.four);
    for (const Cell cell : accepted ? c.cells : FallbackCells(c.length)) {
        expected.push_back(cell);
    }
    EXPECT_EQ(s.ComputerBoard, BoardWith(expected));
    // Nothing left over shows that the fallback was really drawn after a rejection. A candidate
    // wrongly accepted would fill the counter and leave the fallback's draws in the script.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(s.CompThreeDecks, 2);
    EXPECT_EQ(s.CompTwoDecks, 3);
    EXPECT_EQ(s.CompOneDecks, 4);
}

// The axis that a draw of 0 means depends on the quarter: along y for low-low and high-high, along
// x for the two mixed quarters; a draw of 1 takes the other axis. Coordinates turn high above 7
// for three-decks but only above 8 for two-decks, so from (8,4) a draw of 0 runs a three-deck back
// along x and a two-deck down. FarFour lies in row 1, clear of all these candidates.
INSTANTIATE_TEST_SUITE_P(
    Directions, ShortShip,
    ::testing::Values(
        ShortShipCase{"ThreeAtColumn8RunsBack", 3, FarFour, {8, 4, 0}, {{8, 4}, {7, 4}, {6, 4}}},
        ShortShipCase{"TwoAtColumn8RunsOn", 2, FarFour, {8, 4, 1}, {{8, 4}, {9, 4}}},
        ShortShipCase{"TwoAtColumn8Dir0RunsDown", 2, FarFour, {8, 4, 0}, {{8, 4}, {8, 5}}},
        ShortShipCase{"ThreeAtColumn7RunsOn", 3, FarFour, {7, 4, 1}, {{7, 4}, {8, 4}, {9, 4}}},
        ShortShipCase{"ThreeLowLowDir0IsAlongY", 3, FarFour, {2, 3, 0}, {{2, 3}, {2, 4}, {2, 5}}},
        ShortShipCase{"ThreeLowLowDir1IsAlongX", 3, FarFour, {2, 3, 1}, {{2, 3}, {3, 3}, {4, 3}}},
        ShortShipCase{
            "ThreeLowLowOddDrawIsAlongX", 3, FarFour, {2, 3, 57}, {{2, 3}, {3, 3}, {4, 3}}},
        ShortShipCase{
            "ThreeLowLowEvenDrawIsAlongY", 3, FarFour, {2, 3, 42}, {{2, 3}, {2, 4}, {2, 5}}},
        ShortShipCase{"TwoLowLowDir0IsAlongY", 2, FarFour, {2, 3, 0}, {{2, 3}, {2, 4}}},
        ShortShipCase{
            "ThreeHighLowDir0RunsBackAlongX", 3, FarFour, {9, 3, 0}, {{9, 3}, {8, 3}, {7, 3}}},
        ShortShipCase{"TwoHighLowDir0RunsBackAlongX", 2, FarFour, {9, 3, 0}, {{9, 3}, {8, 3}}},
        ShortShipCase{"ThreeHighLowDir1RunsDown", 3, FarFour, {9, 4, 1}, {{9, 4}, {9, 5}, {9, 6}}},
        ShortShipCase{"TwoHighLowDir1RunsDown", 2, FarFour, {9, 4, 1}, {{9, 4}, {9, 5}}},
        ShortShipCase{
            "ThreeLowHighDir0RunsOnAlongX", 3, FarFour, {3, 9, 0}, {{3, 9}, {4, 9}, {5, 9}}},
        ShortShipCase{"ThreeLowHighDir1RunsUp", 3, FarFour, {3, 9, 1}, {{3, 9}, {3, 8}, {3, 7}}},
        ShortShipCase{"TwoLowHighDir1RunsUp", 2, FarFour, {4, 9, 1}, {{4, 9}, {4, 8}}},
        ShortShipCase{"ThreeHighHighDir0RunsUp", 3, FarFour, {9, 9, 0}, {{9, 9}, {9, 8}, {9, 7}}},
        ShortShipCase{"ThreeHighHighDir1RunsBackAlongX",
                      3,
                      FarFour,
                      {10, 10, 1},
                      {{10, 10}, {9, 10}, {8, 10}}},
        ShortShipCase{"TwoHighHighDir0RunsUp", 2, FarFour, {9, 9, 0}, {{9, 9}, {9, 8}}},
        ShortShipCase{
            "TwoHighHighDir1RunsBackAlongX", 2, FarFour, {10, 10, 1}, {{10, 10}, {9, 10}}},
        ShortShipCase{"TwoAtRow8IsLowAndRunsDown", 2, FarFour, {3, 8, 0}, {{3, 8}, {3, 9}}}),
    [](const auto& p) { return std::string(p.param.name); });

// Sharing even a corner rejects a candidate, while one free row or column is enough. Against
// RowFour, {2, 2, 0} runs down to (2,4), diagonal to (3,5), and is refused; {4, 7, 1} leaves row 6
// free and is laid out. The last four cases put a one-deck in a corner of the board, where part of
// its surrounding block falls outside the playing cells.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ShortShip,
    ::testing::Values(
        ShortShipCase{"ThreeTouchingAtTheCornerOfItsOrigin", 3, RowFour, {7, 6, 1}, {}},
        ShortShipCase{"ThreeTouchingAtTheCornerOfItsEnd", 3, RowFour, {2, 2, 0}, {}},
        ShortShipCase{"ThreeContinuingTheLineFromItsOrigin", 3, RowFour, {7, 5, 1}, {}},
        ShortShipCase{"ThreeRunningBackOntoTheLine", 3, RowFour, {9, 5, 0}, {}},
        ShortShipCase{"ThreeAlongsideASide", 3, RowFour, {4, 6, 1}, {}},
        ShortShipCase{"ThreeOneRowAway", 3, RowFour, {4, 7, 1}, {{4, 7}, {5, 7}, {6, 7}}},
        ShortShipCase{"ThreeOneColumnAway", 3, RowFour, {8, 5, 1}, {{8, 5}, {8, 6}, {8, 7}}},
        ShortShipCase{"ThreeContinuingAColumnDownwards", 3, ColumnFour, {5, 6, 0}, {}},
        ShortShipCase{"ThreeRunningUpOntoAColumn", 3, ColumnFour, {5, 8, 1}, {}},
        ShortShipCase{
            "ThreeRunningUpToOneCellBelow", 3, ColumnFour, {5, 9, 1}, {{5, 9}, {5, 8}, {5, 7}}},
        ShortShipCase{"TwoTouchingAtTheCornerOfItsEnd", 2, RowFour, {7, 3, 0}, {}},
        ShortShipCase{"TwoEndingAgainstTheLineStart", 2, RowFour, {1, 5, 1}, {}},
        ShortShipCase{"TwoOverlapping", 2, RowFour, {5, 4, 0}, {}},
        ShortShipCase{"OneAtACornerBelow", 1, RowFour, {7, 6, 0}, {}},
        ShortShipCase{"OneAtACornerAbove", 1, RowFour, {7, 4, 0}, {}},
        ShortShipCase{"OneBeforeTheLine", 1, RowFour, {2, 5, 0}, {}},
        ShortShipCase{"OneAboveAColumn", 1, ColumnFour, {5, 1, 0}, {}},
        ShortShipCase{"OneAColumnAway", 1, RowFour, {8, 5, 0}, {{8, 5}}},
        ShortShipCase{"OneAtTheTopLeftCorner", 1, Draw{2, 3, 0}, {1, 1, 0}, {{1, 1}}},
        ShortShipCase{"OneAtTheTopLeftCornerTouching", 1, Draw{2, 2, 0}, {1, 1, 0}, {}},
        ShortShipCase{"OneAtTheBottomRightCorner", 1, Draw{10, 5, 1}, {10, 10, 0}, {{10, 10}}},
        ShortShipCase{"OneAtTheBottomRightCornerTouching", 1, Draw{7, 9, 0}, {10, 10, 0}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// computer_turn_test.cpp: the computer's shots at the player's board and the end of the game by a
// loss.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FleetRules.h"
#include "Game.h"
#include "GameProbe.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

const std::string LossText = "Извините но вы проиграли.\rПопробуйте с игратьещё раз!";

std::vector<std::string> Draw(int x, int y)
{
    return {"random 10 -> " + std::to_string(x - 1), "random 10 -> " + std::to_string(y - 1)};
}

std::vector<std::string> Wounded(int x, int y)
{
    return {"pen Player clYellow", "cross Player " + CellName(x, y), "pen Player clBlack"};
}

std::vector<std::string> Sunk(int x, int y)
{
    return {"brush Player clRed", "fill Player " + CellName(x, y)};
}

std::vector<std::string> Missed(int x, int y)
{
    return {"brush Player clWhite", "dot Player " + CellName(x, y)};
}

// The battle phase with the player's one-decks (3,8) and (5,5) and two-deck (8,1),(8,2) painted
// grey.
class ComputerTurn : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.ShipStage = -1;
        for (const Cell c : {Cell{3, 8}, Cell{5, 5}, Cell{8, 1}, Cell{8, 2}}) {
            s.PlayerBoard.set(c.x, c.y, CellShip);
        }
        s.ComputerBoard.set(10, 10, CellShip);
        GameProbe::RepaintShips(game);
        GameProbe::RevealComputerBoard(game);
        view.Forget();
        random.JournalTo(&view.log);
    }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    Game game{s, view, random};
};

// Draws come in pairs, first index then second; every draw, even one that changes nothing, is
// followed by a repaint.
TEST_F(ComputerTurn, ThreeHitsThenAMissRepaintAfterEveryDraw)
{
    random.Append(
        {7, 0, 4, 4, 7, 0, 7, 1, 0, 0});  // (8,1), (5,5), (8,1) again, (8,2), then water at (1,1)

    GameProbe::ComputerTurn(game);

    EXPECT_EQ(view.log,
              Joined({Draw(8, 1), Wounded(8, 1), Draw(5, 5), Sunk(5, 5), Wounded(8, 1), Draw(8, 1),
                      Sunk(5, 5), Wounded(8, 1), Draw(8, 2), Sunk(5, 5), Sunk(8, 1), Sunk(8, 2),
                      Draw(1, 1), Missed(1, 1), Sunk(5, 5), Sunk(8, 1), Sunk(8, 2)}));
    EXPECT_EQ(CountCode(s.PlayerBoard, CellHit), 3);
    EXPECT_EQ(CountCode(s.PlayerBoard, CellMiss), 1);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(s.RandX, 1);
    EXPECT_EQ(s.RandY, 1);
    EXPECT_FALSE(s.ComputerWon);
    EXPECT_FALSE(s.GameOver);
    EXPECT_TRUE(view.messages.empty());
}

// A wounded deck of the player shows grey with a yellow cross, and the pen is black again
// afterwards.
TEST_F(ComputerTurn, WoundedDeckShowsAYellowCrossOverTheGreyDeck)
{
    random.Append({7, 1, 2, 2});  // (8,2), then water at (3,3)

    GameProbe::ComputerTurn(game);

    EXPECT_EQ(view.Look(PlayerCanvas, 8, 2), "fill clGray cross clYellow");
    EXPECT_EQ(view.Look(PlayerCanvas, 8, 1), "fill clGray");
    EXPECT_EQ(view.Look(PlayerCanvas, 3, 3), "fresh dot clWhite");
    EXPECT_EQ(view.Pen(PlayerCanvas), clBlack);
}

struct NoChangeCase {
    const char* name;
    CellCode code;
    std::vector<std::string> look;  // how the pass paints the cell (3,3)
};

// Failures name the case, not its bytes.
void PrintTo(const NoChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComputerTurnNoChange : public ComputerTurn,
                             public ::testing::WithParamInterface<NoChangeCase> {};

// A draw on a cell shot before or on a stray preview mark changes nothing, is repainted after, and
// is drawn again.
TEST_P(ComputerTurnNoChange, DrawChangesNothingAndTheTurnGoesOn)
{
    s.PlayerBoard.set(3, 3, GetParam().code);
    s.PlayerBoard.set(10, 1, CellMiss);
    random.Append({2, 2, 9, 9});  // (3,3), then water at (10,10)

    GameProbe::ComputerTurn(game);

    EXPECT_EQ(s.PlayerBoard.at(3, 3), GetParam().code);
    const std::vector<std::string>& look = GetParam().look;
    EXPECT_EQ(view.log, Joined({Draw(3, 3), look, Missed(10, 1), Draw(10, 10), look, Missed(10, 1),
                                Missed(10, 10)}));
}

INSTANTIATE_TEST_SUITE_P(Codes, ComputerTurnNoChange,
                         ::testing::Values(NoChangeCase{"Miss", CellMiss, Missed(3, 3)},
                                           NoChangeCase{"Hit", CellHit, Sunk(3, 3)},
                                           NoChangeCase{"Mark", CellMark, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

// After the last deck the turn goes on until water; that miss is painted, the game ends, then the
// loss is told.
TEST_F(ComputerTurn, LossEndsTheGameAfterTheTurnsMissThenTellsIt)
{
    for (const Cell c : {Cell{3, 8}, Cell{8, 1}, Cell{8, 2}}) {
        s.PlayerBoard.set(c.x, c.y, CellHit);
    }
    random.Append({4, 4, 7, 0, 1, 1});  // the last deck (5,5), (8,1) again, then water at (2,2)
    bool overWhileShown = false;
    bool wonWhileShown = false;
    std::string missWhileShown;
    view.onMessage = [&](const std::string&) {
        overWhileShown = s.GameOver;
        wonWhileShown = s.ComputerWon;
        missWhileShown = view.Look(PlayerCanvas, 2, 2);
    };

    GameProbe::ComputerTurn(game);

    EXPECT_EQ(view.log, Joined({Draw(5, 5),
                                Sunk(3, 8),
                                Sunk(5, 5),
                                Sunk(8, 1),
                                Sunk(8, 2),
                                Draw(8, 1),
                                Sunk(3, 8),
                                Sunk(5, 5),
                                Sunk(8, 1),
                                Sunk(8, 2),
                                Draw(2, 2),
                                Missed(2, 2),
                                Sunk(3, 8),
                                Sunk(5, 5),
                                Sunk(8, 1),
                                Sunk(8, 2),
                                {"message " + LossText}}));
    EXPECT_TRUE(overWhileShown) << "the game is over before the box opens";
    EXPECT_TRUE(wonWhileShown);
    EXPECT_EQ(missWhileShown, "fresh dot clWhite");
    EXPECT_EQ(view.messages, std::vector<std::string>{LossText});
}

// A loss in the reply to the player's miss ends the game: presses on either board then do nothing.
TEST_F(ComputerTurn, AfterTheLossPressesOnBothBoardsDoNothing)
{
    for (const Cell c : {Cell{3, 8}, Cell{8, 1}, Cell{8, 2}}) {
        s.PlayerBoard.set(c.x, c.y, CellHit);
    }
    random.Append({4, 4, 1, 1});  // the last deck (5,5), then water at (2,2)

    game.vistrel(CellMiddle(4), CellMiddle(4));

    ASSERT_TRUE(s.GameOver);
    ASSERT_EQ(view.messages, std::vector<std::string>{LossText});
    const Board player = s.PlayerBoard;
    const Board computer = s.ComputerBoard;
    view.Forget();

    game.vistrel(CellMiddle(6), CellMiddle(6));
    game.vistrel(CellMiddle(10), CellMiddle(10));
    game.nash(TMouseButton::mbLeft, CellMiddle(7), CellMiddle(7));
    game.nash(TMouseButton::mbRight, CellMiddle(7), CellMiddle(7));

    EXPECT_EQ(s.PlayerBoard, player);
    EXPECT_EQ(s.ComputerBoard, computer);
    EXPECT_TRUE(view.log.empty());
}

// A board without water or intact decks ends the turn without a shot and, the fleet being gone,
// with the loss.
TEST_F(ComputerTurn, BoardWithNothingLeftToShootEndsTheTurn)
{
    ForEachPlayingCell(
        [&](int x, int y) { s.PlayerBoard.set(x, y, (x + y) % 3 == 0 ? CellHit : CellMiss); });
    s.PlayerBoard.set(4, 4, CellMark);
    const Board before = s.PlayerBoard;
    random.AllowUnscripted();

    GameProbe::ComputerTurn(game);

    EXPECT_EQ(s.PlayerBoard, before);
    EXPECT_LT(random.asked.size(), 10000u);
    EXPECT_TRUE(s.GameOver);
    EXPECT_EQ(view.messages, std::vector<std::string>{LossText});
}

// A board whose only targets are decks lets the computer hit them all, and then the turn ends.
TEST_F(ComputerTurn, BoardWithDecksButNoWaterEndsOnceTheyAreHit)
{
    ForEachPlayingCell([&](int x, int y) {
        if (s.PlayerBoard.at(x, y) != CellShip) {
            s.PlayerBoard.set(x, y, CellMiss);
        }
    });
    random.AllowUnscripted();

    GameProbe::ComputerTurn(game);

    EXPECT_EQ(CountCode(s.PlayerBoard, CellHit), 4);
    EXPECT_EQ(CountCode(s.PlayerBoard, CellMiss), 96);
    EXPECT_TRUE(s.GameOver);
    EXPECT_EQ(view.messages, std::vector<std::string>{LossText});
}

// Over a whole game of turns from a seeded generator, each turn adds exactly one miss and never
// undoes a shot.
TEST(ComputerTurns, EveryTurnAddsExactlyOneMissUntilTheFleetIsGone)
{
    std::uint64_t seed = 41;
    TwisterRandom random([&seed] { return seed++; });
    RecordingView view;
    GameState s;
    s.ShipStage = -1;
    for (const Cell c : KnownFleetCells(2)) {
        s.PlayerBoard.set(c.x, c.y, CellShip);
    }
    Game game(s, view, random);

    int turns = 0;
    while (!s.GameOver && turns < 80) {
        const Board before = s.PlayerBoard;
        GameProbe::ComputerTurn(game);
        ++turns;

        SCOPED_TRACE("turn " + std::to_string(turns));
        ASSERT_EQ(CountCode(s.PlayerBoard, CellMiss), turns);
        ForEachPlayingCell([&](int x, int y) {
            const CellCode was = before.at(x, y);
            const CellCode now = s.PlayerBoard.at(x, y);
            if (was == CellMiss || was == CellHit) {
                EXPECT_EQ(now, was) << "a shot cell changed at " << CellName(x, y);
            }
            if (was == CellShip) {
                EXPECT_TRUE(now == CellShip || now == CellHit) << CellName(x, y);
            }
        });
        EXPECT_EQ(s.ComputerWon, FleetDestroyed(s.PlayerBoard));
    }
    EXPECT_TRUE(s.GameOver) << "80 misses leave no deck intact";
    EXPECT_EQ(CountCode(s.PlayerBoard, CellHit), 20);
    EXPECT_EQ(view.messages, std::vector<std::string>{LossText});
}

}  // namespace

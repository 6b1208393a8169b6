// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// phase_guard_test.cpp: the rules refuse what the phase rules out, whatever the window sends:
// no shot while the fleet is being placed, no placement once the game is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FleetRules.h"
#include "Game.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

class PhaseGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        random.Append(KnownFleetDraws(0));
        game.FormCreate();
        view.Forget();
    }

    // Ships of the known fleet's layout, shifted down two rows, one placement per origin.
    void PlaceShips(int count)
    {
        const std::vector<Ship> ships = KnownFleetShips(2);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            game.nash(TMouseButton::mbLeft, CellMiddle(ships[i].x), CellMiddle(ships[i].y));
        }
        const std::vector<int> decks{0, 4, 7, 10, 12, 14, 16, 17, 18, 19, 20};
        ASSERT_EQ(CountCode(s.PlayerBoard, CellShip), decks[static_cast<std::size_t>(count)]);
        view.Forget();
    }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    Game game{s, view, random};
};

class PhaseGuardWhilePlacing : public PhaseGuard, public ::testing::WithParamInterface<int> {};

// A shot at any stage of the placement, at water or at a deck, changes nothing but the cell
// under the pointer: no mark, no paint, no computer's turn, no message.
TEST_P(PhaseGuardWhilePlacing, NoShot)
{
    PlaceShips(GetParam());
    const GameState before = s;
    for (const Cell target : {Cell{1, 1}, Cell{10, 10}, Cell{5, 9}}) {  // a deck, water, water
        game.vistrel(CellMiddle(target.x), CellMiddle(target.y));
        EXPECT_EQ(s.CellX, target.x);
        EXPECT_EQ(s.CellY, target.y);
    }
    EXPECT_EQ(s.ComputerBoard, before.ComputerBoard);
    EXPECT_EQ(s.PlayerBoard, before.PlayerBoard);
    EXPECT_FALSE(s.GameOver);
    EXPECT_EQ(s.ShipStage, before.ShipStage);
    EXPECT_TRUE(view.log.empty()) << view.log.front();
    EXPECT_EQ(random.unscripted, 0);
}

INSTANTIATE_TEST_SUITE_P(ShipsPlaced, PhaseGuardWhilePlacing, ::testing::Values(0, 1, 3, 6, 9));

// The tenth ship opens the battle: from then on the same press fires.
TEST_F(PhaseGuard, TheBattleTakesShots)
{
    PlaceShips(10);
    random.Append({9, 9});
    game.vistrel(CellMiddle(10), CellMiddle(10));
    EXPECT_EQ(s.ComputerBoard.at(10, 10), CellMiss);
    EXPECT_EQ(s.PlayerBoard.at(10, 10), CellMiss);
}

// Once a game is over no press on the player's board places or turns a ship, even in a
// state where the fleet is not complete.
TEST_F(PhaseGuard, NoPlacementOnceOver)
{
    PlaceShips(3);
    s.GameOver = true;
    const GameState before = s;
    for (const TMouseButton button :
         {TMouseButton::mbLeft, TMouseButton::mbMiddle, TMouseButton::mbRight}) {
        game.nash(button, CellMiddle(8), CellMiddle(8));
    }
    EXPECT_EQ(s.PlayerBoard, before.PlayerBoard);
    EXPECT_EQ(s.ShipStage, before.ShipStage);
    EXPECT_EQ(s.Vertical, before.Vertical);
    EXPECT_TRUE(view.log.empty()) << view.log.front();
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// dispatch_test.cpp: which handler of the rules each delivery of the mouse model reaches, with
// which button and position, and which deliveries reach none, told by what the rules then did.
#include <string>

#include <gtest/gtest.h>

#include "Dispatch.h"
#include "Game.h"
#include "GameState.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

constexpr Buttons BackButton = 8;  // the side buttons, as the window system numbers them
constexpr Buttons ForwardButton = 16;

// What the rules did, read off the state they left: nash placed the next ship (any button but
// the right) or turned it (the right), vistrel fired, rastkor showed the preview, or a handler
// only took the cell under the pointer and refused the rest. The cell tells the position the
// handler was given.
std::string WhatTheRulesDid(const GameState& before, const GameState& after)
{
    const std::string at = " at " + CellName(after.CellX, after.CellY);
    if (after.ShipStage != before.ShipStage) {
        return "placed" + at;
    }
    if (after.Vertical != before.Vertical) {
        return "turned" + at;
    }
    if (!(after.ComputerBoard == before.ComputerBoard)) {
        return "shot" + at;
    }
    if (!(after.PlayerBoard == before.PlayerBoard)) {
        return "preview" + at;
    }
    if (after.CellX != before.CellX || after.CellY != before.CellY) {
        return "took the cell" + at;
    }
    return "nothing";
}

struct Case {
    const char* name;
    bool battle;
    Delivery delivery;
    const char* did;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// A new game with the computer's fleet known (its four-deck along row 1), in the placement
// phase or, with the player's fleet taken as complete, in the battle.
class DispatchTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        random.Append(KnownFleetDraws(0));
        random.AllowUnscripted();
        game.FormCreate();
        if (GetParam().battle) {
            s.ShipStage = -1;
        }
        s.CellX = s.CellY = -99;  // no handler leaves this
        view.Forget();
    }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    Game game{s, view, random};
};

TEST_P(DispatchTable, ReachesItsHandler)
{
    const GameState before = s;
    Dispatch(GetParam().delivery, game);
    EXPECT_EQ(WhatTheRulesDid(before, s), GetParam().did);
}

using Kind = Delivery::Kind;
constexpr bool Placing = false;
constexpr bool Battle = true;

// (39, 40) lies in cell 2,3 and a pixel either way, or X and Y swapped, in another.
INSTANTIATE_TEST_SUITE_P(
    Table, DispatchTable,
    ::testing::Values(
        Case{"PlayerLeftPressIsNashPlacing",
             Placing,
             {Kind::Press, Side::Player, LeftButton, {39, 40}},
             "placed at 2,3"},
        Case{"PlayerMiddlePressIsNashPlacing",
             Placing,
             {Kind::Press, Side::Player, MiddleButton, {39, 40}},
             "placed at 2,3"},
        Case{"PlayerRightPressIsNashTurning",
             Placing,
             {Kind::Press, Side::Player, RightButton, {39, 40}},
             "turned at 2,3"},
        Case{"PlayerBackButtonIsNoPress",
             Placing,
             {Kind::Press, Side::Player, BackButton, {39, 40}},
             "nothing"},
        Case{"PlayerForwardButtonIsNoPress",
             Placing,
             {Kind::Press, Side::Player, ForwardButton, {39, 40}},
             "nothing"},
        Case{"PlayerMoveIsRastkor",
             Placing,
             {Kind::Move, Side::Player, 0, {39, 40}},
             "preview at 2,3"},
        // Off the image while the board holds the pointer: the rules get the position as it is.
        Case{"PlayerMoveOffTheImageKeepsItsPosition",
             Placing,
             {Kind::Move, Side::Player, 0, {-30, 250}},
             "took the cell at 0,13"},
        Case{"PlayerPressInTheBattleIsNash",
             Battle,
             {Kind::Press, Side::Player, LeftButton, {39, 40}},
             "took the cell at 2,3"},
        Case{"ComputerLeftPressIsVistrel",
             Battle,
             {Kind::Press, Side::Computer, LeftButton, {19, 0}},
             "shot at 1,1"},
        Case{"ComputerRightPressIsVistrel",
             Battle,
             {Kind::Press, Side::Computer, RightButton, {19, 0}},
             "shot at 1,1"},
        Case{"ComputerMiddlePressIsVistrel",
             Battle,
             {Kind::Press, Side::Computer, MiddleButton, {19, 0}},
             "shot at 1,1"},
        Case{"ComputerSideButtonIsNoShot",
             Battle,
             {Kind::Press, Side::Computer, BackButton, {19, 0}},
             "nothing"},
        Case{"ComputerMoveHasNoHandler",
             Battle,
             {Kind::Move, Side::Computer, 0, {19, 0}},
             "nothing"},
        Case{"ComputerPressWhilePlacingIsVistrelRefusing",
             Placing,
             {Kind::Press, Side::Computer, LeftButton, {39, 40}},
             "took the cell at 2,3"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace

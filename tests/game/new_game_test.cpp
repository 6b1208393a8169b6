// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// new_game_test.cpp: the start-up setup and the "Новая игра" command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game.h"
#include "GameProbe.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

namespace {

const std::string Prompt = "Сначала расставьте            корабли";

Board FleetBoard(int shift)
{
    Board board;
    for (const Cell c : KnownFleetCells(shift)) {
        board.set(c.x, c.y, CellShip);
    }
    return board;
}

std::vector<std::string> GridFills()
{
    std::vector<std::string> calls;
    for (int x = 1; x <= 10; ++x) {
        for (int y = 1; y <= 10; ++y) {
            calls.push_back("fill Player " + CellName(x, y));
        }
    }
    return calls;
}

// What the setup does to the view: the computer's side hidden label by label, the prompt, the grid.
std::vector<std::string> SetupCalls()
{
    std::vector<std::string> calls;
    for (const char* label : {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
                              "Label19", "Label20", "Label21", "Label22", "Label23", "Label26"}) {
        calls.push_back(std::string("height ") + label + " 0");
    }
    calls.push_back("caption Label12 " + Prompt);
    for (const std::string& fill : GridFills()) {
        calls.push_back(fill);
    }
    return calls;
}

class NewGame : public ::testing::Test {
protected:
    void StartUp()
    {
        random.Append(KnownFleetDraws(0));
        game.FormCreate();
    }

    void ExpectPlacementPhase()
    {
        EXPECT_EQ(s.ShipStage, 3);
        EXPECT_EQ(s.ThreeDeckCountdown, 2);
        EXPECT_EQ(s.TwoDeckCountdown, 5);
        EXPECT_EQ(s.OneDeckCountdown, 9);
        EXPECT_EQ(s.CompThreeDecks, 2);
        EXPECT_EQ(s.CompTwoDecks, 3);
        EXPECT_EQ(s.CompOneDecks, 4);
        EXPECT_FALSE(s.Vertical);
        EXPECT_FALSE(s.GameOver);
        EXPECT_EQ(random.Remaining(), 0u);
    }

    void ExpectPlayerGridAll(const std::string& look)
    {
        ForEachPlayingCell([&](int x, int y) {
            EXPECT_EQ(view.Look(PlayerCanvas, x, y), look) << "cell " << CellName(x, y);
        });
    }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    Game game{s, view, random};
};

// Start-up leaves an empty player board, the scripted fleet on the computer's, and the placement
// state.
TEST_F(NewGame, StartUpLeavesTheFirstPlacementState)
{
    StartUp();

    EXPECT_EQ(s.PlayerBoard, Board{});
    EXPECT_EQ(s.ComputerBoard, FleetBoard(0));
    ExpectPlacementPhase();
    EXPECT_EQ(random.randomizeCalls, 1);
}

// The generator is seeded before the fleet's first draw.
TEST_F(NewGame, StartUpSeedsBeforeTheFleetIsDrawn)
{
    std::vector<std::string> journal;
    random.JournalTo(&journal);
    StartUp();

    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "randomize");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "randomize"), 1);
}

// Start-up hides Label13..Label23 then Label26, sets the prompt and fills 100 cells with no colour
// set.
TEST_F(NewGame, StartUpCallsTheViewInOrderWithTheFreshBrush)
{
    StartUp();

    EXPECT_EQ(view.log, SetupCalls());
    ExpectPlayerGridAll("fill clWhite");
    EXPECT_EQ(view.captions[Control::Label12], Prompt);
    EXPECT_EQ(view.Height(Control::Label12), -1) << "the prompt's height is not the setup's";
    EXPECT_EQ(view.Height(Control::Image2), -1);
}

// "Новая игра" sets the blue brush, shows the prompt, hides the board, clears and paints, then runs
// the setup.
TEST_F(NewGame, NewGameCallsTheViewInOrder)
{
    StartUp();
    view.Forget();
    random.Append(KnownFleetDraws(2));

    game.N2Click();

    std::vector<std::string> expected{"brush Player clBlue", "height Label12 62",
                                      "height Image2 0"};
    for (const std::string& fill : GridFills()) {
        expected.push_back(fill);
    }
    for (const std::string& call : SetupCalls()) {
        expected.push_back(call);
    }
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view.Width(Control::Image2), -1) << "the board's width is left as it is";
    ExpectPlayerGridAll("fill clBlue");
}

// A new game in the middle of the placement takes the placed ship and the turn back; margin marks
// stay.
TEST_F(NewGame, NewGameMidPlacementStartsOver)
{
    StartUp();
    game.nash(TMouseButton::mbLeft, 5, 5);     // the four-deck on (1,1)..(4,1)
    game.rastkor(170, 105);                    // the three-deck previewed on (9,6)..(11,6)
    game.nash(TMouseButton::mbRight, 5, 145);  // turned, previewed on (1,8)..(1,10)
    ASSERT_EQ(s.ShipStage, 2);
    ASSERT_TRUE(s.Vertical);
    ASSERT_EQ(s.PlayerBoard.at(11, 6), CellMark);
    random.Append(KnownFleetDraws(2));

    game.N2Click();

    Board expectedPlayer;
    expectedPlayer.set(11, 6, CellMark);
    EXPECT_EQ(s.PlayerBoard, expectedPlayer);
    EXPECT_EQ(s.ComputerBoard, FleetBoard(2));
    ExpectPlacementPhase();
    ExpectPlayerGridAll("fill clBlue");
    EXPECT_EQ(random.randomizeCalls, 2);
}

// A new game after a finished battle clears every shot and ship, hides the computer's side and
// keeps what it must.
TEST_F(NewGame, NewGameAfterAFinishedGameRestoresThePlacementPhase)
{
    StartUp();
    GameProbe::RevealComputerBoard(game);
    s.ShipStage = -1;
    s.ThreeDeckCountdown = -8;
    s.TwoDeckCountdown = -5;
    s.OneDeckCountdown = -1;
    s.GameOver = true;
    s.Vertical = true;
    for (const Cell c : KnownFleetCells(0)) {
        s.ComputerBoard.set(c.x, c.y, CellHit);
        s.PlayerBoard.set(c.x, c.y + 2, CellShip);
    }
    s.PlayerBoard.set(1, 3, CellHit);
    s.PlayerBoard.set(10, 10, CellMiss);
    s.ComputerBoard.set(10, 10, CellMiss);
    s.PlayerBoard.set(12, 3, CellMark);
    s.PlayerBoard.set(14, 14, CellMark);
    s.ComputerBoard.set(11, 11, CellMiss);
    view.SetBrushColor(PlayerCanvas, clRed);
    // Members that no new game touches: each is set again before it is read.
    s.CellX = 7;
    s.CellY = -3;
    s.PlacementOk = true;
    s.PlayerWon = true;
    s.ComputerWon = false;
    s.ComputerShotDone = true;
    s.ComputerHitAgain = false;
    random.Append(KnownFleetDraws(2));

    game.N2Click();

    Board expectedPlayer;
    expectedPlayer.set(12, 3, CellMark);
    expectedPlayer.set(14, 14, CellMark);
    EXPECT_EQ(s.PlayerBoard, expectedPlayer);
    Board expectedComputer = FleetBoard(2);
    expectedComputer.set(11, 11, CellMiss);
    EXPECT_EQ(s.ComputerBoard, expectedComputer);
    ExpectPlacementPhase();
    EXPECT_EQ(s.CellX, 7);
    EXPECT_EQ(s.CellY, -3);
    EXPECT_TRUE(s.PlacementOk);
    EXPECT_TRUE(s.PlayerWon);
    EXPECT_FALSE(s.ComputerWon);
    EXPECT_TRUE(s.ComputerShotDone);
    EXPECT_FALSE(s.ComputerHitAgain);

    EXPECT_EQ(view.Height(Control::Image2), 0);
    EXPECT_EQ(view.Height(Control::Label12), 62);
    for (const Control label : ComputerSideLabels) {
        EXPECT_EQ(view.Height(label), 0) << ControlName(label);
    }
    EXPECT_EQ(view.captions[Control::Label12], Prompt);
    ExpectPlayerGridAll("fill clBlue");
}

// Two new games in a row lay out the second fleet on a cleared board, and the grid stays blue.
TEST_F(NewGame, TwoNewGamesInARowLayOutTwoFleets)
{
    StartUp();
    random.Append(KnownFleetDraws(2));
    game.N2Click();
    ASSERT_EQ(s.ComputerBoard, FleetBoard(2));
    random.Append(KnownFleetDraws(0));

    game.N2Click();

    EXPECT_EQ(s.ComputerBoard, FleetBoard(0));
    ExpectPlacementPhase();
    ExpectPlayerGridAll("fill clBlue");
    EXPECT_EQ(random.randomizeCalls, 3);
}

}  // namespace

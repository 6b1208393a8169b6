// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// invariants_test.cpp: the random play's checks see each kind of fault they are there for: a
// table of legal states, each spoilt in one way, and the rule that must name it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "FleetRules.h"
#include "Game.h"
#include "Invariants.h"
#include "PixelSurface.h"
#include "ScriptedRandom.h"

namespace {

// A legal fleet, the same on both boards: the known fleet, its ships along rows 1, 3, 5 and 7.
const std::vector<std::vector<Cell>> Fleet = [] {
    // The order of the ships matters: Placement takes the first three as those already standing.
    std::vector<std::vector<Cell>> ships;
    for (const Ship& ship : KnownFleetShips(0)) {
        ships.push_back(DecksOf(ship));
    }
    return ships;
}();

// Stage -1 stands for battle. Both boards hold the full fleet and no shots, so a test can add
// exactly the change it is about.
GameState Battle()
{
    GameState s;
    s.ShipStage = -1;
    for (const auto& ship : Fleet) {
        for (const Cell c : ship) {
            s.PlayerBoard.set(c.x, c.y, CellShip);
            s.ComputerBoard.set(c.x, c.y, CellShip);
        }
    }
    return s;
}

// The battle after a shot into water and the computer's answer: a miss, then a hit and a miss.
GameState Shot()
{
    // The table needs a state that already holds a hit, so that turning the hit back into a ship
    // can be reported.
    GameState s = Battle();
    s.ComputerBoard.set(10, 10, CellMiss);
    s.PlayerBoard.set(1, 7, CellHit);
    s.PlayerBoard.set(10, 9, CellMiss);
    return s;
}

// The placement with the first three ships of the fleet standing.
GameState Placement()
{
    GameState s;
    // Stage 1 agrees with exactly these three ships; the table below shows that 2 is refused for
    // the same board.
    s.ShipStage = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        for (const Cell c : Fleet[i]) {
            s.PlayerBoard.set(c.x, c.y, CellShip);
        }
    }
    // The computer's fleet is complete even while the player is still placing, so it gets all the
    // ships here.
    for (const auto& ship : Fleet) {
        for (const Cell c : ship) {
            s.ComputerBoard.set(c.x, c.y, CellShip);
        }
    }
    return s;
}

// Keeps the rule names and drops the details, so that the tests do not depend on how a detail is
// worded.
std::vector<std::string> Rules(const GameState& before, const GameState& after,
                               const EventEffects& effects = {})
{
    std::vector<Violation> found;
    CheckState(before, after, effects, found);
    std::vector<std::string> rules;
    for (const Violation& v : found) {
        rules.push_back(v.rule);
    }
    return rules;
}

// Looks for the exact text among all the findings, since one spoilt state may break several rules
// at once.
bool Names(const std::vector<std::string>& rules, const std::string& rule)
{
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

// One row of the table: before builds the legal state, spoil changes a copy of it or the effects,
// and rule is the exact text CheckState must report.
struct Spoilt {
    const char* name;
    std::function<GameState()> before;
    std::function<void(GameState&, EventEffects&)> spoil;
    const char* rule;
};

class InvariantsSee : public ::testing::TestWithParam<Spoilt> {};

// The counterpart of the table: the checks must also stay silent on legal play. The first two
// calls compare a state with itself, as after an event that changes nothing.
TEST(Invariants, LegalStatesPass)
{
    EXPECT_TRUE(Rules(Battle(), Battle()).empty());
    EXPECT_TRUE(Rules(Placement(), Placement()).empty());
    // A shot into water and the computer's answer into water: one miss each.
    GameState after = Battle();
    after.ComputerBoard.set(10, 10, CellMiss);
    after.PlayerBoard.set(10, 9, CellMiss);
    EXPECT_TRUE(Rules(Battle(), after).empty());
}

// A turn that finds no water left (marks of the preview stay unshot) sinks the whole fleet
// and ends without a miss; with water left it would have to miss once.
TEST(Invariants, ALosingTurnWithoutWater)
{
    GameState before = Battle();
    // Turning all empty cells into marks leaves the computer no water to shoot at, while the ships
    // stay as they were.
    ForEachPlayingCell([&](int x, int y) {
        if (before.PlayerBoard.at(x, y) == CellEmpty) {
            before.PlayerBoard.set(x, y, CellMark);
        }
    });
    GameState after = before;
    // The player's own miss is what gives the computer its turn; without it the hits below would
    // count as fired out of turn.
    after.ComputerBoard.set(10, 10, CellMiss);
    ForEachPlayingCell([&](int x, int y) {
        if (after.PlayerBoard.at(x, y) == CellShip) {
            after.PlayerBoard.set(x, y, CellHit);
        }
    });
    after.GameOver = true;
    EventEffects effects;
    // The end of the game has to come with its message, so the legal case needs this one to pass.
    effects.messages.push_back(LossMessage);
    EXPECT_TRUE(Rules(before, after, effects).empty());

    // One empty cell is put back in both states, so it does not count as a change of its own. The
    // turn now had water at (10, 10) yet added no miss, and must be reported.
    before.PlayerBoard.set(10, 10, CellEmpty);
    after.PlayerBoard.set(10, 10, CellEmpty);
    EXPECT_TRUE(
        Names(Rules(before, after, effects), "a computer's turn did not add exactly one miss"));
}

TEST_P(InvariantsSee, TheFault)
{
    const Spoilt& c = GetParam();
    const GameState before = c.before();
    // Starting from a copy of before makes the spoilt part the only difference between the two
    // states.
    GameState after = before;
    EventEffects effects;
    c.spoil(after, effects);
    const std::vector<std::string> rules = Rules(before, after, effects);
    // Asks only that the expected rule is among those found. On failure the message shows how many
    // there were and the first of them, if there is one.
    EXPECT_TRUE(Names(rules, c.rule))
        << c.name << ": expected \"" << c.rule << "\", found " << rules.size()
        << (rules.empty() ? "" : ", first \"" + rules.front() + "\"");
}

// Each row is run as a test of its own under the name built by the last argument. A new rule in
// CheckState needs a row here to show that it can fire.
INSTANTIATE_TEST_SUITE_P(
    Table, InvariantsSee,
    ::testing::Values(
        Spoilt{"stage past the fleet", Placement,
               [](GameState& s, EventEffects&) { s.ShipStage = 4; }, "ShipStage out of range"},
        Spoilt{"a shot while placing", Placement,
               [](GameState& s, EventEffects&) { s.ComputerBoard.set(10, 10, CellMiss); },
               "shot during placement"},
        Spoilt{"over while placing", Placement,
               [](GameState& s, EventEffects&) { s.GameOver = true; }, "GameOver during placement"},
        Spoilt{"a computer's ship of five", Battle,
               [](GameState& s, EventEffects&) { s.ComputerBoard.set(5, 1, CellShip); },
               "computer's fleet not legal"},
        Spoilt{"ships touching at a corner", Placement,
               [](GameState& s, EventEffects&) {
                   s.PlayerBoard.set(5, 2, CellShip);
                   s.PlayerBoard.set(5, 3, CellShip);
               },
               "player's ships not legal"},
        Spoilt{"a stage behind the ships", Placement,
               [](GameState& s, EventEffects&) { s.ShipStage = 2; },
               "ShipStage does not follow the ships placed"},
        Spoilt{"a ship in the margin", Placement,
               [](GameState& s, EventEffects&) { s.PlayerBoard.set(11, 9, CellShip); },
               "written outside the playing area"},
        Spoilt{"a computer's deck in the margin", Battle,
               [](GameState& s, EventEffects&) { s.ComputerBoard.set(12, 3, CellShip); },
               "computer's fleet not legal"},
        Spoilt{"a mark on the computer's board", Battle,
               [](GameState& s, EventEffects&) { s.ComputerBoard.set(10, 10, CellMark); },
               "preview mark on the computer's board"},
        Spoilt{"a hit healed", Shot,
               [](GameState& s, EventEffects&) { s.PlayerBoard.set(1, 7, CellShip); },
               "a cell changed that no rule may change"},
        Spoilt{"a miss and no answer", Battle,
               [](GameState& s, EventEffects&) { s.ComputerBoard.set(10, 10, CellMiss); },
               "a computer's turn did not add exactly one miss"},
        Spoilt{"the computer fires out of turn", Battle,
               [](GameState& s, EventEffects&) { s.PlayerBoard.set(1, 7, CellHit); },
               "the computer fired without a turn"},
        Spoilt{"over with decks on both sides", Battle,
               [](GameState& s, EventEffects&) { s.GameOver = true; },
               "GameOver not exactly when a fleet is destroyed"},
        Spoilt{"a message and no end", Battle,
               [](GameState&, EventEffects& e) { e.messages.push_back(WinMessage); },
               "end-of-game message"}),
    [](const ::testing::TestParamInfo<Spoilt>& param) {
        // Test names may hold only letters, digits and underscores, so "a hit healed" becomes
        // "a_hit_healed". Two rows that map to the same name would be rejected.
        std::string name;
        for (const char* p = param.param.name; *p != 0; ++p) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can have.
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// Every cell against the pictures its code allows, on both surfaces.
TEST(Invariants, PicturesOfEveryCode)
{
    GameState s = Battle();
    s.ComputerBoard.set(10, 10, CellMiss);
    // Ten cells of 20 pixels each way make 200 x 200.
    PixelSurface player(200, 200);
    PixelSurface computer(200, 200);
    auto paintAll = [](PixelSurface& surface, TColor fill) {
        surface.setBrushColor(fill);
        ForEachPlayingCell([&](int x, int y) { surface.FillCell(x, y); });
    };
    // On the player's surface water is blue and decks are gray, painted over the blue.
    paintAll(player, clBlue);
    player.setBrushColor(clGray);
    for (const auto& ship : Fleet) {
        for (const Cell c : ship) {
            player.FillCell(c.x, c.y);
        }
    }
    // The computer's decks are left blue like water, and the check must accept that: ships not yet
    // hit stay hidden from the player. Only the miss gets a white dot.
    paintAll(computer, clBlue);
    computer.setBrushColor(clWhite);
    computer.DotCell(10, 10);
    std::vector<Violation> found;
    CheckPictures(s, player, &computer, found);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(found.empty()) << found.front().Text();

    // A deck painted as water, and a miss without its dot.
    player.setBrushColor(clBlue);
    player.FillCell(2, 1);
    computer.setBrushColor(clBlue);
    // Filling the whole cell paints over the dot, so the board still says miss while the picture
    // shows plain water.
    computer.FillCell(10, 10);
    CheckPictures(s, player, &computer, found);
    // An assertion rather than an expectation, because the lines below index both entries. found
    // was empty before this call, and the player's fault is expected ahead of the computer's.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].rule, "cell picture not legal for its code");
    EXPECT_NE(found[0].detail.find("PlayerCanvas(2,1)"), std::string::npos) << found[0].detail;
    EXPECT_NE(found[1].detail.find("ComputerCanvas(10,10)"), std::string::npos) << found[1].detail;
}

}  // namespace

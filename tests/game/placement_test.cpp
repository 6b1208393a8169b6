// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// placement_test.cpp: the player's presses that lay out the own fleet, longest ship first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game.h"
#include "GameProbe.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

// The calls of RepaintShips for these ship cells: grey set before each fill, in x-then-y order.
std::vector<std::string> GreyRepaint(std::vector<Cell> ships)
{
    // The argument may come in placement order, because it is sorted here. A fleet of four decks
    // gives eight entries, a brush and a fill per deck, although the colour does not change in
    // between.
    std::vector<std::string> calls;
    for (const Cell c : Sorted(std::move(ships))) {
        calls.push_back("brush Player clGray");
        calls.push_back("fill Player " + CellName(c.x, c.y));
    }
    return calls;
}

// Builds the log expected when the computer's board is uncovered: label heights first, then the
// height and width of Image2, then a blue cell at a time. Tests compare it entry by entry with the
// recorded log, so the order here is part of the expectation.
std::vector<std::string> RevealCalls()
{
    std::vector<std::string> calls{"height Label12 0"};
    // The numbers jump from 23 to 26, so a counted loop would expect calls for two labels that are
    // not in this list.
    for (const char* label : {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
                              "Label19", "Label20", "Label21", "Label22", "Label23", "Label26"}) {
        calls.push_back(std::string("height ") + label + " 13");
    }
    calls.push_back("height Image2 200");
    calls.push_back("width Image2 200");
    ForEachPlayingCell([&](int x, int y) {
        calls.push_back("brush Computer clBlue");
        calls.push_back("fill Computer " + CellName(x, y));
    });
    return calls;
}

// Fixture with a game that has already run FormCreate on scripted draws. The state is public to
// the tests, which read it after a press and sometimes overwrite it to jump to a later phase.
class Placement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The draws have to be queued before FormCreate runs, so that the computer's layout is the
        // known one.
        random.Append(KnownFleetDraws(0));
        game.FormCreate();
        // Copied before the first press, so that the ten-press test can show that revealing the
        // computer's board leaves its cells as they were.
        computerFleet = s.ComputerBoard;
        // Drops what FormCreate drew. Without this, the exact log comparisons would start with the
        // calls of the set-up.
        view.Forget();
    }

    // Takes board cells and aims at the middle of the cell. Tests that need a pixel off the image
    // call nash directly.
    void Press(TMouseButton button, int x, int y)
    {
        game.nash(button, CellMiddle(x), CellMiddle(y));
    }
    void Move(int x, int y) { game.rastkor(CellMiddle(x), CellMiddle(y)); }

    // Scans the whole storage, margin included, so a deck stored past column or row 10 would show
    // up in the result. The x-then-y order matches Sorted, so the cells can be compared without
    // sorting them again.
    std::vector<Cell> ShipCells() const
    {
        std::vector<Cell> cells;
        for (int x = 1; x <= BoardStorage; ++x) {
            for (int y = 1; y <= BoardStorage; ++y) {
                if (s.PlayerBoard.at(x, y) == CellShip) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    // Members are built in the order of declaration, so the state, the view and the random source
    // must stay above the game that is constructed from them.
    Game game{s, view, random};
    Board computerFleet;
};

// One board and one question to the fit test: ships and marks are laid out first, then the ship
// given by stage, orientation and origin is tried, and fits is the expected answer.
struct FitCase {
    const char* name;
    // One less than the number of decks: 3 is the four-deck ship, 0 the one-deck ship.
    int stage;
    bool vertical;
    Cell origin;
    std::vector<Cell> ships;
    std::vector<Cell> marks;
    bool fits;
};

// Failures name the case, not its bytes.
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShipFitsCase : public ::testing::TestWithParam<FitCase> {};

// The fit test refuses a ship past column or row 10 or touching a ship, and changes no cell.
TEST_P(ShipFitsCase, DecidesByTheBoundAndTheExaminedCells)
{
    const FitCase& c = GetParam();
    // A fresh state without FormCreate, so the board holds just the cells that the case lists.
    GameState s;
    s.ShipStage = c.stage;
    s.Vertical = c.vertical;
    s.CellX = c.origin.x;
    s.CellY = c.origin.y;
    // Marks go down before ships, so a cell named in both lists would end up as a ship.
    for (const Cell m : c.marks) {
        s.PlayerBoard.set(m.x, m.y, CellMark);
    }
    for (const Cell ship : c.ships) {
        s.PlayerBoard.set(ship.x, ship.y, CellShip);
    }
    // Taken after the set-up and before the call, so a cell written by the fit test would show as
    // a difference.
    const Board before = s.PlayerBoard;
    RecordingView view;
    ScriptedRandom random;
    Game game(s, view, random);

    EXPECT_EQ(GameProbe::ShipFits(game), c.fits);
    EXPECT_EQ(s.PlayerBoard, before);
    EXPECT_TRUE(view.log.empty());
}

constexpr bool H = false;
constexpr bool V = true;

// The last column or row of a ship is its origin plus its length minus one. Four decks from 7 end
// on 10 and fit; from 8 they end on 11 and are refused. The bound applies along the ship, so two
// decks across on row 10 still fit. Marks in the margin at 11 do not count as contact.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ShipFitsCase,
    ::testing::Values(
        FitCase{"FourFromColumn7", 3, H, {7, 5}, {}, {}, true},
        FitCase{"FourFromColumn8", 3, H, {8, 5}, {}, {}, false},
        FitCase{"FourFromColumn9", 3, H, {9, 5}, {}, {}, false},
        FitCase{"FourFromColumn10", 3, H, {10, 5}, {}, {}, false},
        FitCase{"FourDownFromRow7", 3, V, {5, 7}, {}, {}, true},
        FitCase{"FourDownFromRow8", 3, V, {5, 8}, {}, {}, false},
        FitCase{"FourAtTheTopLeft", 3, H, {1, 1}, {}, {}, true},
        FitCase{"ThreeFromColumn8", 2, H, {8, 5}, {}, {}, true},
        FitCase{"ThreeFromColumn9", 2, H, {9, 5}, {}, {}, false},
        FitCase{"ThreeDownFromRow8", 2, V, {5, 8}, {}, {}, true},
        FitCase{"ThreeDownFromRow9", 2, V, {5, 9}, {}, {}, false},
        FitCase{"TwoFromColumn9", 1, H, {9, 5}, {}, {}, true},
        FitCase{"TwoFromColumn10", 1, H, {10, 5}, {}, {}, false},
        FitCase{"TwoDownFromRow9", 1, V, {5, 9}, {}, {}, true},
        FitCase{"TwoDownFromRow10", 1, V, {5, 10}, {}, {}, false},
        FitCase{"TwoAcrossOnRow10", 1, H, {5, 10}, {}, {}, true},
        FitCase{"OneAtTheBottomRight", 0, H, {10, 10}, {}, {{11, 10}, {10, 11}, {11, 11}}, true},
        FitCase{"ThreeEndingOnColumn10BesideMarginMarks",
                2,
                H,
                {8, 4},
                {},
                {{11, 3}, {11, 4}, {11, 5}},
                true},
        FitCase{"ThreeEndingOnRow10AboveMarginMarks",
                2,
                V,
                {4, 8},
                {},
                {{3, 11}, {4, 11}, {5, 11}},
                true}),
    [](const auto& p) { return std::string(p.param.name); });

// Contact includes diagonals. Two decks across from (5,5) end on (6,5), so a ship at (7,6) refuses
// them, while one at (8,5) leaves column 7 free and is accepted. Preview marks must not refuse a
// ship, since the player normally presses right on top of them.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ShipFitsCase,
    ::testing::Values(
        FitCase{"OneOnAShip", 0, H, {4, 4}, {{4, 4}}, {}, false},
        FitCase{"OneAtTheTopLeftBesideADiagonalShip", 0, H, {1, 1}, {{2, 2}}, {}, false},
        FitCase{"OneAtTheTopLeftBelowAFreeCell", 0, H, {1, 1}, {{1, 3}, {3, 1}, {3, 3}}, {}, true},
        FitCase{"TwoTouchingAtTheCornerOfItsEnd", 1, H, {5, 5}, {{7, 6}}, {}, false},
        FitCase{"TwoTouchingAtTheCornerOfItsOrigin", 1, H, {5, 5}, {{4, 4}}, {}, false},
        FitCase{"TwoWithAFreeColumnBeforeAShip", 1, H, {5, 5}, {{8, 5}, {8, 6}}, {}, true},
        FitCase{"ThreeEndToEndAfter", 2, H, {5, 5}, {{8, 5}}, {}, false},
        FitCase{"ThreeEndToEndBefore", 2, H, {5, 5}, {{4, 5}}, {}, false},
        FitCase{"ThreeAlongsideItsMiddle", 2, H, {5, 5}, {{6, 6}}, {}, false},
        FitCase{"ThreeDownEndToEndBelow", 2, V, {5, 5}, {{5, 8}}, {}, false},
        FitCase{"ThreeDownEndToEndAbove", 2, V, {5, 5}, {{5, 4}}, {}, false},
        FitCase{"ThreeDownTouchingAtTheCornerOfItsEnd", 2, V, {5, 5}, {{6, 8}}, {}, false},
        FitCase{"ThreeDownAlongsideItsMiddle", 2, V, {5, 5}, {{4, 6}}, {}, false},
        FitCase{"ThreeDownWithAFreeRowAbove", 2, V, {5, 5}, {{4, 3}, {5, 3}, {6, 3}}, {}, true},
        FitCase{"ThreeAtColumn1BelowAShip", 2, H, {1, 5}, {{1, 4}}, {}, false},
        FitCase{"ThreeAtColumn1EndToEnd", 2, H, {1, 5}, {{4, 5}}, {}, false},
        FitCase{"ThreeAtColumn1WithAFreeColumn", 2, H, {1, 5}, {{5, 5}}, {}, true},
        FitCase{"ThreeDownColumn1TouchingAtTheEndCorner", 2, V, {1, 3}, {{2, 6}}, {}, false},
        FitCase{"ThreeDownColumn1WithAFreeRow", 2, V, {1, 3}, {{2, 7}}, {}, true},
        FitCase{"TwoAtRow1TouchingBelowItsEnd", 1, H, {3, 1}, {{5, 2}}, {}, false},
        FitCase{"TwoAtRow1WithAFreeColumn", 1, H, {3, 1}, {{6, 1}}, {}, true},
        FitCase{"TwoOnItsOwnPreviewMarks", 1, H, {5, 5}, {}, {{5, 5}, {6, 5}}, true},
        FitCase{"OneAmidPreviewMarks",
                0,
                H,
                {5, 5},
                {},
                {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}},
                true}),
    [](const auto& p) { return std::string(p.param.name); });

struct ExaminedCase {
    int length;
    bool vertical;
    Cell origin;
    // Written by hand in the table, apart from the set the test builds, so an error in that
    // construction cannot hide behind an equal error in the code under test.
    std::size_t count;
};

// GoogleTest wants unique names made of letters, digits and underscores, hence the underscore
// between the coordinates, as in TwoDownFrom1_5. The length indexes the table of words, so it must
// stay between 0 and 4.
std::string ExaminedName(const ::testing::TestParamInfo<ExaminedCase>& tested)
{
    static const char* const lengths[] = {"", "One", "Two", "Three", "Four"};
    const ExaminedCase& c = tested.param;
    return std::string(lengths[c.length]) + (c.vertical ? "Down" : "Across") + "From" +
           std::to_string(c.origin.x) + "_" + std::to_string(c.origin.y);
}

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as ExaminedCase.
void PrintTo(const ExaminedCase& c, std::ostream* os)
{
    *os << c.length << (c.vertical ? " down" : " across") << " from "
        << CellName(c.origin.x, c.origin.y);
}

class ExaminedCellsCase : public ::testing::TestWithParam<ExaminedCase> {};

// The examined cells are the origin and the ring around the ship, without column 0, each once.
TEST_P(ExaminedCellsCase, AreTheOriginAndTheRing)
{
    const ExaminedCase& c = GetParam();
    const std::vector<Cell> cells = ExaminedCells(c.origin.x, c.origin.y, c.length, c.vertical);

    EXPECT_EQ(cells.size(), c.count);
    // The same cells told another way: near a cell of the ship, not a later cell of it.
    std::vector<Cell> ship;
    for (int k = 0; k < c.length; ++k) {
        ship.push_back(c.vertical ? Cell{c.origin.x, c.origin.y + k}
                                  : Cell{c.origin.x + k, c.origin.y});
    }
    std::vector<Cell> expected;
    // For four decks the expected set stays empty. That ship is the first to be placed, when the
    // board has no ship to touch.
    if (c.length < 4) {
        // The square is large enough for either orientation, and the nearness check trims it. Two
        // decks down from (5,5) scan columns and rows 4 to 7; column 7 is two away from the ship
        // and drops out, which leaves 12 cells, or 11 without the second deck.
        for (int x = c.origin.x - 1; x <= c.origin.x + c.length; ++x) {
            for (int y = c.origin.y - 1; y <= c.origin.y + c.length; ++y) {
                const Cell cell{x, y};
                const bool near = std::any_of(ship.begin(), ship.end(), [&](Cell d) {
                    return std::abs(d.x - x) <= 1 && std::abs(d.y - y) <= 1;
                });
                // The search starts after the origin, which therefore stays in the set. Leaving
                // out the later decks is enough while ships come longest first: an earlier ship is
                // at least as long as this one, so it cannot lie wholly on the later decks and
                // must also show on the origin or the ring. The length must be at least 1 for
                // begin() + 1 to be valid.
                const bool laterShipCell =
                    std::find(ship.begin() + 1, ship.end(), cell) != ship.end();
                if (near && !laterShipCell && x >= 1) {
                    expected.push_back(cell);
                }
            }
        }
    }
    // Sorting both sides leaves the order of examination open, while a cell listed twice would
    // still make the texts differ.
    EXPECT_EQ(Describe(Sorted(cells)), Describe(Sorted(expected)));
}

// Away from column 1 a ship of n decks, up to three, has 2n + 7 examined cells: 9, 11 and 13. On
// column 1 the missing column 0 takes away three cells from a ship across (13 becomes 10) and n +
// 2 from a ship down (13 becomes 8). Cells in column or row 11 still count, as the cases at (8,10)
// and (10,8) show.
INSTANTIATE_TEST_SUITE_P(
    Counts, ExaminedCellsCase,
    ::testing::Values(ExaminedCase{1, H, {5, 5}, 9}, ExaminedCase{2, H, {5, 5}, 11},
                      ExaminedCase{3, H, {5, 5}, 13}, ExaminedCase{1, V, {5, 5}, 9},
                      ExaminedCase{2, V, {5, 5}, 11}, ExaminedCase{3, V, {5, 5}, 13},
                      ExaminedCase{1, H, {1, 5}, 6}, ExaminedCase{2, H, {1, 5}, 8},
                      ExaminedCase{3, H, {1, 5}, 10}, ExaminedCase{1, V, {1, 5}, 6},
                      ExaminedCase{2, V, {1, 5}, 7}, ExaminedCase{3, V, {1, 5}, 8},
                      ExaminedCase{2, H, {8, 10}, 11}, ExaminedCase{3, V, {10, 8}, 13},
                      ExaminedCase{4, H, {5, 5}, 0}, ExaminedCase{4, V, {1, 1}, 0}),
    ExaminedName);

// A one-deck ship at (1,1) looks at no cell of the board but (1,1), (2,1), (1,2) and (2,2).
TEST(ExaminedCellsAtTheCorner, OneDeckAtTheTopLeftReachesOnlyFourBoardCells)
{
    // Around (1,1) the ring also reaches off the board, so those cells are filtered out before the
    // comparison.
    std::vector<Cell> onBoard;
    for (const Cell c : ExaminedCells(1, 1, 1, false)) {
        if (Board::InPlayingArea(c.x, c.y)) {
            onBoard.push_back(c);
        }
    }
    EXPECT_EQ(Describe(Sorted(onBoard)), "(1,1)(1,2)(2,1)(2,2)");
}

// From 3 and the countdowns 2, 5, 9, ten accepted placements step the stage down
// 2,2,1,1,1,0,0,0,0,-1.
TEST(AdvanceStage, TenPlacementsRunThroughTheFleet)
{
    struct Row {
        int stage;
        int three;
        int two;
        int one;
    };
    // The three countdowns drop by one at every placement, whatever ship was placed. The stage
    // leaves 2, 1 and 0 when the matching countdown reaches -1, at placements 3, 6 and 10. Each
    // countdown thus starts one below the number of ships laid by then: 1 + 2 = 3 ships give 2,
    // three more give 5, four more give 9.
    const Row rows[] = {
        {2, 1, 4, 8},   {2, 0, 3, 7},   {1, -1, 2, 6},  {1, -2, 1, 5},  {1, -3, 0, 4},
        {0, -4, -1, 3}, {0, -5, -2, 2}, {0, -6, -3, 1}, {0, -7, -4, 0}, {-1, -8, -5, -1},
    };
    GameState s;
    s.ShipStage = 3;
    s.ThreeDeckCountdown = 2;
    s.TwoDeckCountdown = 5;
    s.OneDeckCountdown = 9;
    RecordingView view;
    ScriptedRandom random;
    Game game(s, view, random);

    int placement = 0;
    for (const Row& row : rows) {
        GameProbe::AdvanceStage(game);
        SCOPED_TRACE("placement " + std::to_string(++placement));
        EXPECT_EQ(s.ShipStage, row.stage);
        EXPECT_EQ(s.ThreeDeckCountdown, row.three);
        EXPECT_EQ(s.TwoDeckCountdown, row.two);
        EXPECT_EQ(s.OneDeckCountdown, row.one);
    }
}

// Ten presses place 4, 3, 3, 2, 2, 2, 1, 1, 1, 1; the tenth repaints the ships, then reveals the
// computer's board.
TEST_F(Placement, TenPressesPlaceTheFleetAndTheLastRevealsTheComputerBoard)
{
    struct Step {
        int length;
        bool vertical;
        Cell origin;
    };
    // The single change of orientation comes at the third ship, so the right press in the loop
    // happens once.
    const Step steps[] = {
        {4, H, {1, 1}}, {3, H, {6, 1}}, {3, V, {10, 3}}, {2, V, {1, 3}}, {2, V, {3, 3}},
        {2, V, {5, 3}}, {1, V, {7, 4}}, {1, V, {1, 7}},  {1, V, {3, 7}}, {1, V, {5, 7}},
    };
    std::vector<Cell> placed;
    for (const Step& step : steps) {
        SCOPED_TRACE("ship of " + std::to_string(step.length) + " at " +
                     CellName(step.origin.x, step.origin.y));
        // The fatal assertions end the test at the first step that is out of turn, before later
        // presses lay ships of the wrong length.
        ASSERT_EQ(s.ShipStage + 1, step.length);
        if (s.Vertical != step.vertical) {
            Press(TMouseButton::mbRight, 9, 9);
            ASSERT_EQ(s.Vertical, step.vertical);
        }
        // The pointer is moved first, as in play, so the press lands on the preview of the ship it
        // places.
        Move(step.origin.x, step.origin.y);
        // Clearing the log at every step leaves just the calls of the tenth press for the
        // comparison after the loop.
        view.Forget();

        Press(TMouseButton::mbLeft, step.origin.x, step.origin.y);

        EXPECT_TRUE(s.PlacementOk);
        for (int k = 0; k < step.length; ++k) {
            placed.push_back(step.vertical ? Cell{step.origin.x, step.origin.y + k}
                                           : Cell{step.origin.x + k, step.origin.y});
        }
        // Compares the whole fleet so far, so a press that damaged an earlier ship would fail here
        // too.
        EXPECT_EQ(Describe(ShipCells()), Describe(Sorted(placed)));
    }

    std::vector<std::string> expected = GreyRepaint(placed);
    for (const std::string& call : RevealCalls()) {
        expected.push_back(call);
    }
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(s.ShipStage, -1);
    EXPECT_EQ(s.ComputerBoard, computerFleet);
    EXPECT_EQ(view.Height(Control::Image2), 200);
    EXPECT_EQ(view.Width(Control::Image2), 200);
}

}  // namespace

// Failures name the button, not its bytes.
static void PrintTo(TMouseButton button, std::ostream* os)
{
    *os << (button == TMouseButton::mbLeft    ? "left"
            : button == TMouseButton::mbRight ? "right"
                                              : "middle");
}

namespace {

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class PlacingButton : public Placement, public ::testing::WithParamInterface<TMouseButton> {};

// The left and the middle button place the ship alike, and the press repaints every ship grey.
TEST_P(PlacingButton, PlacesTheShipAndRepaintsTheShips)
{
    Press(GetParam(), 1, 1);
    Press(GetParam(), 6, 3);

    EXPECT_TRUE(s.PlacementOk);
    EXPECT_EQ(s.ShipStage, 2);
    EXPECT_EQ(Describe(ShipCells()), "(1,1)(2,1)(3,1)(4,1)(6,3)(7,3)(8,3)");
    // The log is not cleared between the two presses, so it holds both repaints: the four decks
    // after the first press, then all seven after the second.
    EXPECT_EQ(view.log, [] {
        std::vector<std::string> calls = GreyRepaint({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
        for (const std::string& call :
             GreyRepaint({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 3}, {7, 3}, {8, 3}})) {
            calls.push_back(call);
        }
        return calls;
    }());
    EXPECT_EQ(view.Look(PlayerCanvas, 7, 3), "fill clGray");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PlacingButton, ::testing::Values(TMouseButton::mbLeft, TMouseButton::mbMiddle),
    [](const auto& p) { return std::string(p.param == TMouseButton::mbLeft ? "Left" : "Middle"); });

// A press on the red preview places the ship over its marks.
TEST_F(Placement, PressOnThePreviewPlacesTheShip)
{
    Move(3, 3);
    // Makes sure a mark really lies under the press; otherwise the test would pass without
    // covering the overlap.
    ASSERT_EQ(s.PlayerBoard.at(3, 3), CellMark);

    Press(TMouseButton::mbLeft, 3, 3);

    EXPECT_EQ(Describe(ShipCells()), "(3,3)(4,3)(5,3)(6,3)");
    ForEachPlayingCell(
        [&](int x, int y) { EXPECT_NE(s.PlayerBoard.at(x, y), CellMark) << CellName(x, y); });
}

// A press next to a ship is refused: no cell or counter changes, the preview stays, only the ships
// are repainted.
TEST_F(Placement, RefusedPressNextToAShipChangesNothing)
{
    Press(TMouseButton::mbLeft, 1, 1);
    Move(5, 2);
    // Taken after the move, so the comparison also proves that the refused press leaves the
    // preview marks in place.
    const Board before = s.PlayerBoard;
    view.Forget();

    // The three-deck ship would cover (5,2) to (7,2), and its first deck touches (4,1) at a
    // corner.
    Press(TMouseButton::mbLeft, 5, 2);

    EXPECT_FALSE(s.PlacementOk);
    EXPECT_EQ(s.PlayerBoard, before);
    EXPECT_EQ(s.ShipStage, 2);
    EXPECT_EQ(s.ThreeDeckCountdown, 1);
    EXPECT_EQ(s.TwoDeckCountdown, 4);
    EXPECT_EQ(s.OneDeckCountdown, 8);
    EXPECT_EQ(view.log, GreyRepaint({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    for (const int x : {5, 6, 7}) {
        EXPECT_EQ(view.Look(PlayerCanvas, x, 2), "fill clRed") << "column " << x;
    }
}

// The four-deck ship from column 8 is refused although its preview shows on the board.
TEST_F(Placement, RefusedPressPastTheEdgePaintsNothing)
{
    Move(8, 5);
    const Board before = s.PlayerBoard;
    view.Forget();

    Press(TMouseButton::mbMiddle, 8, 5);

    EXPECT_FALSE(s.PlacementOk);
    EXPECT_EQ(s.PlayerBoard, before);
    EXPECT_EQ(s.ShipStage, 3);
    // There is no ship yet to repaint, so a refused press leaves the log empty.
    EXPECT_TRUE(view.log.empty());
}

// A pixel just left of or above the image truncates to column and row 1, yet names no cell.
TEST_F(Placement, PressJustOffTheTopLeftIsIgnored)
{
    // The cell is still set to (1,1), which is on the board and free, so the refusal cannot rest
    // on the cell alone; it has to look at the pixel.
    game.nash(TMouseButton::mbLeft, -10, -19);

    EXPECT_EQ(s.CellX, 1);
    EXPECT_EQ(s.CellY, 1);
    EXPECT_EQ(Describe(ShipCells()), "");
    EXPECT_EQ(s.ShipStage, 3);
}

// Once the fleet is complete, presses with any button only set the cell: board, stage and screen
// stay.
TEST_F(Placement, PressesInTheBattlePhaseChangeNothing)
{
    s.ShipStage = -1;
    for (const Cell c : {Cell{1, 1}, Cell{2, 1}, Cell{5, 5}}) {
        s.PlayerBoard.set(c.x, c.y, CellShip);
    }
    s.PlayerBoard.set(8, 8, CellMiss);
    // Turns the ship cell set above into a hit, so the board holds ships, a hit and a miss. The
    // presses below land on water, on a ship and on the miss.
    s.PlayerBoard.set(5, 5, CellHit);
    const Board before = s.PlayerBoard;

    for (const TMouseButton button :
         {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        for (const Cell c : {Cell{7, 7}, Cell{1, 1}, Cell{8, 8}, Cell{10, 1}}) {
            Press(button, c.x, c.y);
            EXPECT_EQ(s.CellX, c.x);
            EXPECT_EQ(s.CellY, c.y);
        }
    }

    EXPECT_EQ(s.PlayerBoard, before);
    EXPECT_EQ(s.ShipStage, -1);
    EXPECT_FALSE(s.Vertical);
    EXPECT_TRUE(view.log.empty());
}

// Positions off the image, as a drag delivers them, are ignored by every button without touching
// any cell.
TEST_F(Placement, PressesOffTheImageAreIgnored)
{
    // With a ship on the board, a press wrongly taken as valid would leave grey repaint calls in
    // the log, even if the ship itself were refused.
    Press(TMouseButton::mbLeft, 1, 1);
    s.ShipStage = 0;  // a one-deck ship would fit anywhere its bound allows
    const Board before = s.PlayerBoard;
    view.Forget();

    // Covers one axis off and both axes off, just past the edge and far away. Pixel 200 is already
    // outside.
    const std::pair<int, int> positions[] = {{-20, 50},  {50, -20},  {200, 50},
                                             {50, 200},  {210, 210}, {-25, 290},
                                             {290, -25}, {-4000, 7}, {7, 900000}};
    for (const TMouseButton button :
         {TMouseButton::mbLeft, TMouseButton::mbMiddle, TMouseButton::mbRight}) {
        for (const auto& [px, py] : positions) {
            game.nash(button, px, py);
        }
    }

    EXPECT_EQ(s.PlayerBoard, before);
    EXPECT_EQ(s.ShipStage, 0);
    // The right button is in the list above, so this shows that a press off the image does not
    // turn the ship either.
    EXPECT_FALSE(s.Vertical);
    EXPECT_TRUE(view.log.empty());
}

}  // namespace

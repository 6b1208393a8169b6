// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// board_picture_test.cpp: whole-board pictures that the real rules paint on real pixel surfaces.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardCanvasesView.h"
#include "FleetRules.h"
#include "Game.h"
#include "GameState.h"
#include "Picture.h"
#include "ScriptedRandom.h"
#include "SurfaceProbe.h"
#include "TestHelpers.h"

namespace {

struct Marked {
    Cell cell;
    CellLook look;
};

// A grid of `background` cells with black lines, but for the cells listed.
std::function<CellLook(int, int)> GridWith(std::vector<Marked> marked, TColor background = clBlue)
{
    return [=](int x, int y) {
        for (const Marked& m : marked) {
            if (m.cell == Cell{x, y}) {
                return m.look;
            }
        }
        return GridCell(background);
    };
}

// One run of the window: state, view and generator, with the start-up setup already done.
// The computer's fleets are drawn freely; its shots are queued by each test.
struct BoardPictures : ::testing::Test {
    GameState state;
    BoardCanvasesView view{[](const std::string& rule, const std::string& detail) {
        ADD_FAILURE() << rule << ": " << detail;
    }};
    ScriptedRandom random;
    Game game{state, view.Canvases(), view, random};

    BoardPictures()
    {
        random.AllowUnscripted();
        game.FormCreate();
    }

    const PixelSurface& SurfaceOf(Side side) const
    {
        const PixelSurface* surface = view.Surface(side);
        if (surface == nullptr) {
            ADD_FAILURE() << "the surface was never used";
            static const PixelSurface none(0, 0);
            return none;
        }
        return *surface;
    }
    const PixelSurface& Player() const { return SurfaceOf(PlayerCanvas); }
    const PixelSurface& Computer() const { return SurfaceOf(ComputerCanvas); }

    void Move(int x, int y) { game.rastkor(CellMiddle(x), CellMiddle(y)); }
    void Press(TMouseButton button, int x, int y)
    {
        game.nash(button, CellMiddle(x), CellMiddle(y));
    }
    // The pointer comes to the cell before the press, as it must with a real mouse.
    void PlaceShip(const Ship& ship)
    {
        Move(ship.x, ship.y);
        Press(TMouseButton::mbLeft, ship.x, ship.y);
    }
    void PlaceFleet(int ships = 10)
    {
        for (int i = 0; i < ships; ++i) {
            PlaceShip(LegalFleet[i]);
        }
    }

    void Shoot(Cell cell) { game.vistrel(CellMiddle(cell.x), CellMiddle(cell.y)); }
    // A shot into water hands the turn to the computer, whose queued shots end on a miss.
    void ShootWater(Cell cell, std::vector<Cell> computerShots)
    {
        for (const Cell shot : computerShots) {
            random.Append({shot.x - 1, shot.y - 1});
        }
        Shoot(cell);
    }

    std::vector<Cell> ComputerCells(CellCode code) const
    {
        std::vector<Cell> cells;
        ForEachPlayingCell([&](int x, int y) {
            if (state.ComputerBoard.at(x, y) == code) {
                cells.push_back({x, y});
            }
        });
        return cells;
    }

    // Decks of the computer's ships with a neighbouring deck (a hit there only wounds), and
    // the one-deck ships (a hit there sinks).
    std::vector<Cell> ComputerDecks(bool withNeighbour) const
    {
        std::vector<Cell> decks;
        for (const Cell c : ComputerCells(CellShip)) {
            const Board& board = state.ComputerBoard;
            const bool neighbour =
                board.at(c.x + 1, c.y) == CellShip || board.at(c.x - 1, c.y) == CellShip ||
                board.at(c.x, c.y + 1) == CellShip || board.at(c.x, c.y - 1) == CellShip;
            if (neighbour == withNeighbour) {
                decks.push_back(c);
            }
        }
        return decks;
    }

    // Three misses, each answered by a computer's miss in row 10, then every deck: a win.
    void PlayToWin()
    {
        const std::vector<Cell> water = ComputerCells(CellEmpty);
        for (int i = 0; i < 3; ++i) {
            ShootWater(water[static_cast<std::size_t>(i)], {{10 - i, 10}});
        }
        for (const Cell deck : ComputerCells(CellShip)) {
            Shoot(deck);
        }
    }
};

std::function<CellLook(int, int)> PlacedFleet()
{
    return [](int x, int y) { return GridCell(InLegalFleet(x, y) ? clGray : clBlue); };
}

// Before any input the player's board shows 100 white cells with black lines two pixels wide,
// and the computer's surface has not been made yet.
TEST_F(BoardPictures, StartUpShowsWhiteGridAndNoComputerSurface)
{
    EXPECT_EQ(Player().width(), 200);
    EXPECT_EQ(Player().height(), 200);
    EXPECT_TRUE(MatchesBoard(Player(), [](int, int) { return GridCell(clWhite); }));
    EXPECT_EQ(SurfaceProbe::Pixel(Player(), 19, 50), clBlack);
    EXPECT_EQ(SurfaceProbe::Pixel(Player(), 20, 50), clBlack);
    EXPECT_EQ(SurfaceProbe::Pixel(Player(), 18, 50), clWhite);
    EXPECT_EQ(SurfaceProbe::Pixel(Player(), 21, 50), clWhite);
    EXPECT_EQ(view.Surface(ComputerCanvas), nullptr);
}

struct LeftBrush {
    const char* name;
    void (*play)(BoardPictures&);
    TColor brush;  // what the play leaves on the player's surface

    friend void PrintTo(const LeftBrush& c, std::ostream* out) { *out << c.name; }
};

class NewGameAfter : public BoardPictures, public ::testing::WithParamInterface<LeftBrush> {};

// "Новая игра" paints the player's board all blue with black lines whatever brush the last
// game left, and leaves the brush blue and the pen black.
TEST_P(NewGameAfter, PlayerGridIsAllBlue)
{
    GetParam().play(*this);
    ASSERT_EQ(SurfaceProbe::Brush(Player()), GetParam().brush);
    game.N2Click();
    EXPECT_TRUE(MatchesBoard(Player(), [](int, int) { return GridCell(clBlue); }));
    EXPECT_EQ(SurfaceProbe::Brush(Player()), clBlue);
    EXPECT_EQ(SurfaceProbe::Pen(Player()), clBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Brushes, NewGameAfter,
    ::testing::Values(
        LeftBrush{"StartUpWhite", [](BoardPictures&) {}, clWhite},
        LeftBrush{"PreviewRed", [](BoardPictures& f) { f.Move(3, 3); }, clRed},
        LeftBrush{"TurnedPreviewYellow",
                  [](BoardPictures& f) { f.Press(TMouseButton::mbRight, 3, 3); }, clYellow},
        LeftBrush{"HalfFleetGray", [](BoardPictures& f) { f.PlaceFleet(4); }, clGray},
        LeftBrush{"ComputerMissWhite",
                  [](BoardPictures& f) {
                      f.PlaceFleet();
                      f.ShootWater(f.ComputerCells(CellEmpty).front(), {{10, 10}});
                  },
                  clWhite},
        // The miss at (1, 10) is painted before the sunk deck (4, 5), which sets red last.
        LeftBrush{"ComputerSinkRed",
                  [](BoardPictures& f) {
                      f.PlaceFleet();
                      f.ShootWater(f.ComputerCells(CellEmpty).front(), {{4, 5}, {1, 10}});
                  },
                  clRed},
        LeftBrush{"WonGameWhite",
                  [](BoardPictures& f) {
                      f.PlaceFleet();
                      f.PlayToWin();
                  },
                  clWhite}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The placed fleet shows grey on blue water; the computer's wounding hit leaves the grey deck
// and its black ring under a yellow cross, a sunk deck turns red and a miss gets a white dot.
TEST_F(BoardPictures, ComputerShotsOnPlayerBoard)
{
    PlaceFleet();
    EXPECT_TRUE(MatchesBoard(Player(), PlacedFleet()));

    ShootWater(ComputerCells(CellEmpty).front(), {{1, 1}, {4, 5}, {10, 10}});
    ASSERT_EQ(state.PlayerBoard.at(1, 1), CellHit);
    ASSERT_EQ(state.PlayerBoard.at(10, 10), CellMiss);
    EXPECT_TRUE(MatchesBoard(Player(), [](int x, int y) {
        if (x == 1 && y == 1) {
            return CrossedCell(clGray, clYellow);
        }
        if (x == 4 && y == 5) {
            return GridCell(clRed);
        }
        if (x == 10 && y == 10) {
            return DottedCell(clBlue);
        }
        return PlacedFleet()(x, y);
    }));
    EXPECT_EQ(SurfaceProbe::Pixel(Player(), 19, 1),
              clYellow);  // (19, 1) of the wounded deck, on its ring
    EXPECT_EQ(SurfaceProbe::Pen(Player()), clBlack);
    EXPECT_TRUE(view.Messages().empty());
}

// The computer's surface is made by the press that places the tenth ship, after its image
// is 200 × 200, and shows every cell blue with black lines.
TEST_F(BoardPictures, RevealMakesComputerSurfaceBlue)
{
    PlaceFleet(9);
    EXPECT_EQ(view.Surface(ComputerCanvas), nullptr);
    EXPECT_EQ(view.Height(Control::Image2), 0);

    PlaceShip(LegalFleet[9]);
    ASSERT_NE(view.Surface(ComputerCanvas), nullptr);
    EXPECT_EQ(Computer().width(), 200);
    EXPECT_EQ(Computer().height(), 200);
    EXPECT_TRUE(MatchesBoard(Computer(), GridWith({})));
    EXPECT_EQ(SurfaceProbe::Pen(Computer()), clBlack);
}

// A wounded deck is grey with a red cross and a black ring; the dots and fills painted after
// it, later in the same pass and in later passes, still have black rings.
TEST_F(BoardPictures, WoundedDeckOnComputerBoard)
{
    PlaceFleet();
    const std::vector<Cell> wounded = ComputerDecks(true);
    const std::vector<Cell> singles = ComputerDecks(false);
    ASSERT_FALSE(wounded.empty());
    ASSERT_FALSE(singles.empty());
    const Cell w = wounded.front();
    const Cell single = singles.front();
    // The first water cell visited after the wounded deck: its dot follows the cross in a pass.
    Cell miss{};
    for (const Cell c : ComputerCells(CellEmpty)) {
        if (c.x > w.x || (c.x == w.x && c.y > w.y)) {
            miss = c;
            break;
        }
    }
    ASSERT_NE(miss, Cell{}) << "no water after the wounded deck";

    Shoot(w);
    const CellLook woundedLook = CrossedCell(clGray, clRed);
    EXPECT_TRUE(MatchesBoard(Computer(), GridWith({{w, woundedLook}})));
    EXPECT_EQ(SurfaceProbe::Pixel(Computer(), 20 * w.x - 1, 20 * w.y - 19),
              clRed);  // (19, 1), on the ring
    EXPECT_EQ(SurfaceProbe::Pixel(Computer(), 20 * w.x - 20, 20 * w.y - 20), clBlack);
    EXPECT_EQ(SurfaceProbe::Pen(Computer()), clBlack);

    ShootWater(miss, {{10, 10}});
    EXPECT_TRUE(MatchesBoard(Computer(), GridWith({{w, woundedLook}, {miss, DottedCell(clBlue)}})));

    Shoot(single);
    EXPECT_TRUE(MatchesBoard(
        Computer(),
        GridWith({{w, woundedLook}, {miss, DottedCell(clBlue)}, {single, GridCell(clYellow)}})));
    EXPECT_EQ(SurfaceProbe::Pen(Computer()), clBlack);
}

// A won game shows every deck of the computer's fleet yellow and the misses as white dots.
TEST_F(BoardPictures, WonGameShowsSunkFleetYellow)
{
    PlaceFleet();
    const std::vector<Cell> decks = ComputerCells(CellShip);
    const std::vector<Cell> water = ComputerCells(CellEmpty);
    PlayToWin();
    ASSERT_EQ(view.Messages(), std::vector<std::string>{WinMessage});

    std::vector<Marked> marked;
    for (const Cell deck : decks) {
        marked.push_back({deck, GridCell(clYellow)});
    }
    for (std::size_t i = 0; i < 3; ++i) {
        marked.push_back({water[i], DottedCell(clBlue)});
    }
    EXPECT_TRUE(MatchesBoard(Computer(), GridWith(marked)));
}

struct FirstGame {
    const char* name;
    void (*play)(BoardPictures&);

    friend void PrintTo(const FirstGame& c, std::ostream* out) { *out << c.name; }
};

class SecondGame : public BoardPictures, public ::testing::WithParamInterface<FirstGame> {};

// "Новая игра" leaves the computer's old picture in its bitmap, out of sight; the next reveal
// paints every cell over it blue with black lines.
TEST_P(SecondGame, RevealPaintsOverTheFirstGame)
{
    PlaceFleet();
    GetParam().play(*this);
    const PixelSurface firstGame = Computer();

    game.N2Click();
    EXPECT_EQ(view.Height(Control::Image2), 0);
    EXPECT_TRUE(ChangedPixels(firstGame, Computer()).empty());

    PlaceFleet();
    EXPECT_EQ(Computer().width(), 200);
    EXPECT_EQ(Computer().height(), 200);
    EXPECT_TRUE(MatchesBoard(Computer(), GridWith({})));
}

INSTANTIATE_TEST_SUITE_P(
    Games, SecondGame,
    ::testing::Values(FirstGame{"Won", [](BoardPictures& f) { f.PlayToWin(); }},
                      FirstGame{"MidBattle",
                                [](BoardPictures& f) {
                                    f.Shoot(f.ComputerDecks(true).front());
                                    f.Shoot(f.ComputerDecks(false).front());
                                    f.ShootWater(f.ComputerCells(CellEmpty).back(), {{10, 10}});
                                }}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct PreviewCase {
    const char* name;
    void (*play)(BoardPictures&);
    std::vector<Cell> shown;  // the preview's cells on the board
    TColor shownColor;
    TColor water;              // what the cells around the preview show
    std::vector<Cell> margin;  // preview marks the state keeps past the board

    friend void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }
};

class Preview : public BoardPictures, public ::testing::WithParamInterface<PreviewCase> {};

// A preview that reaches past column or row 10 shows only its cells on the board: its marks in
// the margin are kept but never painted, not even after "Новая игра".
TEST_P(Preview, ShowsOnlyTheCellsOnTheBoard)
{
    const PreviewCase& c = GetParam();
    c.play(*this);
    std::vector<Marked> marked;
    for (const Cell cell : c.shown) {
        marked.push_back({cell, GridCell(c.shownColor)});
    }
    EXPECT_TRUE(MatchesBoard(Player(), GridWith(marked, c.water)));
    for (const Cell cell : c.margin) {
        EXPECT_EQ(state.PlayerBoard.at(cell.x, cell.y), CellMark) << cell.x << ", " << cell.y;
    }

    game.N2Click();
    EXPECT_TRUE(MatchesBoard(Player(), GridWith({})));
    for (const Cell cell : c.margin) {
        EXPECT_EQ(state.PlayerBoard.at(cell.x, cell.y), CellMark) << cell.x << ", " << cell.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Preview,
    ::testing::Values(
        PreviewCase{"RedPastColumn10",
                    [](BoardPictures& f) { f.Move(9, 1); },
                    {{9, 1}, {10, 1}},
                    clRed,
                    clBlue,
                    {{11, 1}, {12, 1}}},
        // The turn flashes the board green and shows the turned ship yellow.
        PreviewCase{"TurnedPastRow10",
                    [](BoardPictures& f) {
                        f.Move(10, 8);
                        f.Press(TMouseButton::mbRight, 10, 8);
                    },
                    {{10, 8}, {10, 9}, {10, 10}},
                    clYellow,
                    clGreen,
                    {{11, 8}, {12, 8}, {13, 8}, {10, 11}}},
        PreviewCase{"YellowOnLastRow",
                    [](BoardPictures& f) {
                        f.Move(5, 5);
                        f.Press(TMouseButton::mbRight, 5, 5);
                        f.Move(3, 10);
                    },
                    {{3, 10}},
                    clYellow,
                    clBlue,
                    {{3, 11}, {3, 12}, {3, 13}}},
        // Positions off the image, as a drag past its edges reports them: no ship to show.
        PreviewCase{"PointerPastRightEdge",
                    [](BoardPictures& f) { f.game.rastkor(205, 30); },
                    {},
                    clRed,
                    clBlue,
                    {}},
        PreviewCase{"PointerPastLeftEdge",
                    [](BoardPictures& f) { f.game.rastkor(-25, 30); },
                    {},
                    clRed,
                    clBlue,
                    {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace

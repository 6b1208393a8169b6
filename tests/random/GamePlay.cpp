// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GamePlay.cpp: the handlers called as the events say, then every invariant.
#include "GamePlay.h"

#include <climits>
#include <sstream>
#include <utility>

namespace {

// Text writes these names and Parse reads the same ones back, so a saved event list replays with
// the same buttons.
const char* ButtonName(TMouseButton button)
{
    switch (button) {
    case TMouseButton::mbLeft: return "mbLeft";
    case TMouseButton::mbRight: return "mbRight";
    case TMouseButton::mbMiddle: return "mbMiddle";
    }
    return "mbLeft";
}

}  // namespace

std::string GameEvent::Text() const
{
    const std::string at = std::to_string(x) + "," + std::to_string(y);
    switch (kind) {
    case Kind::Move: return "move " + at;
    case Kind::Press: return std::string("press ") + ButtonName(button) + " " + at;
    case Kind::Shot: return "shot " + at;
    case Kind::NewGame: return "newgame";
    }
    return {};
}

// Takes back what Text writes: "press mbRight 30,30" gives a Press with that button at (30, 30).
// An unknown word, button or malformed position gives nullopt; text after the second number is not
// read.
std::optional<GameEvent> GameEvent::Parse(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    in >> word;
    GameEvent e;
    if (word == "newgame") {
        e.kind = Kind::NewGame;
        return e;
    }
    if (word == "press") {
        std::string button;
        in >> button;
        e.kind = Kind::Press;
        if (button == "mbRight") {
            e.button = TMouseButton::mbRight;
        } else if (button == "mbMiddle") {
            e.button = TMouseButton::mbMiddle;
        } else if (button != "mbLeft") {
            return std::nullopt;
        }
    } else if (word == "move") {
        e.kind = Kind::Move;
    } else if (word == "shot") {
        e.kind = Kind::Shot;
    } else {
        return std::nullopt;
    }
    char comma = 0;
    // A number too large for an int fails the extraction too, and "12;-40" is refused for its
    // separator.
    if (!(in >> e.x >> comma >> e.y) || comma != ',') {
        return std::nullopt;
    }
    return e;
}

// Members are built in the order the class declares them, so the state, view and random source
// exist before the game that takes them. The source counts up from the seed, so equal seeds start
// equal games.
GamePlay::GamePlay(std::uint64_t seed)
    : view_([this](const std::string& rule, const std::string& detail) {
          faults_.push_back({rule, detail});
      }),
      random_([next = seed]() mutable { return next++; }),
      game_(state_, view_.Canvases(), view_, random_)
{
    // Faults the view reports during start-up wait in faults_ and come out with the first Apply.
    game_.FormCreate();
}

std::vector<Violation> GamePlay::Apply(const GameEvent& event)
{
    const GameState before = state_;
    EventEffects effects;
    switch (event.kind) {
    case GameEvent::Kind::Move: game_.rastkor(event.x, event.y); break;
    case GameEvent::Kind::Press: game_.nash(event.button, event.x, event.y); break;
    case GameEvent::Kind::Shot: game_.vistrel(event.x, event.y); break;
    case GameEvent::Kind::NewGame:
        game_.N2Click();
        effects.newGame = true;
        // The planner draws a new plan when this count changes.
        ++games_;
        break;
    }
    effects.messages = view_.TakeMessages();
    // Emptying faults_ ties each fault to the event that raised it; the checks below append to the
    // same list.
    std::vector<Violation> found = std::exchange(faults_, {});
    CheckState(before, state_, effects, found);
    CheckPictures(state_, *view_.Surface(PlayerCanvas), view_.Surface(ComputerCanvas), found);
    const int image2Height = view_.Height(Control::Image2);
    // Both must hold or neither: height 200 with ShipStage 2 is a violation, and so is another
    // height with ShipStage -1.
    if ((image2Height == 200) != (state_.ShipStage < 0)) {
        found.push_back({"computer's board shown in the wrong phase",
                         "Image2 height " + std::to_string(image2Height) + ", ShipStage " +
                             std::to_string(state_.ShipStage)});
    }
    // Counts a game once, at the event that ends it; later events find GameOver already set.
    if (state_.GameOver && !before.GameOver) {
        ++(FleetDestroyed(state_.ComputerBoard) ? tally.wins : tally.losses);
    }
    return found;
}

// Mostly on the boards, often just beside them, sometimes anywhere an int can reach.
int GameGenerator::Coordinate()
{
    switch (rng_.Weighted({50, 30, 12, 8})) {
    case 0: return rng_.Between(0, 199);
    case 1: return rng_.Between(-45, 244);
    case 2: return rng_.Between(-2000000, 2000000);
    default:
        // Ends of the int range and edges of 20-pixel cells: dividing by 20 takes -19 to 0 but -20
        // to -1, and 199 to 9 but 200 to 10.
        return rng_.Pick(std::vector<int>{INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 19, -1, -19, -20,
                                          -21, 199, 200, 219, 220, 279, 280});
    }
}

GameEvent GameGenerator::Noise()
{
    GameEvent e;
    // The weights follow the order of Kind: Move 50, Press 28, Shot 20, NewGame 2.
    e.kind = static_cast<GameEvent::Kind>(rng_.Weighted({50, 28, 20, 2}));
    e.button = static_cast<TMouseButton>(rng_.Below(3));
    e.x = Coordinate();
    e.y = Coordinate();
    return e;
}

GameEvent GameGenerator::Next(const GamePlay& play)
{
    // A placement can queue three events, so the planner is asked again only once they are used
    // up.
    if (queue_.empty()) {
        const Intent intent = planner_.Next(play.State(), play.Games());
        using K = GameEvent::Kind;
        switch (intent.kind) {
        case Intent::Kind::Noise: queue_.push_back(Noise()); break;
        case Intent::Kind::NewGame: queue_.push_back({K::NewGame}); break;
        case Intent::Kind::Fire:
            queue_.push_back({K::Shot, TMouseButton::mbLeft, InCell(intent.x), InCell(intent.y)});
            break;
        case Intent::Kind::Place: {
            // Drawn once, so that move, turn and press share one point; cell 3 gives 40 to 59.
            const int x = InCell(intent.x);
            const int y = InCell(intent.y);
            // Pushed in reverse: the queue is taken from its back.
            queue_.push_back(
                {K::Press, rng_.Chance(0.8) ? TMouseButton::mbLeft : TMouseButton::mbMiddle, x, y});
            if (intent.vertical != play.State().Vertical) {
                queue_.push_back({K::Press, TMouseButton::mbRight, x, y});
            }
            if (rng_.Chance(0.7)) {
                queue_.push_back({K::Move, TMouseButton::mbLeft, x, y});
            }
            break;
        }
        }
    }
    // Every intent queues at least one event, so back() is valid here; it is copied before
    // pop_back destroys it.
    const GameEvent next = queue_.back();
    queue_.pop_back();
    return next;
}

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowPlay.h: random play through the real main window under Qt's offscreen platform: a
// person's pointer and keys at the window system, the real message box now and then, and every
// invariant after every event.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QPoint>
#include <QRect>

#include "GameState.h"
#include "Invariants.h"
#include "Planner.h"
#include "Random.h"
#include "Rng.h"
#include "WindowEvent.h"
#include "WindowSystem.h"

class MessageBox;
class TForm1;

// Selects the offscreen platform with Qt's own look, whatever theme the caller's desktop asks
// for, and drops its notes on what it cannot do (raise a window, grab the keyboard), which would
// bury a failure's report; other messages still show.
void QuietOffscreenPlatform();

class WindowPlay {
public:
    explicit WindowPlay(std::uint64_t seed);
    ~WindowPlay();

    std::vector<Violation> Apply(const WindowEvent& event);

    const GameState& State() const;
    int Games() const { return games_; }
    Qt::MouseButtons Held() const { return desk_->Held(); }

    // Where things are, in the main window's coordinates.
    QPoint Image1() const { return image1_; }
    QPoint Image2() const { return image2_; }
    QRect Window() const { return window_; }

    PlayTally tally;

private:
    void ShowRealBox(const QString& text);
    void AnswerBox(MessageBox& box);
    QPoint Resolve(const WindowEvent& event) const;
    void CheckWindow(std::vector<Violation>& found);

    TwisterRandom random_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<WindowSystem> desk_;
    QPoint image1_;
    QPoint image2_;
    QRect window_;
    int games_ = 0;
    WindowEvent::Box box_ = WindowEvent::Box::Injected;
    EventEffects effects_;
    std::vector<Violation> seen_;  // found while the event was being handled
};

// Stray input and the planner's intents, as a person's mouse and keys.
class WindowGenerator {
public:
    explicit WindowGenerator(std::uint64_t seed) : rng_(seed), planner_(rng_) {}

    WindowEvent Next(const WindowPlay& play);

private:
    void Render(const Intent& intent, const WindowPlay& play);
    void Noise(const WindowPlay& play);
    QPoint AnyPoint(const WindowPlay& play);
    Qt::MouseButton AnyButton();
    WindowEvent::Box AnyBox();
    void Then(WindowEvent e) { plan_.insert(plan_.begin(), e); }
    void MoveTo(QPoint p)
    {
        Then({WindowEvent::Kind::Move, WindowEvent::Place::Window, p.x(), p.y()});
    }
    void Button(WindowEvent::Kind kind, Qt::MouseButton button,
                WindowEvent::Box box = WindowEvent::Box::Injected);
    void Key(int key)
    {
        Then({WindowEvent::Kind::Key, WindowEvent::Place::Window, 0, 0, Qt::NoButton, key});
    }

    Rng rng_;
    Planner planner_;
    std::vector<WindowEvent> plan_;  // taken from the back
};

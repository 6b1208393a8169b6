// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1.h: the main window: both boards, their labels, the prompt and the menu; it passes the
// menu to the rules, its router the mouse, and it changes its controls and shows the messages
// for them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QMainWindow>

#include "BoardCanvases.h"
#include "Game.h"
#include "GameState.h"
#include "GameView.h"
#include "Random.h"

class BoardAccessibility;
class BoardImage;
class QAction;
class QFrame;
class QLabel;
class PitchedLabel;

class TForm1 : public QMainWindow, private ControlView {
    Q_OBJECT

public:
    // Builds the layout, then runs the new-game setup, all before the window is first shown.
    explicit TForm1(RandomSource& random, QWidget* parent = nullptr);

    const GameState& State() const { return state_; }
    BoardImage* Image1() const { return image1_; }
    BoardImage* Image2() const { return image2_; }
    QAction* N2() const { return n2_; }
    QAction* N3() const { return n3_; }

    // Replaces the modal box, so that a test can read the message and go on.
    using MessageHandler = std::function<void(const QString& text)>;
    void SetMessageHandler(MessageHandler handler) { showMessage_ = std::move(handler); }

    void FormCreate();
    void N2Click();
    void N3Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildPlayerSide(QWidget* client);
    void BuildComputerSide(QWidget* client);
    QLabel* AddLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption);

    BoardImage* ImageOf(Side side) const;
    QWidget* Widget(Control control) const;
    BoardCanvases::Hooks ImageHooks();

    // ControlView
    void SetHeight(Control control, int height) override;
    void SetWidth(Control control, int width) override;
    void SetCaption(Control control, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;

    GameState state_;
    BoardCanvases canvases_;
    Game game_;
    MessageHandler showMessage_;

    QFrame* panel1_ = nullptr;
    QFrame* panel2_ = nullptr;
    BoardImage* image1_ = nullptr;
    BoardImage* image2_ = nullptr;
    std::map<Control, QLabel*> labels_;
    PitchedLabel* prompt_ = nullptr;  // also labels_[Label12]
    BoardAccessibility* accessibility_ = nullptr;
    QAction* n2_ = nullptr;
    QAction* n3_ = nullptr;
};

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowPlay.cpp: one shown TForm1 per session, driven through the window system and checked.
#include "WindowPlay.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "BoardImage.h"
#include "MessageBox.h"
#include "ModalBoxWait.h"
#include "Patience.h"
#include "PointerRouter.h"
#include "TForm1.h"

namespace {

// Drives a real, shown main window with one input event at a time and checks it after each.
// WindowGenerator turns a planner's intents and stray input into a queue of WindowEvents;
// WindowPlay::Apply sends the next one through WindowSystem, drains Qt's event loop and compares
// the game state before and after. Handlers connected in the constructor run while an event is
// being delivered and leave what they notice in effects_ and seen_, which Apply then hands to the
// checks. The platform must be chosen before QApplication exists, and the generator needs the live
// play, because its plans depend on the current state and the buttons held.
bool SameGame(const GameState& a, const GameState& b)
{
    return a.PlayerBoard == b.PlayerBoard && a.ComputerBoard == b.ComputerBoard &&
           a.ShipStage == b.ShipStage && a.GameOver == b.GameOver && a.Vertical == b.Vertical;
}

}  // namespace

void QuietOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform theme or style that the caller's desktop asks for is not the window's own look,
    // and a GTK theme opens no display here: it would end the process.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime =
            QDir::tempPath() + QStringLiteral("/zalporama-runtime-") + qEnvironmentVariable("USER");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
    // Static for two reasons: the lambda below must convert to a plain function pointer and so can
    // capture nothing, and a second call must not take the filter itself as the previous handler,
    // which would make it call itself without end.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, text);
            }
        });
}

// The generator lambda yields seed, seed + 1, seed + 2 and so on, so a session's random source
// depends on the seed alone. random_ is declared before form_ because the form is built on it and
// must be destroyed first.
WindowPlay::WindowPlay(std::uint64_t seed)
    : random_([next = seed]() mutable { return next++; }), form_(std::make_unique<TForm1>(random_))
{
    form_->SetMessageHandler([this](const QString& text) {
        effects_.messages.push_back(text.toStdString());
        // With Injected the text is only recorded and the handler returns at once, as if the box
        // had been closed. Otherwise a real box runs its own event loop here, nested inside the
        // event that Apply is delivering.
        if (box_ != WindowEvent::Box::Injected) {
            ShowRealBox(text);
        }
    });
    QObject::connect(form_->N2(), &QAction::triggered, [this] {
        effects_.newGame = true;
        ++games_;
    });
    QObject::connect(form_->N3(), &QAction::triggered, [this] {
        seen_.push_back({"the exit command was chosen", "the random play must never choose it"});
    });
    // What the router hands the rules, seen after the handler has run.
    auto* router = form_->findChild<PointerRouter*>();
    QObject::connect(router, &PointerRouter::delivered, [this](const Delivery& d) {
        const BoardImage* image = d.side == Side::Player ? form_->Image1() : form_->Image2();
        // During ship placement Image2 has height 0, so a mouse event reaching the rules through
        // it means input went to a board nobody can see.
        if (image->width() == 0 || image->height() == 0) {
            seen_.push_back({"a board without area took the mouse",
                             image->objectName().toStdString() + " got a " +
                                 (d.kind == Delivery::Kind::Press ? "press" : "move")});
        }
    });

    form_->show();
    form_->activateWindow();
    // A failure here does not stop the session: it waits in seen_ and comes out with the
    // violations of the first Apply.
    if (!QTest::qWaitForWindowActive(form_.get(), WindowPatienceMs)) {
        seen_.push_back({"window not active", "the main window never became the active window"});
    }
    // Only after show() is there a native window handle to give to WindowSystem, and a laid-out
    // form to measure. The positions below are read once, so generated points assume that the
    // boards do not move during a session.
    desk_ = std::make_unique<WindowSystem>(form_->windowHandle(), form_->menuBar());
    image1_ = form_->Image1()->mapTo(form_.get(), QPoint(0, 0));
    image2_ = form_->Image2()->mapTo(form_.get(), QPoint(0, 0));
    window_ = QRect(QPoint(0, 0), form_->size());
}

WindowPlay::~WindowPlay()
{
    // Buttons go up while the form still exists to receive the releases. Qt's mouse state belongs
    // to the process, so a button left down or a popup left open would leak into the next session.
    desk_->ReleaseAll();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    form_.reset();
    QCoreApplication::processEvents();
}

const GameState& WindowPlay::State() const
{
    return form_->State();
}

QPoint WindowPlay::Resolve(const WindowEvent& event) const
{
    // Menu positions are looked up when the event is applied, not when it is planned, since the
    // item's place is known only once the menu is open.
    QMenuBar* bar = form_->menuBar();
    QAction* game = bar->actions().value(0);
    switch (event.place) {
    case WindowEvent::Place::MenuGame: return bar->mapToGlobal(bar->actionGeometry(game).center());
    case WindowEvent::Place::MenuNewGame:
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            return menu->mapToGlobal(menu->actionGeometry(form_->N2()).center());
        }
        // No menu is open, for instance because an earlier event of the plan was removed: point at
        // the menu's title instead.
        return bar->mapToGlobal(bar->actionGeometry(game).center());
    case WindowEvent::Place::Window: break;
    }
    return form_->mapToGlobal(QPoint(event.x, event.y));
}

// The real box, opened as the program opens it and answered inside its own event loop.
void WindowPlay::ShowRealBox(const QString& text)
{
    // Must exist before ShowMessage, which does not return until the box is closed; the answer has
    // to come from inside that call.
    ModalBoxWait box([this](MessageBox& open) { AnswerBox(open); });
    MessageBox::ShowMessage(text, form_.get());
    if (!box.Answered()) {
        seen_.push_back({"message box", box.Fault().toStdString()});
    }
    ++tally.realBoxes;
}

// While the box is open, input to the main window must change nothing; then Enter or Escape, as
// the event asks, must close the box at the first key.
void WindowPlay::AnswerBox(MessageBox& box)
{
    const GameState before = form_->State();
    // (100, 100) is the middle of the 200 x 200 board, where a click would fire in battle. If a
    // left press opened the box, that button is still held: Press is then dropped, Release lets it
    // go, and the release planned for later does nothing.
    desk_->Move(form_->Image2()->mapToGlobal(QPoint(100, 100)));
    desk_->Press(Qt::LeftButton);
    desk_->Release(Qt::LeftButton);
    desk_->Key(Qt::Key_F2);
    if (!SameGame(before, form_->State())) {
        seen_.push_back(
            {"input reached the main window behind the message box", "the game changed"});
    }
    // Sent straight to the box's window, so the answer does not depend on where the focus is.
    WindowSystem::KeyInto(box.windowHandle(),
                          box_ == WindowEvent::Box::Enter ? Qt::Key_Return : Qt::Key_Escape);
}

std::vector<Violation> WindowPlay::Apply(const WindowEvent& event)
{
    const GameState before = form_->State();
    // Both resets come before delivery, because the handlers read box_ and fill effects_ while the
    // event is still being handled.
    effects_ = {};
    box_ = event.box;
    switch (event.kind) {
    case WindowEvent::Kind::Move: desk_->Move(Resolve(event)); break;
    case WindowEvent::Kind::Press: desk_->Press(event.button); break;
    case WindowEvent::Kind::Release: desk_->Release(event.button); break;
    case WindowEvent::Kind::DoubleClick: desk_->DoubleClick(event.button); break;
    case WindowEvent::Kind::Key: desk_->Key(event.key); break;
    }
    // Lets posted work such as repaints finish, so the checks see the settled window.
    QCoreApplication::processEvents();
    // Takes the handlers' findings and leaves seen_ empty for the next event.
    std::vector<Violation> found = std::exchange(seen_, {});
    const GameState& after = form_->State();
    CheckState(before, after, effects_, found);
    CheckPictures(after, *form_->Image1()->surface(), form_->Image2()->surface(), found);
    CheckWindow(found);
    // Counts a game only on the event that ends it, however many events follow before a new one.
    if (after.GameOver && !before.GameOver) {
        ++(FleetDestroyed(after.ComputerBoard) ? tally.wins : tally.losses);
    }
    return found;
}

void WindowPlay::CheckWindow(std::vector<Violation>& found)
{
    if (!form_->isVisible()) {
        found.push_back({"main window gone", "the main window is no longer shown"});
    }
    // A negative ShipStage means that the ships are placed and the battle is on.
    const bool battle = form_->State().ShipStage < 0;
    const QSize image2 = form_->Image2()->size();
    const int prompt = form_->findChild<QLabel*>("Label12")->height();
    // Battle needs the full board and a collapsed prompt; placement needs the reverse. Only the
    // height is tested in placement, so Image2 at 200 x 0 passes there but fails in battle.
    if (battle ? image2 != QSize(200, 200) || prompt != 0 : image2.height() != 0 || prompt == 0) {
        found.push_back({"computer's side shown in the wrong phase",
                         "Image2 " + std::to_string(image2.width()) + " x " +
                             std::to_string(image2.height()) + ", prompt height " +
                             std::to_string(prompt) + ", ShipStage " +
                             std::to_string(form_->State().ShipStage)});
    }
}

void WindowGenerator::Button(WindowEvent::Kind kind, Qt::MouseButton button, WindowEvent::Box box)
{
    WindowEvent e{kind};
    e.button = button;
    e.box = box;
    // Then puts events in at the front and Next takes them from the back, so they come out in the
    // order queued.
    Then(e);
}

Qt::MouseButton WindowGenerator::AnyButton()
{
    static const std::vector<Qt::MouseButton> buttons{
        Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
    return buttons[static_cast<std::size_t>(rng_.Weighted({40, 25, 20, 8, 7}))];
}

WindowEvent::Box WindowGenerator::AnyBox()
{
    // The drawn index is cast directly, so the weights must stay in the order of the enumerators.
    return static_cast<WindowEvent::Box>(rng_.Weighted({6, 1, 1}));
}

// On a board, beside it, anywhere in the window (the menu bar too), or far off it.
QPoint WindowGenerator::AnyPoint(const WindowPlay& play)
{
    const QPoint board = rng_.Chance(0.5) ? play.Image1() : play.Image2();
    const QRect window = play.Window();
    switch (rng_.Weighted({45, 20, 15, 10, 10})) {
    case 0: return board + QPoint(rng_.Between(0, 199), rng_.Between(0, 199));
    // Reaches 30 pixels past each edge of the 200-pixel board.
    case 1: return board + QPoint(rng_.Between(-30, 229), rng_.Between(-30, 229));
    case 2:
        return QPoint(rng_.Between(0, window.width() - 1), rng_.Between(-5, window.height() - 1));
    case 3:
        // Columns 0 and 199 are the board's first and last, -1 and 200 the nearest ones outside,
        // to catch off-by-one hits.
        return board + QPoint(rng_.Pick(std::vector<int>{-1, 0, 199, 200}), rng_.Between(-1, 200));
    default: return QPoint(rng_.Between(-3000, 4000), rng_.Between(-3000, 4000));
    }
}

// Held buttons invite what the faults need: moves, presses of other buttons, a new game.
void WindowGenerator::Noise(const WindowPlay& play)
{
    const Qt::MouseButtons held = play.Held();
    // Drawn even for kinds that do not use it; moving this draw would change what every existing
    // seed plays.
    const Qt::MouseButton button = AnyButton();
    // With nothing held, the weight of 0 keeps case 1 from picking out of an empty list. With a
    // button held, full clicks are off and F2 rises from 1 in 92 to 8 in 100.
    const int kind = held != Qt::NoButton ? rng_.Weighted({40, 30, 15, 8, 4, 3, 0})
                                          : rng_.Weighted({45, 0, 14, 1, 8, 8, 16});
    switch (kind) {
    case 0: MoveTo(AnyPoint(play)); break;
    case 1: {
        std::vector<Qt::MouseButton> down;
        for (Qt::MouseButton b : MouseButtons) {
            if (held & b) {
                down.push_back(b);
            }
        }
        Button(WindowEvent::Kind::Release, rng_.Pick(down));
        break;
    }
    case 2: Button(WindowEvent::Kind::Press, button, AnyBox()); break;
    case 3: Key(Qt::Key_F2); break;
    case 4: Key(StrayKeys[static_cast<std::size_t>(rng_.Below(int(StrayKeys.size())))]); break;
    case 5: Button(WindowEvent::Kind::DoubleClick, button, AnyBox()); break;
    default:
        Button(WindowEvent::Kind::Press, button, AnyBox());
        Button(WindowEvent::Kind::Release, button);
        break;
    }
}

void WindowGenerator::Render(const Intent& intent, const WindowPlay& play)
{
    // Cells count from 1 and are 20 pixels wide: cell (3, 1) gives x 40 to 59 and y 0 to 19 within
    // the image.
    const auto inCell = [this](QPoint image, int x, int y) {
        return image + QPoint(20 * (x - 1) + rng_.Below(20), 20 * (y - 1) + rng_.Below(20));
    };
    switch (intent.kind) {
    case Intent::Kind::Noise: Noise(play); break;
    case Intent::Kind::NewGame:
        if (rng_.Chance(0.6)) {
            Key(Qt::Key_F2);
        } else {
            Then({WindowEvent::Kind::Move, WindowEvent::Place::MenuGame});
            Button(WindowEvent::Kind::Press, Qt::LeftButton);
            Button(WindowEvent::Kind::Release, Qt::LeftButton);
            // This works only after the click before it has opened the menu, so the order of these
            // six events matters.
            Then({WindowEvent::Kind::Move, WindowEvent::Place::MenuNewGame});
            Button(WindowEvent::Kind::Press, Qt::LeftButton);
            Button(WindowEvent::Kind::Release, Qt::LeftButton);
        }
        break;
    case Intent::Kind::Place: {
        MoveTo(inCell(play.Image1(), intent.x, intent.y));
        // A right click turns the ship. The comparison holds because Render runs only when the
        // plan is empty, so no queued event can still change Vertical.
        if (intent.vertical != play.State().Vertical) {
            Button(WindowEvent::Kind::Press, Qt::RightButton);
            Button(WindowEvent::Kind::Release, Qt::RightButton);
        }
        const Qt::MouseButton button = rng_.Chance(0.75) ? Qt::LeftButton : Qt::MiddleButton;
        Button(WindowEvent::Kind::Press, button);
        Button(WindowEvent::Kind::Release, button);
        break;
    }
    case Intent::Kind::Fire: {
        MoveTo(inCell(play.Image2(), intent.x, intent.y));
        const Qt::MouseButton button = AnyButton();
        Button(WindowEvent::Kind::Press, button, AnyBox());
        Button(WindowEvent::Kind::Release, button);
        break;
    }
    }
}

WindowEvent WindowGenerator::Next(const WindowPlay& play)
{
    // Planning waits until the last plan is used up, so each intent is based on the state its
    // predecessor left. Each branch of Render queues at least one event, which back() below relies
    // on.
    if (plan_.empty()) {
        Render(planner_.Next(play.State(), play.Games()), play);
    }
    const WindowEvent next = plan_.back();
    plan_.pop_back();
    return next;
}

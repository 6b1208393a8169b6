// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1.cpp: the main window's layout, its handlers, and the controls the rules change.
#include "TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "BoardAccessibility.h"
#include "BoardImage.h"
#include "CaptionFit.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "PitchedLabel.h"
#include "PixelArt.h"
#include "PointerRouter.h"
#include "ScreenFollow.h"
#include "Title.h"
#include "Words.h"

namespace {

// Row labels: left, top and width of "1" … "10". They are placed one by one, not computed from
// the 20-pixel rows: the tops step by 19 to 21 pixels, and the wider "10" starts further left.
struct RowLabel {
    int left;
    int top;
    int width;
};
constexpr RowLabel PlayerRows[10] = {{5, 27, 6},  {5, 48, 6},  {5, 67, 6},  {5, 88, 6},
                                     {5, 108, 6}, {5, 127, 6}, {4, 147, 6}, {5, 166, 6},
                                     {5, 187, 6}, {0, 208, 12}};
constexpr RowLabel ComputerRows[10] = {{15, 27, 6},  {15, 48, 6},  {15, 67, 6},  {15, 88, 6},
                                       {15, 108, 6}, {15, 127, 6}, {14, 147, 6}, {15, 166, 6},
                                       {15, 187, 6}, {10, 206, 12}};
// The rules' names of the computer's row numbers, "1" first.
constexpr Control ComputerRowControls[10] = {
    Control::Label14, Control::Label15, Control::Label16, Control::Label17, Control::Label18,
    Control::Label19, Control::Label20, Control::Label21, Control::Label22, Control::Label23};

// The prompt's caption is laid out on two lines: "Сначала расставьте" / "корабли".
constexpr int PromptLines = 2;

QLabel* SetUpLabel(QLabel* label, const char* name, QRect geometry)
{
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    label->setGeometry(geometry);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

}  // namespace

TForm1::TForm1(RandomSource& random, QWidget* parent)
    : QMainWindow(parent), canvases_(ImageHooks()), game_(state_, canvases_, *this, random),
      showMessage_([this](const QString& text) { MessageBox::ShowMessage(text, this); })
{
    setObjectName("Form1");
    setWindowTitle(GameTitle());
    setWindowIcon(PixelArt::WindowIcon());

    // Before the controls, whose interfaces Qt makes as they are made.
    accessibility_ = new BoardAccessibility(this, state_);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFont(WindowFont());
    client->setFixedSize(483, 257);
    setCentralWidget(client);

    // The four empty labels pin the corners of the client area.
    AddLabel(client, "Label24", {22, 244, 3, 13}, {});
    AddLabel(client, "Label27", {480, 72, 3, 13}, {});
    AddLabel(client, "Label28", {216, 0, 3, 13}, {});
    AddLabel(client, "Label29", {0, 0, 3, 13}, {});
    BuildPlayerSide(client);
    BuildComputerSide(client);
    // At the labels' full sizes, before the new-game setup hides the computer's.
    FitLabelFonts(client, prompt_, QString::fromStdString(PlacementPrompt), PromptLines);
    BuildMenu();
    // The mouse goes from the router to the rules; the window sees none of it.
    new PointerRouter(this, image1_, image2_, game_);
    accessibility_->Follow(image1_, image2_);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // At 273, 141 wherever it fits; elsewhere moved just enough to be whole, since a window off
    // the screen cannot be played.
    FollowScreens(this, QPoint(273, 141));
    FormCreate();
}

QLabel* TForm1::AddLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    return SetUpLabel(new QLabel(caption, parent), name, geometry);
}

void TForm1::BuildPlayerSide(QWidget* client)
{
    panel1_ = MakePanel(client, "Panel1", {8, 8, 223, 241});
    image1_ = new BoardImage(panel1_);
    image1_->setObjectName("Image1");
    image1_->setGeometry(14, 24, BoardPixels, BoardPixels);

    AddLabel(panel1_, "Label1", {22, 8, 184, 13}, QString::fromStdString(ColumnLetters));
    for (int row = 0; row < 10; ++row) {
        const RowLabel r = PlayerRows[row];
        const QByteArray name = "Label" + QByteArray::number(row + 2);
        QLabel* number = AddLabel(panel1_, name.constData(), {r.left, r.top, r.width, 13},
                                  QString::number(row + 1));
        accessibility_->NameRowLabel(number, Side::Player);
    }
    AddLabel(panel1_, "Label25", {97, 225, 31, 13}, QStringLiteral("Игрок"));
}

void TForm1::BuildComputerSide(QWidget* client)
{
    panel2_ = MakePanel(client, "Panel2", {239, 8, 232, 241});
    image2_ = new BoardImage(panel2_);
    image2_->setObjectName("Image2");
    image2_->setGeometry(24, 24, 0, 0);  // no area until the player's fleet is complete

    labels_[Control::Label13] =
        AddLabel(panel2_, "Label13", {32, 8, 184, 13}, QString::fromStdString(ColumnLetters));
    for (int row = 0; row < 10; ++row) {
        const RowLabel r = ComputerRows[row];
        const QByteArray name = "Label" + QByteArray::number(row + 14);
        labels_[ComputerRowControls[row]] = AddLabel(
            panel2_, name.constData(), {r.left, r.top, r.width, 13}, QString::number(row + 1));
        accessibility_->NameRowLabel(labels_[ComputerRowControls[row]], Side::Computer);
    }
    labels_[Control::Label26] =
        AddLabel(panel2_, "Label26", {92, 225, 58, 13}, QStringLiteral("Компьютер"));

    // The prompt comes last, so it lies over the computer's board area.
    prompt_ = new PitchedLabel(panel2_);
    SetUpLabel(prompt_, "Label12", {33, 81, 187, 44});
    prompt_->setFont(PromptFont());
    prompt_->setWordWrap(true);
    prompt_->setCursor(Qt::SizeHorCursor);
    labels_[Control::Label12] = prompt_;
}

void TForm1::BuildMenu()
{
    QMenu* n1 = menuBar()->addMenu(QStringLiteral("Игра"));
    n1->setObjectName("N1");
    n2_ = n1->addAction(QStringLiteral("Новая игра"));
    n2_->setObjectName("N2");
    n2_->setShortcut(QKeySequence(Qt::Key_F2));
    n3_ = n1->addAction(QStringLiteral("Выход"));
    n3_->setObjectName("N3");
    connect(n2_, &QAction::triggered, this, &TForm1::N2Click);
    connect(n3_, &QAction::triggered, this, &TForm1::N3Click);
}

void TForm1::FormCreate()
{
    game_.FormCreate();
}

// Nothing of the main window acts while its box is open, whatever path an action takes: a
// screen reader invokes the menu's actions without regard to the box.
void TForm1::N2Click()
{
    if (MessageBox::IsOpen()) {
        return;
    }
    accessibility_->NewGame();
    game_.N2Click();
}

void TForm1::N3Click()
{
    if (MessageBox::IsOpen()) {
        return;
    }
    close();
}

// Closing the main window ends the program at once, whatever other window is open.
void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

BoardImage* TForm1::ImageOf(Side side) const
{
    return side == Side::Player ? image1_ : image2_;
}

QWidget* TForm1::Widget(Control control) const
{
    if (control == Control::Image2) {
        return ImageOf(Side::Computer);
    }
    return labels_.at(control);
}

// Each board's surface is made with its image's size at its first use and shown by that image. A
// cell that changed asks for itself to be shown again; Qt gathers the cells of a handler into one
// repaint once it has returned, or once a message box opens. The screen reader is told then too.
BoardCanvases::Hooks TForm1::ImageHooks()
{
    return {
        [this](Side side) {
            const BoardImage* image = ImageOf(side);
            return BoardCanvases::Extent{image->width(), image->height()};
        },
        [this](Side side, const PixelSurface& made) { ImageOf(side)->setSurface(&made); },
        [this](Side side, int x, int y) {
            ImageOf(side)->update(CellOrigin(x), CellOrigin(y), CellSize, CellSize);
            accessibility_->Painted(side, x, y);
        },
    };
}

void TForm1::SetHeight(Control control, int height)
{
    QWidget* widget = Widget(control);
    widget->resize(widget->width(), height);
}

void TForm1::SetWidth(Control control, int width)
{
    QWidget* widget = Widget(control);
    widget->resize(width, widget->height());
}

void TForm1::SetCaption(Control control, const std::string& caption)
{
    labels_.at(control)->setText(QString::fromStdString(caption));
}

void TForm1::ShowMessage(const std::string& text)
{
    const QString message = QString::fromStdString(text);
    accessibility_->Ending(message);
    showMessage_(message);
    // The rules end the game once the box is closed.
    accessibility_->Changed();
}

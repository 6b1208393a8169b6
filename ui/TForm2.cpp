// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2.cpp: the About window's text, its auto-sized layout and its button.
#include "TForm2.h"

#include <QLabel>
#include <QPushButton>

#include "Fonts.h"

const QString TForm2::AboutText =
    QStringLiteral("Программа написана в качестве курсовой работы.\r\r"
                   "Выполнил: студент группы КР-01 команда разработчиков «Залпорамы»\r\r"
                   "Проверил: преподаватель команда рецензентов «Залпорамы»");

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Form2");
    setWindowTitle(QStringLiteral("О программе"));
    setFont(WindowFont());
    // Closing it only hides it, and it never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setTextFormat(Qt::PlainText);
    label1_->setMargin(0);
    label1_->move(0, 0);

    button1_ = new QPushButton(QStringLiteral("OK"), this);
    button1_->setObjectName("Button1");
    button1_->setGeometry(45, 72, 73, 25);
    connect(button1_, &QPushButton::clicked, this, &TForm2::Button1Click);

    FormCreate();
    move(550, 173);
}

// The label's text shows a line per carriage return.
void TForm2::FormCreate()
{
    QString lines = AboutText;
    label1_->setText(lines.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// The label takes the size of its text and the window encloses label and button. Measuring the
// text loads and shapes its font, which a hidden window has no use for, so it waits until the
// window is about to be shown.
void TForm2::AutoSize()
{
    if (sized_) {
        return;
    }
    sized_ = true;
    label1_->adjustSize();
    const QRect children = label1_->geometry().united(button1_->geometry());
    setFixedSize(children.right() + 1, children.bottom() + 1);
}

// Before the native window exists, so that it is made at its final size.
void TForm2::setVisible(bool visible)
{
    if (visible) {
        AutoSize();
    }
    QWidget::setVisible(visible);
}

void TForm2::Button1Click()
{
    close();
}

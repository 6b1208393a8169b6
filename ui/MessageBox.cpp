// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MessageBox.cpp: a plain dialog, so that its caption, text and single button are exactly ours.
#include "MessageBox.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Builds a modal dialog around one wrapped label and a button, and runs it so that the caller
// waits for it to close. ShowMessage keeps the box on its stack and counts it in open_ while exec
// runs a nested event loop; showEvent places the box within that call.
MessageBox::MessageBox(const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing the lone '\r' first would leave a
    // blank line between.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label_ = new QLabel(lines, this);
    label_->setObjectName("MessageText");
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        label_->setMaximumWidth(screen->availableGeometry().width() / 2);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OkButton");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Line breaks come back as '\n', whatever the constructor was given.
QString MessageBox::text() const
{
    return label_->text();
}

// Escape rejects a dialog, which closes it just as the button does.
void MessageBox::ShowMessage(const QString& text, QWidget* parent)
{
    MessageBox box(text, parent);
    // Raised before exec, since menu handlers can still run inside its event loop and ask IsOpen.
    ++open_;
    box.exec();
    --open_;
}

void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        // move() places the frame's corner, not the content's, so the frame is what gets centred.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

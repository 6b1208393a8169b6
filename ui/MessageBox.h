// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MessageBox.h: the modal end-of-game box: the program's title, the text, one "OK" button.
#pragma once

#include <QDialog>

class QLabel;

class MessageBox : public QDialog {
    Q_OBJECT

public:
    // A '\r' in the text starts a new line.
    explicit MessageBox(const QString& text, QWidget* parent = nullptr);

    QString text() const;

    // Opens the box centred on the screen and returns when it is closed.
    static void ShowMessage(const QString& text, QWidget* parent = nullptr);
    // A box of ShowMessage is open.
    static bool IsOpen() { return open_ > 0; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label_;
    static inline int open_ = 0;
};

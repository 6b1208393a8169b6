// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2.h: the About window: what the program is and who made it, with one button to hide it.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Created hidden; nothing in the main window shows it.
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QPushButton* Button1() const { return button1_; }

    static const QString AboutText;

    void setVisible(bool visible) override;

private:
    void FormCreate();
    void Button1Click();
    void AutoSize();

    QLabel* label1_;
    QPushButton* button1_;
    bool sized_ = false;
};

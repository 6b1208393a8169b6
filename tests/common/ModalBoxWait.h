// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ModalBoxWait.h: the one wait for the program's message box, for every test that opens the real
// box: the box is answered inside its own event loop, and a box that never opens, or that its
// answer leaves open, fails with its cause at the common deadline instead of hanging the test.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "MessageBox.h"
#include "Patience.h"

// Made just before the code that opens the box, checked once that code has returned:
//
//     ModalBoxWait box([&](MessageBox& open) { QTest::keyClick(&open, Qt::Key_Return); });
//     MessageBox::ShowMessage(text);
//     QVERIFY2(box.Answered(), qPrintable(box.Fault()));
//
// The answer runs once, while the box is open and shown, and must close it. The wait polls from a
// timer of its own, which ends with it: nothing of it runs once the scope that made it is left, so
// an answer may take the test's locals by reference.
class ModalBoxWait {
public:
    using Answer = std::function<void(MessageBox& open)>;

    explicit ModalBoxWait(Answer answer, int patienceMs = WindowPatienceMs);
    ModalBoxWait(const ModalBoxWait&) = delete;
    ModalBoxWait& operator=(const ModalBoxWait&) = delete;

    // True once the box has opened, been answered and closed. Until then it runs the event loop,
    // for at most the patience given: a box that has not opened by then, or is still open that
    // long after its answer, is a fault (the wait closes such a box itself).
    bool Answered();
    // Why Answered() is false: "no message box opened within 60000 ms", …
    const QString& Fault() const { return fault_; }

private:
    enum class Stage { Waiting, Answering, Answered, Closed, Failed };

    void Poll();
    void Fail(const QString& fault);

    Answer answer_;
    const int patienceMs_;
    Stage stage_ = Stage::Waiting;
    QPointer<MessageBox> box_;
    QElapsedTimer since_;  // from the start of the wait, then from the answer
    QString fault_;
    QTimer poll_;
};

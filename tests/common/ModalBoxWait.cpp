// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ModalBoxWait.cpp: the poll for the box, its answer, and the deadline of each.
#include "ModalBoxWait.h"

#include <utility>

#include <QApplication>
#include <QTest>

namespace {

// Often enough that a box is answered as a person would, soon after it shows.
constexpr int PollMs = 10;

}  // namespace

ModalBoxWait::ModalBoxWait(Answer answer, int patienceMs)
    : answer_(std::move(answer)), patienceMs_(patienceMs)
{
    since_.start();
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    // The first look comes at once: the box's own event loop may be the next one to run.
    poll_.start(0);
}

bool ModalBoxWait::Answered()
{
    while (stage_ == Stage::Waiting || stage_ == Stage::Answered) {
        QTest::qWait(PollMs);
    }
    return stage_ == Stage::Closed;
}

void ModalBoxWait::Poll()
{
    poll_.setInterval(PollMs);
    switch (stage_) {
    case Stage::Waiting: {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<MessageBox*>(modal);
        if (box != nullptr && box->isVisible()) {
            box_ = box;
            stage_ = Stage::Answering;  // an answer that runs an event loop must not be re-entered
            answer_(*box);
            stage_ = Stage::Answered;
            since_.restart();
            Poll();
        } else if (since_.elapsed() >= patienceMs_) {
            QString fault = QStringLiteral("no message box opened within %1 ms").arg(patienceMs_);
            if (modal != nullptr) {
                fault += QStringLiteral("; the modal window open is a %1 named \"%2\"")
                             .arg(QString::fromLatin1(modal->metaObject()->className()),
                                  modal->objectName());
            }
            Fail(fault);
        }
        break;
    }
    case Stage::Answered:
        if (box_ == nullptr || !box_->isVisible()) {
            stage_ = Stage::Closed;
            poll_.stop();
        } else if (since_.elapsed() >= patienceMs_) {
            Fail(QStringLiteral("the message box was still open %1 ms after its answer; the wait "
                                "closed it")
                     .arg(patienceMs_));
            box_->done(QDialog::Rejected);
        }
        break;
    case Stage::Answering:
    case Stage::Closed:
    case Stage::Failed: break;
    }
}

void ModalBoxWait::Fail(const QString& fault)
{
    fault_ = fault;
    stage_ = Stage::Failed;
    poll_.stop();
}

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowTest.cpp: each test's window, made and waited for, then dropped.
#include "WindowTest.h"

#include <QTest>

#include "Patience.h"

void WindowTest::init()
{
    w_ = std::make_unique<OpenWindow>(seed_);
    QVERIFY(QTest::qWaitForWindowExposed(&w_->form, WindowPatienceMs));
    // The menu's shortcut F2 acts only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&w_->form, WindowPatienceMs));
    // Not where the last test left it.
    w_->driver.PointerAway();
}

void WindowTest::cleanup()
{
    w_.reset();
}

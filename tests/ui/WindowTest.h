// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowTest.h: the one fixture of the tests of the main window: before each test a fresh window
// on a replayable generator, shown, exposed and active, with the pointer away from every control;
// after it, the window gone.
#pragma once

#include <cstdint>
#include <memory>

#include <QObject>

#include "WindowDriver.h"

class WindowTest : public QObject {
    Q_OBJECT

protected:
    // The window's generator starts from `seed`, which so decides the computer's fleets.
    explicit WindowTest(std::uint64_t seed) : seed_(seed) {}

    std::unique_ptr<OpenWindow> w_;

    // A test class that needs more before each test has an init() of its own that calls this one
    // first and stops where QTest::currentTestFailed().
protected slots:
    void init();
    void cleanup();

private:
    const std::uint64_t seed_;
};

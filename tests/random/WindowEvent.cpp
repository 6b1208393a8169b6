// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowEvent.cpp: the text form of an event, so that a shrunk list can be read and replayed.
#include "WindowEvent.h"

#include <array>
#include <sstream>
#include <utility>

#include <QKeySequence>
#include <QString>

namespace {

// Turns an input event into one line of words and back. Text writes the kind, then a place, button
// or key, then the handling of a message box, and Parse reads the words in the same order. Both
// use the two tables here, so renaming an entry changes writing and reading together but makes
// lists saved earlier unreadable.
const std::array<std::pair<Qt::MouseButton, const char*>, 5> Buttons{{
    {Qt::LeftButton, "left"},
    {Qt::RightButton, "right"},
    {Qt::MiddleButton, "middle"},
    {Qt::BackButton, "back"},
    {Qt::ForwardButton, "forward"},
}};

// A Kind missing here would get no first word from Text and be refused by Parse.
const std::array<std::pair<WindowEvent::Kind, const char*>, 5> Kinds{{
    {WindowEvent::Kind::Move, "move"},
    {WindowEvent::Kind::Press, "press"},
    {WindowEvent::Kind::Release, "release"},
    {WindowEvent::Kind::DoubleClick, "double"},
    {WindowEvent::Kind::Key, "key"},
}};

}  // namespace

std::string WindowEvent::Text() const
{
    std::string text;
    for (const auto& [k, name] : Kinds) {
        if (k == kind) {
            text = name;
        }
    }
    switch (kind) {
    case Kind::Move:
        if (place == Place::MenuGame) {
            text += " menu-game";
        } else if (place == Place::MenuNewGame) {
            text += " menu-newgame";
        } else {
            text += " " + std::to_string(x) + "," + std::to_string(y);
        }
        break;
    case Kind::Key:
        // PortableText does not depend on the platform or the language, so a saved list reads the
        // same elsewhere.
        text += " " + QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
        break;
    // Press, Release and DoubleClick carry a button. One missing from Buttons adds no word, and
    // Parse refuses such a line.
    default:
        for (const auto& [b, name] : Buttons) {
            if (b == button) {
                text += std::string(" ") + name;
            }
        }
    }
    // Box::Injected is left unwritten, and Parse takes a missing word for it.
    if (box == Box::Enter) {
        text += " box=enter";
    } else if (box == Box::Escape) {
        text += " box=escape";
    }
    return text;
}

std::optional<WindowEvent> WindowEvent::Parse(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    std::string what;
    in >> word >> what;
    WindowEvent e;
    bool known = false;
    for (const auto& [k, name] : Kinds) {
        if (word == name) {
            e.kind = k;
            known = true;
        }
    }
    // A failed read leaves its word empty, so a line with a kind alone ends here.
    if (!known || what.empty()) {
        return std::nullopt;
    }
    if (e.kind == Kind::Move) {
        if (what == "menu-game") {
            e.place = Place::MenuGame;
        } else if (what == "menu-newgame") {
            e.place = Place::MenuNewGame;
        } else {
            char comma = 0;
            std::istringstream at(what);
            // "-5,12" gives x −5 and y 12; "-5;12" fails on the comma.
            if (!(at >> e.x >> comma >> e.y) || comma != ',') {
                return std::nullopt;
            }
        }
    } else if (e.kind == Kind::Key) {
        const QKeySequence sequence =
            QKeySequence::fromString(QString::fromStdString(what), QKeySequence::PortableText);
        // Reading sequence[0] needs at least one key.
        if (sequence.isEmpty()) {
            return std::nullopt;
        }
        e.key = sequence[0].toCombined();
    } else {
        known = false;
        for (const auto& [b, name] : Buttons) {
            if (what == name) {
                e.button = b;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    std::string box;
    in >> box;
    // Any other third word also means Box::Injected and is not an error.
    e.box = box == "box=enter" ? Box::Enter : box == "box=escape" ? Box::Escape : Box::Injected;
    return e;
}

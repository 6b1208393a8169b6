// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make_corpus.cpp: writes the seed corpus: episodes of the random play's generators, whole games
// among them, as bytes that the fuzz targets read back as the same events.
//   make_corpus GAME_FOLDER WINDOW_FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>

#include "FuzzInput.h"
#include "GamePlay.h"
#include "WindowFuzzInput.h"
#include "WindowPlay.h"

namespace {

// The bytes must read back as the very events written, or the corpus would not replay the games.
template <typename Play, typename Event, typename Read>
bool ReadsBack(const std::vector<std::uint8_t>& bytes, const std::vector<std::string>& texts,
               Read read)
{
    ByteReader in(bytes.data(), bytes.size());
    Play play(in.Take<std::uint64_t>(0, 255));
    for (const std::string& text : texts) {
        const Event e = read(in, play);
        if (e.Text() != text) {
            std::fprintf(stderr, "wrote %s, read back %s\n", text.c_str(), e.Text().c_str());
            return false;
        }
        play.Apply(e);
    }
    return in.Remaining() == 0;
}

template <typename Play, typename Generator, typename Event, typename Write, typename Read>
bool WriteEpisodes(const std::string& folder, int episodes, int events, Write write, Read read)
{
    for (int seed = 0; seed < episodes; ++seed) {
        ByteWriter out;
        out.Put<std::uint64_t>(static_cast<std::uint64_t>(seed), 0, 255);
        std::vector<std::string> texts;
        {
            Play play(static_cast<std::uint64_t>(seed));
            Generator generator(static_cast<std::uint64_t>(seed));
            for (int i = 0; i < events; ++i) {
                const Event e = generator.Next(play);
                play.Apply(e);
                write(out, e);
                texts.push_back(e.Text());
            }
        }
        const std::vector<std::uint8_t> bytes = out.Bytes();
        if (!ReadsBack<Play, Event>(bytes, texts, read)) {
            return false;
        }
        std::ofstream(folder + "/episode-" + std::to_string(seed), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER WINDOW_FOLDER\n", argv[0]);
        return 2;
    }
    QuietOffscreenPlatform();
    QApplication application(argc, argv);
    const bool game = WriteEpisodes<GamePlay, GameGenerator, GameEvent>(
        argv[1], 16, 600, WriteGameEvent,
        [](ByteReader& in, const GamePlay&) { return ReadGameEvent(in); });
    const bool window = WriteEpisodes<WindowPlay, WindowGenerator, WindowEvent>(
        argv[2], 16, 600, WriteWindowEvent, [](ByteReader& in, const WindowPlay& play) {
            return ReadWindowEvent(in, play.Image1(), play.Image2());
        });
    return game && window ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StartupProbe.cpp: starts two programs in turn on the X display it is given and times, for each
// start, the first map of a top-level window and the last change of its pixels that the X server
// sees (XDamage), then reads the resident memory once the window has settled. Prints medians and
// the ratios of the first program to the second; exits 1 when a start cannot be measured.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <xcb/damage.h>
#include <xcb/xcb.h>

// POSIX leaves this declaration to the program. Spawn passes the probe's whole environment on, so
// a started program sees the same DISPLAY that xcb_connect reads here.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Index 0 is the game and index 1 the floor in both arrays; Parse fills `programs` in command-line
// order, and the printed ratios divide 0 by 1.
struct Options {
    std::string names[2] = {"game", "floor"};
    std::string programs[2];
    int rounds = 25;
    int warmup = 2;
    // How long the pixels must stay still before a start counts as settled. It lengthens each run
    // but not the reported frame time, which ends at the last change.
    int quietMs = 400;
    int timeoutMs = 60000;  // generous: only a hang, not a busy machine, should fail a run
    int gapMs = 250;        // between starts, so that one program's exit does not weigh on the next
    std::string raw;        // a file for the figures of every start, or none
    bool check = false;
};

// Both times run from just before the spawn; `damages` counts only the changes seen after the
// first map.
struct Start {
    double mapMs = 0;
    double frameMs = 0;
    long rssKiB = 0;
    int damages = 0;
};

// std::exit does not unwind the stack, so no destructor of a local object runs. That is why
// Measure stops the child itself before it reports a timeout.
[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "startup probe: %s\n", message.c_str());
    std::exit(1);
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The line looks like "VmRSS:   51200 kB": strtol starts after the six characters of the label,
// skips the blanks and stops at the unit, giving 51200. The result is -1 when the file or the line
// is absent, which main treats as a failed measurement.
long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Holds one X connection for all the starts. Each Measure drains the old events, spawns a program
// and reads the server's events until the pixels are still.
class Display {
public:
    Display()
    {
        // A null name means the display in DISPLAY. xcb_connect returns a connection object even
        // on failure, so the error has to be asked for separately.
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            Fail("cannot connect to the X display in DISPLAY");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // This reply belongs to the connection's cache and must not be freed, unlike the version
        // reply below.
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            Fail("the X server has no DAMAGE extension");
        }
        // The server assigns an extension's event numbers at run time, so the base is kept and
        // XCB_DAMAGE_NOTIFY is added to it when events are compared.
        damageEvent_ = damage->first_event;
        auto* version = xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr);
        free(version);
        // On the root window this mask reports the creation and mapping of its direct children,
        // whichever client owns them. The first map after a spawn is therefore taken for the
        // program's own.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Follows one start of a program until its pixels have been still for quietMs.
    Start Measure(const std::string& program, const Options& options)
    {
        // The pause and the drain both come before the clock starts. They cost the program no
        // time, and a map left over from the last start cannot be taken for this one's.
        usleep(static_cast<useconds_t>(options.gapMs) * 1000);
        Drain();
        const Clock::time_point begin = Clock::now();
        const pid_t pid = Spawn(program);
        std::optional<Clock::time_point> mapped, lastDamage;
        int damages = 0;
        std::vector<xcb_damage_damage_t> watched;
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (!mapped && Ms(now - begin) > options.timeoutMs) {
                Stop(pid);
                Fail(program + ": no window mapped within " + std::to_string(options.timeoutMs) +
                     " ms");
            }
            // Counted from the spawn, not from the map: with the default timeout a window that
            // keeps changing is given up after 180000 ms.
            if (mapped && Ms(now - begin) > 3.0 * options.timeoutMs) {
                Stop(pid);
                Fail(program + ": its window never stopped changing");
            }
            // With a last change at 310 ms and quietMs at 400, the loop ends at about 710 ms, yet
            // the frame time stays 310.
            if (lastDamage && Ms(now - *lastDamage) >= options.quietMs) {
                break;
            }
            if (mapped && !lastDamage && Ms(now - *mapped) > options.timeoutMs) {
                Stop(pid);
                Fail(program + ": its window was mapped but never painted");
            }
            int status = 0;
            // WNOHANG returns 0 while the child runs. Once it returns the pid the child is already
            // reaped, so Stop must not be called here.
            if (waitpid(pid, &status, WNOHANG) == pid) {
                Fail(program + ": exited during start-up");
            }
            // The short limit brings the loop back to the checks above even when the server sends
            // nothing.
            Wait(20);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const Clock::time_point at = Clock::now();
                // The top bit marks events sent by another client and is masked off. X errors
                // arrive in the same queue with type 0, match no branch and are just freed.
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    if (created->parent == root_) {
                        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                        // Watching starts at creation rather than at the map, so that early
                        // painting is not missed. Raw rectangles report each change without the
                        // damage having to be subtracted first, and the flush sends the request at
                        // once instead of leaving it in xcb's buffer.
                        xcb_damage_create(connection_, damage, created->window,
                                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                        xcb_flush(connection_);
                        watched.push_back(damage);
                    }
                } else if (type == XCB_MAP_NOTIFY && !mapped) {
                    mapped = at;
                } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && mapped) {
                    // Overwritten by each change, so the last one remains. `lastDamage` is set
                    // only after `mapped`, which lets both be dereferenced after the loop.
                    lastDamage = at;
                    ++damages;
                }
                free(event);
            }
            if (xcb_connection_has_error(connection_)) {
                Fail("the X connection broke");
            }
        }
        // The memory is read while the program still runs; after Stop its /proc entry is gone.
        Start start{Ms(*mapped - begin), Ms(*lastDamage - begin), ResidentKiB(pid), damages};
        for (const xcb_damage_damage_t damage : watched) {
            xcb_damage_destroy(connection_, damage);
        }
        xcb_flush(connection_);
        Stop(pid);
        return start;
    }

private:
    // Waits up to `ms` for the X connection to have something to read.
    void Wait(int ms)
    {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&fd, 1, ms);
    }

    // Forgets the events of the last start, such as the destruction of its windows.
    void Drain()
    {
        Sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            free(event);
        }
    }

    // A round trip: every event the server sent before it is then in the queue.
    void Sync()
    {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    // Splits the text at white space without a shell, so quotes have no effect: "./floor --at
    // 800,100" becomes three arguments. posix_spawn does not search PATH, so the first word must
    // be a path.
    static pid_t Spawn(const std::string& program)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words;
        std::istringstream split(program);
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        std::vector<char*> argv;
        // The pointers lead into `words`, which must not change from here until the spawn.
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            Fail("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Waits until the child has ended, so two programs never run side by side and no zombie stays
    // behind.
    static void Stop(pid_t pid)
    {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
};

// Takes a copy, since it sorts. The values must not be empty, which Parse ensures by refusing
// fewer than one round. {3, 1, 2} gives 2 and {4, 1, 3, 2} gives 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Options Parse(int argc, char* argv[])
{
    Options options;
    int programs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances the loop's own `i`, so the value is not read again as an option or a program.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Fail(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--rounds") {
            options.rounds = std::stoi(value());
        } else if (arg == "--warmup") {
            options.warmup = std::stoi(value());
        } else if (arg == "--quiet-ms") {
            options.quietMs = std::stoi(value());
        } else if (arg == "--timeout-ms") {
            options.timeoutMs = std::stoi(value());
        } else if (arg == "--gap-ms") {
            options.gapMs = std::stoi(value());
        } else if (arg == "--raw") {
            options.raw = value();
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg.rfind("--", 0) == 0) {
            Fail("unknown option " + arg);
        } else if (programs < 2) {
            options.programs[programs++] = arg;
        } else {
            Fail("more than two programs given");
        }
    }
    if (programs != 2 || options.rounds < 1 || options.warmup < 0) {
        Fail("usage: zalporama_startup_probe [--rounds N] [--warmup N] [--quiet-ms MS] "
             "[--timeout-ms MS] [--gap-ms MS] [--raw FILE] [--check] GAME FLOOR");
    }
    return options;
}

}  // namespace

int main(int argc, char* argv[])
{
    const Options options = Parse(argc, argv);
    Display display;
    std::vector<Start> starts[2];
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> raw(nullptr, &std::fclose);
    if (!options.raw.empty()) {
        raw.reset(std::fopen(options.raw.c_str(), "w"));
        if (!raw) {
            Fail("cannot write " + options.raw);
        }
        std::fprintf(raw.get(), "round program map_ms frame_ms rss_kib damages\n");
    }
    // Alternating, and the order turned every round, so that drift weighs on both alike.
    for (int round = 0; round < options.warmup + options.rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            // Round 0 runs 0 then 1, round 1 runs 1 then 0, and so on.
            const int which = (round + k) % 2;
            const Start start = display.Measure(options.programs[which], options);
            if (start.rssKiB <= 0) {
                Fail(options.programs[which] + ": no resident memory to read");
            }
            if (raw) {
                // Warm-up rounds are written too, with negative numbers: with two of them the
                // rounds start at -2, and 0 is the first that enters the medians.
                std::fprintf(raw.get(), "%d %s %.3f %.3f %ld %d\n", round - options.warmup,
                             options.names[which].c_str(), start.mapMs, start.frameMs, start.rssKiB,
                             start.damages);
            }
            if (round >= options.warmup) {
                starts[which].push_back(start);
            }
        }
    }

    std::vector<double> map[2], frame[2], rss[2];
    for (int which = 0; which < 2; ++which) {
        for (const Start& s : starts[which]) {
            map[which].push_back(s.mapMs);
            frame[which].push_back(s.frameMs);
            rss[which].push_back(static_cast<double>(s.rssKiB) / 1024.0);
        }
    }
    struct Row {
        const char* label;
        double game, floor, bound;
    };
    // The bound is the highest ratio allowed. First frames of 212 ms against 200 ms give 1.06,
    // over 1.05, and that one row makes the whole result "no".
    const Row rows[] = {
        {"first map (ms)", Median(map[0]), Median(map[1]), 1.03},
        {"first frame (ms)", Median(frame[0]), Median(frame[1]), 1.05},
        {"resident (MiB)", Median(rss[0]), Median(rss[1]), 1.03},
    };
    std::printf("start-up: medians of %d alternating rounds (%d warm-up rounds left out)\n",
                options.rounds, options.warmup);
    std::printf("%-18s %9s %9s %7s %7s\n", "", "game", "floor", "ratio", "bound");
    bool within = true;
    for (const Row& row : rows) {
        const double ratio = row.game / row.floor;
        within = within && ratio <= row.bound;
        std::printf("%-18s %9.2f %9.2f %7.3f %7.2f%s\n", row.label, row.game, row.floor, ratio,
                    row.bound, ratio <= row.bound ? "" : "  over");
    }
    std::printf("all ratios within their bounds: %s\n", within ? "yes" : "no");
    // Without --check a ratio over its bound is only printed. With it the status is 2, distinct
    // from the 1 of a failed measurement.
    return options.check && !within ? 2 : 0;
}

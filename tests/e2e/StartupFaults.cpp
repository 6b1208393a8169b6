// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StartupFaults.cpp: a preloaded module that makes the game's start-up fail as a starved system
// does, at a point the test chooses, where a real limit would fail it at a point nobody can choose.
//   ZALPORAMA_FAULT_THREADS=N    the threads after the first N cannot be created (EAGAIN), as under
//                                a limit on processes
//   ZALPORAMA_FAULT_NEW=main     memory runs out as main begins: from there on every allocation by
//                                operator new throws std::bad_alloc
//   ZALPORAMA_FAULT_NEW=fonts    the same from the first font list that fontconfig is asked for
//                                (Qt's font database, as the window looks up its faces)
//   ZALPORAMA_FAULT_NEW=map      the same from the first window that is mapped (the window shown)
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> exhausted{false};

// Memory runs out from the point named by ZALPORAMA_FAULT_NEW on.
void ReachedPoint(const char* point)
{
    const char* chosen = std::getenv("ZALPORAMA_FAULT_NEW");
    if (chosen != nullptr && std::strcmp(chosen, point) == 0) {
        exhausted = true;
    }
}

void* Allocate(std::size_t size)
{
    if (exhausted.load(std::memory_order_relaxed)) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Main = int (*)(int, char**, char**);
Main realMain = nullptr;

int ExhaustedMain(int argc, char** argv, char** environment)
{
    ReachedPoint("main");
    return realMain(argc, argv, environment);
}

}  // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

extern "C" {

// The program's main, wrapped, so that what the C++ runtime and Qt allocate before it still works.
int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                      void (*rtldFini)(), void* stackEnd)
{
    using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
    static const auto start = Next<Start>("__libc_start_main");
    realMain = main;
    return start(ExhaustedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

// Stand-ins for fontconfig's and xcb's functions, whose types need not be known here.
void* FcFontList(void* config, void* pattern, void* objects)
{
    using List = void* (*)(void*, void*, void*);
    static const auto list = Next<List>("FcFontList");
    ReachedPoint("fonts");
    return list(config, pattern, objects);
}

struct Cookie {
    unsigned int sequence;
};
Cookie xcb_map_window(void* connection, unsigned int window)
{
    using Map = Cookie (*)(void*, unsigned int);
    static const auto map = Next<Map>("xcb_map_window");
    ReachedPoint("map");
    return map(connection, window);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                   void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = Next<Create>("pthread_create");
    static std::atomic<long> created{0};
    const char* setting = std::getenv("ZALPORAMA_FAULT_THREADS");
    if (setting != nullptr && *setting != '\0' && created.fetch_add(1) >= std::atol(setting)) {
        return EAGAIN;
    }
    return create(thread, attributes, run, argument);
}

}  // extern "C"

// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StartupFaults.cpp: a preloaded module that makes the game's start-up fail as a starved system
// does, at a point the test chooses, where a real limit would fail it at a point nobody can choose.
//   ZALPORAMA_FAULT_THREADS=N  the threads after the first N cannot be created (EAGAIN), as under
//                              a limit on processes
//   ZALPORAMA_FAULT_NEW=N      from main on, the Nth allocation by operator new and every one
//                              after it throw std::bad_alloc, as when memory has run out
//   ZALPORAMA_FAULT_NEW=count  nothing fails; SIGUSR1 writes "allocations: N" to stderr, the
//                              allocations from main on, so that a test can choose N
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

long Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atol(value) : -1;
}

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
long failFrom = -1;

void WriteCount(int)
{
    char text[32];
    char* end = text + sizeof text;
    char* p = end;
    *--p = '\n';
    long n = allocations.load();
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    const char label[] = "allocations: ";
    [[maybe_unused]] const auto written = write(2, label, sizeof label - 1);
    [[maybe_unused]] const auto rest = write(2, p, static_cast<std::size_t>(end - p));
}

void* Allocate(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) {
        const long n = ++allocations;
        if (failFrom > 0 && n >= failFrom) {
            throw std::bad_alloc();
        }
    }
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

using Main = int (*)(int, char**, char**);
Main realMain = nullptr;

int CountingMain(int argc, char** argv, char** environment)
{
    const char* mode = std::getenv("ZALPORAMA_FAULT_NEW");
    if (mode != nullptr && std::strcmp(mode, "count") == 0) {
        std::signal(SIGUSR1, WriteCount);
        counting = true;
    } else if ((failFrom = Setting("ZALPORAMA_FAULT_NEW")) > 0) {
        counting = true;
    }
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

// The program's main, wrapped: what the C++ runtime and Qt allocate before it is not counted.
int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                      void (*rtldFini)(), void* stackEnd)
{
    using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
    static const auto start = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "__libc_start_main"));
    realMain = main;
    return start(CountingMain, argc, argv, init, fini, rtldFini, stackEnd);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                   void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    static std::atomic<long> created{0};
    const long allowed = Setting("ZALPORAMA_FAULT_THREADS");
    if (allowed >= 0 && created.fetch_add(1) >= allowed) {
        return EAGAIN;
    }
    return create(thread, attributes, run, argument);
}

}  // extern "C"

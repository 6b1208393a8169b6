// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LatencyProbe.cpp: preloaded (LD_PRELOAD) into the game or the floor program, it times every
// pointer move and press from the moment Qt takes the X event to the end of the last board paint
// that the event brought, and appends one line per event to the file named by
// ZALPORAMA_LATENCY_LOG: "move|press BOARDS MICROSECONDS", BOARDS being 1 for the left board
// (Image1), 2 for the right one (Image2), 3 for both, 0 and -1 when nothing was painted. It also
// closes every modal box at once, so that an end of game cannot stall a measurement.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "XPointerEvents.h"

namespace {

using Clock = std::chrono::steady_clock;

class Probe final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Probe(std::FILE* log) : log_(log) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        if (const std::optional<XPointerEvent> event = Reader().Read(message)) {
            Begin(event->kind == XPointerEvent::Kind::Motion ? "move" : "press", event->time);
        }
        return false;
    }

    // A board's paint is run here, so that its end can be timed.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            CloseIfModal(object);
            return false;
        }
        if (event->type() != QEvent::Paint || painting_ || !object->isWidgetType()) {
            return false;
        }
        const int board = object->objectName() == QLatin1String("Image1")   ? 1
                          : object->objectName() == QLatin1String("Image2") ? 2
                                                                            : 0;
        if (board == 0) {
            return false;
        }
        painting_ = true;
        object->event(event);
        painting_ = false;
        if (pending_) {
            boards_ |= board;
            paintEnd_ = Clock::now();
        }
        return true;
    }

    void Finish()
    {
        if (!pending_) {
            return;
        }
        const long micros =
            boards_ ? static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                            paintEnd_ - arrival_)
                                            .count())
                    : -1;
        std::fprintf(log_, "%s %d %ld\n", kind_, boards_, micros);
        std::fflush(log_);
        pending_ = false;
    }

private:
    // One pointer event can reach Qt twice, from the master pointer and from the device under
    // it, with the same server time: the first arrival counts.
    void Begin(const char* kind, std::uint32_t time)
    {
        if (pending_ && kind == kind_ && time == time_) {
            return;
        }
        Finish();
        pending_ = true;
        kind_ = kind;
        time_ = time;
        boards_ = 0;
        arrival_ = Clock::now();
    }

    // Made at the first X event, when the connection surely exists.
    XPointerReader& Reader()
    {
        if (!reader_) {
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            reader_.emplace(x11->connection());
        }
        return *reader_;
    }

    static void CloseIfModal(QObject* object)
    {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog && dialog->isModal()) {
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
    }

    std::FILE* log_;
    std::optional<XPointerReader> reader_;
    bool painting_ = false;
    bool pending_ = false;
    const char* kind_ = "";
    std::uint32_t time_ = 0;
    int boards_ = 0;
    Clock::time_point arrival_;
    Clock::time_point paintEnd_;
};

void InstallProbe()
{
    const char* path = std::getenv("ZALPORAMA_LATENCY_LOG");
    if (!path || !*path) {
        return;
    }
    std::FILE* log = std::fopen(path, "a");
    if (!log) {
        std::fprintf(stderr, "latency probe: cannot write %s\n", path);
        return;
    }
    auto* probe = new Probe(log);
    QCoreApplication::instance()->installNativeEventFilter(probe);
    QCoreApplication::instance()->installEventFilter(probe);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [probe] { probe->Finish(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

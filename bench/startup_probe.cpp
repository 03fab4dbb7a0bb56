// Opens one window and prints a line once its first frame is painted: "painted <peak
// resident KiB>" followed by the moments its phases ended, as "name=<ns>" on the system's
// monotonic clock: main (the program reached main()), app (the application object is made),
// window (its controls are made), pictures (the pictures are decoded, for Rotasi), paint
// (the first paint began) and frame (the first frame is painted). The window is Rotasi, or with
// --bare an empty window of the same size, or with --text the same empty window showing one line of
// text (a floor for any window that shows text, which must first load the fonts), and then the page
// faults taken so far, as "faults=<count>" (on a virtual machine each costs several microseconds),
// and the resident memory then, as "resident=<KiB>". Started by rotasi-startup-bench.
// With ROTASI_PROBE_SMAPS=<file> in the environment it also copies /proc/self/smaps to that
// file at the first frame, to see which mappings hold the resident memory.

#include "jpeg/internal/decode_finished_hook.h"
#include "process_memory.h"
#include "ui/picture_preload.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sys/resource.h>

namespace {

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Phases {
    long long main = 0;
    long long app = 0;
    long long window = 0;
    long long paint = 0;
};
Phases phases;
// When the latest picture decode so far ended (0: none has), set on the decoding threads.
std::atomic<long long> picturesDecoded { 0 };

void notePictureDecoded()
{
    const long long finished = monotonicNs();
    long long latest = picturesDecoded.load();
    while (latest < finished && !picturesDecoded.compare_exchange_weak(latest, finished)) { }
}

// Reports once the first paint of the window and all its children is done.
class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            phases.paint = monotonicNs();
            // Children paint in the same pass; a zero timer fires once the pass is over.
            QTimer::singleShot(0, this, [] {
                const long long frame = monotonicNs();
                const auto memory = rotasi::ProcessMemory::now();
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                if (const QByteArray smaps = qgetenv("ROTASI_PROBE_SMAPS"); !smaps.isEmpty()) {
                    // Read as a stream: the kernel gives its size as 0.
                    std::ofstream(smaps.constData()) << std::ifstream("/proc/self/smaps").rdbuf();
                }
                std::printf("painted %ld main=%lld app=%lld window=%lld pictures=%lld paint=%lld "
                            "frame=%lld faults=%ld resident=%ld\n",
                    memory.peakKiB, phases.main, phases.app, phases.window, picturesDecoded.load(),
                    phases.paint, frame, usage.ru_minflt + usage.ru_majflt, memory.residentKiB);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    phases.main = monotonicNs();
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    // As the program starts: its pictures decode while the application object is made.
    if (!bare && !text) {
        rotasi::setDecodeFinishedHook(notePictureDecoded);
        rotasi::preloadPictures();
    }
    QApplication app(argc, argv);
    phases.app = monotonicNs();
    std::unique_ptr<QWidget> window;
    if (bare || text) {
        window = std::make_unique<QWidget>();
        window->resize(735, 428);
        if (text) (new QLabel(QStringLiteral("Translasi"), window.get()))->move(656, 16);
    } else {
        window = std::make_unique<rotasi::Rotasi>();
    }
    phases.window = monotonicNs();
    FirstFrame firstFrame;
    window->installEventFilter(&firstFrame);
    window->show();
    return app.exec();
}

// Opens one window and prints a line once its first frame is painted: "painted <peak
// resident KiB>". The window is Rotasi, or with --bare an empty window of the same size,
// or with --text the same empty window showing one line of text (a floor for any window
// that shows text, which must first load the fonts). Started by rotasi-startup-bench.

#include "process_memory.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Reports once the first paint of the window and all its children is done.
class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Children paint in the same pass; a zero timer fires once the pass is over.
            QTimer::singleShot(0, this, [] {
                std::printf("painted %ld\n", rotasi::ProcessMemory::now().peakKiB);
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
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare || text) {
        window = std::make_unique<QWidget>();
        window->resize(735, 428);
        if (text) (new QLabel(QStringLiteral("Translasi"), window.get()))->move(656, 16);
    } else {
        window = std::make_unique<rotasi::Rotasi>();
    }
    FirstFrame firstFrame;
    window->installEventFilter(&firstFrame);
    window->show();
    return app.exec();
}

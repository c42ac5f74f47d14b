// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a Qt program for compare.sh's start-up pair. When the widget named by
// VORPEX_PAINT_PROBE has been painted for the first time, prints the wall clock in
// microseconds and the peak memory, then ends the process at once. "Painted" is the end
// of the event loop pass that drew it: by then the backing store has been flushed to the
// window system, which a window merely mapped has not.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class PaintProbe : public QObject {
  public:
    explicit PaintProbe(QString name) : name_(std::move(name)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && object->objectName() == name_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &PaintProbe::Report, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    static void Report() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("painted_us=%lld maxrss_kb=%ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                    usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QString name_;
    bool seen_ = false;
};

void InstallPaintProbe() {
    const QString name = qEnvironmentVariable("VORPEX_PAINT_PROBE");
    if (name.isEmpty()) return;
    QCoreApplication::instance()->installEventFilter(new PaintProbe(name));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPaintProbe)

#include "local_backend/backend_thread.h"

#include <QEventLoop>
#include <QThread>
#include <future>

#include "local_backend/local_backend.h"
#include "platform/runtime/frame_loop.h"

namespace qd::server {
namespace {

void Serve(const BackendOptions& options, std::promise<std::uint16_t> listening, std::promise<void> serving) {
    const SystemClock clock;
    FrameLoop frames(clock);
    std::optional<LocalBackend> backend;
    bool listens = false;
    try {
        backend.emplace(options, [&](std::uint16_t port) {
            listening.set_value(port);
            listens = true;
        });
    } catch (...) {
        if (!listens) listening.set_exception(std::current_exception());
        serving.set_exception(std::current_exception());
        return;
    }
    frames.Start();
    QEventLoop events;
    // Reported from inside the loop, so that a request to quit cannot come too early for it.
    QMetaObject::invokeMethod(&events, [&] { serving.set_value(); }, Qt::QueuedConnection);
    events.exec();
}

} // namespace

BackendThread::BackendThread(const BackendOptions& options) {
    std::promise<std::uint16_t> listening;
    std::promise<void> serving;
    auto port = listening.get_future();
    _serving = serving.get_future().share();
    _thread.reset(QThread::create(Serve, options, std::move(listening), std::move(serving)));
    _thread->setObjectName("local backend");
    _thread->start();
    _port = port.get();
}

// A thread from QThread::create quits and is waited for when it is deleted, which only its running loop hears.
BackendThread::~BackendThread() {
    _serving.wait();
}

void BackendThread::WaitUntilServing() const {
    _serving.get();
}

std::string BackendThread::Url() const {
    return LoopbackUrl(_port);
}

} // namespace qd::server

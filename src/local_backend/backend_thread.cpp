#include "local_backend/backend_thread.h"

#include <QEventLoop>
#include <QThread>
#include <future>

#include "local_backend/local_backend.h"
#include "platform/runtime/frame_loop.h"

namespace qd::server {
namespace {

void Serve(const BackendOptions& options, std::promise<std::uint16_t> listening) {
    const SystemClock clock;
    FrameLoop frames(clock);
    std::optional<LocalBackend> backend;
    try {
        backend.emplace(options);
    } catch (...) {
        listening.set_exception(std::current_exception());
        return;
    }
    frames.Start();
    QEventLoop events;
    // Reported from inside the loop, so that a request to quit cannot come too early for it.
    QMetaObject::invokeMethod(&events, [&] { listening.set_value(backend->Port()); }, Qt::QueuedConnection);
    events.exec();
}

} // namespace

BackendThread::BackendThread(const BackendOptions& options) {
    std::promise<std::uint16_t> listening;
    auto port = listening.get_future();
    _thread.reset(QThread::create(Serve, options, std::move(listening)));
    _thread->setObjectName("local backend");
    _thread->start();
    _port = port.get();
}

// A thread from QThread::create quits and is waited for when it is deleted.
BackendThread::~BackendThread() = default;

std::string BackendThread::Url() const {
    return LoopbackUrl(_port);
}

} // namespace qd::server

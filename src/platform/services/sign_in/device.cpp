#include "platform/services/sign_in/device.h"

#include <QRandomGenerator>
#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/runtime/private_file.h"

namespace qd {

Device::Device(const Application& application) {
    const PrivateFile file(application.ProfileFolder() / "device_id");
    _id = file.Read();
    if (!_id.empty()) return;

    QRandomGenerator& random = *QRandomGenerator::system();
    _id = fmt::format("{:016x}{:016x}", random.generate64(), random.generate64());
    file.Write(_id);
}

} // namespace qd

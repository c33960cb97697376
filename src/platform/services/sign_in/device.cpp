#include "platform/services/sign_in/device.h"

#include <QRandomGenerator>
#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/runtime/private_file.h"

namespace qd {

std::string NewSecret() {
    QRandomGenerator& random = *QRandomGenerator::system();
    return fmt::format("{:016x}{:016x}", random.generate64(), random.generate64());
}

Device::Device(const Application& application) {
    const PrivateFile file(application.ProfileFolder() / "device_id");
    _id = file.Read();
    if (!_id.empty()) return;

    _id = NewSecret();
    file.Write(_id);
}

} // namespace qd

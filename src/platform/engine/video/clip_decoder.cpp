#include "platform/engine/video/clip_decoder.h"

#include <dlfcn.h>
#include <stdexcept>

namespace qd {
namespace {

OpenClipEntry LoadModule() {
    // Kept to the module, so that its libraries do not slow down every later symbol lookup of the game.
    // Found through the run path of the program or library that this code is linked into.
    void* const module = dlopen("libclip_decoding.so", RTLD_NOW | RTLD_LOCAL);
    if (!module) throw std::runtime_error(std::string("the video decoder could not be loaded: ") + dlerror());
    const auto entry = reinterpret_cast<OpenClipEntry>(dlsym(module, OpenClipEntryName));
    if (!entry) throw std::runtime_error("the video decoder has no entry point");
    return entry;
}

} // namespace

std::unique_ptr<ClipDecoder> OpenClip(std::string_view bytes) {
    // A failed load throws out of the initialisation, so the next clip tries again.
    static const OpenClipEntry open = LoadModule();
    return std::unique_ptr<ClipDecoder>(open(bytes));
}

} // namespace qd

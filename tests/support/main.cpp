#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"

// Mesa, fontconfig and the X client keep allocations for the life of the process; Qt's QML type registry now and then
// loses a name that it copies while it looks up an inline component.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libGLX\nleak:libLLVM\nleak:libfontconfig\nleak:libxcb\nleak:libdbus\n"
           "leak:QQmlType::lookupInlineComponentIdByName\n";
}

// A driver that was unloaded could no longer be recognised in a leak report.
extern "C" int dlclose(void*) {
    return 0;
}

// Fresh memory is what makes the sanitizer slow, so it keeps less of the freed aside and hands none back.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:allocator_release_to_os_interval_ms=-1:malloc_context_size=16";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir runtimeFolder;
    // The basic render loop leaves the animation clock to the simulation.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_NO_GLIB", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LP_NUM_THREADS", "2");
    qputenv("LANGUAGE", "en");
    qputenv("QD_MUTE", "1");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);

    const QGuiApplication application(argc, argv);
    qd::Console::CaptureQtMessages();
    qd::Console::SetVerbose(qEnvironmentVariableIsSet("QD_VERBOSE"));
    return RUN_ALL_TESTS();
}

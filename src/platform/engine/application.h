#pragma once

#include <QPointF>
#include <filesystem>

#include "platform/runtime/property.h"

namespace qd {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase Kind;
    /// In canvas units.
    QPointF Position;
};

struct AdvertisingIdentifier {
    std::string Id;
    bool TrackingEnabled = false;
    /// Why there is none.
    std::string Error;
};

/// The running program as the game sees it: where it stores things, its life and its raw input.
class Application {
public:
    explicit Application(std::filesystem::path profileFolder);

    /// Holds everything that this installation stores; readable by its owner only.
    const std::filesystem::path& ProfileFolder() const { return _profileFolder; }

    /// Announces `Quitting` once and ends the event loop.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }

    /// Hands the address to the system's browser.
    void OpenUrl(const std::string& url);
    void CopyToClipboard(const std::string& text) const;
    /// A computer has none to give, and says so; the answer comes after the call.
    Task<AdvertisingIdentifier> RequestAdvertisingIdentifier() const;

    /// True while the window is minimised.
    Property<bool> Paused;
    Property<bool> Focused{true};
    Command<> Quitting;

    Command<> BackPressed;
    /// Carries a `Qt::Key`.
    Command<int> KeyPressed;
    Command<PointerEvent> Pointer;
    /// Any `UIButton` with a click sound was clicked.
    Command<> ButtonClicked;

private:
    std::filesystem::path _profileFolder;
    bool _isQuitting = false;
};

} // namespace qd

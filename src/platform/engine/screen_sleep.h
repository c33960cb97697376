#pragma once

#include <QObject>
#include <optional>

namespace qd {

/// The screen's sleep, which the game may hold off. On a desktop that is the screen saver, when there is one.
class ScreenSleep {
public:
    /// Off hands the screen back to the system's own setting.
    void KeepAwake(bool awake);
    bool IsKeptAwake() const { return _isKeptAwake; }

private:
    void Update();

    bool _isKeptAwake = false;
    /// What the screen saver handed out for the hold it granted.
    std::optional<uint> _cookie;
    bool _isAsking = false;
    /// Ends the answers still to come with this object.
    QObject _answers;
};

} // namespace qd

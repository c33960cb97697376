#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "platform/runtime/command.h"

namespace qd {

/// An element that the guide can point at. It may be held past its view's end; `Item` is null from then on.
struct GuideTarget {
    /// Raises the button's click as a tap would.
    void InvokeButtonClick() { ClickRequested.Execute(); }

    std::string Id;
    /// For targets that are found by what they show rather than by id, such as "LockedContainer".
    std::string Kind;
    /// What such a target shows.
    QVariant Subject;
    /// The rectangle to highlight.
    QPointer<QQuickItem> Item;
    bool IsButton = false;
    Command<> ClickRequested;
};

using GuideTargetPtr = std::shared_ptr<GuideTarget>;

/// The targets of the views that exist now.
class GuideTargetManager {
public:
    void Register(GuideTargetPtr target) { _targets.push_back(std::move(target)); }
    /// Its first occurrence.
    void Unregister(const GuideTargetPtr& target) {
        if (const auto found = std::ranges::find(_targets, target); found != _targets.end()) _targets.erase(found);
    }
    bool Contains(const GuideTargetPtr& target) const { return std::ranges::find(_targets, target) != _targets.end(); }

    /// The first with that id, or null.
    GuideTargetPtr Find(std::string_view id) const {
        const auto found = std::ranges::find(_targets, id, &GuideTarget::Id);
        return found == _targets.end() ? nullptr : *found;
    }

    /// In registration order.
    const std::vector<GuideTargetPtr>& RegisteredGuideTargets() const { return _targets; }

private:
    std::vector<GuideTargetPtr> _targets;
};

} // namespace qd

/*
 * Checks how overlay elements register with the one current manager and how they show and hide an
 * image. The manager's list is read through a static call, so the tests depend on when managers
 * and elements are made and destroyed within their scopes.
 */
#include <QCoreApplication>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "tutorial/match/widgets/tutorial_overlays.h"

namespace qd {
namespace {

/// An overlay image with its element, which hides it and registers as it is completed.
struct Overlay {
    explicit Overlay(const char* tag) {
        // The tag is in place before completion, since completion is what registers the element.
        element.FilterTag = tag;
        element.componentComplete();
    }

    // Declared before the element, which is given its address, and so destroyed after it.
    QQuickItem image;
    TutorialOverlayElement element{&image};
};

std::vector<QString> TagsOf(const std::vector<TutorialOverlayElement*>& overlays) {
    std::vector<QString> tags;
    for (const TutorialOverlayElement* overlay : overlays) tags.push_back(overlay->FilterTag);
    return tags;
}

TEST(TutorialOverlays, AnElementRegistersOnlyWithAManagerThatExistsAndLeavesItsImageHidden) {
    const Overlay early("goal");
    EXPECT_FALSE(early.image.isVisible());
    {
        TutorialOverlayManager manager;
        const Overlay first("goal");
        // Held in an optional so that it can be destroyed before the scope ends; its tag then
        // leaves the list.
        std::optional<Overlay> second(std::in_place, "cell3");
        EXPECT_EQ(TagsOf(TutorialOverlayManager::Overlays()), (std::vector<QString>{"goal", "cell3"}))
            << "one made before the manager stays out";
        EXPECT_FALSE(first.image.isVisible());
        second.reset();
        EXPECT_EQ(TagsOf(TutorialOverlayManager::Overlays()), std::vector<QString>{"goal"});
    }
    EXPECT_TRUE(TutorialOverlayManager::Overlays().empty()) << "the manager's elements went with it";
    const Overlay late("goal");
    EXPECT_TRUE(TutorialOverlayManager::Overlays().empty());
}

TEST(TutorialOverlays, ASecondManagerRemovesItselfAndTheFirstKeepsItsElements) {
    TutorialOverlayManager first;
    const Overlay goal("goal");
    // Made on the heap because it deletes itself, which an object on the stack must not do.
    const QPointer second = new TutorialOverlayManager;
    // Made while the second manager still exists, yet it ends up in the first one's list.
    const Overlay cell("cell3");
    // No event loop runs here, so the posted deletion has to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(TagsOf(TutorialOverlayManager::Overlays()), (std::vector<QString>{"goal", "cell3"}));
}

TEST(TutorialOverlays, AnElementTogglesItsOwnImageOrTheOneGivenIt) {
    TutorialOverlayManager manager;
    Overlay own("goal");
    own.element.Toggle(true);
    EXPECT_TRUE(own.image.isVisible());
    QQuickItem other;
    TutorialOverlayElement element(&own.image);
    // The image given through the property takes precedence over the parent: completing this
    // element hides `other` and leaves `own.image` as shown as it was.
    element.setProperty("overlayImage", QVariant::fromValue(&other));
    element.componentComplete();
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(own.image.isVisible());
    element.Toggle(true);
    EXPECT_TRUE(other.isVisible());
}

} // namespace
} // namespace qd

/*
 * Keeps a static way to the overlay elements of the screen. An element hides its image and joins
 * the manager's list once QML has set its properties, and leaves the list on destruction, before
 * its raw pointer goes stale. The manager must exist before an element completes for that element
 * to be listed.
 */
#include "tutorial/match/widgets/tutorial_overlays.h"

namespace qd {

TutorialOverlayManager* TutorialOverlayManager::_instance = nullptr;

TutorialOverlayElement::~TutorialOverlayElement() {
    TutorialOverlayManager::UnregisterElement(this);
}

void TutorialOverlayElement::Toggle(bool enabled) {
    if (_overlayImage) _overlayImage->setVisible(enabled);
}

void TutorialOverlayElement::componentComplete() {
    // Stays null when the parent is no QQuickItem, and Toggle then does nothing.
    if (!_overlayImage) _overlayImage = qobject_cast<QQuickItem*>(parent());
    Toggle(false);
    TutorialOverlayManager::RegisterElement(this);
}

TutorialOverlayManager::TutorialOverlayManager(QObject* parent) : QObject(parent) {
    // The object is still under construction, so its deletion is left to the event loop.
    if (_instance) deleteLater();
    else _instance = this;
}

TutorialOverlayManager::~TutorialOverlayManager() {
    if (_instance == this) _instance = nullptr;
}

void TutorialOverlayManager::RegisterElement(TutorialOverlayElement* element) {
    if (_instance) _instance->_overlays.push_back(element);
}

void TutorialOverlayManager::UnregisterElement(TutorialOverlayElement* element) {
    if (_instance) std::erase(_instance->_overlays, element);
}

std::vector<TutorialOverlayElement*> TutorialOverlayManager::Overlays() {
    return _instance ? _instance->_overlays : std::vector<TutorialOverlayElement*>{};
}

} // namespace qd

/*
 * Gives C++ code a static way to reach two guide targets that QML sets on an object of this class.
 * The constructor publishes the object in Instance, and the destructor withdraws it.
 */
#pragma once

#include "foundation/guide/guide_target_presenter.h"

namespace qd {

/// Where "tapOnElement" finds the two cards of the match screen. The last one created is the one used.
class TutorialFocusManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qd::GuideTargetPresenter* playerCard READ playerCard WRITE setPlayerCard)
    Q_PROPERTY(qd::GuideTargetPresenter* opponentCard READ opponentCard WRITE setOpponentCard)

public:
    explicit TutorialFocusManager(QObject* parent = nullptr) : QObject(parent) { Instance = this; }
    ~TutorialFocusManager() override {
        // A newer manager may have taken over by now, and destroying the older one must not clear
        // its pointer.
        if (Instance == this) Instance = nullptr;
    }

    static inline TutorialFocusManager* Instance = nullptr;

    GuideTargetPresenter* playerCard() const { return _playerCard; }
    void setPlayerCard(GuideTargetPresenter* card) { _playerCard = card; }
    GuideTargetPresenter* opponentCard() const { return _opponentCard; }
    void setOpponentCard(GuideTargetPresenter* card) { _opponentCard = card; }

    // Null when no card is set or the card has been destroyed, since QPointer then resets itself.
    GuideTargetPtr PlayerCard() const { return _playerCard ? _playerCard->Target() : nullptr; }
    GuideTargetPtr OpponentCard() const { return _opponentCard ? _opponentCard->Target() : nullptr; }

private:
    QPointer<GuideTargetPresenter> _playerCard;
    QPointer<GuideTargetPresenter> _opponentCard;
};

} // namespace qd

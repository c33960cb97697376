/*
 * Declares the presenters that QML creates for the screens around a duel. The page presenters each
 * give their base class a model, a name for analytics and a way to close, and the base works
 * through these overrides. Data goes one way, from injected models into the outputs that QML
 * reads; requests come back through the few invokable methods and Close. Signals mark moments that
 * a property value alone would not show.
 */
#pragma once

#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/containers/catalog_model.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/player/player_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "match/navigation/match_ui_loader.h"
#include "match/pages/page_models.h"
#include "platform/engine/screen_sleep.h"

namespace qd {

// The .cpp includes the clip model's own header; here the name is enough.
struct ShotClipModel;

// Has no page model and no closing of its own: it only passes on the loader's flag.
class MatchLoadingPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, waiting)

private:
    void OnCreate() override { Bind(_waiting, _loader->IsLoading); }

    Inject<MatchUILoader> _loader{this};
};

// The two sides differ in kind: the player's own is filled once from the profile, the opponent's
// follows the search and may be emptied again. Closing the page cancels the search.
class DuelMatchmakingPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Each side as {avatarUrl, avatarSprite}; the opponent is empty until found.
    QD_OUTPUT(QVariant, player)
    QD_OUTPUT(QVariant, opponent)
    QD_OUTPUT(bool, opponentFound)
    QD_OUTPUT(int, fans)
    QD_OUTPUT(int, playerOverall)
    QD_OUTPUT(QString, playerBadge)
    QD_OUTPUT(int, opponentOverall)
    QD_OUTPUT(QString, opponentBadge)
    QD_OUTPUT(bool, canCancel)

Q_SIGNALS:
    /// Each time the opponent's side is given.
    void opponentArrived();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Matchmaking"; }
    void Initialize() override;
    void Close() override;

    Inject<DuelMatchmakingPageModel> _model{this};
    Inject<PlayerModel> _playerModel{this};
};

class MatchPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, roundState)

public:
    Q_INVOKABLE void leaveMatch();

Q_SIGNALS:
    // Follows the Anticipation state, not a change of the round number.
    void roundStarted();
    // Comes when the shot's clip is on screen, which can be later than the Shooting state.
    void shotStarted();
    /// `loudness` grows with the round, from 1 to 3.
    void shotEnded(bool scored, int loudness);

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Match"; }
    void Initialize() override;
    void Close() override;
    void OnShooting();

    Inject<MatchPageModel> _model{this};
    Inject<ScreenSleep> _screenSleep{this};
    Inject<ShotClipModel> _shotClip{this};
    /// The sounds of the shot under way.
    Owner _resultSound;
};

// The model's Active flag is the whole state: open sets it and Close clears it.
class MatchSettingsPresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void open();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "MatchSettings"; }
    void Close() override { _model->Active.Set(false); }

    Inject<MatchSettingsModel> _model{this};
};

// `leaving` goes up when the page is closed and comes down when the model reports that loading is
// over, so it spans the wait after the player continues.
class MatchResultPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Each side as {avatarUrl, avatarSprite, isWinner}.
    QD_OUTPUT(QVariant, player)
    QD_OUTPUT(QVariant, opponent)
    QD_OUTPUT(bool, loading)
    QD_OUTPUT(bool, leaving)
    QD_OUTPUT(int, experience)
    QD_OUTPUT(int, coins)
    QD_OUTPUT(int, fans)
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(bool, packShown)
    /// Kept when the pack's look cannot be found.
    QD_OUTPUT(QString, packAddress)

Q_SIGNALS:
    /// Each time the player's side is given.
    void finished(bool won);

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "MatchResult"; }
    void Initialize() override;
    void Close() override;
    // An invalid QVariant for an empty or unknown id, which tells the page that there is no card.
    QVariant CardTileOf(const std::string& itemId) const;
    // Empty when the item, its custom data or its unlocking config gives no look.
    std::optional<std::string> PackAddressOf(const std::string& itemId) const;

    Inject<MatchResultPageModel> _model{this};
    Inject<GameCardCreatorService> _cardCreator{this};
    Inject<CardConfigurations> _cards{this};
    Inject<CatalogModel> _catalog{this};
    Inject<UnlockingConfigsModel> _unlockingConfigs{this};
};

} // namespace qd

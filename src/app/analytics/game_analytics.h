/*
 * Declares the implementation of the game's analytics interface, so that callers can report events
 * through IAnalytics without knowing which services receive them. The overrides are independent of
 * one another and may come in any order; they share only the injected references. Initialize
 * stands apart from them: it ties the sending of gathered events to the application's focus,
 * through a subscription held under this object as its Owner.
 */
#pragma once

#include "foundation/analytics/analytics.h"
#include "platform/runtime/json.h"
#include "platform/runtime/owner.h"

namespace qd {

// Declaring these names is enough here, because the class holds only references to them; the
// source file includes the definitions.
class Application;
class IAnalyticsService;
class IAttributionService;
struct PlayerModel;

/// Words the game's events for the analytics service, and some of them for the attribution service too.
class GameAnalytics final : public IAnalytics, public Owner {
public:
    GameAnalytics(PlayerModel& player, IAnalyticsService& analytics, IAttributionService& attribution,
                  Application& application);

    // Call it once after construction. The events are recorded without it too, but then losing the
    // focus triggers no flush.
    void Initialize();

    void SendCurrencyEvent(AnalyticsResourceFlowType flowType, Currency currency, float amount,
                           const std::string& flowSource) override;
    void SendCardEvent(AnalyticsResourceFlowType flowType, const std::string& cardId, int cardCount,
                       const std::string& flowSource) override;
    void SendPackReceivedEvent(const std::string& packId, const std::string& source, int amount) override;
    void SendAppReviewSendEmail() override;
    void SendAppReviewDismissed() override;
    void SendAppReviewAppStoreRedirect() override;
    void SendVideoStartedEvent(const std::string& videoType, int timeToStart) override;
    void SendGuideEvent(GuideId guideId) override;
    void SendMatchFinishedEvent(const std::string& matchCategory, bool isWinner, int teamPower, int playerScore,
                                bool autoPlayed) override;
    void SendMatchStartEvent(const std::string& matchCategory, int teamPower) override;
    void SendPageOpenEvent(const std::string& pageName) override;
    void SendNotificationsPermissionGranted() override;
    void SendCardUpgradedEvent(const std::string& cardPlayFabId, int cardLevelAfterUpgrade) override;
    // The price is sent as given and is not multiplied by the quantity, so it must already cover
    // all the cards.
    void SendCardPurchased(const std::string& cardPlayFabId, int cardQuantity, int totalPriceInGems) override;
    // The first five parameters are strings side by side, so the compiler does not notice two of
    // them swapped. The receipt's document comes before its signature.
    void SendRealTransactionCompleted(const std::string& transactionName, const std::string& transactionId,
                                      const std::string& transactionReceiptJson,
                                      const std::string& transactionReceiptSignature, const std::string& currencyCode,
                                      std::int64_t amount, const std::string& purchaseOrigin,
                                      const AnalyticsProducts& productsReceived) override;
    void SendVirtualTransactionCompleted(const std::string& transactionName, Currency currency, std::int64_t amount,
                                         const AnalyticsProducts& productsReceived) override;
    void SendTransactionFailed(const std::string& transactionName, const std::string& transactionId,
                               const std::string& currencyCode, std::int64_t amount,
                               const AnalyticsProducts& productsReceived) override;
    void SendPrivateOfferTriggered(const std::string& privateOfferId, const std::string& productPlayFabId,
                                   int levelInPurchaseChain) override;

private:
    int Fans() const;

    // None of these four is owned: they must outlive this object, whose methods use them without a
    // check.
    PlayerModel& _player;
    IAnalyticsService& _analytics;
    IAttributionService& _attribution;
    Application& _application;
};

} // namespace qd

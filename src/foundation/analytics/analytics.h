/*
 * Declares the interface through which game code reports player actions, as one method per kind of
 * event, with no implementation here. Callers pass plain values, such as ids, counts and origins
 * as strings, and get nothing back, so a report's outcome is not visible to them. The transaction
 * events also carry an AnalyticsProducts record that lists what the player received or would have
 * received.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/enums.h"

namespace qd {

// Numbering starts at 1, so a value-initialized variable of this type, which is 0, equals neither
// direction.
enum class AnalyticsResourceFlowType { Source = 1, Sink = 2 };
enum class AnalyticsProgressionStatus { Started = 1, Finished = 2 };

/// What changed hands in a transaction.
struct AnalyticsProducts {
    // Amount is a whole number of whatever unit the sender uses; the type itself does not fix one.
    struct Money {
        std::string CurrencyCode;
        std::int64_t Amount = 0;
    };
    struct Entry {
        std::string Name;
        std::string Type;
        std::int64_t Amount = 0;
    };

    // Stays empty when no real money is among the products, which is different from a Money with
    // Amount 0.
    std::optional<Money> RealCurrency;
    std::vector<Entry> VirtualCurrencies;
    std::vector<Entry> Items;
};

/// Where the game reports what the player does.
class IAnalytics {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IAnalytics() = default;

    // The amount is a float, unlike the 64-bit amounts of the transaction events: whole numbers
    // are exact in it up to 16,777,216.
    virtual void SendCurrencyEvent(AnalyticsResourceFlowType flowType, Currency currency, float amount,
                                   const std::string& flowSource) = 0;
    virtual void SendCardEvent(AnalyticsResourceFlowType flowType, const std::string& cardId, int cardCount,
                               const std::string& flowSource) = 0;
    virtual void SendPackReceivedEvent(const std::string& packId, const std::string& source, int amount) = 0;
    virtual void SendAppReviewSendEmail() = 0;
    virtual void SendAppReviewDismissed() = 0;
    virtual void SendAppReviewAppStoreRedirect() = 0;
    virtual void SendVideoStartedEvent(const std::string& videoType, int timeToStart) = 0;
    virtual void SendGuideEvent(GuideId guideId) = 0;
    virtual void SendMatchFinishedEvent(const std::string& matchCategory, bool isWinner, int teamPower, int playerScore,
                                        bool autoPlayed) = 0;
    virtual void SendMatchStartEvent(const std::string& matchCategory, int teamPower) = 0;
    virtual void SendPageOpenEvent(const std::string& pageName) = 0;
    virtual void SendNotificationsPermissionGranted() = 0;
    virtual void SendCardUpgradedEvent(const std::string& cardPlayFabId, int cardLevelAfterUpgrade) = 0;
    virtual void SendCardPurchased(const std::string& cardPlayFabId, int cardQuantity, int totalPriceInGems) = 0;
    // Takes the receipt's JSON and its signature as separate strings, and the currency as a code,
    // since real currencies are not members of the Currency enum used below.
    virtual void SendRealTransactionCompleted(const std::string& transactionName, const std::string& transactionId,
                                              const std::string& transactionReceiptJson,
                                              const std::string& transactionReceiptSignature,
                                              const std::string& currencyCode, std::int64_t amount,
                                              const std::string& purchaseOrigin,
                                              const AnalyticsProducts& productsReceived) = 0;
    // Paid in a game currency, so there is neither a transaction id nor a receipt to pass.
    virtual void SendVirtualTransactionCompleted(const std::string& transactionName, Currency currency,
                                                 std::int64_t amount, const AnalyticsProducts& productsReceived) = 0;
    // Identifies the transaction by id and currency code like the completed real one, but has no
    // receipt parameters.
    virtual void SendTransactionFailed(const std::string& transactionName, const std::string& transactionId,
                                       const std::string& currencyCode, std::int64_t amount,
                                       const AnalyticsProducts& productsReceived) = 0;
    virtual void SendPrivateOfferTriggered(const std::string& privateOfferId, const std::string& productPlayFabId,
                                           int levelInPurchaseChain) = 0;
};

} // namespace qd

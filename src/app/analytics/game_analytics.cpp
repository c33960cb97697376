/*
 * Turns things that happen in the game into named events with JSON parameters and hands them to
 * the analytics service; some also go to the attribution service, under a name and with fields of
 * their own. Many of the events carry the player's fan count, read at the moment of sending.
 * Purchases are built in layers: one helper lays out the common transaction, a second adds the
 * real price, the store and the transaction id, and the sending method adds what only it knows,
 * such as a receipt or a failure reason. No event is remembered between calls, so each method can
 * be called on its own.
 */
#include "app/analytics/game_analytics.h"

#include <QtGlobal>
#include <nlohmann/json.hpp>

#include "domain/player/player_model.h"
#include "platform/engine/application.h"
#include "platform/services/analytics/event_log.h"

namespace qd {
namespace {

// Android's own store, and the other one on every other platform, the desktop's too.
#ifdef Q_OS_ANDROID
constexpr bool OnAndroid = true;
constexpr const char* StoreServer = "GOOGLE";
#else
constexpr bool OnAndroid = false;
constexpr const char* StoreServer = "APPLE";
#endif

// Starts from an explicit array, so an empty input gives [] and not null. The order of the entries
// is kept, and entries with the same name stay separate; nothing is summed.
Json EntriesOf(const std::vector<AnalyticsProducts::Entry>& entries) {
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back({{"name", entry.Name}, {"type", entry.Type}, {"amount", entry.Amount}});
    return list;
}

// Writes only the sections that have content, so products with nothing in them become {}. With one
// item and no currencies, for instance, the result has the key "items" alone, holding a list of
// one.
Json ProductsOf(const AnalyticsProducts& products) {
    Json json = Json::object();
    if (const auto& money = products.RealCurrency)
        json["realCurrency"] = {{"currencyCode", money->CurrencyCode}, {"amount", money->Amount}};
    if (!products.VirtualCurrencies.empty()) json["virtualCurrencies"] = EntriesOf(products.VirtualCurrencies);
    if (!products.Items.empty()) json["items"] = EntriesOf(products.Items);
    return json;
}

// Both product sides are written even when empty, so a reader of the event finds productsReceived
// and productsSpent in each transaction. Every inner pair must start with a string key: that is
// what makes the JSON library read the braces as an object and not as an array.
Json Purchase(const std::string& name, const AnalyticsProducts& received, const AnalyticsProducts& spent) {
    return {{"transactionName", name},
            {"transactionType", "PURCHASE"},
            {"productsReceived", ProductsOf(received)},
            {"productsSpent", ProductsOf(spent)}};
}

// The spent side is made of the price alone, so it holds realCurrency and no other section.
// Completed and failed purchases both start from this body, so a field added here appears in both
// events.
Json RealPurchase(const std::string& name, const std::string& id, const AnalyticsProducts& received,
                  AnalyticsProducts::Money price) {
    Json event = Purchase(name, received, {.RealCurrency = std::move(price)});
    event["transactionId"] = id;
    event["transactionServer"] = StoreServer;
    return event;
}

} // namespace

GameAnalytics::GameAnalytics(PlayerModel& player, IAnalyticsService& analytics, IAttributionService& attribution,
                             Application& application)
    : _player(player), _analytics(analytics), _attribution(attribution), _application(application) {}

// Asks for a flush when the game loses the focus, because a mobile system may end a background app
// without further notice. Gaining the focus does nothing.
void GameAnalytics::Initialize() {
    _application.Focused.Subscribe(*this, [this](bool focused) {
        if (!focused) _analytics.Flush();
    });
}

// Read anew for each event and not cached, so two events sent around a change of the fan count
// carry different numbers.
int GameAnalytics::Fans() const {
    return _player.Fans.Value();
}

// The flow type becomes part of the event's name and not a parameter, so each type is a separate
// event. Changing the text that ToString gives for a type therefore renames the event that is
// sent.
void GameAnalytics::SendCurrencyEvent(AnalyticsResourceFlowType flowType, Currency currency, float amount,
                                      const std::string& flowSource) {
    _analytics.RecordEvent(
        "currency" + ToString(flowType),
        {{"playerFans", Fans()}, {"currency", ToString(currency)}, {"amount", amount}, {"flowSource", flowSource}});
}

// Builds the name from the flow type as the currency event does. The card's id goes under itemId,
// the same key that a received pack uses for its own id.
void GameAnalytics::SendCardEvent(AnalyticsResourceFlowType flowType, const std::string& cardId, int cardCount,
                                  const std::string& flowSource) {
    _analytics.RecordEvent(
        "card" + ToString(flowType),
        {{"playerFans", Fans()}, {"itemId", cardId}, {"amount", cardCount}, {"flowSource", flowSource}});
}

void GameAnalytics::SendPackReceivedEvent(const std::string& packId, const std::string& source, int amount) {
    _analytics.RecordEvent("packReceived",
                           {{"playerFans", Fans()}, {"itemId", packId}, {"flowSource", source}, {"amount", amount}});
}

void GameAnalytics::SendAppReviewSendEmail() {
    _analytics.RecordEvent("appReviewSendEmail", {{"playerFans", Fans()}});
}

void GameAnalytics::SendAppReviewDismissed() {
    _analytics.RecordEvent("appReviewDismissed", {{"playerFans", Fans()}});
}

void GameAnalytics::SendAppReviewAppStoreRedirect() {
    _analytics.RecordEvent("appReviewRedirect", {{"playerFans", Fans()}});
    // An explicit empty object is passed because a default-made JSON value would be null.
    _attribution.Attribute("Rate", "", Json::object());
}

void GameAnalytics::SendVideoStartedEvent(const std::string& videoType, int timeToStart) {
    _analytics.RecordEvent("videoStarted",
                           {{"playerFans", Fans()}, {"videoType", videoType}, {"timeToStart", timeToStart}});
}

void GameAnalytics::SendGuideEvent(GuideId guideId) {
    _analytics.RecordEvent("guideTriggered", {{"guideId", ToString(guideId)}, {"playerFans", Fans()}});
}

// The two services get different shapes. Analytics receives the result as a boolean, with the fan
// count and autoPlayed; attribution receives it as a number, without those two. A win with team
// power 50 and score 3 reaches attribution as win 1, teamPower 50, playerScore 3.
void GameAnalytics::SendMatchFinishedEvent(const std::string& matchCategory, bool isWinner, int teamPower,
                                           int playerScore, bool autoPlayed) {
    _analytics.RecordEvent("matchFinished", {{"playerFans", Fans()},
                                             {"isWinner", isWinner},
                                             {"teamPower", teamPower},
                                             {"playerScore", playerScore},
                                             {"autoPlayed", autoPlayed},
                                             {"matchCategory", matchCategory}});
    _attribution.Attribute("Level Complete", matchCategory,
                           {{"win", isWinner ? 1 : 0}, {"teamPower", teamPower}, {"playerScore", playerScore}});
}

void GameAnalytics::SendMatchStartEvent(const std::string& matchCategory, int teamPower) {
    _analytics.RecordEvent("matchStarted",
                           {{"playerFans", Fans()}, {"teamPower", teamPower}, {"matchCategory", matchCategory}});
    // Unlike the event for a finished match, this one gives attribution the fan count too.
    _attribution.Attribute("Match start", matchCategory, {{"playerFans", Fans()}, {"teamPower", teamPower}});
}

void GameAnalytics::SendPageOpenEvent(const std::string& pageName) {
    _analytics.RecordEvent("pageOpened", {{"playerFans", Fans()}, {"pageName", pageName}});
    _attribution.Attribute("View", pageName, {{"playerFans", Fans()}});
}

void GameAnalytics::SendNotificationsPermissionGranted() {
    _analytics.RecordEvent("notificationsPermissionGranted", Json::object());
}

void GameAnalytics::SendCardUpgradedEvent(const std::string& cardPlayFabId, int cardLevelAfterUpgrade) {
    _analytics.RecordEvent(
        "cardUpgraded",
        {{"cardPlayFabId", cardPlayFabId}, {"cardLevelAfterUpgrade", cardLevelAfterUpgrade}, {"playerFans", Fans()}});
    // The level reached stays with analytics; attribution learns only which card it was.
    _attribution.Attribute("Card Upgraded", "", {{"cardPlayFabId", cardPlayFabId}});
}

// Attribution gets the numbers as text, analytics as numbers: 3 cards for 150 gems are "3" and
// "150" in the one and 3 and 150 in the other. The fan count is not part of either.
void GameAnalytics::SendCardPurchased(const std::string& cardPlayFabId, int cardQuantity, int totalPriceInGems) {
    _analytics.RecordEvent(
        "cardPurchased",
        {{"cardPlayFabId", cardPlayFabId}, {"itemAmount", cardQuantity}, {"virtualCurrencyAmount", totalPriceInGems}});
    _attribution.Attribute("Card Purchased", "",
                           {{"cardPlayFabId", cardPlayFabId},
                            {"itemAmount", std::to_string(cardQuantity)},
                            {"virtualCurrencyAmount", std::to_string(totalPriceInGems)}});
}

void GameAnalytics::SendRealTransactionCompleted(const std::string& transactionName, const std::string& transactionId,
                                                 const std::string& transactionReceiptJson,
                                                 const std::string& transactionReceiptSignature,
                                                 const std::string& currencyCode, std::int64_t amount,
                                                 const std::string& purchaseOrigin,
                                                 const AnalyticsProducts& productsReceived) {
    Json event = RealPurchase(transactionName, transactionId, productsReceived, {currencyCode, amount});
    // The event carries the signature argument on every platform. The receipt's JSON document goes
    // to attribution alone, and only on Android.
    event["transactionReceipt"] = transactionReceiptSignature;
    event["storeSourceId"] = purchaseOrigin;
    _analytics.RecordEvent("transaction", event);
    // Android's store receipt is the receipt's document with its signature; the other store's is the signature alone.
    Json purchase = OnAndroid ? Json{{"receipt", transactionReceiptJson}, {"signature", transactionReceiptSignature}}
                              : Json{{"receipt", transactionReceiptSignature}};
    purchase["currency"] = currencyCode;
    // The same integer as in the event's productsSpent, passed on without any conversion.
    purchase["price"] = amount;
    _attribution.Attribute("Purchase", transactionName, purchase);
}

// Paid with the game's own currency, so there is no store, transaction id or receipt, and
// attribution is not told. A price of 100 becomes a single virtualCurrencies entry with the
// currency's name, the type PREMIUM and the amount 100.
void GameAnalytics::SendVirtualTransactionCompleted(const std::string& transactionName, Currency currency,
                                                    std::int64_t amount, const AnalyticsProducts& productsReceived) {
    const AnalyticsProducts spent{.VirtualCurrencies = {{ToString(currency), "PREMIUM", amount}}};
    _analytics.RecordEvent("transaction", Purchase(transactionName, productsReceived, spent));
}

// Shares the body of a completed real purchase but goes out under its own event name and without a
// receipt. Attribution is not called, so it hears only of real purchases that were completed.
void GameAnalytics::SendTransactionFailed(const std::string& transactionName, const std::string& transactionId,
                                          const std::string& currencyCode, std::int64_t amount,
                                          const AnalyticsProducts& productsReceived) {
    Json event = RealPurchase(transactionName, transactionId, productsReceived, {currencyCode, amount});
    event["failureReason"] = "cancelled";
    _analytics.RecordEvent("transactionFailed", event);
}

void GameAnalytics::SendPrivateOfferTriggered(const std::string& privateOfferId, const std::string& productPlayFabId,
                                              int levelInPurchaseChain) {
    // Built once and sent to both services, so their fields cannot drift apart. Attribution files
    // it under "View", as it does an opened page, with a fixed text where a page's name would
    // stand.
    const Json offer{{"privateOfferId", privateOfferId},
                     {"catalogItemPlayFabId", productPlayFabId},
                     {"levelInPurchaseChain", levelInPurchaseChain}};
    _analytics.RecordEvent("privateOfferTriggered", offer);
    _attribution.Attribute("View", "Private Offer Triggered", offer);
}

} // namespace qd

/*
 * Stands in for the analytics interface in tests, with each event a gmock method on which a test
 * can set expectations and check arguments.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/analytics/analytics.h"

namespace qd {

struct MockAnalytics : IAnalytics {
    using Text = const std::string&;
    using Products = const AnalyticsProducts&;

    // `override` ties each signature to the interface, so a change there stops the build here
    // instead of leaving a mock that is never called.
    MOCK_METHOD(void, SendCurrencyEvent, (AnalyticsResourceFlowType, Currency, float, Text), (override));
    MOCK_METHOD(void, SendCardEvent, (AnalyticsResourceFlowType, Text, int, Text), (override));
    MOCK_METHOD(void, SendPackReceivedEvent, (Text, Text, int), (override));
    MOCK_METHOD(void, SendAppReviewSendEmail, (), (override));
    MOCK_METHOD(void, SendAppReviewDismissed, (), (override));
    MOCK_METHOD(void, SendAppReviewAppStoreRedirect, (), (override));
    MOCK_METHOD(void, SendVideoStartedEvent, (Text, int), (override));
    MOCK_METHOD(void, SendGuideEvent, (GuideId), (override));
    MOCK_METHOD(void, SendMatchFinishedEvent, (Text, bool, int, int, bool), (override));
    MOCK_METHOD(void, SendMatchStartEvent, (Text, int), (override));
    MOCK_METHOD(void, SendPageOpenEvent, (Text), (override));
    MOCK_METHOD(void, SendNotificationsPermissionGranted, (), (override));
    MOCK_METHOD(void, SendCardUpgradedEvent, (Text, int), (override));
    MOCK_METHOD(void, SendCardPurchased, (Text, int, int), (override));
    // Strings and products arrive by reference and may end with the call, so an action that keeps
    // one for later must copy it. The five `Text` arguments in a row are told apart by position
    // alone, so swapped matchers still compile.
    MOCK_METHOD(void, SendRealTransactionCompleted, (Text, Text, Text, Text, Text, std::int64_t, Text, Products),
                (override));
    MOCK_METHOD(void, SendVirtualTransactionCompleted, (Text, Currency, std::int64_t, Products), (override));
    MOCK_METHOD(void, SendTransactionFailed, (Text, Text, Text, std::int64_t, Products), (override));
    MOCK_METHOD(void, SendPrivateOfferTriggered, (Text, Text, int), (override));
};

} // namespace qd

/*
 * Drives the hosted services through the HTTP backend over scripted answers, and checks that a
 * refused or failed call neither charges the player nor counts as success. Answers are queued in
 * the order of the calls that use them, and requests are recorded for inspection.
 */
#include <gtest/gtest.h>

#include "backend/hosted/debug_service.h"
#include "backend/hosted/play_fab_service.h"
#include "platform/services/hosted/http_hosted_backend.h"
#include "scripted_web.h"
#include "support/simulation.h"

namespace qd {
namespace {

// A refusal comes with an OK status, so it can be told only from the body.
const HttpResponse Refusal = Ok(R"({"Error": {"Error": "Refused", "Message": "No"}})");

class HostedCalls : public testing::Test {
protected:
    Simulation _simulation;
    ScriptedWeb _web;
    BackendAddress _address;
    HttpHostedBackend _backend{_address, _web};
    PlayerModel _player;
    PlayFabService _service{_backend, _player};
};

TEST_F(HostedCalls, OnlyAFeeThatWasChargedLowersTheEnergy) {
    _simulation.AllowError("Failed to execute PayStartGameEnergyFee cloudscript");
    _player.Energy.Set(100);
    // One fee is 12: the first answer takes 100 to 88, the refusal and the 502 leave it there, and
    // the last takes it to 76.
    _web.Answers = {Ok("{}"), Refusal, Status(502, "<html>"), Ok("{}")};
    for (const int energy : {88, 88, 88, 76}) {
        _simulation.Await(_service.PayGameStartEnergy());
        EXPECT_EQ(_player.Energy.Value(), energy);
    }
}

TEST_F(HostedCalls, ABundleWithoutContentsIsNotFound) {
    const HttpResponse inventory =
        Ok(R"({"Inventory": [{"ItemInstanceId": "empty"}, {"ItemInstanceId": "full", "BundleContents": ["card"]}]})");
    // The third answer shows that contents are asked for anew: "full" was found before and still
    // ends in an error.
    _web.Answers = {inventory, inventory, Status(500)};
    EXPECT_EQ(_simulation.Await(_service.GetBundleContent("full")).value(), std::vector<std::string>{"card"});
    EXPECT_EQ(_simulation.Await(_service.GetBundleContent("empty")).error(), "Bundle not found");
    EXPECT_EQ(_simulation.Await(_service.GetBundleContent("full")).error(), "Error while loading bundle");
}

TEST_F(HostedCalls, ARefusedGrantIsAFailure) {
    DebugService debug(_backend);
    // This pair throws before any request goes out, so only the later grant is counted below.
    EXPECT_THROW(debug.GrantLockedDropContainerToThePlayer(DropRevealType::EliteBox, CardType::Keeper),
                 std::invalid_argument);
    _web.Answers = {Refusal};
    EXPECT_FALSE(
        _simulation.Await(debug.GrantLockedDropContainerToThePlayer(DropRevealType::PremiumPack, CardType::Striker)));
    ASSERT_EQ(_web.Requests.size(), 1);
    EXPECT_TRUE(_web.Requests[0].RequestBody.contains("Talent_T1_Match_R2_DropContainer"));
}

} // namespace
} // namespace qd
